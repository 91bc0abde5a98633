// The settings window's pictures: header logo, hand buttons, speed scale,
// list arrow, radio buttons, the tips' arrow and the practice page's warning
// sign (its check boxes share the menu's).

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString kSettingsPrefix = QStringLiteral("/Images/settings");
const QString kSettingsFolder = QStringLiteral("Images/settings/");

// The program's motif on the header strip's own colour.
void paintHeaderLogo(QPainter &painter, const QSize &size)
{
    // Maps the motif's 56-unit box to the whole picture, a factor of about 0.79 at 44 pixels. No
    // background is painted here.
    painter.scale(size.width() / 56.0, size.height() / 56.0);
    paintScanMotif(painter);
}

// An open hand seen from the palm, thumb out to the left for the left hand.
void paintHand(QPainter &painter, const QSize &size, bool left, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Mirrors the right hand about the picture's middle: at width 16, x becomes 16 - x, so the
    // palm's edge at 5 lands on 11. The shift has to come before the flip, or the hand would end
    // up outside the picture.
    if (!left) {
        painter.translate(size.width(), 0);
        painter.scale(-1, 1);
    }
    // From here on, coordinates are on a 16 x 16 grid.
    painter.scale(size.width() / 16.0, size.height() / 16.0);
    painter.drawRoundedRect(QRectF(5, 7, 8, 8), 2.5, 2.5);
    const qreal fingerTops[] = {3, 1.5, 2, 3.5};
    // Fingers start 2.1 apart and are 1.7 wide, which leaves gaps of 0.4 and ends the last one at
    // 13, level with the palm's edge. Each reaches below the palm's top at y 7, so no gap opens
    // between them.
    for (int i = 0; i < 4; ++i)
        painter.drawRoundedRect(QRectF(5 + i * 2.1, fingerTops[i], 1.7, 7), 0.85, 0.85);
    // The thumb turns about a point just inside the palm's left edge at x 5, which keeps its root
    // joined to the hand.
    painter.translate(5.5, 10);
    painter.rotate(-40);
    painter.drawRoundedRect(QRectF(-4.8, -0.9, 5, 1.8), 0.9, 0.9);
}

// The reading-speed scale behind the slider: a wedge that grows from slow on
// the left to fast on the right.
void paintSpeedScale(QPainter &painter, const QSize &size)
{
    // At 217 x 25 the wedge runs from x 7 to 210 and grows from 2 to 8 high. The track drawn over
    // it is 2 high, the same as the narrow end, so the two coincide there.
    const qreal inset = 7;
    const qreal middle = size.height() / 2.0;
    QPainterPath wedge;
    wedge.moveTo(inset, middle - 1);
    wedge.lineTo(size.width() - inset, middle - 4);
    wedge.lineTo(size.width() - inset, middle + 4);
    wedge.lineTo(inset, middle + 1);
    wedge.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paleTeal());
    painter.drawPath(wedge);
    painter.setBrush(Palette::hairline());
    painter.drawRoundedRect(QRectF(inset, middle - 1, size.width() - 2 * inset, 2), 1, 1);
}

// At 9 x 6 the points are (1, 1.5), (4.5, 4.5) and (8, 1.5). The insets leave room for half the
// pen width, 0.8, on every side.
void paintDropDownArrow(QPainter &painter, const QSize &size)
{
    QPen pen(Palette::ink(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.drawPolyline(QPolygonF({QPointF(1, 1.5), QPointF(w / 2, h - 1.5), QPointF(w - 1, 1.5)}));
}

void paintRadio(QPainter &painter, const QSize &size, bool checked)
{
    // The inset is half the pen width, so the ring's outer edge just touches the picture's border
    // without being cut.
    const QRectF ring(0.75, 0.75, size.width() - 1.5, size.height() - 1.5);
    painter.setPen(QPen(checked ? Palette::teal() : Palette::grey(), 1.5));
    painter.setBrush(Palette::white());
    painter.drawEllipse(ring);
    if (!checked)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    // At 13 pixels the ring is 11.5 across and the dot 5.5, which leaves a white band between
    // them.
    painter.drawEllipse(ring.adjusted(3, 3, -3, -3));
}

// The accent arrow before each "check the following" question.
void paintTipArrow(QPainter &painter, const QSize &size)
{
    QPen pen(Palette::teal(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const qreal w = size.width();
    const qreal h = size.height();
    // The head's point and the shaft's right end share one position, (9.5, 6) at 12 x 12, so both
    // have to move together.
    painter.drawPolyline(QPolygonF({QPointF(w / 2 - 1.5, 1.5), QPointF(w - 2.5, h / 2), QPointF(w / 2 - 1.5, h - 1.5)}));
    painter.drawLine(QPointF(1.5, h / 2), QPointF(w - 2.5, h / 2));
}

// A rounded warning triangle with an exclamation mark.
void paintWarning(QPainter &painter, const QSize &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath triangle;
    triangle.moveTo(w / 2, 3);
    triangle.lineTo(w - 2, h - 4);
    triangle.lineTo(2, h - 4);
    triangle.closeSubpath();
    // The corners are rounded only by this thick pen with round joins, in the same colour as the
    // fill. It adds 1.5 all round, which the triangle's insets allow for.
    painter.setPen(QPen(Palette::teal(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Palette::teal());
    painter.drawPath(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::white());
    // The mark scales with the height: at 39 the bar spans about 14 to 25.7 and the dot's top is
    // near 27.6, so they stay apart.
    painter.drawRoundedRect(QRectF(w / 2 - 1.75, h * 0.36, 3.5, h * 0.3), 1.75, 1.75);
    painter.drawEllipse(QPointF(w / 2, h * 0.76), 2, 2);
}

// The lambda copies left and colour because the returned Picture keeps it after these parameters
// are gone.
Picture hand(const QString &file, bool left, const QColor &colour)
{
    return Picture{kSettingsPrefix, kSettingsFolder + file, QSize(16, 16),
                   [left, colour](QPainter &p, const QSize &s) { paintHand(p, s, left, colour); }};
}

} // namespace

// The prefix and the file's folder are set separately and need not match, as the tip arrow shows.
// Colours in file names do not decide the paint: the "red" hands are white and the "RED" arrow is
// teal.
ArtworkSet settingsArtwork()
{
    ArtworkSet set;
    set.pictures = {
        Picture{QStringLiteral("/Images/quickstart"), QStringLiteral("Images/quickstart/quick-start-logo1.png"),
                QSize(44, 44), paintHeaderLogo},
        hand(QStringLiteral("settings-black-left-hand.png"), true, Palette::ink()),
        hand(QStringLiteral("settings-red-left-hand.png"), true, Palette::white()),
        hand(QStringLiteral("settings-black-right-hand.png"), false, Palette::ink()),
        hand(QStringLiteral("settings-red-right-hand.png"), false, Palette::white()),
        Picture{kSettingsPrefix, kSettingsFolder + QStringLiteral("speed_slider_bg.png"), QSize(217, 25),
                paintSpeedScale},
        Picture{kSettingsPrefix, kSettingsFolder + QStringLiteral("settingst-arrow-dropdown.png"), QSize(9, 6),
                paintDropDownArrow},
        Picture{kSettingsPrefix, kSettingsFolder + QStringLiteral("radio.png"), QSize(13, 13),
                [](QPainter &p, const QSize &s) { paintRadio(p, s, false); }},
        Picture{kSettingsPrefix, kSettingsFolder + QStringLiteral("radio-checked.png"), QSize(13, 13),
                [](QPainter &p, const QSize &s) { paintRadio(p, s, true); }},
        Picture{kSettingsPrefix, QStringLiteral("Images/widget/tips-arrowRED.png"), QSize(12, 12), paintTipArrow},
        Picture{QStringLiteral("/Images/tour"), QStringLiteral("Images/tour/tour-notification.png"), QSize(39, 39),
                paintWarning},
    };
    return set;
}

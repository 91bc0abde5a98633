// The drop-down menu's and the language picker's pictures: the side-list
// arrow, the menu's check boxes, the current-language tick and the picker's
// header logo and close button.

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Paint = std::function<void(QPainter &, const QSize &)>;

// Prefix and file path are joined in the resource address, so the folder appears twice:
// ":/Images/menu/Images/menu/menu-more-arrow-right.png". A changed spelling changes the address.
const QString kMenuPrefix = QStringLiteral("/Images/menu");
const QString kSettingsPrefix = QStringLiteral("/Images/settings");
const QString kPickerPrefix = QStringLiteral("/Images/LanguageSelecton");

QPen roundPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Drawn in the middle of its canvas: the menu shows the arrow in a button
// only 10 px wide.
void paintMoreArrow(QPainter &p, const QSize &s)
{
    // On the 35 px canvas the arrow spans x 15.5 to 19.5, about 5.5 px with its stroke, and so
    // fits the middle 10 px.
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    p.setPen(roundPen(QColor(0x99, 0x99, 0x99), 1.5));
    p.drawPolyline(QPolygonF({c + QPointF(-2, -4), c + QPointF(2, 0), c + QPointF(-2, 4)}));
}

// Places the corners as fractions of the box, so both ticks share one shape. For the 13 px check
// box the box is 11 px at (1, 1) and the tick runs (2.65, 7.05), (5.62, 9.8), (10.35, 3.42).
void paintTick(QPainter &p, QRectF box, const QColor &color, qreal width)
{
    p.setPen(roundPen(color, width));
    p.drawPolyline(QPolygonF({box.topLeft() + QPointF(box.width() * 0.15, box.height() * 0.55),
                              box.topLeft() + QPointF(box.width() * 0.42, box.height() * 0.8),
                              box.topLeft() + QPointF(box.width() * 0.85, box.height() * 0.22)}));
}

void paintCheckboxOff(QPainter &p, const QSize &s)
{
    p.setPen(QPen(Palette::grey(), 1));
    p.setBrush(Palette::white());
    // The half-pixel inset keeps the 1 px outline inside the canvas: a line from 0.5 to 12.5
    // covers 0 to 13, the same area as the filled box of paintCheckboxOn().
    p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 2, 2);
}

void paintCheckboxOn(QPainter &p, const QSize &s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::teal());
    p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), 2, 2);
    paintTick(p, QRectF(1, 1, s.width() - 2, s.height() - 2), Palette::white(), 1.6);
}

void paintCurrentTick(QPainter &p, const QSize &s)
{
    paintTick(p, QRectF(2, 2, s.width() - 4, s.height() - 4), Palette::teal(), 2);
}

void paintHeaderLogo(QPainter &p, const QSize &s)
{
    p.save();
    // Scales by height only: (30 - 6) / 56 shrinks 56 units to 24 px, with 3 px left above and
    // below. The shift comes before the scale so that it counts in pixels.
    const qreal scale = (s.height() - 6) / 56.0;
    p.translate(0, 3);
    p.scale(scale, scale);
    paintScanMotif(p);
    p.restore();
}

Paint closeCross(QColor color)
{
    // Captures the colour by value, since the returned function runs after closeCross() has ended.
    // The arms reach a fixed 5 px from the centre whatever the canvas size.
    return [color](QPainter &p, const QSize &s) {
        const QPointF c(s.width() / 2.0, s.height() / 2.0);
        p.setPen(roundPen(color, 1.8));
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    };
}

} // namespace

ArtworkSet menuArtwork()
{
    ArtworkSet set;
    set.pictures = {
        Picture{kMenuPrefix, QStringLiteral("Images/menu/menu-more-arrow-right.png"), QSize(35, 35), paintMoreArrow},
        Picture{kSettingsPrefix, QStringLiteral("Images/settings/settings-start-checkbox.png"), QSize(13, 13),
                paintCheckboxOff},
        Picture{kSettingsPrefix, QStringLiteral("Images/settings/settingst-quick-start-checkbox-V.png"), QSize(13, 13),
                paintCheckboxOn},
        Picture{kPickerPrefix, QStringLiteral("Images/LanguageSelecton/V QV.png"), QSize(16, 16), paintCurrentTick},
        Picture{kPickerPrefix, QStringLiteral("Images/LanguageSelecton/QV header logo.png"), QSize(30, 30),
                paintHeaderLogo},
        Picture{kPickerPrefix, QStringLiteral("Images/LanguageSelecton/close QV.png"), QSize(30, 30),
                closeCross(Palette::white())},
        Picture{kPickerPrefix, QStringLiteral("Images/LanguageSelecton/close hover.png"), QSize(30, 30),
                closeCross(Palette::teal())},
    };
    return set;
}

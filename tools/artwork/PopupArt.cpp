// The error popup's and the scan-tip popup's pictures.

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString kIconsPrefix = QStringLiteral("/Images/Icons");
const QString kQuickstartPrefix = QStringLiteral("/Images/quickstart");
const QString kMessagePrefix = QStringLiteral("/Images/MessageForm");
const QString kMessageFolder = QStringLiteral("Images/MessageForm/");

// A white cross for dark header bars.
void paintClose(QPainter &painter, const QSize &size)
{
    QPen pen(Palette::white(), 1.8, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Both ends come from the width alone, so the picture has to be square: 16 wide gives a cross
    // from 3.5 to 12.5.
    const qreal inset = 3.5;
    const qreal far = size.width() - inset;
    painter.drawLine(QPointF(inset, inset), QPointF(far, far));
    painter.drawLine(QPointF(inset, far), QPointF(far, inset));
}

// An arrow pointing up and right in a teal disc: "go and see" after a link.
void paintLinkArrow(QPainter &painter, const QSize &size)
{
    // The disc follows the size, but the arrow's coordinates are fixed for 14 x 14, where the
    // shaft's middle (7, 7) is the disc's centre.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    QPen pen(Palette::white(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // Without this the path below would be filled with the disc's teal and hide the upper half of
    // the shaft.
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(4.5, 9.5), QPointF(9.5, 4.5));
    QPainterPath head;
    head.moveTo(5.5, 4.5);
    head.lineTo(9.5, 4.5);
    head.lineTo(9.5, 8.5);
    painter.drawPath(head);
}

// Outlines one page from the spine to the outer edge and back. outerX may lie on either side of
// spineX, so one function serves both pages. With spine 80, outer 20, top 24, bottom 110 and sag
// 6, the top edge runs from (80, 30) to (20, 24) and the lower one returns to (80, 116).
QPainterPath pageShape(qreal spineX, qreal outerX, qreal top, qreal bottom, qreal sag)
{
    QPainterPath page;
    page.moveTo(spineX, top + sag);
    page.quadTo((spineX + outerX) / 2, top - sag, outerX, top);
    page.lineTo(outerX, bottom);
    page.quadTo((spineX + outerX) / 2, bottom - 2 * sag, spineX, bottom + sag);
    page.closeSubpath();
    return page;
}

// An open manual with a warning badge: the picture beside an error text.
void paintErrorBook(QPainter &painter, const QSize &size)
{
    const qreal w = size.width();
    const qreal cx = w / 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paleTeal());
    painter.drawEllipse(QRectF(cx - 66, 120, 132, 14));

    // Cover
    painter.setBrush(Palette::teal());
    painter.drawRoundedRect(QRectF(cx - 66, 30, 132, 88), 6, 6);
    painter.setBrush(Palette::darkTeal());
    // Only the foot of this strip stays visible, because the pages drawn later reach y 116 at the
    // spine and it ends at 120.
    painter.drawRect(QRectF(cx - 3, 34, 6, 86));

    // Pages, outlined: the popup behind them is white too
    painter.setPen(QPen(Palette::hairline(), 1.2));
    painter.setBrush(Palette::white());
    painter.drawPath(pageShape(cx, cx - 60, 24, 110, 6));
    painter.drawPath(pageShape(cx, cx + 60, 24, 110, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paper());
    // Covers most of the line where the two page outlines meet.
    painter.drawRect(QRectF(cx - 1.5, 31, 3, 83));

    // Lines of text
    painter.setBrush(Palette::hairline());
    for (int i = 0; i < 6; ++i) {
        const qreal y = 44 + i * 10;
        // Rows 2 and 5 end a paragraph, so on the left page they are 24 wide instead of 38.
        const qreal shortLeft = (i == 2 || i == 5) ? 14 : 0;
        painter.drawRoundedRect(QRectF(cx - 50, y, 38 - shortLeft, 3.5), 1.75, 1.75);
        // The right page stops after three rows: the next would start at y 74, where the badge,
        // centred at y 86 with radius 25, hides nearly all of it.
        if (i < 3)
            painter.drawRoundedRect(QRectF(cx + 12, y, 38 - (i == 2 ? 12 : 0), 3.5), 1.75, 1.75);
    }

    // Badge with an exclamation mark
    const QPointF badge(cx + 34, 86);
    painter.setBrush(Palette::white());
    // This larger disc leaves a white ring 4 wide that separates the badge from the book.
    painter.drawEllipse(badge, 25, 25);
    painter.setBrush(Palette::slate());
    painter.drawEllipse(badge, 21, 21);
    painter.setBrush(Palette::white());
    painter.drawRoundedRect(QRectF(badge.x() - 3, badge.y() - 13, 6, 16), 3, 3);
    painter.drawEllipse(QPointF(badge.x(), badge.y() + 9), 3.2, 3.2);
}

// The scan-tip popup is a pale card with rounded ends; its middle repeats
// under every child widget of the form, so it must be one flat colour.
const qreal kCardRadius = 8;

// The card is drawn 16 units past the picture's inner edge, so the two inner rounded corners fall
// outside it and that edge stays straight against the middle piece. For a width of 17, the left
// card spans 0 to 33 and the right one -16 to 17.
void paintCardEnd(QPainter &painter, const QSize &size, bool left)
{
    const qreal w = size.width();
    const QRectF card = left ? QRectF(0, 0, w + 2 * kCardRadius, size.height())
                             : QRectF(-2 * kCardRadius, 0, w + 2 * kCardRadius, size.height());
    QPainterPath shape;
    shape.addRoundedRect(card, kCardRadius, kCardRadius);
    painter.fillPath(shape, Palette::paleTeal());
    if (left) {
        // The accent stripe follows the rounded edge.
        painter.save();
        // The stripe is narrower than the corner radius, 5 against 8, so unclipped it would fill
        // in the rounded corners.
        painter.setClipPath(shape);
        painter.fillRect(QRectF(0, 0, 5, size.height()), Palette::teal());
        painter.restore();
    }
}

// Has to use the same colour as paintCardEnd, or the joins would show.
void paintCardMiddle(QPainter &painter, const QSize &size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Palette::paleTeal());
}

// A teal disc with the program's motif.
void paintMessageIcon(QPainter &painter, const QSize &size)
{
    const qreal diameter = 44;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawEllipse(QRectF((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter));
    painter.translate((size.width() - diameter) / 2 + 2, (size.height() - diameter) / 2 + 1);
    // Scales the 56-unit motif to 39.6, so it starts 2 inside the disc's left edge. The
    // translation and scale stay on the painter after return, as paintScanMotif only restores its
    // own changes.
    painter.scale(diameter / 56.0 * 0.9, diameter / 56.0 * 0.9);
    paintScanMotif(painter);
}

} // namespace

ArtworkSet popupArtwork()
{
    ArtworkSet set;
    // Several painters use fixed coordinates, so changing a size here means checking its function
    // too.
    set.pictures = {
        Picture{kQuickstartPrefix, QStringLiteral("Images/quickstart/quick-start-x-close.png"), QSize(16, 16),
                paintClose},
        Picture{kIconsPrefix, QStringLiteral("Images/icon/up_arrow_KAVRI.png"), QSize(14, 14), paintLinkArrow},
        Picture{kIconsPrefix, QStringLiteral("Images/icon/error_book_KAVRI.png"), QSize(160, 140), paintErrorBook},
        Picture{kMessagePrefix, kMessageFolder + QStringLiteral("BG-left.png"), QSize(17, 80),
                [](QPainter &p, const QSize &s) { paintCardEnd(p, s, true); }},
        Picture{kMessagePrefix, kMessageFolder + QStringLiteral("BG-middle.png"), QSize(8, 80), paintCardMiddle},
        Picture{kMessagePrefix, kMessageFolder + QStringLiteral("BG-right.png"), QSize(17, 80),
                [](QPainter &p, const QSize &s) { paintCardEnd(p, s, false); }},
        Picture{kMessagePrefix, kMessageFolder + QStringLiteral("QV_msg_icon.png"), QSize(57, 57),
                paintMessageIcon},
    };
    return set;
}

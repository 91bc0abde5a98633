// The mini window's pictures: the strip and header backgrounds (left and
// right variants, normal and disconnected), the indicators, the buttons of
// the text and translation blocks, and the strip's scan-mode icons.
//
// Pictures that fill a block of the window (strip handle, header, block
// ends) are fully opaque: the window's shape follows those blocks, and a
// transparent pixel inside them would show black where no compositor runs.

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Each prefix is paired with a folder that becomes part of the file name, so copy.png is reached
// as ":/Images/widget/Images/widget/copy.png". The icons pair is not alike in spelling: prefix
// "Icons", folder "icon".
const QString kWidgetPrefix = QStringLiteral("/Images/widget");
const QString kWidgetFolder = QStringLiteral("Images/widget/");
const QString kContentPrefix = QStringLiteral("/Images/content");
const QString kContentFolder = QStringLiteral("Images/content/");
const QString kIconsPrefix = QStringLiteral("/Images/Icons");
const QString kIconsFolder = QStringLiteral("Images/icon/");

using Paint = std::function<void(QPainter &, const QSize &)>;

// The header and strip of a window without a scanner: a muted slate.
// White on it reads at 5:1.
QColor offline() { return QColor(0x65, 0x71, 0x7b); }
// Takes teal's place when no scanner is connected: on the strip's accent edge, the switch's knob
// and the tips pill.
QColor offlineLight() { return QColor(0xa9, 0xb2, 0xb9); }
// Shared by the battery picture at 0.2 and the error badge; the lowest battery picture has a red
// of its own.
QColor alertOrange() { return QColor(0xf2, 0x6b, 0x21); }

// The file may carry a subfolder such as "LTR/", which is kept in both the stored path and the
// address. The alias stays empty.
Picture widget(const QString &file, QSize size, Paint paint)
{
    return Picture{kWidgetPrefix, kWidgetFolder + file, size, std::move(paint)};
}

Picture content(const QString &file, QSize size, Paint paint)
{
    return Picture{kContentPrefix, kContentFolder + file, size, std::move(paint)};
}

Picture icon(const QString &file, QSize size, Paint paint)
{
    return Picture{kIconsPrefix, kIconsFolder + file, size, std::move(paint)};
}

// The same drawing, mirrored left to right.
Paint mirrored(Paint paint)
{
    // Maps x to width - x, so the shift must come before the flip; the other way round the drawing
    // would land left of the canvas. On a 73 px handle the accent at 69 to 73 moves to 0 to 4. The
    // transform stays on the painter, so anything painted afterwards would be mirrored too.
    return [paint](QPainter &p, const QSize &s) {
        p.translate(s.width(), 0);
        p.scale(-1, 1);
        paint(p, s);
    };
}

QPen roundPen(const QColor &color, qreal width)
{
    // Round caps reach half the pen width past the end points, which is why the glyphs below keep
    // their lines a little away from the canvas edge.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- blocks -------------------------------------------------------------

// The strip's handle: a flat block with an accent edge on the side that
// faces the screen's middle (drawn for the left edge; mirrored for the right).
Paint stripHandle(QColor fill, QColor accent)
{
    return [fill, accent](QPainter &p, const QSize &s) {
        // The fill covers the whole canvas and must come first, or it would hide the accent. At 73
        // px wide the accent takes columns 69 to 72.
        p.fillRect(QRect(QPoint(0, 0), s), fill);
        p.fillRect(QRect(s.width() - 4, 0, 4, s.height()), accent);
    };
}

// The header block: the program's colour with a darker band along the
// outer screen edge and a hairline at the top.
Paint headerBlock(QColor fill, QColor band)
{
    return [fill, band](QPainter &p, const QSize &s) {
        p.fillRect(QRect(QPoint(0, 0), s), fill);
        p.fillRect(QRect(0, 0, 4, s.height()), band);
        // Painted last, so the hairline also crosses the top of the band. Its colour is derived
        // from the band, so the normal and the disconnected header each get a matching one.
        p.fillRect(QRect(0, 0, s.width(), 1), band.lighter(160));
    };
}

// The end piece of the text and translation blocks: white with a teal edge
// on the outer side (drawn for the right-hand end; mirrored for the left).
void paintBlockEnd(QPainter &p, const QSize &s)
{
    p.fillRect(QRect(QPoint(0, 0), s), Palette::white());
    // The edge is measured from the right side, so it stays 3 px wide on both canvases: columns 35
    // to 37 of the 38 px picture, and columns 0 to 2 of the 41 px one after mirroring.
    p.fillRect(QRect(s.width() - 3, 0, 3, s.height()), Palette::teal());
}

// ---- small glyphs --------------------------------------------------------

void paintDragStripes(QPainter &p, const QSize &s)
{
    p.setPen(Qt::NoPen);
    // Partly transparent white, so the stripes take on the colour of whatever block lies beneath
    // them. The three stripes start at x 2, 6 and 10, each 2 px wide with a 2 px gap.
    p.setBrush(QColor(255, 255, 255, 170));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(2 + i * 4, 2, 2, s.height() - 4), 1, 1);
}

void paintDragDots(QPainter &p, const QSize &s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // Stops before a dot that would be cut off by the lower edge. At 70 px high the dots start at
    // y 1, 6 and so on up to 66, which makes 14.
    for (int y = 1; y + 2 <= s.height(); y += 5)
        p.drawEllipse(QRectF(1, y, 2, 2));
}

Paint logo(QColor color)
{
    return [color](QPainter &p, const QSize &s) {
        QFont font(QStringLiteral("Open Sans"));
        // A pixel size, unlike a point size, does not vary with the display's resolution, so the
        // lettering keeps its proportion to the fixed 72 x 12 canvas.
        font.setPixelSize(11);
        font.setWeight(QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        p.setFont(font);
        p.setPen(color);
        // A dot for the scanner's light before the name.
        p.setBrush(color);
        // The pen is still on and adds half a pixel all round, so the dot covers x 0 to 7. The
        // text starts at 10 and leaves a gap of 3 px.
        p.drawEllipse(QRectF(0.5, s.height() - 8.5, 6, 6));
        p.drawText(QRectF(10, 0, s.width() - 10, s.height()), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("QUOVI"));
    };
}

// The switch of the text panel: a vertical track whose upper half stands
// for other applications, the lower half for this one; the knob marks the
// chosen half.
Paint panelSwitch(bool ownApp, QColor knob)
{
    return [ownApp, knob](QPainter &p, const QSize &s) {
        // Centred across and placed from the bottom: on the 73 x 97 canvas the track starts at
        // (19.5, 9) and ends at y 95. Being centred, it keeps its place when the picture is
        // mirrored. The corner radius of 17 is half the width, so both ends are half circles.
        const QRectF track((s.width() - 34) / 2.0, s.height() - 88, 34, 86);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(track, 17, 17);

        const QRectF upper(track.left() + 3, track.top() + 3, 28, 28);
        // QRectF::bottom() is top plus height, here 95, so the lower circle runs from y 64 to 92
        // and keeps the same 3 px distance from the track as the upper one.
        const QRectF lower(track.left() + 3, track.bottom() - 31, 28, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(knob);
        // Comes before the two symbols, as the chosen one is painted on top of the knob. That
        // symbol is full white; the other is dimmed by its alpha of 140.
        p.drawEllipse(ownApp ? lower : upper);

        // Other applications: a window with a text cursor.
        const QColor upperInk = ownApp ? QColor(255, 255, 255, 140) : Palette::white();
        p.setPen(roundPen(upperInk, 1.4));
        p.setBrush(Qt::NoBrush);
        // Shrinks the 28 px circle's square to a window of 14 x 12 px around the same centre. The
        // title line and the cursor below are placed relative to it.
        const QRectF window = upper.adjusted(7, 8, -7, -8);
        p.drawRoundedRect(window, 1.5, 1.5);
        p.drawLine(QPointF(window.left(), window.top() + 3), QPointF(window.right(), window.top() + 3));
        p.drawLine(QPointF(window.left() + 4, window.top() + 6), QPointF(window.left() + 4, window.bottom() - 2));

        // This application: lines of scanned text.
        const QColor lowerInk = ownApp ? Palette::white() : QColor(255, 255, 255, 140);
        p.setPen(roundPen(lowerInk, 1.6));
        const qreal left = lower.left() + 8;
        p.drawLine(QPointF(left, lower.top() + 10), QPointF(lower.right() - 8, lower.top() + 10));
        p.drawLine(QPointF(left, lower.top() + 14), QPointF(lower.right() - 8, lower.top() + 14));
        // Ends 4 px earlier than the two lines above, like the last line of a paragraph. In the
        // mirrored pictures the short side is on the left, as in right-to-left text.
        p.drawLine(QPointF(left, lower.top() + 18), QPointF(lower.right() - 12, lower.top() + 18));
    };
}

// A battery standing upright, filled to `fraction`.
Paint battery(qreal fraction, QColor fillColor)
{
    return [fraction, fillColor](QPainter &p, const QSize &s) {
        const QRectF body(1.5, 3.5, s.width() - 3, s.height() - 5);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::white());
        p.drawRect(QRectF(s.width() / 2.0 - 2, 1, 4, 2));
        p.setPen(QPen(Palette::white(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, 1.5, 1.5);
        const qreal inner = body.height() - 3;
        // The minimum of 1.5 px keeps a nearly empty battery visible. On the 18 px canvas the
        // inner height is 10, so 0.8 gives 8 px, while 0.07 would give 0.7 and is raised to 1.5.
        // There is no upper limit: a fraction above 1 would run over the outline, so callers stay
        // within 0 to 1.
        const qreal filled = qMax<qreal>(1.5, inner * fraction);
        p.setPen(Qt::NoPen);
        p.setBrush(fillColor);
        // Grows upwards from 1.5 px above the body's lower edge. At fraction 1 it starts 1.5 px
        // below the upper edge, so the margin is equal on all sides.
        p.drawRect(QRectF(body.left() + 1.5, body.bottom() - 1.5 - filled, body.width() - 3, filled));
    };
}

void paintCharger(QPainter &p, const QSize &s)
{
    QPainterPath bolt;
    const qreal w = s.width();
    const qreal h = s.height();
    // One closed outline of six corners. The left shoulder at 0.55 of the height lies lower than
    // the right one at 0.42, and this offset gives the bolt its kink.
    bolt.moveTo(w * 0.65, 1);
    bolt.lineTo(1, h * 0.55);
    bolt.lineTo(w * 0.5, h * 0.55);
    bolt.lineTo(w * 0.35, h - 1);
    bolt.lineTo(w - 1, h * 0.42);
    bolt.lineTo(w * 0.5, h * 0.42);
    bolt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd4, 0x3b));
    p.drawPath(bolt);
}

// The menu button: three sliders.
Paint sliders(QColor color)
{
    return [color](QPainter &p, const QSize &s) {
        p.setPen(roundPen(color, 1.5));
        // One knob position per slider, in pixels of a 16 px canvas. The loop count must match the
        // number of entries. The lines lie at y 3.5, 8 and 12.5.
        const qreal knobs[] = {5, 11, 7};
        for (int i = 0; i < 3; ++i) {
            const qreal y = 3.5 + i * 4.5;
            p.drawLine(QPointF(1.5, y), QPointF(s.width() - 1.5, y));
            p.setBrush(color);
            p.drawEllipse(QPointF(knobs[i], y), 1.6, 1.6);
        }
    };
}

// A round badge with a mark in it: "?" for help, "!" for an alert.
Paint badge(QColor ring, QColor fill, QColor ink, const QString &mark)
{
    // The mark arrives by reference but is captured as a copy, since the caller's temporary string
    // is gone by the time the picture is painted.
    return [ring, fill, ink, mark](QPainter &p, const QSize &s) {
        p.setPen(QPen(ring, 1.3));
        p.setBrush(fill);
        // Painted before the mark, which would vanish under a filled disc. With a transparent fill
        // only the ring shows, as in the help button; with ring and fill alike the badge is a
        // solid disc.
        p.drawEllipse(QRectF(1, 1, s.width() - 2, s.height() - 2));
        QFont font(QStringLiteral("Open Sans"));
        font.setPixelSize(11);
        font.setWeight(QFont::Bold);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, mark);
    };
}

void paintSpeaker(QPainter &p, const QSize &s)
{
    const qreal cy = s.height() / 2.0;
    QPainterPath cone;
    // The outline is laid around the middle line cy, so it is symmetrical: on the 14 px canvas the
    // narrow back spans y 4.5 to 9.5 and the wide front 1 to 13.
    cone.moveTo(1, cy - 2.5);
    cone.lineTo(4, cy - 2.5);
    cone.lineTo(8, cy - 6);
    cone.lineTo(8, cy + 6);
    cone.lineTo(4, cy + 2.5);
    cone.lineTo(1, cy + 2.5);
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::teal());
    p.drawPath(cone);
    p.setPen(roundPen(Palette::teal(), 1.3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from -50 to +50 degrees, so the sound wave bulges to the right, away from the cone.
    p.drawArc(QRectF(5, cy - 4, 7, 8), -50 * 16, 100 * 16);
}

void paintTrash(QPainter &p, const QSize &s)
{
    // The coordinates are fixed for a 16 x 16 canvas and symmetrical about x = 8; another picture
    // size would need new ones.
    Q_UNUSED(s)
    p.setPen(roundPen(Palette::slate(), 1.3));
    // No brush, because drawPath() fills an open path as if it were closed, and the can would then
    // become a solid block.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
    p.drawLine(QPointF(6, 4), QPointF(6.5, 2));
    p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
    p.drawLine(QPointF(9.5, 2), QPointF(10, 4));
    // Left open at the top, where the lid's line at y 4 already closes the shape.
    QPainterPath can;
    can.moveTo(3.8, 4.5);
    can.lineTo(4.8, 14);
    can.lineTo(11.2, 14);
    can.lineTo(12.2, 4.5);
    p.drawPath(can);
    p.drawLine(QPointF(6.8, 6.5), QPointF(7, 12));
    p.drawLine(QPointF(9.2, 6.5), QPointF(9, 12));
}

void paintCopy(QPainter &p, const QSize &s)
{
    Q_UNUSED(s)
    p.setPen(roundPen(Palette::slate(), 1.3));
    // The white fill lets the second sheet hide the part of the first that it overlaps, x 6 to 10
    // and y 5 to 12. The front sheet therefore has to be drawn last.
    p.setBrush(Palette::white());
    p.drawRoundedRect(QRectF(2, 2, 8, 10), 1.2, 1.2);
    p.drawRoundedRect(QRectF(6, 5, 8, 10), 1.2, 1.2);
}

// A chevron pointing right (mirrored for left).
Paint chevron(QColor color, qreal width)
{
    return [color, width](QPainter &p, const QSize &s) {
        p.setPen(roundPen(color, width));
        const qreal cy = s.height() / 2.0;
        // Fractions of the canvas let one drawing serve two sizes: at 10 px the line runs (3, 2),
        // (7, 5), (3, 8), and at 8 px the same shape is smaller while the pen width stays as
        // given.
        p.drawLine(QPointF(s.width() * 0.3, cy - s.height() * 0.3), QPointF(s.width() * 0.7, cy));
        p.drawLine(QPointF(s.width() * 0.7, cy), QPointF(s.width() * 0.3, cy + s.height() * 0.3));
    };
}

Paint chevronDown(QColor color)
{
    return [color](QPainter &p, const QSize &s) {
        p.setPen(roundPen(color, 1.4));
        // The two strokes share the point at half the width, and their round caps make a smooth
        // tip. At 8 px it lies at (4, 5.6), with the upper ends at y 2.8.
        p.drawLine(QPointF(1.5, s.height() * 0.35), QPointF(s.width() / 2.0, s.height() * 0.7));
        p.drawLine(QPointF(s.width() / 2.0, s.height() * 0.7), QPointF(s.width() - 1.5, s.height() * 0.35));
    };
}

// A filled triangle pointing right, with a bar after it when `toEnd`.
Paint pageArrow(QColor color, bool toEnd)
{
    return [color, toEnd](QPainter &p, const QSize &s) {
        const qreal cy = s.height() / 2.0;
        // With a bar the tip stops 1 px short of it: at 12 px wide the triangle runs from 2 to 8
        // and the bar from 9 to 10.6. Without one, at 16 px wide, it runs from 4 to 13. Both are 9
        // px high, so the bar matches the triangle.
        const qreal right = toEnd ? s.width() - 4 : s.width() - 3;
        QPainterPath triangle;
        triangle.moveTo(toEnd ? 2 : 4, cy - 4.5);
        triangle.lineTo(right, cy);
        triangle.lineTo(toEnd ? 2 : 4, cy + 4.5);
        triangle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(triangle);
        if (toEnd)
            p.drawRect(QRectF(s.width() - 3, cy - 4.5, 1.6, 9));
    };
}

void paintNewPage(QPainter &p, const QSize &s)
{
    Q_UNUSED(s)
    p.setPen(roundPen(Palette::slate(), 1.3));
    // Fixed coordinates for a 16 px canvas. The step from (9.5, 1.5) to (13, 5) cuts off the upper
    // right corner of the sheet.
    p.setBrush(Palette::white());
    QPainterPath page;
    page.moveTo(3, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(13, 5);
    page.lineTo(13, 14.5);
    page.lineTo(3, 14.5);
    page.closeSubpath();
    p.drawPath(page);
    // The plus comes after the page, whose white fill would cover it. Its arms cross at (8, 9.5),
    // a little below the sheet's middle and clear of the cut corner.
    p.setPen(roundPen(Palette::teal(), 1.5));
    p.drawLine(QPointF(8, 7), QPointF(8, 12));
    p.drawLine(QPointF(5.5, 9.5), QPointF(10.5, 9.5));
}

// Two chevrons pointing left (the left-docked window collapses leftwards;
// mirrored for the right).
void paintDoubleArrowLeft(QPainter &p, const QSize &s)
{
    p.setPen(roundPen(Palette::white(), 1.3));
    const qreal cy = s.height() / 2.0;
    // Each x is the tip of one chevron, which opens 3.5 px to the right. On the 13 px canvas they
    // span 2 to 5.5 and 7 to 10.5.
    for (qreal x : {2.0, 7.0}) {
        p.drawLine(QPointF(x + 3.5, cy - 3), QPointF(x, cy));
        p.drawLine(QPointF(x, cy), QPointF(x + 3.5, cy + 3));
    }
}

Paint cross(QColor color)
{
    return [color](QPainter &p, const QSize &s) {
        p.setPen(roundPen(color, 1.3));
        // The 2 px inset leaves room for the round caps: at 10 px the strokes run from 2 to 8 and
        // reach about 0.65 px further.
        p.drawLine(QPointF(2, 2), QPointF(s.width() - 2, s.height() - 2));
        p.drawLine(QPointF(2, s.height() - 2), QPointF(s.width() - 2, 2));
    };
}

// The placeholder beside "Start scanning": a scanner drawing a line.
void paintHand(QPainter &p, const QSize &s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::teal());
    p.drawEllipse(QRectF(3, 3, s.width() - 6, s.height() - 6));
    // At 36 px the disc is 30 px across and the scale is 26 / 56, so 56 units of the motif become
    // 26 px.
    const qreal scale = (s.width() - 10) / 56.0;
    // Shift before scale, so that 5 and 4 count in canvas pixels and not in units of the motif.
    // Neither is undone, so the motif has to be the last thing painted here.
    p.translate(5, 4);
    p.scale(scale, scale);
    paintScanMotif(p);
}

// The scanning-tips link: a teal pill with a light bulb in its middle, or a
// grey one with an unplugged cable when no scanner is connected.
Paint tipsButton(bool connected)
{
    return [connected](QPainter &p, const QSize &s) {
        // Filled, so it reads as a button and not as an empty text field.
        p.setPen(Qt::NoPen);
        // This brush stays set for the symbol below, so the bulb and the plug are filled with the
        // pill's own colour and only their white outlines stand out.
        p.setBrush(connected ? Palette::teal() : offlineLight());
        p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), 9, 9);
        p.setPen(roundPen(Palette::white(), 1.3));
        // Both symbols are drawn around x = 10.5. On the 90 px pill the shift is 34.5, which
        // brings that line to the centre at 45. The pill itself must be painted before the shift.
        p.translate(s.width() / 2.0 - 10.5, 0);
        if (connected) {
            p.drawEllipse(QRectF(7, 3.5, 7, 7));
            p.drawLine(QPointF(9, 12.5), QPointF(12, 12.5));
            p.drawLine(QPointF(9.5, 14.5), QPointF(11.5, 14.5));
        } else {
            // The plug ends at x 12 and its two prongs start at 14; the gap of 2 px is what makes
            // the cable look pulled out.
            p.drawLine(QPointF(5, 9.5), QPointF(9, 9.5));
            p.drawRect(QRectF(9, 6.5, 3, 6));
            p.drawLine(QPointF(14, 8), QPointF(16, 8));
            p.drawLine(QPointF(14, 11), QPointF(16, 11));
        }
    };
}

// ---- scan-mode icons of the strip ----------------------------------------

void paintTextIcon(QPainter &p, const QSize &)
{
    p.setPen(roundPen(Palette::white(), 1.6));
    p.drawLine(QPointF(3, 3.5), QPointF(13, 3.5));
    p.drawLine(QPointF(8, 3.5), QPointF(8, 13));
    // The lower alpha makes the two marks beside the letter's foot fainter than the letter. It
    // survives tinted(), so the menu's dark icon shows the same difference.
    p.setPen(roundPen(QColor(255, 255, 255, 170), 1.2));
    p.drawLine(QPointF(3, 13.5), QPointF(6, 13.5));
    p.drawLine(QPointF(10, 13.5), QPointF(13, 13.5));
}

void paintTranslateIcon(QPainter &p, const QSize &)
{
    p.setPen(roundPen(Palette::white(), 1.4));
    // Without a fill, both outlines stay visible where the two boxes overlap, between x 7 and 9.
    // Each box holds a sign made of plain strokes, so no font is needed.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1.5, 8, 8), 1.5, 1.5);
    p.drawRoundedRect(QRectF(7, 6.5, 8, 8), 1.5, 1.5);
    p.drawLine(QPointF(3.5, 4), QPointF(6.5, 4));
    p.drawLine(QPointF(5, 4), QPointF(5, 7.5));
    p.drawLine(QPointF(9.5, 12), QPointF(11, 9));
    p.drawLine(QPointF(11, 9), QPointF(12.5, 12));
}

void paintImageIcon(QPainter &p, const QSize &)
{
    p.setPen(roundPen(Palette::white(), 1.4));
    // Has to stay off until the hills are drawn: they are an open path, which a brush would fill
    // to a solid shape. The white brush is set only for the sun after them.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
    QPainterPath hills;
    hills.moveTo(2.5, 12);
    hills.lineTo(6.5, 7.5);
    hills.lineTo(9, 10);
    hills.lineTo(10.5, 8.5);
    hills.lineTo(13.5, 12);
    p.drawPath(hills);
    p.setBrush(Palette::white());
    p.drawEllipse(QPointF(11, 5.5), 1, 1);
}

void paintNumbersIcon(QPainter &p, const QSize &s)
{
    QFont font(QStringLiteral("Open Sans"));
    // Smaller than the 11 px of the badges, because three digits have to share a canvas 16 px
    // wide.
    font.setPixelSize(9);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(Palette::white());
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, QStringLiteral("123"));
}

void paintTablesIcon(QPainter &p, const QSize &)
{
    p.setPen(QPen(Palette::white(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    // The two inner lines split the 11 px frame into rows of about 3.7 px; the two upright ones
    // split its 13 px into columns of 4.7, 4.2 and 4.1 px.
    p.drawLine(QPointF(1.5, 6.2), QPointF(14.5, 6.2));
    p.drawLine(QPointF(1.5, 9.8), QPointF(14.5, 9.8));
    p.drawLine(QPointF(6.2, 2.5), QPointF(6.2, 13.5));
    p.drawLine(QPointF(10.4, 2.5), QPointF(10.4, 13.5));
}

void paintBarcodeIcon(QPainter &p, const QSize &)
{
    // Without an outline each bar is as wide as its entry in the list; a pen would widen the bars
    // and narrow the gaps.
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::white());
    const qreal widths[] = {1.5, 0.8, 0.8, 2, 0.8, 1.5, 0.8, 2, 0.8};
    qreal x = 1.5;
    for (qreal width : widths) {
        p.drawRect(QRectF(x, 3, width, 10));
        // Moves on by the bar just drawn plus a gap of 0.7 px: the first bar starts at 1.5 and is
        // 1.5 wide, so the second starts at 3.7.
        x += width + 0.7;
    }
}

// The same drawing in one colour: the strip's white icons become the
// drop-down menu's dark ones.
Paint tinted(Paint paint, QColor color)
{
    // Recolours on a separate layer because the composition below affects every pixel in the
    // filled area. Done straight on the target painter, it would also recolour what was there
    // before.
    return [paint, color](QPainter &p, const QSize &s) {
        QImage layer(s, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the recolouring relies on the alpha being zero
        // wherever the icon paints nothing.
        layer.fill(Qt::transparent);
        {
            // The inner block ends this painter before the layer is drawn. The hints are copied so
            // that the tinted icon gets the same edge smoothing as the white one.
            QPainter lp(&layer);
            lp.setRenderHints(p.renderHints());
            paint(lp, s);
            // SourceIn keeps the alpha of what is already there and takes only the colour from the
            // fill. Opaque white becomes opaque slate, a stroke with alpha 170 becomes slate with
            // alpha 170, and empty pixels stay empty.
            lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            lp.fillRect(QRect(QPoint(0, 0), s), color);
        }
        p.drawImage(0, 0, layer);
    };
}

} // namespace

// Only builds the list: each entry stores a paint function together with its size, and nothing is
// drawn until that function is called. Variants reuse one drawing through other colours or
// mirrored(), so a change to a shared drawing shows in all its pictures. Right-hand headers and
// block ends are a few pixels wider than the left-hand ones, which works because those drawings
// measure from the size they are given. "widget-mini-disconnected-flip" is the one handle in the
// RTL folder that is not mirrored, so its accent lies on the right.
ArtworkSet miniWindowArtwork()
{
    // Fetched once here and copied into the paint functions, so these pictures keep the colours
    // that were current when the set was built.
    const QColor slate = Palette::slate();
    const QColor teal = Palette::teal();
    ArtworkSet set;
    set.pictures = {
        // Strip handles: left edge (LTR), right edge (RTL).
        widget(QStringLiteral("LTR/widget-mini-mode-LTR.png"), QSize(73, 45), stripHandle(slate, teal)),
        widget(QStringLiteral("LTR/widget-mini-mode-clicked-LTR.png"), QSize(73, 45),
               stripHandle(teal, Palette::darkTeal())),
        widget(QStringLiteral("LTR/widget-mini-disconnected.png"), QSize(73, 45),
               stripHandle(offline(), offlineLight())),
        widget(QStringLiteral("RTL/widget-mini-mode-RTL.png"), QSize(73, 45), mirrored(stripHandle(slate, teal))),
        widget(QStringLiteral("RTL/widget-mini-mode-clicked-RTL.png"), QSize(73, 45),
               mirrored(stripHandle(teal, Palette::darkTeal()))),
        widget(QStringLiteral("RTL/widget-mini-disconnected.png"), QSize(73, 45),
               mirrored(stripHandle(offline(), offlineLight()))),
        widget(QStringLiteral("RTL/widget-mini-disconnected-flip.png"), QSize(73, 45),
               stripHandle(offline(), offlineLight())),

        // Header blocks.
        widget(QStringLiteral("LTR/widget-normal-mode-LTR.png"), QSize(210, 122),
               headerBlock(slate, Palette::ink().darker(130))),
        widget(QStringLiteral("LTR/widget-normal-mode-disconnected-LTR.png"), QSize(210, 122),
               headerBlock(offline(), offline().darker(130))),
        widget(QStringLiteral("RTL/widget-normal-mode-RTL.png"), QSize(212, 122),
               mirrored(headerBlock(slate, Palette::ink().darker(130)))),
        widget(QStringLiteral("RTL/widget-normal-mode-disconnected-RTL.png"), QSize(212, 122),
               mirrored(headerBlock(offline(), offline().darker(130)))),

        widget(QStringLiteral("mini-drag-stripes.png"), QSize(15, 16), paintDragStripes),
        widget(QStringLiteral("drag-stripes.png"), QSize(4, 70), paintDragDots),
        widget(QStringLiteral("logo-blue.png"), QSize(72, 12), logo(teal)),
        widget(QStringLiteral("logo-disconnected.png"), QSize(72, 12), logo(Palette::white())),

        widget(QStringLiteral("switch-otherapps.png"), QSize(73, 97), panelSwitch(false, teal)),
        widget(QStringLiteral("switch-quovi.png"), QSize(73, 97), panelSwitch(true, teal)),
        widget(QStringLiteral("switch-otherapps-disconnected.png"), QSize(73, 97),
               panelSwitch(false, offlineLight())),
        widget(QStringLiteral("switch-quovi-disconnected.png"), QSize(73, 97), panelSwitch(true, offlineLight())),
        widget(QStringLiteral("RTL/switch-otherapps.png"), QSize(73, 97), mirrored(panelSwitch(false, teal))),
        widget(QStringLiteral("RTL/switch-quovi.png"), QSize(73, 97), mirrored(panelSwitch(true, teal))),
        widget(QStringLiteral("RTL/switch-otherapps-disconnected.png"), QSize(73, 97),
               mirrored(panelSwitch(false, offlineLight()))),
        widget(QStringLiteral("RTL/switch-quovi-disconnected.png"), QSize(73, 97),
               mirrored(panelSwitch(true, offlineLight()))),

        widget(QStringLiteral("battery-1.png"), QSize(12, 18), battery(1.0, Palette::white())),
        widget(QStringLiteral("battery-2.png"), QSize(12, 18), battery(0.8, Palette::white())),
        widget(QStringLiteral("battery-3.png"), QSize(12, 18), battery(0.6, Palette::white())),
        widget(QStringLiteral("battery-4.png"), QSize(12, 18), battery(0.4, Palette::white())),
        widget(QStringLiteral("battery-5.png"), QSize(12, 18), battery(0.2, alertOrange())),
        widget(QStringLiteral("battery-6.png"), QSize(12, 18), battery(0.07, QColor(0xe5, 0x39, 0x35))),
        widget(QStringLiteral("charger.png"), QSize(10, 18), paintCharger),
        widget(QStringLiteral("settings.png"), QSize(16, 16), sliders(Palette::white())),
        widget(QStringLiteral("settings-selected.png"), QSize(16, 16), sliders(teal)),
        widget(QStringLiteral("help.png"), QSize(16, 16), badge(Palette::white(), Qt::transparent, Palette::white(),
                                                               QStringLiteral("?"))),
        widget(QStringLiteral("help-activated.png"), QSize(16, 16), badge(teal, teal, Palette::white(),
                                                                         QStringLiteral("?"))),
        widget(QStringLiteral("error.png"), QSize(16, 16), badge(alertOrange(), alertOrange(), Palette::white(),
                                                                QStringLiteral("!"))),
        widget(QStringLiteral("widget-left-duble-arrow.png"), QSize(13, 8), paintDoubleArrowLeft),
        widget(QStringLiteral("widget-right-duble-arrow.png"), QSize(13, 8), mirrored(paintDoubleArrowLeft)),
        widget(QStringLiteral("tips-btn.png"), QSize(90, 19), tipsButton(true)),
        widget(QStringLiteral("DIS-TIPS-DISCO.png"), QSize(90, 19), tipsButton(false)),
        widget(QStringLiteral("tips-arrow.png"), QSize(8, 8), chevron(teal, 1.4)),

        widget(QStringLiteral("hand-icon.png"), QSize(36, 36), paintHand),
        widget(QStringLiteral("read-aloud.png"), QSize(14, 14), paintSpeaker),
        widget(QStringLiteral("delete.png"), QSize(16, 16), paintTrash),
        widget(QStringLiteral("copy.png"), QSize(16, 16), paintCopy),
        widget(QStringLiteral("first-page.png"), QSize(12, 16), mirrored(pageArrow(teal, true))),
        widget(QStringLiteral("last-page.png"), QSize(12, 16), pageArrow(teal, true)),
        widget(QStringLiteral("prev-page.png"), QSize(16, 16), mirrored(pageArrow(teal, false))),
        widget(QStringLiteral("next-page.png"), QSize(16, 16), pageArrow(teal, false)),
        widget(QStringLiteral("prev-page-disabled.png"), QSize(16, 16), mirrored(pageArrow(Palette::grey(), false))),
        widget(QStringLiteral("next-page-disabled.png"), QSize(16, 16), pageArrow(Palette::grey(), false)),
        widget(QStringLiteral("new.png"), QSize(16, 16), paintNewPage),
        widget(QStringLiteral("translation-arrow.png"), QSize(10, 10), chevron(teal, 1.5)),
        widget(QStringLiteral("translation-arrow-selected.png"), QSize(10, 10), chevron(slate, 1.5)),
        widget(QStringLiteral("translation-arrowRTL.png"), QSize(10, 10), mirrored(chevron(teal, 1.5))),
        widget(QStringLiteral("translation-arrow-selectedRTL.png"), QSize(10, 10), mirrored(chevron(slate, 1.5))),
        widget(QStringLiteral("lang-arrow.png"), QSize(8, 8), chevronDown(teal)),
        widget(QStringLiteral("lang-arrow-selected.png"), QSize(8, 8), chevronDown(slate)),

        content(QStringLiteral("content-x-closing-translation.png"), QSize(10, 10), cross(Palette::grey())),
        content(QStringLiteral("content-x-closing-translation-hover-clicked.png"), QSize(10, 10), cross(slate)),
        content(QStringLiteral("content-left-arrow.png"), QSize(10, 10), mirrored(chevron(slate, 1.5))),
        content(QStringLiteral("LTR/content-background-end-LTR.png"), QSize(38, 122), paintBlockEnd),
        content(QStringLiteral("RTL/content-background-end-RTL.png"), QSize(41, 122), mirrored(paintBlockEnd)),

        icon(QStringLiteral("Text_Small_White.png"), QSize(16, 16), paintTextIcon),
        icon(QStringLiteral("Translate_Mid_white.png"), QSize(16, 16), paintTranslateIcon),
        icon(QStringLiteral("Image_Small_White.png"), QSize(16, 16), paintImageIcon),
        icon(QStringLiteral("Numbers_Small_White.png"), QSize(16, 16), paintNumbersIcon),
        icon(QStringLiteral("Tables_Small_White.png"), QSize(16, 16), paintTablesIcon),
        icon(QStringLiteral("Barcode_Small_White.png"), QSize(16, 16), paintBarcodeIcon),
        // The drop-down menu's scan-type list.
        icon(QStringLiteral("Text.png"), QSize(16, 16), tinted(paintTextIcon, slate)),
        icon(QStringLiteral("Image.png"), QSize(16, 16), tinted(paintImageIcon, slate)),
        icon(QStringLiteral("Numbers.png"), QSize(16, 16), tinted(paintNumbersIcon, slate)),
        icon(QStringLiteral("Tables.png"), QSize(16, 16), tinted(paintTablesIcon, slate)),
        icon(QStringLiteral("Barcode.png"), QSize(16, 16), tinted(paintBarcodeIcon, slate)),
    };
    return set;
}

// The quick-start tour's pictures: navigation, the connect page's
// connection choices and animations, the practice pages' icons and frames
// (the settings page's hands, arrow and check box are the settings window's
// and the drop-down menu's).

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QString kTourPrefix = QStringLiteral("/Images/tour");
const QString kTourFolder = QStringLiteral("Images/tour/");
const QString kIconsPrefix = QStringLiteral("/Images/Icons");
const QString kPairingPrefix = QStringLiteral("/Images/ScannerPairing/Kavri");
const QString kPairingFolder = QStringLiteral("Images/scannerPairing/Kavri/");

// Round caps reach half the pen's width past a path's ends, so shapes drawn with this pen need at
// least that much margin to escape cropping.
QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The inset is taken off all four sides: 13 x 13 with an inset of 2.5 gives an 8 x 8 box at (2.5,
// 2.5). It has to stay below half the smaller side, or the box turns negative.
QRectF inner(const QSize &size, qreal inset)
{
    return QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset);
}

void paintDot(QPainter &painter, const QSize &size, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(inner(size, 2.5));
}

// A chevron pointing right (direction 1) or left (-1), centred.
void paintChevron(QPainter &painter, const QSize &size, const QColor &colour, int direction, qreal width)
{
    painter.setPen(roundPen(colour, width));
    const qreal cx = size.width() / 2.0;
    const qreal cy = size.height() / 2.0;
    const qreal half = size.height() * 0.3;
    // The sign of the depth flips the shape. At 16 x 16 half is 4.8 and depth 3.84, so pointing
    // right the path goes from (6.08, 3.2) over (9.92, 8) to (6.08, 12.8); pointing left the x
    // values swap.
    const qreal depth = half * 0.8 * direction;
    QPainterPath path;
    path.moveTo(cx - depth / 2, cy - half);
    path.lineTo(cx + depth / 2, cy);
    path.lineTo(cx - depth / 2, cy + half);
    // drawPath also fills an open path with the current brush. This relies on the new painter that
    // writePicture makes for each picture, which has no brush yet.
    painter.drawPath(path);
}

void paintChevronDown(QPainter &painter, const QSize &size, const QColor &colour)
{
    painter.setPen(roundPen(colour, 1.6));
    QPainterPath path;
    // The margin of 1.5 holds half the pen's width, 0.8, and a little room for smoothing. At 12 x
    // 8 the point of the arrow is at (6, 6.5).
    path.moveTo(1.5, 1.5);
    path.lineTo(size.width() / 2.0, size.height() - 1.5);
    path.lineTo(size.width() - 1.5, 1.5);
    painter.drawPath(path);
}

// Places the tick by fractions of the box, so one shape serves different sizes. It leaves the
// brush alone: where the ground has another colour than the current brush, a caller must clear the
// brush first, or the area between the tick's ends is filled.
void paintCheck(QPainter &painter, const QRectF &box, const QColor &colour, qreal width)
{
    painter.setPen(roundPen(colour, width));
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.7);
    tick.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.33);
    painter.drawPath(tick);
}

void paintCheckDisc(QPainter &painter, const QSize &size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawEllipse(inner(size, 0.5));
    // The brush is still teal here, so the filled part of the tick vanishes into the disc. The
    // stroke grows with the picture: 4.2 wide at 42 pixels, 1.7 at 17.
    paintCheck(painter, inner(size, 0.5), Palette::white(), size.width() / 10.0);
}

// A disc with a white mark in it: "?" for help, "!" for a warning.
void paintMarkDisc(QPainter &painter, const QSize &size, const QColor &colour, const QString &mark)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(inner(size, 0.5));
    QFont font;
    font.setBold(true);
    // A pixel size ties the letter to the disc and not to the screen's resolution: a 16 pixel disc
    // gets 11.2, rounded to 11.
    font.setPixelSize(qRound(size.height() * 0.7));
    painter.setFont(font);
    // Text is drawn with the pen, which was switched off for the disc.
    painter.setPen(Palette::white());
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, mark);
}

// A rounded tile in the brand colour with a white symbol, as the practice
// pages' title icons are drawn.
void paintIconTile(QPainter &painter, const QSize &size, const std::function<void(QPainter &, const QRectF &)> &symbol)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawRoundedRect(inner(size, 0.5), 8, 8);
    // The symbol gets the middle of the tile: 39 pixels lose 8.58 on each side, which leaves a
    // 21.84 square. The painter arrives with no pen and a teal brush, so a symbol has to choose
    // its own colours or it would not show.
    symbol(painter, inner(size, size.width() * 0.22));
}

void textSymbol(QPainter &painter, const QRectF &box)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::white());
    // Four bars and the three gaps between them, all of equal height, make seven parts. In a 21.84
    // high box a bar is 3.12 high and a new one starts every 6.24.
    const qreal bar = box.height() / 7;
    const qreal widths[] = {1.0, 0.75, 1.0, 0.55};
    for (int i = 0; i < 4; ++i)
        painter.drawRoundedRect(QRectF(box.left(), box.top() + i * 2 * bar, box.width() * widths[i], bar), bar / 2,
                                bar / 2);
}

void translateSymbol(QPainter &painter, const QRectF &box)
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(qRound(box.height() * 0.62));
    painter.setFont(font);
    painter.setPen(Palette::white());
    // The two letters get boxes of 60% of the side in opposite corners, so the boxes share the
    // middle fifth and the letters stand close together on a diagonal.
    painter.drawText(QRectF(box.left(), box.top(), box.width() * 0.6, box.height() * 0.6), Qt::AlignCenter,
                     QStringLiteral("A"));
    painter.drawText(QRectF(box.left() + box.width() * 0.4, box.top() + box.height() * 0.4, box.width() * 0.6,
                            box.height() * 0.6),
                     Qt::AlignCenter, QStringLiteral("\u00e9"));
}

void speakerSymbol(QPainter &painter, const QRectF &box)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::white());
    // Sideways distances are fractions of the height too, which keeps the speaker's shape in a box
    // that is not square. The box should be at least as wide as it is high, since the sound waves
    // reach to about 0.95 of the height.
    const qreal h = box.height();
    QPainterPath speaker;
    speaker.moveTo(box.left(), box.top() + h * 0.35);
    speaker.lineTo(box.left() + h * 0.2, box.top() + h * 0.35);
    speaker.lineTo(box.left() + h * 0.5, box.top() + h * 0.1);
    speaker.lineTo(box.left() + h * 0.5, box.top() + h * 0.9);
    speaker.lineTo(box.left() + h * 0.2, box.top() + h * 0.65);
    speaker.lineTo(box.left(), box.top() + h * 0.65);
    speaker.closeSubpath();
    painter.drawPath(speaker);
    painter.setPen(roundPen(Palette::white(), h / 12));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
        const qreal r = h * 0.18 * i;
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is a quarter circle opening to the right. The radii are 0.18 and 0.36 of the height
        // around a shared centre.
        painter.drawArc(QRectF(box.left() + h * 0.55 - r, box.center().y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void imageSymbol(QPainter &painter, const QRectF &box)
{
    painter.setPen(roundPen(Palette::white(), box.height() / 12));
    painter.setBrush(Qt::NoBrush);
    // The stroke lies half outside the box, by 1/24 of its height. The margin that paintIconTile
    // leaves takes it up.
    painter.drawRoundedRect(box, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::white());
    QPainterPath hills;
    // The outline starts and ends in the box's bottom corners, so the hills stand on the frame.
    // The two high points are at 45% and 60% from the top, and the sun ends above both at about
    // 39%.
    hills.moveTo(box.left(), box.bottom());
    hills.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.45);
    hills.lineTo(box.left() + box.width() * 0.6, box.top() + box.height() * 0.75);
    hills.lineTo(box.left() + box.width() * 0.75, box.top() + box.height() * 0.6);
    hills.lineTo(box.right(), box.bottom());
    hills.closeSubpath();
    painter.drawPath(hills);
    painter.drawEllipse(QPointF(box.left() + box.width() * 0.72, box.top() + box.height() * 0.28), box.height() / 9,
                        box.height() / 9);
}

void barcodeSymbol(QPainter &painter, const QRectF &box)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::white());
    // Bar widths in units, with a gap of one unit after each bar. The bars add up to 19 and the
    // gaps to 12, so the box is divided into 31 units, about 0.7 pixels each in a 21.84 wide box.
    // The last gap is counted as well, so the code ends one unit short of the right edge.
    const qreal widths[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 1, 3, 1};
    qreal total = 0;
    for (qreal w : widths)
        total += w + 1;
    const qreal unit = box.width() / total;
    qreal x = box.left();
    for (qreal w : widths) {
        painter.drawRect(QRectF(x, box.top(), w * unit, box.height()));
        x += (w + 1) * unit;
    }
}

// A white field with a hairline edge, stretched behind the practice texts.
void paintInputFrame(QPainter &painter, const QSize &size, const QColor &fill)
{
    // The rectangle is moved in by half a pixel so that the 1 wide edge fills whole pixels: at 531
    // wide it runs from 0.5 to 530.5.
    painter.setPen(QPen(Palette::hairline(), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
}

// A pen scanner drawn as a rounded body with a window, pointing down.
void paintPen(QPainter &painter, const QPointF &tip, qreal length, qreal angle, const QColor &body)
{
    painter.save();
    // The origin moves to the tip before the rotation, so the tip stays where the caller put it at
    // any angle. In these coordinates the pen reaches up along negative y, and a positive angle
    // turns it clockwise.
    painter.translate(tip);
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(-length * 0.11, -length, length * 0.22, length * 0.8), length * 0.08,
                            length * 0.08);
    QPainterPath nose;
    // The nose starts at 0.22 of the length while the body ends at 0.2. The overlap hides the seam
    // that smoothing would leave between two edges that just touch. At length 100 the body covers
    // -100 to -20 and the nose -22 to 0.
    nose.moveTo(-length * 0.11, -length * 0.22);
    nose.lineTo(length * 0.11, -length * 0.22);
    nose.lineTo(length * 0.05, 0);
    nose.lineTo(-length * 0.05, 0);
    nose.closeSubpath();
    painter.drawPath(nose);
    painter.setBrush(Palette::teal());
    painter.drawRoundedRect(QRectF(-length * 0.06, -length * 0.8, length * 0.12, length * 0.25), 2, 2);
    painter.restore();
}

void paintUsbPlug(QPainter &painter, const QRectF &box, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(box.left(), box.top() + box.height() * 0.4, box.width(), box.height() * 0.6), 3, 3);
    // The metal shell reaches 2% of the height into the body, so no gap shows between them.
    painter.drawRect(QRectF(box.left() + box.width() * 0.18, box.top(), box.width() * 0.64, box.height() * 0.42));
    // The two contacts are meant to look cut out, so they take the colour of the ground: teal for
    // the white plug of a hovered button, white otherwise.
    painter.setBrush(colour == Palette::white() ? Palette::teal() : Palette::white());
    painter.drawRect(QRectF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.1, box.width() * 0.12,
                            box.height() * 0.12));
    painter.drawRect(QRectF(box.left() + box.width() * 0.58, box.top() + box.height() * 0.1, box.width() * 0.12,
                            box.height() * 0.12));
}

// Draws the rune as one unbroken stroke: down the first diagonal, to the foot, up the stem, and
// back along the second diagonal. The diagonals cross at the box's centre. The arms reach 0.28 of
// the width to each side, 8.96 in a 32 wide box.
void paintBluetoothRune(QPainter &painter, const QRectF &box, const QColor &colour, qreal width)
{
    painter.setPen(roundPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    const qreal cx = box.center().x();
    const qreal w = box.width() * 0.28;
    const qreal top = box.top();
    // For a QRectF this is top plus height, without the one pixel difference that the integer
    // QRect has.
    const qreal bottom = box.bottom();
    const qreal h = box.height();
    QPainterPath rune;
    rune.moveTo(cx - w, top + h * 0.28);
    rune.lineTo(cx + w, top + h * 0.72);
    rune.lineTo(cx, bottom);
    rune.lineTo(cx, top);
    rune.lineTo(cx + w, top + h * 0.28);
    rune.lineTo(cx - w, top + h * 0.72);
    painter.drawPath(rune);
}

void paintDongle(QPainter &painter, const QRectF &box, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The body takes the lower 70% and the connector the top 32%, so the two overlap slightly. In
    // a 32 x 36 box the body is 32 x 25.2 and the rune's box inside it 16 x 15.12.
    const QRectF body(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.7);
    painter.drawRoundedRect(body, 4, 4);
    painter.drawRect(QRectF(box.left() + box.width() * 0.2, box.top(), box.width() * 0.6, box.height() * 0.32));
    paintBluetoothRune(painter, body.adjusted(body.width() * 0.25, body.height() * 0.2, -body.width() * 0.25,
                                              -body.height() * 0.2),
                       colour == Palette::white() ? Palette::teal() : Palette::white(), 1.6);
}

// The connect page's choice buttons: the symbol low in the button, under
// the text; the hover variant fills the whole button with the brand colour.
void paintChoice(QPainter &painter, const QSize &size, bool hover,
                 const std::function<void(QPainter &, const QRectF &, const QColor &)> &symbol)
{
    // Without hover nothing is filled, and the transparent ground from writePicture remains.
    if (hover)
        painter.fillRect(QRect(QPoint(0, 0), size), Palette::teal());
    // On the 131 x 101 buttons this gives a 32 x 36 box at (49.5, 55), which ends 10 pixels above
    // the bottom edge.
    const QRectF box(size.width() / 2.0 - 16, size.height() - 46, 32, 36);
    symbol(painter, box, hover ? Palette::white() : Palette::slate());
}

// The computer, the cable and the pen while the USB search runs.
void paintUsbSearch(QPainter &painter, const QSize &size)
{
    // Computer and cable stand at fixed coordinates, while the pen is placed from the bottom right
    // corner. Another picture size would pull them apart.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::slate());
    painter.drawRoundedRect(QRectF(10, 20, 120, 76), 5, 5);
    painter.setBrush(Palette::paleTeal());
    painter.drawRect(QRectF(16, 26, 108, 64));
    painter.setBrush(Palette::slate());
    painter.drawRoundedRect(QRectF(0, 96, 140, 8), 3, 3);
    painter.setPen(roundPen(Palette::grey(), 3));
    // Without this the cable's open curve would be filled with the slate brush left from the
    // computer's base.
    painter.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(140, 100);
    cable.cubicTo(175, 100, 170, 40, 200, 40);
    painter.drawPath(cable);
    // At 245 x 121 the tip is at (215, 113) and the pen leans 20 degrees to the left. It is
    // painted last so that its body covers the end of the cable.
    paintPen(painter, QPointF(size.width() - 30, size.height() - 8), 100, -20, Palette::slate());
}

void paintDongleScene(QPainter &painter, const QSize &size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paper());
    // The ground is painted first. At 221 x 171 it spans y 141 to 161, just under the dongle,
    // which ends at 140.
    painter.drawEllipse(QRectF(20, size.height() - 30, size.width() - 40, 20));
    paintDongle(painter, QRectF(size.width() / 2.0 - 35, 20, 70, 120), Palette::slate());
}

// Frame `frame` of the pairing animation: rings widen from the pen's tip.
void paintPairing(QPainter &painter, const QSize &size, int frame, int frames)
{
    // Frames arrive uncleared from writeAnimation, so the white has to cover the whole image
    // before the half-transparent rings are blended over it.
    painter.fillRect(QRect(QPoint(0, 0), size), Palette::white());
    const QPointF tip(size.width() * 0.5, size.height() * 0.8);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 3; ++ring) {
        // The rings are a third of a cycle apart and wrap to the start: frame 12 of 24 gives
        // phases 0.5, 0.83 and 0.17. Frame 24 would repeat frame 0, so the loop has no visible
        // seam. The cast keeps the division from being done in integers.
        const qreal phase = std::fmod(qreal(frame) / frames + ring / 3.0, 1.0);
        QColor colour = Palette::teal();
        // The phase stays below 1, so the ring fades with distance but the alpha never leaves its
        // valid range.
        colour.setAlphaF(1.0 - phase);
        painter.setPen(QPen(colour, 3));
        // At a width of 171 the radius grows from 12 to nearly 83.8; at phase 0.5 it is 47.91 with
        // half the opacity.
        const qreal r = 12 + phase * size.width() * 0.42;
        // The arc spans 30 to 150 degrees, a fan open to the top. The pen is painted afterwards
        // and covers its middle.
        painter.drawArc(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
    paintPen(painter, tip, size.height() * 0.6, 0, Palette::slate());
}

Picture tourPicture(const QString &name, const QSize &size, std::function<void(QPainter &, const QSize &)> paint)
{
    // The alias is left out and so stays empty, which makes writeCollection list the picture under
    // its file path.
    return Picture{kTourPrefix, kTourFolder + name, size, std::move(paint)};
}

Picture pairingPicture(const QString &name, const QSize &size, std::function<void(QPainter &, const QSize &)> paint)
{
    return Picture{kPairingPrefix, kPairingFolder + name, size, std::move(paint)};
}

std::function<void(QPainter &, const QSize &)> tile(void (*symbol)(QPainter &, const QRectF &))
{
    // Captures the function pointer by value, so the returned painter does not depend on anything
    // local to this call.
    return [symbol](QPainter &p, const QSize &s) { paintIconTile(p, s, symbol); };
}

// Makes two pictures per choice, plain and hovered, whose names differ in the ending: "usb
// btn.png" and "usb btn hover QV.png".
QList<Picture> choicePictures()
{
    const QSize button(131, 101);
    const struct {
        const char *name;
        std::function<void(QPainter &, const QRectF &, const QColor &)> symbol;
    } choices[] = {
        {"usb btn", [](QPainter &p, const QRectF &b, const QColor &c) { paintUsbPlug(p, b, c); }},
        {"BT btn", [](QPainter &p, const QRectF &b, const QColor &c) { paintBluetoothRune(p, b, c, 3); }},
        {"dongle btn", [](QPainter &p, const QRectF &b, const QColor &c) { paintDongle(p, b, c); }},
    };
    QList<Picture> pictures;
    for (const auto &choice : choices) {
        // The lambdas capture this copy by value because they run long after the local choices
        // array is gone.
        const auto symbol = choice.symbol;
        pictures << pairingPicture(QLatin1String(choice.name) + QStringLiteral(".png"), button,
                                   [symbol](QPainter &p, const QSize &s) { paintChoice(p, s, false, symbol); })
                 << pairingPicture(QLatin1String(choice.name) + QStringLiteral(" hover QV.png"), button,
                                   [symbol](QPainter &p, const QSize &s) { paintChoice(p, s, true, symbol); });
    }
    return pictures;
}

// Passed to paintPairing and stored as the animation's frame count; the rings join up at the loop
// as long as both agree. At 6 centiseconds a frame a cycle lasts 1.44 seconds.
const int kPairingFrames = 24;

} // namespace

// Nothing is painted here: the set carries sizes, names and paint functions, and the painting
// happens when main writes the files.
ArtworkSet tourArtwork()
{
    ArtworkSet set;
    // The text icon differs from the rest: it is listed under the prefix "/" with an alias, so the
    // program finds it as :/TOUR_TEXT_PNG and not by its file path.
    set.pictures = {
        tourPicture(QStringLiteral("tour-navigation.png"), QSize(13, 13),
                    [](QPainter &p, const QSize &s) { paintDot(p, s, Palette::grey()); }),
        tourPicture(QStringLiteral("tour-navigation-currentpage.png"), QSize(13, 13),
                    [](QPainter &p, const QSize &s) { paintDot(p, s, Palette::teal()); }),
        tourPicture(QStringLiteral("tour-arrow-left.png"), QSize(16, 16),
                    [](QPainter &p, const QSize &s) { paintChevron(p, s, Palette::teal(), -1, 2); }),
        tourPicture(QStringLiteral("tour-arrow-right.png"), QSize(16, 16),
                    [](QPainter &p, const QSize &s) { paintChevron(p, s, Palette::teal(), 1, 2); }),
        tourPicture(QStringLiteral("arrow-right-blue.png"), QSize(10, 12),
                    [](QPainter &p, const QSize &s) { paintChevron(p, s, Palette::teal(), 1, 1.8); }),
        tourPicture(QStringLiteral("arrow-down-gray.png"), QSize(12, 8),
                    [](QPainter &p, const QSize &s) { paintChevronDown(p, s, Palette::grey()); }),
        tourPicture(QStringLiteral("help.png"), QSize(16, 16),
                    [](QPainter &p, const QSize &s) { paintMarkDisc(p, s, Palette::teal(), QStringLiteral("?")); }),
        tourPicture(QStringLiteral("circle_check_blue.png"), QSize(42, 42), paintCheckDisc),
        tourPicture(QStringLiteral("circle_check_small_blue.png"), QSize(17, 17), paintCheckDisc),
        tourPicture(QStringLiteral("dongle.png"), QSize(221, 171), paintDongleScene),
        tourPicture(QStringLiteral("tour-icon-image.png"), QSize(39, 39), tile(imageSymbol)),
        tourPicture(QStringLiteral("tour-icon-barcode.png"), QSize(39, 39), tile(barcodeSymbol)),
        tourPicture(QStringLiteral("tour-input-frame.png"), QSize(531, 91),
                    [](QPainter &p, const QSize &s) { paintInputFrame(p, s, Palette::white()); }),
        tourPicture(QStringLiteral("tour-input-frame-magic-section.png"), QSize(531, 60),
                    [](QPainter &p, const QSize &s) { paintInputFrame(p, s, Palette::paper()); }),
        Picture{QStringLiteral("/"), kTourFolder + QStringLiteral("tour-icon-text.png"), QSize(39, 39),
                tile(textSymbol), QStringLiteral("TOUR_TEXT_PNG")},
        Picture{kIconsPrefix, QStringLiteral("Images/icon/Translate.png"), QSize(39, 39), tile(translateSymbol)},
        Picture{kIconsPrefix, QStringLiteral("Images/icon/TTS.png"), QSize(39, 39), tile(speakerSymbol)},
        pairingPicture(QStringLiteral("USB search QV.png"), QSize(245, 121), paintUsbSearch),
        pairingPicture(QStringLiteral("BT icon QV.png"), QSize(20, 24),
                       [](QPainter &p, const QSize &s) {
                           // The inset of 2 leaves a 16 x 20 box and room for the round ends of
                           // the 2 wide stroke.
                           paintBluetoothRune(p, inner(s, 2), Palette::teal(), 2);
                       }),
    };
    set.pictures += choicePictures();
    set.animations = {
        Animation{kPairingPrefix, kPairingFolder + QStringLiteral("Animation-pairing-blue.gif"), QSize(171, 162),
                  kPairingFrames, 6,
                  [](QPainter &p, const QSize &s, int frame) { paintPairing(p, s, frame, kPairingFrames); }},
    };
    return set;
}

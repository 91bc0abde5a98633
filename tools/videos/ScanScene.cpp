/*
 * Paints the parts of an animated scene in which a pen is drawn across a line of text. Text is
 * measured and drawn with one shared font, so a line's bounds match its glyphs. readSpans turns
 * the pen's position per frame into stretches of x, which paintTextLine can take to show as lit.
 * The painters cover what is already on the canvas, so a caller works from the back forward: desk,
 * paper, text, pen. paintPaper and paintTextLine leave their pen, brush or font set on the
 * painter, while the larger figures restore its state.
 */
#include "ScanScene.h"

#include "tools/artwork/Palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont textFont(int pixelSize)
{
    // The size is in pixels, so metrics taken without a paint device fit the drawn text whatever
    // the device's resolution.
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QRectF TextLine::bounds() const
{
    // The box is centred on centreY: with metrics 20 high and centreY 100 it runs from 90 to 110.
    // Its width is the text's advance.
    const QFontMetricsF metrics(textFont(pixelSize));
    const qreal height = metrics.height();
    return QRectF(left, centreY - height / 2, metrics.horizontalAdvance(text), height);
}

void paintDesk(QPainter &painter, const QRectF &area)
{
    painter.fillRect(area, Palette::paleTeal());
}

void paintPaper(QPainter &painter, const QRectF &sheet)
{
    painter.setPen(QPen(Palette::hairline(), 1));
    painter.setBrush(Palette::white());
    painter.drawRoundedRect(sheet, 4, 4);
}

void paintTextLine(QPainter &painter, const TextLine &line, const Spans &lit, qreal litTop, qreal litBottom,
                   const QColor &band, const QColor &litInk)
{
    const QRectF box = line.bounds();
    painter.setFont(textFont(line.pixelSize));
    painter.setPen(Palette::ink());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line.text);
    // The whole text is drawn again for each span with only the clip differing, so the lit glyphs
    // fall exactly on the plain ones, even where a span ends inside a letter.
    for (const auto &span : lit) {
        const QRectF stretch(QPointF(span.first, litTop), QPointF(span.second, litBottom));
        painter.save();
        // Keeps the band within 2 pixels of the text's box, however far the span or litTop and
        // litBottom reach.
        painter.setClipRect(stretch.intersected(box.adjusted(-2, -2, 2, 2)));
        painter.fillRect(stretch, band);
        painter.setPen(litInk);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line.text);
        painter.restore();
    }
}

void paintPen(QPainter &painter, const QPointF &tipCentre, qreal tipHeight)
{
    const qreal half = tipHeight / 2;
    const qreal width = tipHeight * 0.22;
    const qreal point = tipHeight * 0.12;
    painter.save();
    painter.translate(tipCentre);

    // The body, from the top of the tip up and away to the right.
    painter.save();
    // Moves the origin to the tip's upper shoulder, so the rotation turns the body about that
    // joint. For a tipHeight of 50 this is 19 above the centre.
    painter.translate(0, -half + point);
    painter.rotate(35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::slate());
    const qreal bodyWidth = tipHeight * 0.42;
    const qreal bodyLength = tipHeight * 3;
    painter.drawRoundedRect(QRectF(-bodyWidth / 2, -bodyLength, bodyWidth, bodyLength + point), bodyWidth / 3,
                            bodyWidth / 3);
    painter.setBrush(Palette::teal());
    painter.drawRect(QRectF(-bodyWidth / 2, -tipHeight * 0.5, bodyWidth, tipHeight * 0.12));
    painter.restore();

    // The clear tip, its two sharp ends above and below the line.
    QPainterPath tip;
    tip.moveTo(-width / 2, -half + point);
    tip.lineTo(0, -half);
    tip.lineTo(width / 2, -half + point);
    tip.lineTo(width / 2, half - point);
    tip.lineTo(0, half);
    tip.lineTo(-width / 2, half - point);
    tip.closeSubpath();
    // Half transparent and painted last, so the text and the body's end show through the tip.
    QColor clear = Palette::paleTeal();
    clear.setAlpha(140);
    painter.setPen(QPen(Palette::darkTeal(), 1.5));
    painter.setBrush(clear);
    painter.drawPath(tip);
    painter.restore();
}

void paintSpeedStrokes(QPainter &painter, const QPointF &tipCentre, qreal tipHeight)
{
    painter.save();
    painter.setPen(roundPen(Palette::teal(), 2));
    const qreal lengths[] = {0.5, 0.8, 0.5};
    for (int i = 0; i < 3; ++i) {
        const qreal y = tipCentre.y() + (i - 1) * tipHeight * 0.3;
        // The strokes end left of the pen, as behind a movement to the right. For a tipHeight of
        // 50 they end 15 before the centre and are 25, 40 and 25 long.
        const qreal right = tipCentre.x() - tipHeight * 0.3;
        painter.drawLine(QPointF(right - tipHeight * lengths[i], y), QPointF(right, y));
    }
    painter.restore();
}

void paintVerdict(QPainter &painter, const QPointF &centre, qreal radius, bool right)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(right ? Palette::teal() : Palette::slate());
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(roundPen(Palette::white(), radius * 0.22));
    const qreal r = radius * 0.42;
    QPainterPath mark;
    if (right) {
        mark.moveTo(centre + QPointF(-r, 0));
        mark.lineTo(centre + QPointF(-r * 0.25, r * 0.75));
        mark.lineTo(centre + QPointF(r, -r * 0.7));
    } else {
        mark.moveTo(centre + QPointF(-r, -r));
        mark.lineTo(centre + QPointF(r, r));
        mark.moveTo(centre + QPointF(-r, r));
        mark.lineTo(centre + QPointF(r, -r));
    }
    // With a brush set, drawPath would also fill the area between the tick's open strokes.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.restore();
}

void paintAppWindow(QPainter &painter, const QRectF &frame, const QString &typed, int pixelSize)
{
    painter.save();
    painter.setPen(QPen(Palette::hairline(), 1));
    painter.setBrush(Palette::white());
    painter.drawRoundedRect(frame, 4, 4);
    const qreal bar = 16;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::slate());
    // The bar is drawn 4 taller than this clip, which cuts off its lower rounding: the top corners
    // follow the frame and the lower edge stays straight.
    painter.setClipRect(QRectF(frame.topLeft(), QSizeF(frame.width(), bar)));
    painter.drawRoundedRect(QRectF(frame.topLeft(), QSizeF(frame.width(), bar + 4)), 4, 4);
    painter.setClipping(false);
    painter.setBrush(Palette::grey());
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(frame.right() - 12 - i * 12, frame.top() + bar / 2), 3, 3);

    const QFont font = textFont(pixelSize);
    const QFontMetricsF metrics(font);
    const QRectF line(frame.left() + 12, frame.top() + bar + 8, frame.width() - 24, metrics.height());
    painter.setFont(font);
    painter.setPen(Palette::ink());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, typed);
    // The caret follows the measured text; for an empty text it stands at the line's start.
    const qreal caret = line.left() + metrics.horizontalAdvance(typed);
    painter.fillRect(QRectF(caret + 1, line.top() + 2, 1.5, line.height() - 4), Palette::teal());
    painter.restore();
}

// Joins the forward steps of the first `frames` frames into spans. Standing still, moving back or
// a step above longestStep adds nothing. Positions 10, 20, 30, 60, 70 with frames 4 and
// longestStep 15 give 10-30 and 60-70. Spans come in order of time, so after a move back they can
// overlap.
Spans readSpans(const QList<qreal> &positions, int frames, qreal longestStep)
{
    Spans spans;
    for (int i = 1; i <= frames && i < positions.size(); ++i) {
        const qreal from = positions.at(i - 1);
        const qreal to = positions.at(i);
        if (to <= from || to - from > longestStep)
            continue;
        // A step that starts where the last span ended extends it; after a skipped jump the start
        // differs and a new span begins.
        if (!spans.isEmpty() && qFuzzyCompare(spans.last().second, from))
            spans.last().second = to;
        else
            spans.append({from, to});
    }
    return spans;
}

#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

class QColor;
class QPainter;

// The pieces every video is drawn from: a sheet of paper, a line on it that
// a pen scanner glides over, the parts the pen has read lit up, and an
// application window the read text is typed into.

// Horizontal stretches (left, right) of a line the pen has read.
using Spans = QList<QPair<qreal, qreal>>;

// A line of text with its left end at `left` and its vertical centre at
// `centreY`.
struct TextLine {
    QString text;
    qreal left;
    qreal centreY;
    int pixelSize;
    QRectF bounds() const;
};

void paintDesk(QPainter &painter, const QRectF &area);
void paintPaper(QPainter &painter, const QRectF &sheet);
// The line in ink; inside `lit` (clipped vertically to litTop .. litBottom)
// it shows on a band of `band` in `litInk`.
void paintTextLine(QPainter &painter, const TextLine &line, const Spans &lit, qreal litTop, qreal litBottom,
                   const QColor &band, const QColor &litInk);
// The pen seen from above: its clear tip stands across the line with the
// tip's two sharp ends at tipCentre -/+ tipHeight / 2; the body leans away
// to the upper right.
void paintPen(QPainter &painter, const QPointF &tipCentre, qreal tipHeight);
// Short strokes trailing the pen: it moves briskly.
void paintSpeedStrokes(QPainter &painter, const QPointF &tipCentre, qreal tipHeight);
// A disc with a tick (right) or a cross (wrong).
void paintVerdict(QPainter &painter, const QPointF &centre, qreal radius, bool right);
// An application window with a title bar and `typed` in it, the caret
// after it.
void paintAppWindow(QPainter &painter, const QRectF &frame, const QString &typed, int pixelSize);
// What a pen has read after the first `frames` steps of `positions` (its
// tip's x, one per frame): a step longer than `longestStep` is a leap the
// pen cannot read, and leaves a gap.
Spans readSpans(const QList<qreal> &positions, int frames, qreal longestStep);

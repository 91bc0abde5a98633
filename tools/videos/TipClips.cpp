// The scanning tips: each video shows a scan done the wrong way, ending in
// a cross, then the same line scanned the right way, ending in a tick. The
// wrong way has the faults the tip is about: too slow (the pen crawls and
// reads only part of the line in the time), jerky (it stops and leaps, and
// the leaps leave gaps) and out of line (the line is not between the two
// sharp ends of the clear tip, so only a sliver of it is read).

#include "Clip.h"
#include "ScanScene.h"

#include "tools/artwork/Palette.h"

#include <QPainter>

namespace {

const QSize kTipSize(400, 150);
constexpr int kPixelSize = 22;
constexpr qreal kTipHeight = 48;
constexpr int kMovingFrames = 24;
constexpr int kHoldFrames = 10;
constexpr int kPassFrames = kMovingFrames + kHoldFrames;

struct Faults {
    bool slow;
    bool jerky;
    bool outOfLine;
};

const TextLine kLine{QStringLiteral("Glide along the line"), 40, 82, kPixelSize};

qreal lineStart()
{
    return kLine.bounds().left() - 6;
}

qreal lineEnd()
{
    return kLine.bounds().right() + 6;
}

// How far the pen moves in one frame: the right pace crosses the line in
// two thirds of the time.
qreal pace(const Faults &faults)
{
    return (lineEnd() - lineStart()) / (kMovingFrames * 2 / 3) / (faults.slow ? 3 : 1);
}

// The tip's x in each frame of a pass.
QList<qreal> penPath(const Faults &faults)
{
    const qreal end = lineEnd();
    const qreal step = pace(faults);
    QList<qreal> path;
    qreal x = lineStart();
    for (int frame = 0; frame <= kMovingFrames; ++frame) {
        path.append(qMin(x, end));
        // Jerky: two short steps, a stop, then a leap.
        if (!faults.jerky)
            x += step;
        else if (frame % 4 == 3)
            x += step * 2.6;
        else if (frame % 4 != 2)
            x += step * 0.7;
    }
    return path;
}

// Jerky hands wobble up and down as they leap.
qreal wobble(const Faults &faults, int frame)
{
    if (!faults.jerky)
        return 0;
    const int phase = (frame / 4) % 3;
    return phase == 0 ? -3 : phase == 1 ? 3 : 0;
}

void paintPass(QPainter &painter, const QSize &size, const Faults &faults, int frame)
{
    const bool right = !faults.slow && !faults.jerky && !faults.outOfLine;
    paintDesk(painter, QRectF(QPointF(0, 0), size));
    paintPaper(painter, QRectF(16, 14, size.width() - 32, size.height() - 28));

    const QList<qreal> path = penPath(faults);
    const int moved = qMin(frame, kMovingFrames);
    const QPointF tip(path.at(moved), kLine.centreY + (faults.outOfLine ? kTipHeight * 0.62 : 0) + wobble(faults, moved));
    // A leap is too fast to read.
    const Spans lit = readSpans(path, moved, pace(faults) * 1.5);
    // Only what lies between the two sharp ends of the tip is read.
    const qreal top = qMax(tip.y() - kTipHeight / 2, kLine.bounds().top());
    const qreal bottom = qMin(tip.y() + kTipHeight / 2, kLine.bounds().bottom());
    paintTextLine(painter, kLine, lit, top, bottom, right ? Palette::paleTeal() : Palette::hairline(),
                  right ? Palette::darkTeal() : Palette::slate());
    if (right && frame > 0 && frame < kMovingFrames * 2 / 3)
        paintSpeedStrokes(painter, tip, kTipHeight);
    paintPen(painter, tip, kTipHeight);
    if (frame > kMovingFrames)
        paintVerdict(painter, QPointF(size.width() - 44, 44), 16, right);
}

Clip tip(const QString &file, const Faults &faults)
{
    return Clip{file, kTipSize, 2 * kPassFrames, [faults](QPainter &painter, const QSize &size, int frame) {
                    if (frame < kPassFrames)
                        paintPass(painter, size, faults, frame);
                    else
                        paintPass(painter, size, Faults{false, false, false}, frame - kPassFrames);
                }};
}

} // namespace

QList<Clip> tipClips()
{
    return {
        tip(QStringLiteral("scanning-tip-slow.mov"), {true, false, false}),
        tip(QStringLiteral("scanning-tip-jerky.mov"), {false, true, false}),
        tip(QStringLiteral("scanning-tip-out-of-line.mov"), {false, false, true}),
        tip(QStringLiteral("scanning-tip-slow-jerky.mov"), {true, true, false}),
        tip(QStringLiteral("scanning-tip-slow-out-of-line.mov"), {true, false, true}),
        tip(QStringLiteral("scanning-tip-jerky-out-of-line.mov"), {false, true, true}),
        tip(QStringLiteral("scanning-tip-slow-jerky-out-of-line.mov"), {true, true, true}),
    };
}

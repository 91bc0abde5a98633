#include "miniwindow/MenuPlacement.h"

#include <QtGlobal>

namespace {

// The rows hang this far below the button and reach this far beyond its
// outer edge (the left one left to right, the right one right to left).
constexpr int kRowsDrop = 4;
constexpr int kRowsOverhang = 4;

// How far [low, high] must move to lie within [first, last]; when it is
// longer, its low end goes to first.
int shiftInto(int low, int high, int first, int last)
{
    return qMax(first - low, qMin(0, last - high));
}

} // namespace

MenuPlacement MenuPlacement::below(const QRect &anchor, const QRect &rows, const QRect &reach, const QRect &area,
                                   bool leftToRight)
{
    const int rowsLeft = leftToRight ? anchor.left() - kRowsOverhang
                                     : anchor.right() + 1 + kRowsOverhang - rows.width();
    const QPoint wanted = QPoint(rowsLeft, anchor.bottom() + 1 + kRowsDrop) - rows.topLeft();
    const QRect painted = reach.translated(wanted);
    const int dx = shiftInto(painted.left(), painted.right(), area.left(), area.right());
    const int dy = shiftInto(painted.top(), painted.bottom(), area.top(), area.bottom());
    MenuPlacement placement;
    placement.menuPos = wanted + QPoint(dx, dy);
    placement.anchorRise = qMax(0, -dy);
    return placement;
}

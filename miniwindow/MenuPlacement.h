#pragma once

#include <QPoint>
#include <QRect>

// Where a menu that hangs below a button goes on the screen. Its rows start
// below the button's left edge when it opens left to right and end below
// the button's right edge when it opens right to left. Everything the menu
// can paint (its rows and the side lists they open) stays within the work
// area: the menu moves sideways, and up or down; when it must rise, the
// button's window rises with it, so that the rows stay below their button.
struct MenuPlacement
{
    // The menu window's top-left corner, global.
    QPoint menuPos;
    // How far the button's window moves up; 0 when the menu fits below it.
    int anchorRise = 0;

    // anchor and area are global; rows and reach are in the menu window's
    // coordinates, reach holding rows. A reach larger than the area keeps
    // its top-left corner inside.
    static MenuPlacement below(const QRect &anchor, const QRect &rows, const QRect &reach, const QRect &area,
                               bool leftToRight);
};

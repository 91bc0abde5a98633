#pragma once

class QEvent;
class QWidget;

// Moves a frameless window by its header: a press on the header takes the
// pressed point (rounded to whole pixels), each move while pressed puts the
// window so that this point stays under the pointer, a release ends the
// drag. The drag state is one for the whole program: only one drag happens
// at a time, whichever window it moves.
class HeaderDrag
{
public:
    enum class Top {
        Free,         // the window may rise to any height
        BelowMenuBar, // the window's top never goes above the menu bar's height
    };

    // Follows one event that the header of window received; other events
    // than mouse press, move and release change nothing. The event is never
    // consumed.
    static void follow(QWidget *window, const QEvent *event, Top top);
};

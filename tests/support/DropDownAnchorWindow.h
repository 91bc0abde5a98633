#pragma once

#include <QWidget>

// A window at a fixed place holding the small widget the drop-down menu
// tests open the menu from (its opener, 40 x 20 at 10, 10).
class DropDownAnchorWindow : public QWidget
{
public:
    enum class Kind {
        Plain,
        // As the mini window: on top, never taking the keyboard.
        LikeMiniWindow,
    };

    explicit DropDownAnchorWindow(Kind kind = Kind::Plain);

    QWidget *opener() const { return m_opener; }
    // Shows the window; false when it was not exposed in time.
    bool showExposed();

private:
    QWidget *m_opener;
};

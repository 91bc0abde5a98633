#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a top-level window's position true to where the window manager
// placed it. A window moved or resized while hidden hears of it from the X
// server only later; heard while the window manager is still framing the
// shown window, Qt takes the frame's first corner (0,0) for the window's
// place and keeps it: the window shows where it should, but drags, the
// picture of the screen around it and the places worked out from it start
// from the corner. Once the window is on the screen, a place at the corner
// is asked anew.
class PlacedPosition : public QObject
{
    Q_OBJECT
public:
    // Owned by the window.
    explicit PlacedPosition(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void correct();

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    bool m_shown = false;
    bool m_movedSinceShow = false;
};

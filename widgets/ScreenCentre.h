#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QScreen;
class QWidget;

// Where a window opens that nothing else places: centred on the screen of
// the window the user works from (the mini window), at the size it shows
// with. A window moved before it first shows, or shown once already, keeps
// its place.
class ScreenCentre : public QObject
{
    Q_OBJECT
public:
    // Owned by the window.
    explicit ScreenCentre(QWidget *window);

    // Called right before the window shows. A window manager may override a
    // position given after the window was made (openbox did, now and then),
    // so the window is placed before it is made: the size it will show with
    // is worked out here.
    void placeBeforeFirstShow();

    // The window whose screen counts, asked each time; with none set, or
    // none given back, the primary screen counts.
    static void setReferenceWindow(const std::function<QWidget *()> &window);
    static QScreen *screen();
    // Moves the top-level window's centre onto the screen's centre now.
    static void centre(QWidget *window);

private:
    QWidget *m_window;
    QPoint m_unplaced;
    bool m_shown = false;
};

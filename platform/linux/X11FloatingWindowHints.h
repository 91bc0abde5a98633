#pragma once

#include "platform/FloatingWindowHints.h"

// Extended window manager hints (EWMH) through Xlib: the window's state gets
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER. Not on X11 (for
// example on the offscreen platform) it does nothing.
class X11FloatingWindowHints : public FloatingWindowHints
{
public:
    void keepOutOfTaskbar(QWidget *window) override;
};

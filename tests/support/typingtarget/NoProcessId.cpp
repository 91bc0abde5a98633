/*
 * Deletes the property over an X connection of its own, closed again straight away.
 */
#include "NoProcessId.h"

#include <X11/Xlib.h>

void removeProcessId(unsigned long window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XDeleteProperty(display, window, XInternAtom(display, "_NET_WM_PID", False));
    XCloseDisplay(display);
}

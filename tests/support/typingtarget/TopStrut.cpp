/*
 * Writes both strut properties from one array, over an X connection opened for this call alone.
 */
#include "TopStrut.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

void setTopStrut(unsigned long window, int height, int width)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // left, right, top, bottom, then the start and end of each edge's strip
    const long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    // Format 32 makes Xlib read an array of long, even where long has 64 bits. This older property
    // takes just the four edge widths.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(strut), 4);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(strut), 12);
    XCloseDisplay(display);
}

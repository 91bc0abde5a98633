#include "support/DesktopChanges.h"

#include <X11/Xlib.h>

DesktopChanges::DesktopChanges()
{
    if (!m_x.isOpen())
        return;
    XSelectInput(m_x.display(), m_x.root(), SubstructureNotifyMask | PropertyChangeMask);
    // Listening before the caller first looks, so nothing falls between.
    XSync(m_x.display(), False);
}

bool DesktopChanges::take()
{
    bool changed = false;
    while (m_x.isOpen() && XPending(m_x.display()) > 0) {
        XEvent event;
        XNextEvent(m_x.display(), &event);
        changed = true;
    }
    return changed;
}

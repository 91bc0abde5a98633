#pragma once

#include "platform/linux/X11Connection.h"

// Tells when the desktop's windows may have changed: the window manager
// maps, unmaps and restacks its frames on the root window and keeps its
// client lists there, so a window appearing, going or being shown shows as
// an event of the root window. Listens from its making on.
class DesktopChanges
{
public:
    DesktopChanges();

    // True when an event came since the last call (or since the making);
    // never waits.
    bool take();

private:
    X11Connection m_x;
};

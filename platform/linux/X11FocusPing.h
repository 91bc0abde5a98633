#pragma once

#include "platform/linux/X11Connection.h"

#include <QtGlobal>

// A round trip through the client that owns the keyboard focus. That client
// answers the window manager's ping (_NET_WM_PING) when it reaches it in its
// event queue, so an answer proves it has handled every event the server
// sent it before the ping: key events and keyboard mapping changes alike.
class X11FocusPing
{
public:
    explicit X11FocusPing(X11Connection &x);

    // Pings the client owning the focused window and waits for its answer.
    // False when no window has the focus, its client does not answer pings,
    // or no answer came within timeoutMs.
    bool roundTrip(int timeoutMs);

private:
    unsigned long focusedClient();
    bool awaitAnswer(unsigned long window, quint32 stamp, int timeoutMs);

    X11Connection &m_x;
};

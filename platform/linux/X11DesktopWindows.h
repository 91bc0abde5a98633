#pragma once

#include "platform/DesktopWindows.h"
#include "platform/linux/X11Connection.h"

#include <QMutex>

// Reads the desktop through the window manager's EWMH properties
// (_NET_CLIENT_LIST_STACKING, _NET_WM_WINDOW_TYPE, _NET_WM_STATE,
// _NET_WM_PID) and activates windows with _NET_ACTIVE_WINDOW requests.
//
// Lookups and activations each have an X connection and a lock of their
// own: an activation waits up to a second for the window manager, and a
// lookup (made on the GUI thread for every paste) must never wait for it.
class X11DesktopWindows : public DesktopWindows
{
public:
    QList<DesktopWindow> normalWindowsFrontToBack() override;
    bool activateProcess(qint64 pid) override;

private:
    struct Channel
    {
        QMutex mutex;
        X11Connection x;
    };

    static QList<DesktopWindow> readWindows(X11Connection &x);
    static bool isNormalLayer(X11Connection &x, unsigned long window, qint64 pid);
    static bool hasFocus(X11Connection &x, unsigned long window);
    static bool waitUntilActive(X11Connection &x, unsigned long window);

    Channel m_lookup;
    Channel m_activation;
};

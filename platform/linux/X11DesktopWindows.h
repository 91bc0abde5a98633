#pragma once

#include "platform/DesktopWindows.h"
#include "platform/linux/X11Connection.h"

#include <QMutex>

// Reads the desktop through the window manager's EWMH properties
// (_NET_CLIENT_LIST_STACKING, _NET_WM_WINDOW_TYPE, _NET_WM_STATE,
// _NET_WM_PID) and activates windows with _NET_ACTIVE_WINDOW requests.
class X11DesktopWindows : public DesktopWindows
{
public:
    QList<DesktopWindow> normalWindowsFrontToBack() override;
    bool activateProcess(qint64 pid) override;

private:
    QList<DesktopWindow> readWindows();
    bool isNormal(unsigned long window);
    bool hasFocus(unsigned long window);
    bool waitUntilActive(unsigned long window);

    QMutex m_mutex;
    X11Connection m_x;
};

#pragma once

#include "platform/PlatformObject.h"

#include <QList>
#include <QtGlobal>

#include <memory>

// One top-level window of the desktop and the process that owns it.
struct DesktopWindow
{
    quint64 id = 0;
    qint64 pid = 0;

    bool operator==(const DesktopWindow &other) const { return id == other.id && pid == other.pid; }
};

// The window manager's view of the desktop's windows. Safe to call from any
// thread; lookups are served one at a time, and so are activations.
class DesktopWindows : public PlatformObject<DesktopWindows>
{
public:
    virtual ~DesktopWindows() = default;

    // The platform's implementation.
    static std::unique_ptr<DesktopWindows> create();

    // The application windows of the normal layer on screen, frontmost
    // first, with their owners (pid 0 when the owner is unknown). Left out:
    // docks, panels, menus, tooltips, notifications, the desktop, minimised
    // windows, windows the window manager does not manage
    // (override-redirect), windows kept above the others, and this
    // process's own tool and splash windows. Empty when the window manager
    // publishes no stacking order. Never waits for an activation.
    virtual QList<DesktopWindow> normalWindowsFrontToBack() = 0;

    // Brings the frontmost window of the process forward and waits until the
    // window manager reports it active. False when the process has no such
    // window or it did not become active in time.
    virtual bool activateProcess(qint64 pid) = 0;
};

/*
 * Lists the ordinary application windows from front to back and brings a process's frontmost one
 * to the foreground. Both start from the window manager's stacking list, filtered by window type
 * and state. Activation is a request the window manager may refuse, so it is followed by polling
 * until the window is active and has the keyboard focus, or the time is up. Each of the two public
 * methods holds the lock of its own channel throughout, as a connection serves one thread at a
 * time.
 */
#include "platform/linux/X11DesktopWindows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_DECLARE_LOGGING_CATEGORY(lcX11)

namespace {

// With a look every 10 ms, the wait makes about 100 looks at most.
constexpr int kActivationTimeoutMs = 1000;
constexpr unsigned long kActivationPollMs = 10;

// Source indication of an activation request: a pager, which window managers
// obey without applying focus-stealing prevention.
constexpr long kSourcePager = 2;

// Windows of these types never take typing: the desktop, panels, menus and
// other transient windows.
const char *const kPassedOverTypes[] = {
    "_NET_WM_WINDOW_TYPE_DESKTOP",       "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_MENU",          "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",  "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND",
};

// This program's own windows of these types float over its main windows
// (its drop-down menu is a tool window, its splash a splash window).
const char *const kOwnFloatingTypes[] = {
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_SPLASH",
};

template<size_t N>
bool isAnyOf(X11Connection &x, unsigned long type, const char *const (&names)[N])
{
    for (const char *name : names) {
        if (type == x.atom(name))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<DesktopWindows> DesktopWindows::create()
{
    return std::make_unique<X11DesktopWindows>();
}

QList<DesktopWindow> X11DesktopWindows::normalWindowsFrontToBack()
{
    QMutexLocker lock(&m_lookup.mutex);
    return readWindows(m_lookup.x);
}

QList<DesktopWindow> X11DesktopWindows::readWindows(X11Connection &x)
{
    QList<DesktopWindow> windows;
    if (!x.isOpen())
        return windows;
    const QVector<unsigned long> stacking = x.longProperty(x.root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    // The window manager lists the bottom window first, so a list of A, B, C is read backwards to
    // give C, B, A.
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        const Window window = *it;
        const QVector<unsigned long> pid = x.longProperty(window, "_NET_WM_PID", XA_CARDINAL);
        // A window that does not state its process is still listed, with pid 0.
        const qint64 owner = pid.isEmpty() ? 0 : qint64(pid.first());
        if (isNormalLayer(x, window, owner))
            windows.append(DesktopWindow{quint64(window), owner});
    }
    return windows;
}

// Windows kept above the others float on a layer of their own, as do this
// program's own tool windows; both are passed over like panels and menus.
bool X11DesktopWindows::isNormalLayer(X11Connection &x, Window window, qint64 pid)
{
    XWindowAttributes attributes;
    // A window may close after the list was read; the request then fails and the window is left
    // out.
    if (!XGetWindowAttributes(x.display(), window, &attributes))
        return false;
    // Windows with override_redirect bypass the window manager. A window that is unmapped, or has
    // an unmapped ancestor, is not viewable.
    if (attributes.override_redirect || attributes.map_state != IsViewable)
        return false;
    const QVector<unsigned long> types = x.longProperty(window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    if (!types.isEmpty()) {
        // A window lists its types in order of preference, so the first one decides. A window
        // without a type counts as normal.
        if (isAnyOf(x, types.first(), kPassedOverTypes))
            return false;
        if (pid == QCoreApplication::applicationPid() && isAnyOf(x, types.first(), kOwnFloatingTypes))
            return false;
    }
    const QVector<unsigned long> states = x.longProperty(window, "_NET_WM_STATE", XA_ATOM);
    return !states.contains(x.atom("_NET_WM_STATE_HIDDEN")) && !states.contains(x.atom("_NET_WM_STATE_ABOVE"));
}

bool X11DesktopWindows::activateProcess(qint64 pid)
{
    QMutexLocker lock(&m_activation.mutex);
    X11Connection &x = m_activation.x;
    Window target = None;
    for (const DesktopWindow &window : readWindows(x)) {
        // The list runs from front to back, so the first match is the process's frontmost window.
        if (window.pid == pid) {
            target = Window(window.id);
            break;
        }
    }
    if (target == None) {
        qCDebug(lcX11) << "process" << pid << "has no window on screen";
        return false;
    }
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = kSourcePager;
    event.xclient.data.l[1] = CurrentTime;
    // The request names the target but goes to the root window: with these two masks the server
    // hands it to the window manager, which listens there.
    XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x.display());
    if (waitUntilActive(x, target))
        return true;
    qCDebug(lcX11) << "window" << target << "of process" << pid << "did not become active";
    return false;
}

bool X11DesktopWindows::waitUntilActive(X11Connection &x, Window window)
{
    QDeadlineTimer deadline(kActivationTimeoutMs);
    for (;;) {
        const QVector<unsigned long> active = x.longProperty(x.root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        // Both must hold, because the window manager can announce the active window before the
        // keyboard focus has arrived, and keys typed in between would go elsewhere.
        if (!active.isEmpty() && active.first() == window && hasFocus(x, window))
            return true;
        // Checked after the look, so the state is read once more after the last pause.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kActivationPollMs);
    }
}

// The keyboard focus is on the window or on one of its descendants.
bool X11DesktopWindows::hasFocus(X11Connection &x, Window window)
{
    Display *display = x.display();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // Climbs from the focused window towards the root, as toolkits often put the focus on a child.
    // If the focus is on a child of the wanted window, the second round matches. None and
    // PointerRoot are not windows and end the search at once.
    while (focus != None && focus != PointerRoot) {
        if (focus == window)
            return true;
        Window root = None, parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        // A direct child of the root has no further ancestor that could match.
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

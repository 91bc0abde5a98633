#include "platform/linux/X11DesktopWindows.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_DECLARE_LOGGING_CATEGORY(lcX11)

namespace {

constexpr int kActivationTimeoutMs = 1000;
constexpr unsigned long kActivationPollMs = 10;

// Source indication of an activation request: a pager, which window managers
// obey without applying focus-stealing prevention.
constexpr long kSourcePager = 2;

const char *const kPassedOverTypes[] = {
    "_NET_WM_WINDOW_TYPE_DESKTOP",       "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_MENU",          "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",  "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND",
};

} // namespace

std::unique_ptr<DesktopWindows> DesktopWindows::create()
{
    return std::make_unique<X11DesktopWindows>();
}

QList<DesktopWindow> X11DesktopWindows::normalWindowsFrontToBack()
{
    QMutexLocker lock(&m_mutex);
    return readWindows();
}

QList<DesktopWindow> X11DesktopWindows::readWindows()
{
    QList<DesktopWindow> windows;
    if (!m_x.isOpen())
        return windows;
    const QVector<unsigned long> stacking = m_x.longProperty(m_x.root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        const Window window = *it;
        if (!isNormal(window))
            continue;
        const QVector<unsigned long> pid = m_x.longProperty(window, "_NET_WM_PID", XA_CARDINAL);
        if (pid.isEmpty() || pid.first() == 0)
            continue;
        windows.append(DesktopWindow{quint64(window), qint64(pid.first())});
    }
    return windows;
}

bool X11DesktopWindows::isNormal(Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_x.display(), window, &attributes))
        return false;
    if (attributes.override_redirect || attributes.map_state != IsViewable)
        return false;
    const QVector<unsigned long> types = m_x.longProperty(window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    if (!types.isEmpty()) {
        for (const char *passedOver : kPassedOverTypes) {
            if (types.first() == m_x.atom(passedOver))
                return false;
        }
    }
    const QVector<unsigned long> states = m_x.longProperty(window, "_NET_WM_STATE", XA_ATOM);
    return !states.contains(m_x.atom("_NET_WM_STATE_HIDDEN"));
}

bool X11DesktopWindows::activateProcess(qint64 pid)
{
    QMutexLocker lock(&m_mutex);
    Window target = None;
    for (const DesktopWindow &window : readWindows()) {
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
    event.xclient.message_type = m_x.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = kSourcePager;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_x.display(), m_x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(m_x.display());
    if (waitUntilActive(target))
        return true;
    qCDebug(lcX11) << "window" << target << "of process" << pid << "did not become active";
    return false;
}

bool X11DesktopWindows::waitUntilActive(Window window)
{
    QDeadlineTimer deadline(kActivationTimeoutMs);
    for (;;) {
        const QVector<unsigned long> active = m_x.longProperty(m_x.root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        if (!active.isEmpty() && active.first() == window && hasFocus(window))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kActivationPollMs);
    }
}

// The keyboard focus is on the window or on one of its descendants.
bool X11DesktopWindows::hasFocus(Window window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_x.display(), &focus, &revert);
    while (focus != None && focus != PointerRoot) {
        if (focus == window)
            return true;
        Window root = None, parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_x.display(), focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

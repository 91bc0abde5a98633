#include "platform/linux/X11FocusPing.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

Q_DECLARE_LOGGING_CATEGORY(lcX11)

X11FocusPing::X11FocusPing(X11Connection &x)
    : m_x(x)
{
}

bool X11FocusPing::roundTrip(int timeoutMs)
{
    const Window window = focusedClient();
    if (window == None)
        return false;
    Display *display = m_x.display();
    // The answer goes to the root window, for those listening to changes
    // of its children as the protocol says, or of the root itself as Qt 5
    // sends it.
    XSelectInput(display, m_x.root(), SubstructureNotifyMask | StructureNotifyMask);
    // The window manager pings with stamps of its own; a random one tells
    // its answers from ours. Only 32 bits of it travel.
    const quint32 stamp = QRandomGenerator::global()->generate();
    XEvent ping = {};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = m_x.atom("WM_PROTOCOLS");
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = long(m_x.atom("_NET_WM_PING"));
    ping.xclient.data.l[1] = long(stamp);
    ping.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
    const bool answered = awaitAnswer(window, stamp, timeoutMs);
    XSelectInput(display, m_x.root(), NoEventMask);
    // Nothing else on this connection reads events.
    XSync(display, True);
    return answered;
}

// The top-level window of the focused one that takes part in the ping
// protocol, or None.
unsigned long X11FocusPing::focusedClient()
{
    Display *display = m_x.display();
    Window window = None;
    int revertTo = 0;
    XGetInputFocus(display, &window, &revertTo);
    while (window != None && window != PointerRoot && window != m_x.root()) {
        const QVector<unsigned long> protocols = m_x.longProperty(window, "WM_PROTOCOLS", XA_ATOM);
        if (!protocols.isEmpty())
            return protocols.contains(m_x.atom("_NET_WM_PING")) ? window : None;
        Window root = None, parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        window = parent;
    }
    return None;
}

bool X11FocusPing::awaitAnswer(unsigned long window, quint32 stamp, int timeoutMs)
{
    Display *display = m_x.display();
    const Atom protocols = m_x.atom("WM_PROTOCOLS");
    const long pingAtom = long(m_x.atom("_NET_WM_PING"));
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const XClientMessageEvent &message = event.xclient;
            if (event.type == ClientMessage && message.message_type == protocols && message.format == 32
                && message.data.l[0] == pingAtom && quint32(message.data.l[1]) == stamp
                && Window(message.data.l[2]) == window)
                return true;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            qCDebug(lcX11) << "window" << Qt::hex << window << "did not answer a ping within" << Qt::dec
                           << timeoutMs << "ms";
            return false;
        }
        pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

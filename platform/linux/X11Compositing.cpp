/*
 * Tells whether a compositing manager runs by asking who owns its selection, once at the start and
 * again after each batch of XFixes notifications. A socket notifier on the private connection
 * wakes readEvents, which drains Xlib's queue, asks for the owner and signals a change of the
 * answer.
 */
#include "platform/linux/X11Compositing.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

Q_LOGGING_CATEGORY(lcCompositing, "quovi.platform.compositing")

X11Compositing::X11Compositing()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_x = std::make_unique<X11Connection>();
    // From here on the server's answer counts; a display that cannot be opened leaves it at false.
    m_running = false;
    if (m_x->isOpen())
        watch();
}

X11Compositing::~X11Compositing() = default;

bool X11Compositing::isRunning() const
{
    return m_running;
}

void X11Compositing::watch()
{
    Display *display = m_x->display();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    m_selection = m_x->atom(name.constData());
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &m_eventBase, &errorBase)) {
        qCWarning(lcCompositing) << "the X server has no XFixes: a compositing manager's start or stop goes unseen";
        // Without notifications the state is read this once and then stays as it is.
        m_running = ownerPresent();
        return;
    }
    XFixesSelectSelectionInput(display, m_x->root(), m_selection,
                               XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                                   | XFixesSelectionClientCloseNotifyMask);
    // Asked after the events are selected: a manager starting between the two steps is then either
    // seen here or announced by an event.
    m_running = ownerPresent();
    qCDebug(lcCompositing) << "compositing manager running:" << m_running;
    m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11Compositing::readEvents);
}

bool X11Compositing::ownerPresent()
{
    return m_selection != 0 && XGetSelectionOwner(m_x->display(), m_selection) != None;
}

// Asking for the owner may read further events into Xlib's queue, which the
// socket then no longer announces: hence the queue is read until a pass
// brings no notification.
void X11Compositing::readEvents()
{
    Display *display = m_x->display();
    for (;;) {
        bool notified = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // The server assigns extension event numbers at run time, so the type is known only
            // relative to the base it reported.
            notified |= event.type == m_eventBase + XFixesSelectionNotify;
        }
        if (!notified)
            return;
        const bool running = ownerPresent();
        // Notifications say that something changed, not the outcome. A manager replaced by another
        // within one pass leaves the answer the same and emits nothing.
        if (running == m_running)
            continue;
        m_running = running;
        qCDebug(lcCompositing) << "compositing manager running:" << m_running;
        emit runningChanged(m_running);
    }
}

std::unique_ptr<Compositing> Compositing::create()
{
    return std::make_unique<X11Compositing>();
}

#include "platform/linux/X11FloatingWindowHints.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QVector>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_LOGGING_CATEGORY(lcWindowHints, "quovi.platform.windowhints")

namespace {

// _NET_WM_STATE client message actions (EWMH).
constexpr long kNetWmStateAdd = 1;
// Source indication of a normal application.
constexpr long kSourceApplication = 1;

QVector<Atom> currentStates(Display *display, Window window, Atom state)
{
    QVector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success
        && type == XA_ATOM && format == 32) {
        const Atom *atoms = reinterpret_cast<const Atom *>(data);
        states = QVector<Atom>(atoms, atoms + count);
    }
    if (data)
        XFree(data);
    return states;
}

} // namespace

std::unique_ptr<FloatingWindowHints> FloatingWindowHints::create()
{
    return std::make_unique<X11FloatingWindowHints>();
}

void X11FloatingWindowHints::keepOutOfTaskbar(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isWindow())
        return;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qCWarning(lcWindowHints) << "no X display for the window hints";
        return;
    }
    const Window id = static_cast<Window>(window->winId());
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    const Atom skipPager = XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False);

    // Before the window is mapped the window manager reads the property;
    // once it manages the window it only takes requests to the root window.
    // Both are made, so the hint holds whichever comes first.
    QVector<Atom> states = currentStates(display, id, state);
    for (const Atom wanted : {skipTaskbar, skipPager}) {
        if (!states.contains(wanted))
            states.append(wanted);
    }
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(states.constData()), states.size());

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = id;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = kNetWmStateAdd;
    request.xclient.data.l[1] = static_cast<long>(skipTaskbar);
    request.xclient.data.l[2] = static_cast<long>(skipPager);
    request.xclient.data.l[3] = kSourceApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XCloseDisplay(display);
}

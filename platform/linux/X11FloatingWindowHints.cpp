#include "platform/linux/X11FloatingWindowHints.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_LOGGING_CATEGORY(lcWindowHints, "quovi.platform.windowhints")

namespace {

// _NET_WM_STATE client message actions (EWMH).
constexpr long kNetWmStateAdd = 1;
// Source indication of a normal application.
constexpr long kSourceApplication = 1;
constexpr int kRetryMs = 100;
constexpr int kAttempts = 50;

// Asks the window manager, until it has done so, to keep one window out of
// the taskbar and the pager. The toolkit writes the window's whole state
// property when it maps the window, so the states cannot be written before;
// and a request that reaches the window manager before it manages the
// window is dropped. Hence a request after each short wait while the states
// are missing, and an end once they are there or after a few seconds.
class TaskbarStateKeeper : public QObject
{
public:
    TaskbarStateKeeper(QWindow *window, Display *display)
        : QObject(window)
        , m_display(display)
        , m_window(static_cast<Window>(window->winId()))
        , m_state(XInternAtom(display, "_NET_WM_STATE", False))
        , m_skipTaskbar(XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False))
        , m_skipPager(XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False))
    {
        connect(&m_timer, &QTimer::timeout, this, &TaskbarStateKeeper::check);
        m_timer.start(kRetryMs);
    }

    ~TaskbarStateKeeper() override { XCloseDisplay(m_display); }

private:
    void check()
    {
        if (hasStates() || ++m_attempts > kAttempts) {
            m_timer.stop();
            deleteLater();
            return;
        }
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = m_window;
        request.xclient.message_type = m_state;
        request.xclient.format = 32;
        request.xclient.data.l[0] = kNetWmStateAdd;
        request.xclient.data.l[1] = static_cast<long>(m_skipTaskbar);
        request.xclient.data.l[2] = static_cast<long>(m_skipPager);
        request.xclient.data.l[3] = kSourceApplication;
        XSendEvent(m_display, DefaultRootWindow(m_display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XFlush(m_display);
    }

    bool hasStates() const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        bool taskbar = false;
        bool pager = false;
        if (XGetWindowProperty(m_display, m_window, m_state, 0, 64, False, XA_ATOM, &type, &format, &count,
                               &remaining, &data)
                == Success
            && type == XA_ATOM && format == 32) {
            const auto *atoms = reinterpret_cast<const Atom *>(data);
            for (unsigned long i = 0; i < count; ++i) {
                taskbar = taskbar || atoms[i] == m_skipTaskbar;
                pager = pager || atoms[i] == m_skipPager;
            }
        }
        if (data)
            XFree(data);
        return taskbar && pager;
    }

    Display *m_display;
    Window m_window;
    Atom m_state;
    Atom m_skipTaskbar;
    Atom m_skipPager;
    QTimer m_timer;
    int m_attempts = 0;
};

} // namespace

std::unique_ptr<FloatingWindowHints> FloatingWindowHints::create()
{
    return std::make_unique<X11FloatingWindowHints>();
}

void X11FloatingWindowHints::keepOutOfTaskbar(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isWindow())
        return;
    window->winId();
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qCWarning(lcWindowHints) << "no X display for the window hints";
        return;
    }
    new TaskbarStateKeeper(window->windowHandle(), display);
}

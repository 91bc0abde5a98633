/*
 * Wraps a private Xlib connection with an atom cache and a reader for 32-bit properties. The first
 * connection made also sets up Xlib's threading and the process-wide error handler. The other
 * methods need an open display, so callers check isOpen first where opening may have failed.
 */
#include "platform/linux/X11Connection.h"

#include <QLoggingCategory>

#include <X11/Xlib.h>

#include <mutex>

Q_LOGGING_CATEGORY(lcX11, "quovi.platform.x11")

namespace {

int logXError(Display *display, XErrorEvent *event)
{
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    qCDebug(lcX11) << "X request" << int(event->request_code) << "failed:" << text;
    // Xlib ignores the value; returning at all is what keeps the process alive.
    return 0;
}

} // namespace

X11Connection::X11Connection()
{
    static std::once_flag handlerInstalled;
    std::call_once(handlerInstalled, [] {
        // The typing thread and the window lookups use connections of their
        // own at the same time.
        XInitThreads();
        XSetErrorHandler(logXError);
    });
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        qCWarning(lcX11) << "cannot open the X display" << qgetenv("DISPLAY");
}

X11Connection::~X11Connection()
{
    if (m_display)
        XCloseDisplay(m_display);
}

unsigned long X11Connection::root() const
{
    return DefaultRootWindow(m_display);
}

unsigned long X11Connection::atom(const char *name)
{
    const QByteArray key(name);
    auto it = m_atoms.constFind(key);
    if (it != m_atoms.constEnd())
        return it.value();
    // False creates a name the server does not know yet. Atoms last as long as the server runs, so
    // a cached one spares later round trips.
    const Atom value = XInternAtom(m_display, name, False);
    m_atoms.insert(key, value);
    return value;
}

QVector<unsigned long> X11Connection::longProperty(unsigned long window, const char *name, unsigned long type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // The length counts 32-bit units: at most 65536 items are read, and a longer property is cut
    // there.
    const int status = XGetWindowProperty(m_display, window, atom(name), 0, 1 << 16, False, type,
                                          &actualType, &format, &count, &remaining, &data);
    QVector<unsigned long> values;
    // Items of format 32 arrive as longs, eight bytes apart on 64-bit systems, so they must not be
    // read as 32-bit integers.
    if (status == Success && data && format == 32) {
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        values.reserve(int(count));
        for (unsigned long i = 0; i < count; ++i)
            values.append(items[i]);
    }
    // Freed whatever the checks above said, since data of another format is allocated too.
    if (data)
        XFree(data);
    return values;
}

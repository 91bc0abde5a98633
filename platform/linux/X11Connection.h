#pragma once

#include <QByteArray>
#include <QHash>
#include <QVector>

// Xlib's headers define macros (Bool, Status, None, ...) that break Qt's
// headers, so only the sources include them.
struct _XDisplay;

// A connection of its own to the X server named by $DISPLAY, apart from the
// one Qt uses, so it can serve any thread (one at a time). Xlib's default
// error handler ends the process on an error, which a window closing between
// two requests causes routinely; a handler that only logs is installed for
// the whole process instead, and failed requests show in their results.
class X11Connection
{
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool isOpen() const { return m_display != nullptr; }
    _XDisplay *display() const { return m_display; }
    unsigned long root() const;

    // The atom of the name (an Atom), made on first use.
    unsigned long atom(const char *name);

    // The 32-bit items of a property (CARDINAL, WINDOW, ATOM, ...), as Xlib
    // hands them over in longs; empty when the window or property is missing.
    // type 0 (AnyPropertyType) takes any type.
    QVector<unsigned long> longProperty(unsigned long window, const char *name, unsigned long type = 0);

private:
    _XDisplay *m_display = nullptr;
    QHash<QByteArray, unsigned long> m_atoms;
};

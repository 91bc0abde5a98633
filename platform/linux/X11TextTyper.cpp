#include "platform/linux/X11TextTyper.h"

#include "platform/linux/X11PlainKeyboard.h"

#include <QLoggingCategory>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

Q_DECLARE_LOGGING_CATEGORY(lcX11)

namespace {

// Pauses that let the receiving client take a changed key mapping before the
// key that uses it, and read the last keys before a mapping changes again
// when it does not answer pings.
constexpr unsigned long kAfterRemapMs = 20;
constexpr unsigned long kAfterKeyMs = 2;
constexpr unsigned long kCatchUpMs = 100;
// A client slower than this to answer is hung, or busy beyond what waiting
// for it could mend.
constexpr int kPingTimeoutMs = 3000;

KeySym keysymFor(char32_t c)
{
    if (c == U'\n' || c == U'\r')
        return XK_Return;
    if (c == U'\t')
        return XK_Tab;
    // Latin-1 keysyms equal their code points; everything else has the
    // Unicode keysym form.
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return KeySym(c);
    return KeySym(0x01000000 + c);
}

} // namespace

std::unique_ptr<TextTyper> TextTyper::create()
{
    return std::make_unique<X11TextTyper>();
}

X11TextTyper::X11TextTyper()
{
    if (!m_x.isOpen())
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_hasXTest = XTestQueryExtension(m_x.display(), &eventBase, &errorBase, &major, &minor);
    if (!m_hasXTest)
        qCWarning(lcX11) << "the X server has no XTEST extension: typing is unavailable";
}

bool X11TextTyper::isAvailable() const
{
    return m_hasXTest;
}

X11TextTyper::Keymap X11TextTyper::readKeymap() const
{
    Keymap keymap;
    int maxCode = 0;
    XDisplayKeycodes(m_x.display(), &keymap.minCode, &maxCode);
    const int count = maxCode - keymap.minCode + 1;
    KeySym *syms = XGetKeyboardMapping(m_x.display(), KeyCode(keymap.minCode), count, &keymap.perCode);
    if (!syms)
        return keymap;
    for (int i = 0; i < count; ++i) {
        const KeyCode code = KeyCode(keymap.minCode + i);
        const KeySym *row = syms + i * keymap.perCode;
        bool empty = true;
        for (int level = 0; level < keymap.perCode; ++level) {
            if (row[level] == NoSymbol)
                continue;
            empty = false;
            // Only the plain and the shifted level are reachable without
            // guessing at other modifiers; the plain one wins.
            if (level < 2 && !keymap.strokes.contains(row[level]))
                keymap.strokes.insert(row[level], Stroke{code, level == 1});
        }
        // A letter listed without its shifted level has its capital there.
        if (keymap.perCode > 1 && row[0] != NoSymbol && row[1] == NoSymbol) {
            KeySym lower = NoSymbol, upper = NoSymbol;
            XConvertCase(row[0], &lower, &upper);
            if (upper != row[0] && !keymap.strokes.contains(upper))
                keymap.strokes.insert(upper, Stroke{code, true});
        }
        if (empty)
            keymap.spareCodes.append(code);
    }
    XFree(syms);
    keymap.shiftCode = keymap.strokes.value(XK_Shift_L).code;
    keymap.freshSpares = keymap.spareCodes.size();
    return keymap;
}

bool X11TextTyper::strokeFor(KeySym sym, Keymap &keymap, Stroke &stroke)
{
    auto it = keymap.strokes.constFind(sym);
    if (it != keymap.strokes.constEnd() && (!it->shifted || keymap.shiftCode)) {
        stroke = it.value();
        return true;
    }
    if (keymap.spareCodes.isEmpty()) {
        qCWarning(lcX11) << "no spare keycode to type keysym" << Qt::hex << sym;
        return false;
    }
    stroke = mapSpare(sym, keymap);
    return true;
}

X11TextTyper::Stroke X11TextTyper::mapSpare(KeySym sym, Keymap &keymap)
{
    // A client reads the mapping when it gets to the change, which may be
    // after a later change: a spare mapped anew while keys that used its
    // previous character wait in the client's queue would turn them into
    // the new one.
    if (keymap.freshSpares == 0) {
        waitForFocusedClient();
        keymap.freshSpares = keymap.spareCodes.size();
    }
    --keymap.freshSpares;
    const KeyCode code = keymap.spareCodes.at(keymap.nextSpare);
    keymap.nextSpare = (keymap.nextSpare + 1) % keymap.spareCodes.size();
    // A spare taken again in the rotation drops the character it carried.
    for (auto old = keymap.strokes.begin(); old != keymap.strokes.end();) {
        if (old.value().code == code)
            old = keymap.strokes.erase(old);
        else
            ++old;
    }
    QVector<KeySym> row(keymap.perCode, NoSymbol);
    row[0] = sym;
    if (keymap.perCode > 1)
        row[1] = sym;
    XChangeKeyboardMapping(m_x.display(), code, keymap.perCode, row.data(), 1);
    XSync(m_x.display(), False);
    QThread::msleep(kAfterRemapMs);
    if (!keymap.mapped.contains(code))
        keymap.mapped.append(code);
    const Stroke stroke{code, false};
    keymap.strokes.insert(sym, stroke);
    return stroke;
}

// The map is read afresh for every text, so a layout changed since the last
// one is used as it is now (this connection's cached map may be older).
void X11TextTyper::press(const Stroke &stroke, const Keymap &keymap)
{
    Display *display = m_x.display();
    const KeyCode shift = keymap.shiftCode;
    if (stroke.shifted)
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, stroke.code, True, CurrentTime);
    XTestFakeKeyEvent(display, stroke.code, False, CurrentTime);
    if (stroke.shifted)
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XSync(display, False);
    QThread::msleep(kAfterKeyMs);
}

// Returns once the focused client has handled the key events and mapping
// changes sent so far; a client that does not answer pings gets a pause.
void X11TextTyper::waitForFocusedClient()
{
    if (!m_ping.roundTrip(kPingTimeoutMs))
        QThread::msleep(kCatchUpMs);
}

void X11TextTyper::clearMappings(const Keymap &keymap)
{
    if (keymap.mapped.isEmpty())
        return;
    waitForFocusedClient();
    const QVector<KeySym> empty(keymap.perCode, NoSymbol);
    for (KeyCode code : keymap.mapped)
        XChangeKeyboardMapping(m_x.display(), code, keymap.perCode, const_cast<KeySym *>(empty.data()), 1);
    XSync(m_x.display(), False);
}

bool X11TextTyper::typeText(const QString &text)
{
    if (!m_hasXTest)
        return false;
    const X11PlainKeyboard plain(m_x.display());
    Keymap keymap = readKeymap();
    bool whole = true;
    for (const char32_t c : text.toUcs4()) {
        Stroke stroke;
        if (strokeFor(keysymFor(c), keymap, stroke))
            press(stroke, keymap);
        else
            whole = false;
    }
    clearMappings(keymap);
    return whole;
}

bool X11TextTyper::pressPasteShortcut()
{
    if (!m_hasXTest)
        return false;
    Display *display = m_x.display();
    const X11PlainKeyboard plain(display);
    const Keymap keymap = readKeymap();
    const KeyCode control = keymap.strokes.value(XK_Control_L).code;
    const KeyCode v = keymap.strokes.value(XK_v).code;
    if (!control || !v) {
        qCWarning(lcX11) << "the keyboard map has no Control or V key";
        return false;
    }
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, v, True, CurrentTime);
    XTestFakeKeyEvent(display, v, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
    return true;
}

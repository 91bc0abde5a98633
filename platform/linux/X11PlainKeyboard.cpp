/*
 * Clears locked and latched modifiers and the layout group for as long as the object lives, so
 * that typed keys are not altered by Caps Lock or a second layout. The constructor saves the locks
 * before clearing them, and the destructor puts them back if anything was changed.
 */
#include "platform/linux/X11PlainKeyboard.h"

#include <QLoggingCategory>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

Q_DECLARE_LOGGING_CATEGORY(lcX11)

namespace {

bool hasXkb(Display *display)
{
    int opcode = 0, event = 0, error = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    return XkbQueryExtension(display, &opcode, &event, &error, &major, &minor);
}

} // namespace

X11PlainKeyboard::X11PlainKeyboard(Display *display)
    : m_display(display)
{
    if (!hasXkb(display)) {
        qCDebug(lcX11) << "no XKB extension: typing with the keyboard state as it is";
        return;
    }
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return;
    m_lockedMods = state.locked_mods;
    m_lockedGroup = state.locked_group;
    if (state.locked_mods == 0 && state.latched_mods == 0 && state.locked_group == 0 && state.latched_group == 0)
        return;
    m_changed = true;
    // The first mask picks the modifiers to touch, the second their new state: with locked_mods 2,
    // the pair 2, 0 unlocks and the destructor's 2, 2 locks again.
    XkbLockModifiers(display, XkbUseCoreKbd, state.locked_mods, 0);
    XkbLatchModifiers(display, XkbUseCoreKbd, state.latched_mods, 0);
    XkbLockGroup(display, XkbUseCoreKbd, 0);
    XkbLatchGroup(display, XkbUseCoreKbd, 0);
    // Waits until the server has processed the requests, so keys sent afterwards on another
    // connection meet the cleared state.
    XSync(display, False);
}

X11PlainKeyboard::~X11PlainKeyboard()
{
    if (!m_changed)
        return;
    XkbLockModifiers(m_display, XkbUseCoreKbd, m_lockedMods, m_lockedMods);
    XkbLockGroup(m_display, XkbUseCoreKbd, m_lockedGroup);
    XSync(m_display, False);
}

#pragma once

// Xlib's headers define macros that break Qt's headers; see X11Connection.h.
struct _XDisplay;

// Puts the keyboard into its plain state for as long as it lives: no locked
// or latched modifier (Caps Lock, Shift Lock, Num Lock, ...) and the first
// layout group. A key then gives the symbol of its first group, on the first
// level without Shift and the second with it, whatever the user had locked
// or switched to. At the end the user's locked modifiers and locked group
// are given back; latches are not, as the first typed key would have used
// them up. Without the XKB extension it changes nothing.
class X11PlainKeyboard
{
public:
    explicit X11PlainKeyboard(_XDisplay *display);
    ~X11PlainKeyboard();
    X11PlainKeyboard(const X11PlainKeyboard &) = delete;
    X11PlainKeyboard &operator=(const X11PlainKeyboard &) = delete;

private:
    _XDisplay *m_display;
    bool m_changed = false;
    unsigned int m_lockedMods = 0;
    int m_lockedGroup = 0;
};

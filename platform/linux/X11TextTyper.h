#pragma once

#include "platform/TextTyper.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11FocusPing.h"

#include <QHash>
#include <QVector>

// Types through the XTEST extension, with the keyboard in its plain state
// (X11PlainKeyboard), so locks and the active layout group do not change
// the characters. A character on the first group of the keyboard map goes
// as its own key (with Shift when it sits on the shifted level);
// any other character is mapped onto one of the keycodes that carry no
// symbol, taken in rotation, and those mappings stay in place until the
// whole text has been typed, because a client reads a key event with the
// mapping current when the event reaches it (mapping one scratch keycode
// per character and clearing it at once loses characters). For the same
// reason a keycode is mapped anew, or cleared, only after the focused client
// has caught up with the keys that used its previous character.
class X11TextTyper : public TextTyper
{
public:
    X11TextTyper();

    bool isAvailable() const override;
    bool typeText(const QString &text) override;
    bool pressPasteShortcut() override;

private:
    struct Stroke
    {
        quint8 code = 0;
        bool shifted = false;
    };
    // The keyboard map as the text typed so far has left it.
    struct Keymap
    {
        int minCode = 0;
        int perCode = 0;
        quint8 shiftCode = 0; // 0: the map has no Shift key
        QHash<unsigned long, Stroke> strokes; // by keysym
        QVector<quint8> spareCodes;
        int nextSpare = 0; // index into spareCodes, taken in rotation
        // Spares not mapped since the focused client last caught up.
        int freshSpares = 0;
        QVector<quint8> mapped; // spares that carry a character now
    };

    Keymap readKeymap() const;
    bool strokeFor(unsigned long keysym, Keymap &keymap, Stroke &stroke);
    Stroke mapSpare(unsigned long keysym, Keymap &keymap);
    void press(const Stroke &stroke, const Keymap &keymap);
    void waitForFocusedClient();
    void clearMappings(const Keymap &keymap);

    X11Connection m_x;
    X11FocusPing m_ping{m_x};
    bool m_hasXTest = false;
};

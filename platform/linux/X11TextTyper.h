#pragma once

#include "platform/TextTyper.h"
#include "platform/linux/X11Connection.h"

#include <QHash>
#include <QVector>

// Types through the XTEST extension. A character already on the keyboard
// map goes as its own key (with Shift when it sits on the shifted level);
// any other character is mapped onto one of the keycodes that carry no
// symbol, taken in rotation, and those mappings stay in place until the
// whole text has been typed, because a client reads a key event with the
// mapping current when the event reaches it (mapping one scratch keycode
// per character and clearing it at once loses characters).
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
    struct Keymap
    {
        int minCode = 0;
        int perCode = 0;
        QHash<unsigned long, Stroke> strokes; // by keysym
        QVector<quint8> spareCodes;
    };

    Keymap readKeymap() const;
    bool strokeFor(unsigned long keysym, Keymap &keymap, int &nextSpare, QVector<quint8> &mapped,
                   Stroke &stroke);
    void press(const Stroke &stroke);
    void clearMappings(const Keymap &keymap, const QVector<quint8> &mapped);

    X11Connection m_x;
    bool m_hasXTest = false;
};

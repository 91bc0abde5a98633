#pragma once

#include "platform/PlatformObject.h"

#include <QString>

#include <memory>

// Synthetic keyboard input into whichever window has the keyboard focus.
// One instance is used by one thread at a time.
class TextTyper : public PlatformObject<TextTyper>
{
public:
    virtual ~TextTyper() = default;

    // The platform's implementation.
    static std::unique_ptr<TextTyper> create();

    // True when key events can be synthesised on this desktop (an X server
    // with the XTEST extension); false on a desktop that refuses them.
    virtual bool isAvailable() const = 0;

    // Types the text character by character, capitals and characters that
    // are not on the keyboard included; "\n" and "\r" go as the Return key,
    // "\t" as the Tab key. Returns when every key event has been sent; false
    // (with a log line) when the text could not be typed whole.
    virtual bool typeText(const QString &text) = 0;

    // Presses the paste shortcut (Ctrl+V); false when it could not be sent.
    virtual bool pressPasteShortcut() = 0;
};

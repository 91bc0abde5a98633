#pragma once

#include "app/TypingFailures.h"

#include <QString>

#include <atomic>

// A destination of typing: one desktop process. The process id is the low
// half; the high half stays 0.
struct ProcessSerialNumber
{
    quint32 highLongOfPSN = 0;
    quint32 lowLongOfPSN = 0;
};

// The record of a destination: written and read whole from several threads.
using PsnRecord = std::atomic<ProcessSerialNumber>;

// The desktop operations Qt does not offer, as static calls over the
// platform's interfaces.
class MacUtils
{
public:
    // The destination found last (all zero until one is found); the
    // foreground monitor and every paste lookup refresh it.
    static PsnRecord CurrPSN;

    // True when the user's session starts this executable at login.
    static bool isLaunchAtStartup();
    // Adds or removes the login start of this executable (nothing when
    // already so).
    static void setRunAtStartup(bool on);

    static QString getOSProductName();
    static QString getOSProductVersion();
    static QString getOSProductBuildVersion();
    // The user's locale name, such as "de_DE".
    static QString getCurrentLocale();

    // Brings the destination's process forward; false (logged) when it has
    // no process or could not be activated.
    static bool focusWindowByPID(const ProcessSerialNumber *psn);

    // The height of the strip the desktop keeps at the top of the primary
    // screen (its panel), the lowest y windows should use; 0 without one.
    static int getMenuBarHeight();

    // The desktop asks no permission for synthetic key events: only logs.
    static void openAccessibilityPreferencePane();
    // Linux desktops have no automatic update service that an application
    // hands its checks to: only logs.
    static void checkUpdates();

    // Finds the owner of the frontmost normal window of another process,
    // looking only at the two frontmost normal windows. When found it is
    // written to out, or to CurrPSN when out is null, and that record is
    // returned; otherwise null, and the records keep their contents. A
    // window whose owner is unknown ends the search with no destination:
    // typing into the application behind it would type into the wrong one.
    static PsnRecord *MacGetWindow(PsnRecord *out = nullptr);
    // Why the last MacGetWindow call made on the calling thread found no
    // destination (NoDestination or UnknownOwner).
    static TypingFailure lookupMiss();

    // Queues MacPasteImpl(destination, text) on the typing thread and
    // returns at once; queued typings run one after the other in order.
    // destination is a PsnRecord* or null; it is read when the typing runs.
    static void MacPaste(void *destination, const QString &text);
    // Activates the destination's process and types the text into it.
    // Nothing is typed without a destination or when it cannot be activated,
    // so the keys never land in whatever window happens to be active; such
    // failures are reported to TypingFailures.
    static void MacPasteImpl(void *destination, const QString &text);
    // Queues activating the destination and pressing the paste shortcut
    // behind the typings already queued, and waits for it; false when
    // nothing was pressed.
    static bool MacPasteShortcut(void *destination);
    // Returns when every typing queued so far has run.
    static void waitForTyping();
};

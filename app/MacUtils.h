#pragma once

#include <QString>

class Autostart;

// Operating-system services the program needs beyond Qt. Static operations
// without state of their own, apart from the login-start mechanism that the
// program installs at start-up.
class MacUtils
{
public:
    // Installs the login-start mechanism (not owned); tests install a fake.
    static void setAutostart(Autostart *autostart);

    // True when the application starts at the user's login; false when no
    // mechanism is installed.
    static bool isLaunchAtStartup();
    // Adds the application to or removes it from the programs started at
    // login; nothing changes when it already is in the asked state.
    static void setRunAtStartup(bool on);

    // The user's current locale name, such as "de_DE", from the POSIX
    // locale environment (LC_ALL, LC_MESSAGES, LANG, first one set) without
    // encoding or modifier; the platform default when none is set.
    static QString getCurrentLocale();

    // Height of the desktop's top bar on the primary screen: the lowest
    // screen y that popups may use; 0 without a screen.
    static int getMenuBarHeight();

private:
    static Autostart *s_autostart;
};

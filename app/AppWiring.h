#pragma once

#include "settings/SettingsTypes.h"

class AppWindows;
class DropDownMenuForm;
class EngineHostController;
class ForgroundMonitor;
class GlobalSettings;
class MiniRightForm;
class PreferencesForm;
class QApp;
class QCloseableWidget;
class QTimer;
class TourForm;

// The application object's connections between the components, made and
// removed by signature in the order the program relies on: for each
// signal, its receivers run in the order their connections were made. The
// application object owns it and names its operations; the objects joined
// are the application object's, reached through its accessors when each
// connection is made.
class AppWiring
{
public:
    AppWiring(QApp &app, AppWindows &windows, EngineHostController *supervisor, ForgroundMonitor *foreground);

    AppWiring(const AppWiring &) = delete;
    AppWiring &operator=(const AppWiring &) = delete;

    // The connections made once, by the constructor, init and the
    // permanent group.
    void connectConstructorEvents();
    // Starts the cursor timer, whose ticks the application object takes.
    void connectInitEvents(QTimer &cursorTimer);
    void connectAlwaysOnEvents();
    // The load phases the settings announce show on the splash window; for
    // the settings object of before main and for a replacement, before
    // either loads.
    void connectLoadPhases(GlobalSettings *settings);
    // A closed window goes to the application object's close handling.
    void hookWindow(QCloseableWidget *window);
    // The permanent rows of a window made on first use: those it receives
    // and those it sends, after those of the windows made at start.
    void connectMiniRightForm(MiniRightForm *right);
    void connectPreferencesForm(PreferencesForm *preferences);
    void connectTourForm(TourForm *tour);
    // Gives a window made on first use the values announced before it
    // existed, in the order of the announcement.
    void catchUpPreferencesForm(PreferencesForm *preferences);
    void catchUpTourForm(TourForm *tour);

    // The mini window's own connections, while it (not the tour) receives
    // new items. Each is idempotent.
    void connectMiniForm();
    void disconnectMiniForm();
    bool isMiniFormConnected() const { return m_MiniFormConnected; }
    // The paste route exists exactly while the mini window is visible.
    void OnMiniFormShow();
    void OnMiniFormHide();
    // The mini window's popup requests go to that side's menu only.
    void routePopupTo(WidgetSide side);

private:
    // What the mini window and its side forms ask of the application
    // object: the scan-tip popup, speech errors, the scanning tips.
    void connectMiniWindowRequests();
    void connectSettingsEvents();
    void connectEngineEvents();
    void connectMiniMasterEvents();
    void connectMenuEvents(DropDownMenuForm *menu);
    void connectServiceEvents();
    // Makes (connect true) or removes the mini window's own connections.
    void wireMiniForm(bool connect);

    QApp *m_App;
    AppWindows &m_Windows;
    EngineHostController *m_Supervisor;
    ForgroundMonitor *m_Foreground;
    // Whether the mini window's own connections are in place.
    bool m_MiniFormConnected = false;
};

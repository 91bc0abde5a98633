#pragma once

#include "platform/net/SingleInstanceApplication.h"
#include "settings/ProgramObjects.h"
#include "settings/SettingsTypes.h"

#include <QJsonDocument>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <optional>

class AppWindows;
class AppWiring;
class AutoUpdate;
class BarcodeDialog;
class CheckSettingsDialog;
class ClipboardController;
class ContactUsForm;
class DropDownMenuForm;
class EngineHostController;
class ErrorMessageForm;
class FirstStartAccessibilityDialog;
class ForgroundMonitor;
class GlobalSettings;
class GuideForm;
class HttpRequestWorker;
class ICursorWatcher;
class InstallationForm;
class InternetMonitor;
class ItemTranslator;
class LanguageSelectionForm;
class MessageForm;
class MiniForm;
class MiniInterface;
class MiniMasterForm;
class MiniRightForm;
class NetworkReqMan;
class PcInfoManager;
class PreferencesForm;
class ProcessedImageData;
class QThread;
class QCloseEvent;
class QLocale;
class ScannerEngine;
class SystemNotifications;
class SystemPower;
class SendStatistics;
class SessionEnd;
class SplashForm;
class TTSControl;
class TtsBase;
class TourForm;
class UpdateManager;
class WindowValues;

// The application object. Program-wide objects are its static members,
// created before main and reached through the static accessors below; its
// long-lived windows are kept by AppWindows, its workers it creates in a
// fixed order and owns itself. It joins them all through AppWiring,
// starts the program in three steps (constructor, init, start) and stops
// every thread it started before it goes.
class QApp : public SingleInstanceApplication
{
    Q_OBJECT
public:
    QApp(const QString &id, int &argc, char **argv);
    ~QApp() override;

    // The settings, translator, engine link, machine information and
    // interface language are kept in ProgramObjects, where the lower folders
    // reach them; their accessors here forward to it.

    // The current settings object; replaced at most once, by the start-up
    // work when the loaded settings are not valid.
    static GlobalSettings *getSettings() { return ProgramObjects::getSettings(); }
    // Installs the settings object that getSettings answers (not owned);
    // for tests.
    static void setSettings(GlobalSettings *settings) { ProgramObjects::setSettings(settings); }

    static ScannerEngine *getScannerEngine() { return ProgramObjects::getScannerEngine(); }
    static PcInfoManager *getPcInfoManager() { return ProgramObjects::getPcInfoManager(); }
    // Installs the machine-information object that getPcInfoManager
    // answers (not owned); for tests.
    static void setPcInfoManager(PcInfoManager *info) { ProgramObjects::setPcInfoManager(info); }
    // The read-aloud service; null until init() has made it.
    static TTSControl *getTts() { return s_tts; }

    // The program's translator of scanned items: the translation gateway's
    // unless another is installed; with none, every translation fails at
    // once.
    static ItemTranslator *getTranslator() { return ProgramObjects::getTranslator(); }
    // Installs the translator that getTranslator answers (not owned).
    static void setTranslator(ItemTranslator *translator) { ProgramObjects::setTranslator(translator); }

    // The current interface locale name, "en_US" until a language is loaded.
    static QString getCurrentLanguage() { return ProgramObjects::getCurrentLanguage(); }
    // Stores the current interface locale name; the language loading stores
    // it after switching the translator, tests set it directly.
    static void setCurrentLanguage(const QString &locale) { ProgramObjects::setCurrentLanguage(locale); }

    // Replaces the colour-map tokens in the style sheets of every window the
    // application object hooks (see HandleStyleChange).
    void applayStyles();
    // Sets the layout direction of the application and of its main windows,
    // installs the style sheet of that direction (none for the automatic
    // direction) and applies the colour map to the hooked windows.
    void setLayoutDir(Qt::LayoutDirection direction);
    // Loads the translation file into the translator and installs it; when
    // nothing loads, the application is left without it and shows the
    // untranslated source texts.
    void switchTranslator(QTranslator &translator, const QString &fileName);

    // The application bundle path, set once by main.
    static QString getAppPath() { return s_appPath; }
    static void setAppPath(const QString &path) { s_appPath = path; }

    // The application object; null until it is constructed.
    static QApp *getInstance() { return s_instance; }

    // The program's log line: date, time, message type and text, separated
    // by vertical bars.
    static void setLogPattern();

    // Registers the types that travel through queued signals.
    static void initTypes();

    // Replaces the colour-map tokens in the style sheets of the widget and
    // every widget below it, and in the texts of labels, by the edition's
    // values, then re-polishes them so the new sheets take effect.
    static void HandleStyleChange(QWidget *widget);

    // Hands a statistics envelope to the statistics sender on the GUI
    // thread, through sendStatisticsSignal; nothing happens before the
    // application object exists. Any thread.
    static void sendStatistics(bool isQaMode, const QJsonDocument &doc);

    // The windows are kept by AppWindows; these forward to it.
    ErrorMessageForm *getErrorMsgForm() const;
    MiniMasterForm *getMiniMasterForm() const;
    // The tour; made, and connected, on the first call.
    TourForm *getTourForm();
    MessageForm *getMessageForm() const;
    ClipboardController *getClipboardController() const { return m_ClipboardController; }
    InternetMonitor *getInternetMonitor() const { return m_InternetMonitor.get(); }
    HttpRequestWorker *getHttpRequestWorker() const { return m_HttpRequestWorker; }
    // The settings window; made, and connected, on the first call.
    PreferencesForm *getPreferencesForm();
    LanguageSelectionForm *getLanguageSelectionForm() const;
    // The "Having trouble scanning?" dialog; made on the first call.
    CheckSettingsDialog *getCheckSettingsDialog();
    MiniForm *getMiniForm() const;
    // Made, and connected, on the first call: when the mini window is first
    // docked to the right.
    MiniRightForm *getMiniRightForm();
    // The drop-down menu serving the side form of that side.
    DropDownMenuForm *getDropDownMenu(WidgetSide side) const;
    GuideForm *getGuideForm() const;
    ContactUsForm *getContactUsForm() const;
    // The accessibility-permission guide; null until it first ran.
    FirstStartAccessibilityDialog *getFirstStartAccessibilityDialog() const;
    AutoUpdate *getAutoUpdate() const;
    UpdateManager *getUpdateManager() const { return m_UpdateManager.get(); }
    // Whether the mini window's own connections are in place.
    bool isMiniFormConnected() const;

    // The engine link's scanner-connected state.
    static bool isScannerConnected();

    // Loads the settings, makes the connections and starts the workers, while
    // the splash window shows.
    void init();
    // The start-up job, run on the global thread pool by init(); its window
    // steps are handed to the GUI thread. Returns true.
    bool doOnInit(void *);
    // Opens the engine link, shows the first window and starts the engine.
    void start();

    void showSplash();
    void hideSplash();

    // Adds a watcher (not owned) to the ones the cursor timer polls; each
    // watcher once.
    void setCursorWatcher(ICursorWatcher *watcher);

public slots:
    // Shows the text on the splash window; from another thread the text is
    // forwarded to the GUI thread.
    void loadPhaseChanged(QString text);
    // Ends the event loop with code 0; asked before start() has finished,
    // the quit comes right after it (no engine is started then).
    void exitApp();
    // The desktop session ends the program (a termination signal, a system
    // shut-down): the same quit as closing the mini window, without popups.
    void quitForSession();
    // The display is gone and the program ends right after this returns:
    // the engine is told to shut down and the settings are saved.
    void saveWithoutDisplay();
    // Once the settings are saved at quit: a new start may run at once, and
    // a system shut-down may go ahead.
    void releaseSession();
    // The user's settings cannot be written: told once with the error popup
    // (not while the session ends, when nobody could answer it), with what
    // is lost.
    void showSettingsNotSaved(QString path, QString reason, bool choicesLost);
    // Settings files were found damaged at start-up: told with the error
    // popup.
    void showSettingsDamaged(const QString &paths);
    // With no scanner connected, the engine is shut down and started again
    // at once.
    void handleScanSelectCancelled();
    // The mini window, or the tour until the tour has been completed once.
    void showMiniForm();
    // The mini window with its text panel open, or the tour until the tour
    // has been completed once.
    void showMiniFormWithControls();
    void showTour();
    // The tour, running only its scanner-connection part.
    void showConnectOnlyOnTour();
    void showPreferences();
    void showPreferencesScanningTips();
    // The scan-tip popup for the item beside the mini window on that side;
    // it hides itself after 4000 ms. The mini window calls it by name.
    void showMessageForm(QSharedPointer<ProcessedImageData> item, WidgetSide side);
    // A speech error text in the scan-tip popup on that side.
    void showMessageFormTtsError(WidgetSide side, QString text);
    // Docks the mini window to that side: the side's form is attached, the
    // other one hidden, and the popup requests go to that side's menu.
    // Other values change nothing.
    void setMiniFormSide(WidgetSide side);
    // The mini window's own connections, while it (not the tour) receives
    // new items. Each is idempotent.
    void connectMiniForm();
    void disconnectMiniForm();
    // The paste route exists exactly while the mini window is visible.
    void OnMiniFormShow();
    void OnMiniFormHide();
    // A support request from the support form; with imageNeeded the current
    // scanned item goes along.
    void helpRequestWasAsked(QString name, QString email, QString message, bool imageNeeded);
    // Hands the update check to the update downloader, whose check is
    // empty; nothing calls this.
    void checkAutoUpdate();
    // A downloaded update package: the user is asked; no package is
    // started, since none can be verified here (UpdateHelper::askToInstall).
    void updateReady(QString filePath);
    // On the GUI thread: the statistics sender takes the mode, then posts.
    void sendStatisticsSlot(bool isQaMode, QJsonDocument json_doc);
    // A close of a side form of the mini window ends the program; any other
    // hooked window closes and the mini window comes back.
    void handleCloseEvent(QWidget *form, QCloseEvent *event);
    // Makes the locale the interface language: its translation file
    // "kavri_<locale>.qm" from the program folder, its layout direction
    // (Hebrew always right to left) and the style sheet of that direction.
    void loadLanguage(QLocale &locale);
    // Runs the accessibility-permission guide modally; it closes by itself
    // 70000 ms after each run began. Returns when it closes.
    void runAccessibilityDialog();
    // Closes the guide when it exists.
    void hideFirstStartAccessibilityDialog();
    // Stops and deletes the guide's auto-close timer.
    void handleFirstStartAccessibilityDialogHidden();

signals:
    void sendStatisticsSignal(bool isQaMode, QJsonDocument json_doc);

private slots:
    void onTime();
    // Tells the user that no scan can arrive while another program holds
    // the data port.
    void showDataPortTaken(quint16 port, const QString &reason);

private:
    // Its wiring joins its private slots too.
    friend class AppWiring;

    void makeActivationWindow(QWidget *window);
    // The side form the mini window controller drives.
    MiniInterface *attachedSideForm();
    // The permanent connections, made once by init.
    void connectAlwaysOnEvents();
    void hideMainWindows();
    void showTourWindow();
    void loadSettings();
    // The start-up job's window steps; on the GUI thread.
    void fillWindows();
    void fillPreferencesForm(PreferencesForm *preferences);
    void fillTourForm(TourForm *tour);
    // A window made on first use gets what the start-up gave the others:
    // its close hook, the style of the interface's direction and, once the
    // start-up has reached them, its lists, its connections and the values
    // announced before it existed.
    void setUpMiniRightForm(MiniRightForm *right);
    void setUpPreferencesForm(PreferencesForm *preferences);
    void setUpTourForm(TourForm *tour);
    // The interface direction and its sheet, on the windows that follow it.
    void directPreferencesForm(PreferencesForm *preferences, Qt::LayoutDirection direction, const QString &sheet);
    void directTourForm(TourForm *tour, Qt::LayoutDirection direction, const QString &sheet);
    void directMiniRightForm(MiniRightForm *right, Qt::LayoutDirection direction, const QString &sheet);
    void styleMadeWindow(MiniRightForm *right);
    void styleMadeWindow(PreferencesForm *preferences);
    void styleMadeWindow(TourForm *tour);
    // The program's own windows, for the foreground monitor.
    void tellOwnWindows();
    // The language picker stays clear of the side forms made so far.
    void keepPickerClearOfSideForms();
    void startHttpWorker();
    // Watches the termination signals and the display; in the constructor.
    void watchSessionEnd();
    void stopHttpWorker();
    void startInternetMonitor();
    // A speech request that found no connection (a TtsBase::TtsErrors) has
    // the internet checked again at once.
    void recheckInternetAfter(int speechError);
    // Sets the application's style sheet to that of its layout direction
    // unless it has it already; true when the sheet is in place.
    bool installStartSheet();

    static QString s_appPath;
    static QApp *s_instance;
    static const QString s_engineHostAppName;
    static EngineHostController *s_engineHostController;
    static TTSControl *s_tts;

    // Installed before any window is made: the sheet of the application's
    // starting layout direction, so that a start in that direction styles
    // each widget as it is made rather than every widget again when the
    // interface language is applied.
    const bool m_StartSheetInstalled = installStartSheet();
    std::unique_ptr<AppWindows> m_Windows;
    // Made once the objects it joins exist, in the constructor.
    std::unique_ptr<AppWiring> m_Wiring;
    // Child of this object.
    ClipboardController *m_ClipboardController;
    std::unique_ptr<InternetMonitor> m_InternetMonitor;
    // Child of this object.
    ForgroundMonitor *m_ForgroundMonitor;
    std::unique_ptr<UpdateManager> m_UpdateManager;
    // The accessibility guide's auto-close timer, its child.
    QPointer<QTimer> m_AccessibilityDialogTimer;
    QList<ICursorWatcher *> m_CursorWatchers;
    // The direction setLayoutDir last gave the interface; none before.
    std::optional<Qt::LayoutDirection> m_InterfaceDirection;
    // How far the start-up has come, for the windows made on first use.
    bool m_WindowsFilled = false;
    bool m_AlwaysOnConnected = false;
    QTimer m_CursorTimer;
    QTranslator m_Translator;
    // Qt's own texts: standard buttons, system error strings.
    QTranslator m_QtTranslator;
    bool m_Started = false;
    std::unique_ptr<SendStatistics> m_SendStatistics;
    std::unique_ptr<NetworkReqMan> m_NetworkReqMan;
    std::unique_ptr<PcInfoManager> m_PcInfoManager;
    // Lives on m_HttpThread; deleted there when the thread ends.
    HttpRequestWorker *m_HttpRequestWorker = nullptr;
    QThread *m_HttpThread = nullptr;
    std::unique_ptr<WindowValues> m_WindowValues;
    // The engine link's system mechanisms, children of this object.
    SystemNotifications *m_Notifications = nullptr;
    SystemPower *m_Power = nullptr;
    // Termination signals and the display's loss; child of this object.
    SessionEnd *m_SessionEnd = nullptr;
    // A quit asked for before start() finished.
    bool m_QuitRequested = false;
    // The session ends the program: no popup can be answered.
    bool m_SessionEnding = false;
    // The start-up's job has loaded the settings.
    bool m_SettingsLoaded = false;
};

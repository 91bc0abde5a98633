// The connections between the components: each component knows only what
// it passes on, and the application object's wiring joins them, by signature.
// Every connection is automatic and made on the GUI thread; the rows whose
// signal carries a reference or pointer for an answer join objects of the
// GUI thread, so the answer is in place when the emit returns.

#include "app/AppWiring.h"

#include "app/AppWindows.h"
#include "app/QApp.h"
#include "app/ClipboardController.h"
#include "app/TypingFailures.h"
#include "app/ForgroundMonitor.h"
#include "engine/EngineHostController.h"
#include "engine/OcrEngineIterator.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/ContactUsForm.h"
#include "onboarding/GuideForm.h"
#include "onboarding/TourForm.h"
#include "preferences/CheckSettingsDialog.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "services/AutoUpdate.h"
#include "services/PcInfoManager.h"
#include "services/SendStatistics.h"
#include "services/Statistics.h"
#include "services/UpdateManager.h"
#include "settings/GlobalSettings.h"
#include "speech/HttpRequestWorker.h"
#include "speech/TTSControl.h"
#include "speech/TtsBase.h"
#include "widgets/MessageForm.h"
#include "widgets/QCloseableWidget.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcWiring, "quovi.app.wiring")

constexpr int kCursorPollMs = 100;

// A pair of signature texts that matches no signal or slot of the objects
// is a fault of this file: it is logged as critical.
void wire(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    // The text form of connect looks up signal and method at run time, so a wrong spelling
    // compiles and shows only here, as a false result; the program then goes on without that
    // connection. SIGNAL and SLOT put a one-digit code before the signature, and + 1 skips it in
    // the log. Both objects must be non-null, since the failure branch asks them for their class
    // names. Duplicates are not prevented: a row wired twice runs its slot twice for each emit.
    if (!QObject::connect(sender, signal, receiver, method))
        qCCritical(lcWiring) << "connection not made:" << sender->metaObject()->className() << signal + 1 << "->"
                             << receiver->metaObject()->className() << method + 1;
}

void unwire(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    // Removes every connection that matches the row, so one call also clears a row that was made
    // twice. The result is dropped because finding nothing to remove is a normal case:
    // routePopupTo and OnMiniFormShow call this without knowing whether the row exists.
    QObject::disconnect(sender, signal, receiver, method);
}

// Makes or removes one connection.
using WireFunction = void (*)(const QObject *, const char *, const QObject *, const char *);

} // namespace

// Only keeps the links; no connection is made until the connect methods are called. m_Windows
// serves where it matters whether a window has been made yet, because its made... getters return
// null instead of creating one.
AppWiring::AppWiring(QApp &app, AppWindows &windows, EngineHostController *supervisor, ForgroundMonitor *foreground)
    : m_App(&app)
    , m_Windows(windows)
    , m_Supervisor(supervisor)
    , m_Foreground(foreground)
{
}

// The first group of rows, to be made once: apart from the popup route, a second call would double
// them. The popup starts on the left menu and stays there until routePopupTo is called with the
// other side.
void AppWiring::connectConstructorEvents()
{
    routePopupTo(WIDGET_SIDE_LEFT);
    // Takes in only the windows that exist now. The right side form, the settings window and the
    // tour are missing from the list until they are made, so a window made later needs its own
    // hookWindow call.
    for (QCloseableWidget *window : m_Windows.hookedWindows())
        hookWindow(window);
    wire(m_App->getMiniMasterForm(), SIGNAL(checkForUpdates()), m_App->getAutoUpdate(), SLOT(checkForUpdatesHandler()));
    wire(m_App->getUpdateManager(), SIGNAL(updateDownloaded(QString)), m_App, SLOT(updateReady(QString)));
    wire(m_App->getMessageForm(), SIGNAL(scanningTipsRequested()), m_App, SLOT(showPreferencesScanningTips()));
    connectMiniWindowRequests();
    connectLoadPhases(QApp::getSettings());
    Statistics::getInstance()->setSender(&QApp::sendStatistics);
    // The supervisor gets the engine link and the crash reporter by setter rather than by
    // connection, because it is constructed without them.
    m_Supervisor->setScannerEngine(QApp::getScannerEngine());
    m_Supervisor->setCrashReporter(QApp::getPcInfoManager());
}

// The event goes by pointer, so the application can accept or ignore it only while the emit is
// still running; a queued connection would come too late. Call this once per window, or one close
// is handled twice.
void AppWiring::hookWindow(QCloseableWidget *window)
{
    wire(window, SIGNAL(windowClosedEvent(QWidget *, QCloseEvent *)), m_App,
         SLOT(handleCloseEvent(QWidget *, QCloseEvent *)));
}

// Joins the mini window's requests to the application. The controller and the left side form exist
// from the start and are wired here; the right side form asks for the scanning tips through
// connectMiniRightForm, once it has been made.
void AppWiring::connectMiniWindowRequests()
{
    const QList<const QObject *> askers{m_App->getMiniMasterForm(), m_App->getMiniForm()};
    for (const QObject *asker : askers)
        wire(asker, SIGNAL(scanningTipsRequested()), m_App, SLOT(showPreferencesScanningTips()));
    wire(m_App->getMiniMasterForm(), SIGNAL(messageFormRequested(QSharedPointer<ProcessedImageData>, WidgetSide)),
         m_App, SLOT(showMessageForm(QSharedPointer<ProcessedImageData>, WidgetSide)));
    // The side travels with the error text, because the left form passes on the speech errors even
    // while the mini window is docked on the right.
    wire(m_App->getMiniForm(), SIGNAL(ttsErrorMessageRequested(WidgetSide, QString)), m_App,
         SLOT(showMessageFormTtsError(WidgetSide, QString)));
}

// Takes the settings object as a parameter and touches nothing else of the wiring, so it depends
// only on that object and the application being there.
void AppWiring::connectLoadPhases(GlobalSettings *settings)
{
    wire(settings, SIGNAL(loadPhaseChanged(QString)), m_App, SLOT(loadPhaseChanged(QString)));
}

// Keeps exactly one drop-down menu listening to showPopup. For the right side, other is left: the
// left route is removed, then any right route, then the right one is made. Removing the route
// about to be made looks needless, but without it two calls in a row for the same side would leave
// two connections, and one request would run showInit twice.
void AppWiring::routePopupTo(WidgetSide side)
{
    const char *signal = SIGNAL(showPopup(QWidget *, Qt::LayoutDirection));
    const char *slot = SLOT(showInit(QWidget *, Qt::LayoutDirection));
    const WidgetSide other = side == WIDGET_SIDE_RIGHT ? WIDGET_SIDE_LEFT : WIDGET_SIDE_RIGHT;
    unwire(m_App->getMiniMasterForm(), signal, m_App->getDropDownMenu(other), slot);
    unwire(m_App->getMiniMasterForm(), signal, m_App->getDropDownMenu(side), slot);
    wire(m_App->getMiniMasterForm(), signal, m_App->getDropDownMenu(side), slot);
}

// Rows for the objects that need the speech worker and the cursor timer. A speech error reaches
// the left side form first, then the mini window controller, then the application's internet
// recheck, since Qt calls receivers in the order they were connected. Nothing here is removed
// again, so one call is enough.
void AppWiring::connectInitEvents(QTimer &cursorTimer)
{
    wire(m_App->getHttpRequestWorker(), SIGNAL(ttsErrorEvent(TtsBase::TtsErrors)), m_App->getMiniForm(),
         SLOT(onTtsErrorEvent(TtsBase::TtsErrors)));
    // This row and the next use the typed form of connect, which the compiler checks, so they need
    // no logging through wire.
    QObject::connect(m_App->getHttpRequestWorker(), &HttpRequestWorker::ttsErrorEvent, m_App->getMiniMasterForm(),
                     &MiniMasterForm::readAloudFailed);
    QObject::connect(m_App->getHttpRequestWorker(), &HttpRequestWorker::ttsErrorEvent, m_App,
                     &QApp::recheckInternetAfter);

    // The timer belongs to the caller and must live as long as the polling is wanted. At 100 ms
    // onTime runs about ten times a second on the GUI thread, so whatever it does has to stay
    // short.
    cursorTimer.setInterval(kCursorPollMs);
    wire(&cursorTimer, SIGNAL(timeout()), m_App, SLOT(onTime()));
    cursorTimer.start();
    // This settings row belongs to the permanent ones and not to wireMiniForm's set, so the mini
    // window hears of feature changes while the tour has its other rows removed.
    wire(QApp::getSettings(), SIGNAL(OnFeatureAvailabilityChanged(Features)), m_App->getMiniMasterForm(),
         SLOT(OnFeatureAvailabilityChanged(Features)));
}

// Makes the permanent group, and must run once: no row of it is taken away later, so a second call
// would double each reaction. The order of the calls matters where several objects listen to one
// signal, because the rows made first run first.
void AppWiring::connectAlwaysOnEvents()
{
    connectSettingsEvents();
    connectEngineEvents();
    connectMiniMasterEvents();
    connectMenuEvents(m_App->getDropDownMenu(WIDGET_SIDE_LEFT));
    connectMenuEvents(m_App->getDropDownMenu(WIDGET_SIDE_RIGHT));
    connectServiceEvents();
    // Asks for the window only if it has been made, since preferencesForm would create it here. A
    // window made later gets the same rows from a separate call to connectPreferencesForm; the
    // tour below is handled the same way.
    if (PreferencesForm *preferences = m_Windows.madePreferencesForm())
        connectPreferencesForm(preferences);
    if (TourForm *tour = m_Windows.madeTourForm())
        connectTourForm(tour);
}

// Spreads each change of a setting to the objects that act on it. Signals with a non-const
// reference argument, such as bool & or separatorOption &, cannot be queued by Qt, so sender and
// receiver of those rows must stay on one thread.
void AppWiring::connectSettingsEvents()
{
    GlobalSettings *settings = QApp::getSettings();
    const QList<DropDownMenuForm *> menus = {m_App->getDropDownMenu(WIDGET_SIDE_LEFT),
                                             m_App->getDropDownMenu(WIDGET_SIDE_RIGHT)};

    // The side change goes to the application and not to the forms, as docking on the other side
    // concerns more than one window.
    wire(settings, SIGNAL(OnMiniFormSideChange(WidgetSide)), m_App, SLOT(setMiniFormSide(WidgetSide)));
    for (DropDownMenuForm *menu : menus)
        wire(settings, SIGNAL(wirelessStateChanged(bool)), menu, SLOT(HandleWirelessState(bool)));
    // Made before the menus' rows for the same signal, so the scan history is called first. The
    // spelling of the signal is part of the lookup: correcting it here alone would break the
    // connection at run time.
    wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), QApp::getScannerEngine()->getOcrEngineIterator(),
         SLOT(HandleTranslationActivationChange(bool)));
    for (DropDownMenuForm *menu : menus) {
        // Twice for each menu: the menu takes the same value twice.
        wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), menu, SLOT(HandleTranslationActivationChange(bool)));
        wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), menu, SLOT(HandleTranslationActivationChange(bool)));
    }
    // Both menus get the same rows whichever side is docked, so the menu that is not in use
    // already holds the current languages, scan type and speech states when routePopupTo switches
    // to it.
    for (DropDownMenuForm *menu : menus) {
        wire(settings, SIGNAL(OnTtsTranslationStatusChanged(bool &)), menu, SLOT(handleTtsTranslationChanged(bool &)));
        wire(settings, SIGNAL(preferredLanguagesChanged(QList<EngineLanguageMeta> &)), menu,
             SLOT(setPreferredLanguages(QList<EngineLanguageMeta> &)));
        wire(settings, SIGNAL(preferredTranslationLanguagesChanged(QList<LanguageMeta> &)), menu,
             SLOT(setTranslateLanguages(QList<LanguageMeta> &)));
        wire(settings, SIGNAL(scanTypeChanged(ScanType)), menu, SLOT(setScanType(ScanType)));
        wire(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), menu,
             SLOT(setInputLangOnMenu(EngineLanguageMeta)));
        wire(settings, SIGNAL(selectedTranslationLanguageChanged(LanguageMeta)), menu,
             SLOT(setTransLangOnMenu(LanguageMeta)));
        wire(settings, SIGNAL(OnTtsEngineStatusChanged(bool &)), menu, SLOT(handleTtsEngineChanged(bool &)));
    }
    // The language picker takes the two preferred lists but not the selected languages, which go
    // to the menus above and, for the scanning language, to the engine below.
    wire(settings, SIGNAL(preferredLanguagesChanged(QList<EngineLanguageMeta> &)), m_App->getLanguageSelectionForm(),
         SLOT(setPreferredLanguages(QList<EngineLanguageMeta> &)));
    wire(settings, SIGNAL(preferredTranslationLanguagesChanged(QList<LanguageMeta> &)),
         m_App->getLanguageSelectionForm(),
         SLOT(setTranslateLanguages(QList<LanguageMeta> &)));
    // From here on the engine link itself is kept in step: language, hand, wireless state, scan
    // type and the vertical mode. The menus and the engine hear of the same scan type and language
    // from the settings, not from each other.
    wire(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), QApp::getScannerEngine(),
         SLOT(changeLanguage(EngineLanguageMeta)));
    wire(settings, SIGNAL(scanningHandChanged(HandSide)), QApp::getScannerEngine(), SLOT(setScanningHand(HandSide)));
    wire(settings, SIGNAL(wirelessStateChanged(bool)), QApp::getScannerEngine(), SLOT(setWirelessState(bool)));
    wire(settings, SIGNAL(scanTypeChanged(ScanType)), QApp::getScannerEngine(), SLOT(setScanType(ScanType)));
    wire(settings, SIGNAL(ChJapVerticalModeChanged(bool)), QApp::getScannerEngine(), SLOT(setChaJapVertiacal(bool)));
    // Three separate separators, for clicks, scans and tables, each with its own signal and slot.
    // The signatures are alike, so a signal crossed with the wrong slot would still connect
    // without a log entry.
    ClipboardController *clipboard = m_App->getClipboardController();
    wire(settings, SIGNAL(seperatorClickChanged(separatorOption &)), clipboard, SLOT(setSeperatorClick(separatorOption &)));
    wire(settings, SIGNAL(seperatorScanChanged(separatorOption &)), clipboard, SLOT(setSeperatorScan(separatorOption &)));
    wire(settings, SIGNAL(seperatorTableChanged(separatorOption &)), clipboard, SLOT(setSeperatorTable(separatorOption &)));
    // Twice each: the speech controller takes the same value twice.
    for (int i = 0; i < 2; ++i)
        wire(settings, SIGNAL(voiceChanged(QtSpeech::VoiceName)), QApp::getTts(),
             SLOT(setDefaultVoice(QtSpeech::VoiceName)));
    for (int i = 0; i < 2; ++i)
        wire(settings, SIGNAL(voiceSpeedChanged(int)), QApp::getTts(), SLOT(setDefaultVoiceSpeed(int)));
    // The application takes the locale by reference, so this row runs inside the emit. The
    // settings window has a row of its own for the same signal in connectPreferencesForm.
    wire(settings, SIGNAL(localeChanged(QLocale &)), m_App, SLOT(loadLanguage(QLocale &)));
    // First leg of a round trip: the settings hand over the collected statistics here, and
    // connectServiceEvents brings statisticsSent back to clear them.
    wire(settings, SIGNAL(sendStatistics(QList<ScanStatistic>)), QApp::getPcInfoManager(),
         SLOT(sendStatistics(QList<ScanStatistic>)));
    QObject::connect(settings, &GlobalSettings::settingsNotSaved, m_App, &QApp::showSettingsNotSaved);
    QObject::connect(settings, &GlobalSettings::settingsDamaged, m_App, &QApp::showSettingsDamaged);
}

// Joins the engine link to the supervisor, the mini window and the application, and lays down the
// two ways the program ends. For both endings the order of the rows is the order of the steps, so
// a new row has to be put at the right place and not just at the end.
void AppWiring::connectEngineEvents()
{
    ScannerEngine *engine = QApp::getScannerEngine();
    MiniMasterForm *mini = m_App->getMiniMasterForm();
    EngineHostController *supervisor = m_Supervisor;

    // Sleep and wake-up go to the supervisor only, which holds the engine link since
    // connectConstructorEvents.
    wire(engine, SIGNAL(OnSystemHibernate()), supervisor, SLOT(handleOnSystemHibernate()));
    wire(engine, SIGNAL(OnSystemResume()), supervisor, SLOT(handleOnSystemResume()));
    wire(engine, SIGNAL(connectionTypeChanged(QString)), mini, SLOT(setConnectionType(QString)));
    wire(engine, SIGNAL(scannerConnected(bool)), mini, SLOT(reportScannerConnected(bool)));
    // The engine only asks; the settings check is a window of ours, made
    // when first shown.
    QObject::connect(engine, &ScannerEngine::checkSettingsRequested, m_App,
                     [app = m_App] { app->getCheckSettingsDialog()->showCheckSettingsDialog(); });
    // Queued: the popup's own loop must not run inside the engine's listen.
    QObject::connect(engine, &ScannerEngine::dataPortTaken, m_App, &QApp::showDataPortTaken, Qt::QueuedConnection);
    // A system shut-down ends the program as a quit does, without waiting for
    // the event loop to wind down.
    wire(engine, SIGNAL(systemShotDown()), supervisor, SLOT(stop()));
    // The engine is sender and receiver of this row. It follows the supervisor's stop, so the link
    // closes only after the supervisor has been told not to go on, and quitForSession comes last
    // because it ends the program.
    wire(engine, SIGNAL(systemShotDown()), engine, SLOT(applicationSystemClosing()));
    wire(engine, SIGNAL(systemShotDown()), m_App, SLOT(quitForSession()));

    OcrEngineIterator *history = engine->getOcrEngineIterator();
    // A question and not an announcement: the history passes an empty place by reference, the
    // settings fill it, and the history reads it as soon as its emit returns.
    wire(history, SIGNAL(needTranslationDestLanguage(LanguageMeta &)), QApp::getSettings(),
         SLOT(getCurrentTranslationLanguage(LanguageMeta &)));

    // Quitting: no more restarts, the engine's shut-down command, the
    // settings saved, then a new start may run; the supervisor is told
    // twice. A session manager's commit saves the settings too.
    wire(m_App, SIGNAL(aboutToQuit()), supervisor, SLOT(stop()));
    // Comes after the supervisor's stop, for the same reason as at a system shut-down.
    wire(m_App, SIGNAL(aboutToQuit()), engine, SLOT(applicationSystemClosing()));
    // Saved before releaseSession, so that a new start let in by that step finds the settings
    // already written. Swapping the two rows would let it read the old ones.
    wire(m_App, SIGNAL(aboutToQuit()), QApp::getSettings(), SLOT(saveSettings()));
    wire(m_App, SIGNAL(aboutToQuit()), m_App, SLOT(releaseSession()));
    wire(m_App, SIGNAL(aboutToQuit()), supervisor, SLOT(stop()));
    // Last on purpose: each step above has run by the time exitApp begins.
    wire(m_App, SIGNAL(aboutToQuit()), m_App, SLOT(exitApp()));
    // The signal carries a session manager that saveSettings does not take; Qt allows a slot with
    // fewer parameters and drops the rest. The program may still go on after this signal, so none
    // of the closing steps are attached to it.
    wire(m_App, SIGNAL(commitDataRequest(QSessionManager &)), QApp::getSettings(), SLOT(saveSettings()));
    // Signal and slot belong to the same object. The automatic connection calls the slot directly
    // on the application's own thread and posts it there when the signal is emitted from another
    // one.
    wire(m_App, SIGNAL(sendStatisticsSignal(bool, QJsonDocument)), m_App, SLOT(sendStatisticsSlot(bool, QJsonDocument)));
}

// The mini window's outgoing rows, which stay for good. Its incoming ones are mostly in
// wireMiniForm and come and go with the tour, so during the tour a request made here can still
// reach the history while the history's signals do not come back.
void AppWiring::connectMiniMasterEvents()
{
    MiniMasterForm *mini = m_App->getMiniMasterForm();
    OcrEngineIterator *history = QApp::getScannerEngine()->getOcrEngineIterator();

    // Lets the settings count each processed item by scan type, languages and two flags;
    // Statistics and the sending are not involved at this point.
    wire(mini, SIGNAL(processingNewItem(ScanType, EngineLanguageMeta, LanguageMeta, bool, bool)), QApp::getSettings(),
         SLOT(addScanStats(ScanType, EngineLanguageMeta, LanguageMeta, bool, bool)));
    // The paste route is not in this table: these two signals lead to OnMiniFormShow and
    // OnMiniFormHide, which make and remove it.
    wire(mini, SIGNAL(OnShow()), m_App, SLOT(OnMiniFormShow()));
    wire(mini, SIGNAL(OnHide()), m_App, SLOT(OnMiniFormHide()));
    wire(mini, SIGNAL(sayAloudOCR(DataReq)), QApp::getTts(), SLOT(sayAloud(DataReq)));
    wire(mini, SIGNAL(stopSayOutAload()), QApp::getTts(), SLOT(stopSayAloud()));
    wire(mini, SIGNAL(copyToClipboard(DataReq)), m_App->getClipboardController(), SLOT(addItem(DataReq)));
    wire(mini, SIGNAL(requestCreateCustomScan()), QApp::getScannerEngine(), SLOT(CreateCustomScan()));
    wire(mini, SIGNAL(readAloudFromMiniFormPressed(bool)), m_App->getDropDownMenu(WIDGET_SIDE_LEFT),
         SLOT(on_readAloudFromMiniFormPressed(bool)));
    // Hiding goes to both menus, so this row does not depend on which of them routePopupTo has
    // chosen.
    wire(mini, SIGNAL(hidePopup()), m_App->getDropDownMenu(WIDGET_SIDE_LEFT), SLOT(hideOption()));
    wire(mini, SIGNAL(hidePopup()), m_App->getDropDownMenu(WIDGET_SIDE_RIGHT), SLOT(hideOption()));
    wire(mini, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), m_App->getGuideForm(),
         SLOT(showGuide(QSharedPointer<ProcessedImageData>)));
    // This row and the next carry no answer in their arguments; what the history has to say comes
    // through its own signals, which wireMiniForm joins to the mini window.
    wire(mini, SIGNAL(reqCurrentState()), history, SLOT(StateChanged()));
    wire(mini, SIGNAL(reqTranslationForCurrent()), history, SLOT(translateCurrent()));
    wire(&TypingFailures::instance(), SIGNAL(firstReport(int)), mini, SLOT(showTypingFailure(int)));
    // Here and in the rows down to moveToIndex the mini window passes the address of its own
    // shared pointer, and the history writes the item into it before the emit returns. If such a
    // row were missing, the pointer would keep the value it had before the emit.
    wire(mini, SIGNAL(getNextOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getNextOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getPreviusOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getPreviusOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getLastOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getLastOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getFirstOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getFirstOcrText(QSharedPointer<ProcessedImageData> *)));
    // The names differ in the last letter, At in the signal and AT in the slot. Both must stay as
    // they are, since the lookup is case-sensitive.
    wire(mini, SIGNAL(getOcrTextAt(int, QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getOcrTextAT(int, QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(moveToNewResultAtIndex(int, QSharedPointer<ProcessedImageData> *)), history,
         SLOT(moveToIndex(int, QSharedPointer<ProcessedImageData> *)));
    // Deletion is asked for here and shown through clearItems, ocrCountChanged and the other
    // history signals, so the mini window does not change the history itself.
    wire(mini, SIGNAL(deleteAll()), history, SLOT(clearHistory()));
    wire(mini, SIGNAL(deleteCurrent()), history, SLOT(deleteCurrent()));
    // The index comes back through the int reference, in the same way as the items above.
    wire(mini, SIGNAL(getCurrentIndex(int &)), history, SLOT(getCurrentIndex(int &)));
}

// Called once for each menu, so both feed the same settings. A choice made in one menu goes to the
// settings, whose signals connectSettingsEvents joins to both menus; that path, and no direct
// link, is what keeps the two in agreement.
void AppWiring::connectMenuEvents(DropDownMenuForm *menu)
{
    // The value goes by reference, so the settings can change it and the menu sees the result when
    // the emit returns.
    wire(menu, SIGNAL(OnTranslationActivationChange(bool &)), QApp::getSettings(),
         SLOT(setTranslationActivation(bool &)));
    wire(menu, SIGNAL(selectedLanguageChanged(int)), QApp::getSettings(), SLOT(setEngineLanguage(int)));
    wire(menu, SIGNAL(selectedTransLanguageChanged(int)), QApp::getSettings(), SLOT(setTranslationLanguage(int)));
    wire(menu, SIGNAL(scanTypeChanged(ScanType)), QApp::getSettings(), SLOT(setScanType(ScanType)));
    wire(menu, SIGNAL(showPreferences()), m_App, SLOT(showPreferences()));
}

// The right side form's one row, made with the form: when the mini window
// is first docked to the right, which a first start does not do. The form
// only asks, and no signal of the table reaches it (the speech errors go
// to the left form, made at start, whichever side is docked), so a row made
// late runs nowhere after another receiver and nothing shown or saved
// depends on when it was made.
void AppWiring::connectMiniRightForm(MiniRightForm *right)
{
    // Joins the message form, the mini window controller and the left side form, which send the
    // same request to the same slot.
    wire(right, SIGNAL(scanningTipsRequested()), m_App, SLOT(showPreferencesScanningTips()));
}

// The settings window's rows of the permanent group: those it receives from
// the settings, the engine link and the update dialog, then those it sends.
// Made with the window, after the start-up, its rows run after the other
// receivers of the same signals rather than in the table's place; no such
// order shows or keeps anything else. Its slots only show the value they
// are given, a value sent back to the settings unchanged announces
// nothing, no other receiver changes a new item or reads what the window
// shows, and a change of language reaches the window as a posted event,
// after every receiver of the change has run.
void AppWiring::connectPreferencesForm(PreferencesForm *preferences)
{
    GlobalSettings *settings = QApp::getSettings();
    ScannerEngine *engine = QApp::getScannerEngine();

    // The incoming half. Many settings appear twice in this method, once in each direction: for
    // the hand, scanningHandChanged brings the value in and scanningHandSelectionChanged, further
    // down, carries the user's choice out. The window uses different signals for the two, and both
    // rows are needed to keep it in step with the settings.
    wire(settings, SIGNAL(OnMiniFormSideChange(WidgetSide)), preferences, SLOT(MiniFormSideChanged(WidgetSide)));
    wire(settings, SIGNAL(sendAnonymusStatsChanged(bool)), preferences, SLOT(setSendAnonymusStats(bool)));
    wire(settings, SIGNAL(startOnStartupChanged(bool)), preferences, SLOT(setStartOnStartup(bool)));
    wire(settings, SIGNAL(scanningHandChanged(HandSide)), preferences, SLOT(setScaningHand(HandSide)));
    wire(settings, SIGNAL(voiceChanged(QtSpeech::VoiceName)), preferences, SLOT(setReadVoice(QtSpeech::VoiceName)));
    wire(settings, SIGNAL(voiceSpeedChanged(int)), preferences, SLOT(setReadVoiceSpeed(int)));
    wire(settings, SIGNAL(localeChanged(QLocale &)), preferences, SLOT(setInterfaceLanguage(QLocale &)));
    wire(settings, SIGNAL(seperatorClickChanged(separatorOption &)), preferences, SLOT(setSeperatorClick(separatorOption &)));
    wire(settings, SIGNAL(seperatorScanChanged(separatorOption &)), preferences, SLOT(setSeperatorScan(separatorOption &)));
    wire(settings, SIGNAL(seperatorTableChanged(separatorOption &)), preferences, SLOT(setSeperatorTable(separatorOption &)));
    // The engine's three rows tell of the scanner and of each new item. Since they miss whatever
    // came before the window was made, catchUpPreferencesForm hands over the last known values.
    wire(engine, SIGNAL(scannerVersionStateChanged(QString)), preferences, SLOT(hanleScannerVersionStateChanged(QString)));
    wire(engine, SIGNAL(onScannerConnected(ScannerData)), preferences, SLOT(hanleScannerSelected(ScannerData)));
    wire(engine, SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), preferences,
         SLOT(handleOCR(QSharedPointer<ProcessedImageData>)));
    // One half of the update checkbox; the other half is the last row of this method. Together
    // they keep this window and the update dialog showing the same state.
    wire(preferences, SIGNAL(updateCBAutoUpdate(bool)), m_App->getAutoUpdate(), SLOT(updateCheckBoxHandler(bool)));
    wire(preferences, SIGNAL(ScannerSearchReq()), QApp::getScannerEngine(), SLOT(HandleUserScannerSearchReq()));
    wire(preferences, SIGNAL(testTTS()), QApp::getTts(), SLOT(testVoice()));
    // Another question answered by reference: the settings write the current state into the
    // window's variable, and the next row sends a changed state back. reqLocal and
    // reqSendAnonymusStats below work the same way.
    wire(preferences, SIGNAL(reqStartOnStartupState(bool &)), settings, SLOT(getStartOnStartup(bool &)));
    wire(preferences, SIGNAL(onStartOnStartupState(bool)), settings, SLOT(setStartOnStartup(bool)));
    wire(preferences, SIGNAL(showTour()), m_App, SLOT(showTour()));
    wire(preferences, SIGNAL(showScannerConnect()), m_App, SLOT(showConnectOnlyOnTour()));
    wire(preferences, SIGNAL(showMini()), m_App, SLOT(showMiniFormWithControls()));
    wire(preferences, SIGNAL(reqLocal(QLocale &)), settings, SLOT(getLocale(QLocale &)));
    wire(preferences, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), settings, SLOT(setLocale(QLocale)));
    wire(preferences, SIGNAL(readVoiceSelectionChanged(QtSpeech::VoiceName)), settings,
         SLOT(setVoice(QtSpeech::VoiceName)));
    wire(preferences, SIGNAL(readVoiceSpeedSelectionChanged(int)), settings, SLOT(setVoiceSpeed(int)));
    // The window sends its choice by value, while the settings announce it by reference. The
    // signature text must match on each side, so copying the type from the incoming row would make
    // this connection fail.
    wire(preferences, SIGNAL(separatorClickSelectionChanged(separatorOption)), settings,
         SLOT(setClickSeperator(separatorOption)));
    wire(preferences, SIGNAL(separatorScanSelectionChanged(separatorOption)), settings,
         SLOT(setScanSeperator(separatorOption)));
    wire(preferences, SIGNAL(separatorTableSelectionChanged(separatorOption)), settings,
         SLOT(setTableSeperator(separatorOption)));
    wire(preferences, SIGNAL(scanningHandSelectionChanged(HandSide)), settings, SLOT(setScanningHand(HandSide)));
    wire(preferences, SIGNAL(reqSendAnonymusStats(bool &)), settings, SLOT(getSendAnonymusStats(bool &)));
    wire(preferences, SIGNAL(onSendAnonymusStatsChanged(bool)), settings, SLOT(setSendAnonymusStats(bool)));
    wire(preferences, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), m_App->getGuideForm(),
         SLOT(showGuide(QSharedPointer<ProcessedImageData>)));
    // The support form is made at construction, so it can be wired directly here and is not
    // created by this row.
    wire(preferences, SIGNAL(showContactUs()), m_App->getContactUsForm(), SLOT(showModal()));
    wire(m_App->getAutoUpdate(), SIGNAL(updateLookForUpdateCB(bool)), preferences,
         SLOT(updateLookForUpdateCBHandler(bool)));
}

// The tour's rows of the permanent group, in the same order, and after the
// other receivers for the same reasons. The mini window's own set, which
// the table puts after the tour's rows, comes after them again once the
// tour has been shown: its showing removes the set, its closing makes it.
void AppWiring::connectTourForm(TourForm *tour)
{
    GlobalSettings *settings = QApp::getSettings();
    ScannerEngine *engine = QApp::getScannerEngine();

    // The tour shows only a few settings: the statistics choice, the hand and the scanning
    // language. New scan items are not wired here, because disconnectMiniForm gives the tour that
    // row and connectMiniForm takes it away.
    wire(settings, SIGNAL(sendAnonymusStatsChanged(bool)), tour, SLOT(setSendAnonymusStats(bool)));
    wire(settings, SIGNAL(scanningHandChanged(HandSide)), tour, SLOT(setScaningHand(HandSide)));
    wire(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), tour,
         SLOT(setEngineLanguage(EngineLanguageMeta)));
    wire(engine, SIGNAL(scannerConnected(bool)), tour, SLOT(scannerConnected(bool)));
    wire(engine, SIGNAL(BLEDongleConnected(bool)), tour, SLOT(BLEDongleConnected(bool)));
    wire(engine, SIGNAL(connectionTypeChanged(QString)), tour, SLOT(setConnectionType(QString)));
    // Translations reach the tour through this lasting row, while the mini window's row for the
    // same signal is removed when the tour is shown.
    wire(engine->getOcrEngineIterator(),
         SIGNAL(iteratorTranslationReady(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)), tour,
         SLOT(getTranslatedText(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)));
    // Twice: the tour's question is answered twice.
    for (int i = 0; i < 2; ++i)
        wire(tour, SIGNAL(reqSendAnonymusStats(bool &)), settings, SLOT(getSendAnonymusStats(bool &)));
    wire(tour, SIGNAL(onSendAnonymusStatsChanged(bool)), settings, SLOT(setSendAnonymusStats(bool)));
    // These three belong together. practiceBegins stores the scan choices, setScanType may then
    // change the type during practice, and practiceEnds puts the stored choices back. Without the
    // first row the restoring would have nothing of the user's to go back to.
    wire(tour, SIGNAL(practiceBegins()), settings, SLOT(keepScanChoices()));
    wire(tour, SIGNAL(setScanType(ScanType)), settings, SLOT(setScanType(ScanType)));
    wire(tour, SIGNAL(practiceEnds()), settings, SLOT(restoreScanChoices()));
    wire(tour, SIGNAL(scanningHandSelectionChanged(HandSide)), settings, SLOT(setScanningHand(HandSide)));
    wire(tour, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), settings, SLOT(setLocale(QLocale)));
    wire(tour, SIGNAL(changeLanguage(EngineLanguageMeta)), settings, SLOT(setPreferredLanguage(EngineLanguageMeta)));
    wire(tour, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), m_App->getGuideForm(),
         SLOT(showGuide(QSharedPointer<ProcessedImageData>)));
    // Showing the tour takes the mini window's set away, so settings and results do not drive both
    // windows at once.
    wire(tour, SIGNAL(onTourShow()), m_App, SLOT(disconnectMiniForm()));
    // Must stay before the next row: the mini window first gets its rows and the current values
    // back and is shown after that. The other way round it would appear with what it held before
    // the tour.
    wire(tour, SIGNAL(onTourClose()), m_App, SLOT(connectMiniForm()));
    wire(tour, SIGNAL(onTourClose()), m_App, SLOT(showMiniForm()));
    wire(tour, SIGNAL(scanSelectCancelled()), m_App, SLOT(handleScanSelectCancelled()));
}

// A window made after the values were announced (GlobalSettings::
// initSubscribers, the engine link's, the update dialog's) is given them
// now, in the order of the announcement, as its rows would have.
void AppWiring::catchUpPreferencesForm(PreferencesForm *preferences)
{
    const GlobalSettings *settings = QApp::getSettings();
    // What is shown is the getter's return value; the variable is there because the getter takes
    // one, and its first value is only a start. The voice, the speed and the statistics choice
    // follow the same pattern.
    HandSide hand = HAND_RIGHT;
    preferences->setScaningHand(settings->getScanningHand(hand));
    QtSpeech::VoiceName voice;
    preferences->setReadVoice(settings->getVoice(voice));
    int speed = 0;
    preferences->setReadVoiceSpeed(settings->getVoiceSpeed(speed));
    // Read into a variable first, because setInterfaceLanguage takes a non-const reference and
    // could not be given a temporary.
    QLocale locale;
    settings->getLocale(locale);
    preferences->setInterfaceLanguage(locale);
    // One variable serves the three separators in turn, so each getter must stay directly before
    // its setter. Moving a line would show one kind of separator in the place of another.
    separatorOption separator;
    settings->getClickSeperator(separator);
    preferences->setSeperatorClick(separator);
    settings->getScanSeperator(separator);
    preferences->setSeperatorScan(separator);
    settings->getTableSeperator(separator);
    preferences->setSeperatorTable(separator);
    bool sendStats = false;
    preferences->setSendAnonymusStats(settings->getSendAnonymusStats(sendStats));
    preferences->MiniFormSideChanged(settings->getMiniFormSide());

    ScannerEngine *engine = QApp::getScannerEngine();
    // An empty version means none is known yet, so the window keeps its own initial text until
    // scannerVersionStateChanged arrives.
    if (!engine->getFirmwareVersion().isEmpty())
        preferences->hanleScannerVersionStateChanged(engine->getFirmwareVersion());
    // Asked first, since a default ScannerData would otherwise be shown as if a scanner had been
    // selected.
    if (engine->hasScannerData()) {
        ScannerData data;
        engine->getScannerConnectedName(data);
        preferences->hanleScannerSelected(data);
    }
    // Only the newest item is handed over, and nothing when the pointer is null; earlier items are
    // not replayed.
    if (const QSharedPointer<ProcessedImageData> item = engine->getLastItem())
        preferences->handleOCR(item);
    preferences->updateLookForUpdateCBHandler(m_App->getAutoUpdate()->isAutoUpdateChecked());
}

// Does for the tour what catchUpPreferencesForm does for the settings window, with the values the
// tour listens to. It works by direct calls, so it does not depend on connectTourForm having run.
void AppWiring::catchUpTourForm(TourForm *tour)
{
    const GlobalSettings *settings = QApp::getSettings();
    tour->setEngineLanguage(settings->getSelectedEngineLanguage());
    HandSide hand = HAND_RIGHT;
    tour->setScaningHand(settings->getScanningHand(hand));
    bool sendStats = false;
    tour->setSendAnonymusStats(settings->getSendAnonymusStats(sendStats));
    const QString connectionType = QApp::getScannerEngine()->getConnectionType();
    // An empty type means no connection has been reported, so the tour is left in its initial
    // state.
    if (!connectionType.isEmpty())
        tour->setConnectionType(connectionType);
}

// Rows between the helper services, mostly as pairs of request and answer. The service that sends
// over the network knows neither the update dialog nor the support form; each gets its result
// through a signal.
void AppWiring::connectServiceEvents()
{
    LanguageSelectionForm *picker = m_App->getLanguageSelectionForm();
    AutoUpdate *update = m_App->getAutoUpdate();
    GlobalSettings *settings = QApp::getSettings();
    PcInfoManager *info = QApp::getPcInfoManager();

    // The picker's choice goes to the slot that the tour's changeLanguage also uses, so both ways
    // of choosing a language are treated alike.
    wire(picker, SIGNAL(engineLanguageSelectionChanged(EngineLanguageMeta)), settings,
         SLOT(setPreferredLanguage(EngineLanguageMeta)));
    wire(picker, SIGNAL(translationLanguageSelectionChanged(LanguageMeta &)), settings,
         SLOT(setPreferredTranslationLanguage(LanguageMeta &)));
    // The request leaves here with four strings and the next row returns the result text with a
    // success flag to the same object.
    wire(update, SIGNAL(sendUpdateRequest(QString, QString, QString, QString)), info,
         SLOT(sendUpdateRequest(QString, QString, QString, QString)));
    wire(info, SIGNAL(updateReqResultReady(QString, bool)), update, SLOT(updateReqResultReadyHandler(QString, bool)));
    wire(info, SIGNAL(helpReqResultReady(QString, bool)), m_App->getContactUsForm(),
         SLOT(helpReqResultReady(QString, bool)));
    // Closes the round trip begun in connectSettingsEvents. The counters are reset on the report
    // of sending and not on the request, so statistics that were not reported as sent are kept.
    wire(info, SIGNAL(statisticsSent()), settings, SLOT(resetStatistics()));
    // The help request passes through the application, while its result comes straight back to the
    // form by the row above.
    wire(m_App->getContactUsForm(), SIGNAL(sendHelpRequest(QString, QString, QString, bool)), m_App,
         SLOT(helpRequestWasAsked(QString, QString, QString, bool)));
    // The clipboard asks for the target window through a pointer to a pointer, which the
    // foreground monitor fills during the emit.
    wire(m_App->getClipboardController(), SIGNAL(getDestWindowHandleMac(void **)), m_Foreground,
         SLOT(getDestWindowHandleMac(void **)));
}

// Gives the mini window its own set of rows and brings it up to date. The order is fixed: language
// lists, removal of the tour's item row, the rows themselves, and only then the announcement of
// the values.
void AppWiring::connectMiniForm()
{
    // Without this test a second call would double the whole set, and one scan would be handled
    // twice. The flag is set before the work starts, so a call made from within the announcement
    // at the end returns here as well.
    if (m_MiniFormConnected)
        return;
    m_MiniFormConnected = true;
    // The lists are given before the rows exist, so the mini window knows the possible languages
    // when the selected ones are announced below.
    QList<LanguageMeta> translationLanguages = QApp::getSettings()->getTranslationLanguages();
    m_App->getMiniMasterForm()->setTranslationLanguages(translationLanguages);
    QList<EngineLanguageMeta> scanningLanguages = QApp::getSettings()->getEngineLanguages();
    m_App->getMiniMasterForm()->setScanningLanguages(scanningLanguages);
    // Ends the delivery of new items that disconnectMiniForm started. If no tour has been made
    // there is nothing to remove, and asking through madeTourForm avoids making one; if the tour
    // never had the row, unwire does nothing.
    if (TourForm *tour = m_Windows.madeTourForm())
        unwire(QApp::getScannerEngine(), SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), tour,
               SLOT(handleOCR(QSharedPointer<ProcessedImageData>)));
    wireMiniForm(true);
    // Has to follow wireMiniForm, because signals sent earlier would miss the mini window. It
    // makes up for what changed while the set was removed, and since it announces to all
    // subscribers the menus and the engine get their values again too.
    QApp::getSettings()->initSubscribers();
}

// The reverse of connectMiniForm, for the time the tour is open. The flag makes repeated calls
// harmless and also keeps the tour's item row single, since it is made only when the set is really
// being removed.
void AppWiring::disconnectMiniForm()
{
    if (!m_MiniFormConnected)
        return;
    m_MiniFormConnected = false;
    // The place in the history is saved before the links are cut, as items scanned during the tour
    // may still be added to it.
    QApp::getScannerEngine()->getOcrEngineIterator()->saveCurrentIndex();
    // From now on new items go to the tour. The mini window learns of items through the history's
    // signals, which wireMiniForm removes next.
    wire(QApp::getScannerEngine(), SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), m_App->getTourForm(),
         SLOT(handleOCR(QSharedPointer<ProcessedImageData>)));
    wireMiniForm(false);
}

// The mini window's own set, in the order its rows are made.
void AppWiring::wireMiniForm(bool connect)
{
    // One list serves for making and for removing, so the two cannot drift apart: a row added
    // below is also taken away by disconnectMiniForm. With connect false each line calls unwire,
    // which would also remove an equal row made elsewhere, so rows of this set must not be
    // repeated in the permanent group.
    const WireFunction link = connect ? wire : unwire;
    GlobalSettings *settings = QApp::getSettings();
    MiniMasterForm *mini = m_App->getMiniMasterForm();
    OcrEngineIterator *history = QApp::getScannerEngine()->getOcrEngineIterator();

    link(settings, SIGNAL(OnTranslationActivationChaneged(bool)), mini, SLOT(setIsTranslationActive(bool)));
    link(settings, SIGNAL(OnTtsEngineStatusChanged(bool &)), mini, SLOT(setIsTtsActive(bool &)));
    link(settings, SIGNAL(OnTtsTranslationStatusChanged(bool &)), mini, SLOT(setIsTranslationTtsActive(bool &)));
    // Both menus are joined, so a change of side needs no rewiring here; only the popup route
    // moves.
    for (DropDownMenuForm *menu : {m_App->getDropDownMenu(WIDGET_SIDE_LEFT), m_App->getDropDownMenu(WIDGET_SIDE_RIGHT)})
        link(menu, SIGNAL(readAloudButtonPressed(bool)), mini, SLOT(on_readAloudDropDownMenuButtonPressed(bool)));
    link(QApp::getTts(), SIGNAL(sayAloudCompleted()), mini, SLOT(sayAloudCompleted()));
    link(QApp::getScannerEngine(), SIGNAL(battaryPrecentageChanged(int, bool)), mini, SLOT(reportBattery(int, bool)));
    link(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), mini,
         SLOT(ocrLanguageChanged(EngineLanguageMeta)));
    link(settings, SIGNAL(scanTypeChanged(ScanType)), mini, SLOT(scanTypeChanged(ScanType)));
    link(QApp::getScannerEngine(), SIGNAL(scannerStartScan()), mini, SLOT(scannerStartScan()));
    link(QApp::getScannerEngine(), SIGNAL(scannerEndScan()), mini, SLOT(scannerEndScan()));
    for (DropDownMenuForm *menu : {m_App->getDropDownMenu(WIDGET_SIDE_LEFT), m_App->getDropDownMenu(WIDGET_SIDE_RIGHT)})
        link(menu, SIGNAL(onHide()), mini, SLOT(resetPopupIcon()));
    // The text comes back through a QString pointer, so the receiver runs while the emitter waits.
    // The tour listens to the same signal by its lasting row.
    link(history, SIGNAL(iteratorTranslationReady(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)),
         mini, SLOT(getTranslatedText(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)));
    link(history, SIGNAL(clearItems()), mini, SLOT(init()));
    // These five rows keep the arrows, the count and the position in step with the history. The
    // mini window is told the state and does not work it out itself.
    link(history, SIGNAL(haveNext(bool)), mini, SLOT(setNextArrowAvailable(bool)));
    link(history, SIGNAL(havePrevius(bool)), mini, SLOT(setPreviusArrowAvailable(bool)));
    link(history, SIGNAL(ocrCountChanged(int)), mini, SLOT(ocrCountChanged(int)));
    link(history, SIGNAL(currentIndexChanged(int)), mini, SLOT(currentIndexChanged(int)));
    link(history, SIGNAL(currentIndexesState(int, int)), mini, SLOT(setCurrentIndexesState(int, int)));
    link(settings, SIGNAL(selectedTranslationLanguageChanged(LanguageMeta)), mini,
         SLOT(setTranslationLanguage(LanguageMeta)));
    // New results and results reached by moving have separate signals, so the mini window can
    // treat a fresh scan differently from browsing to an older one.
    link(history, SIGNAL(ocrNewDataReadyAtIndex(int)), mini, SLOT(handleNewResultAtIndex(int)));
    link(history, SIGNAL(ocrMoveDataReadyAtIndex(int)), mini, SLOT(handleMoveResultAtIndex(int)));
}

// Prepares a fresh showing: the history is trimmed at the index, the paste route is opened and the
// clipboard controller's collected items are cleared. The index is the one that OnMiniFormHide and
// disconnectMiniForm save.
void AppWiring::OnMiniFormShow()
{
    QApp::getScannerEngine()->getOcrEngineIterator()->deleteItemsAfterIndex();
    // Exactly one route, however the show and hide announcements come.
    unwire(m_App->getMiniMasterForm(), SIGNAL(pasteRequest()), m_App->getClipboardController(), SLOT(paste()));
    // With two shows in a row the line above first removes the route of the first show, so one
    // request still pastes once.
    wire(m_App->getMiniMasterForm(), SIGNAL(pasteRequest()), m_App->getClipboardController(), SLOT(paste()));
    m_App->getClipboardController()->clear();
}

// Saves the position for the next show and closes the paste route, so a paste request sent while
// the window is hidden reaches nobody. A hide without an earlier show does no harm, because unwire
// accepts a missing row.
void AppWiring::OnMiniFormHide()
{
    QApp::getScannerEngine()->getOcrEngineIterator()->saveCurrentIndex();
    unwire(m_App->getMiniMasterForm(), SIGNAL(pasteRequest()), m_App->getClipboardController(), SLOT(paste()));
}

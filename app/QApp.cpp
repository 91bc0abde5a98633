/*
 * Builds, starts and stops the program around one application object. Static objects come first,
 * before main; the constructor then makes the windows, workers and wiring, init() has the settings
 * loaded by a pool job while it waits, and start() opens the engine link and shows the first
 * window. The steps must run in that order: init() uses the wiring from the constructor, and
 * start() reads the settings that init() loaded. Flags record how far the start-up has come, so
 * that a window made later can be brought up to date. The destructor ends the workers before the
 * objects they use.
 */
#include "app/QApp.h"

#include "app/AppWindows.h"
#include "app/AppWiring.h"
#include "app/ClipboardController.h"
#include "app/ForgroundMonitor.h"
#include "app/ICursorWatcher.h"
#include "app/InternetMonitor.h"
#include "app/MacUtils.h"
#include "app/NetworkReqMan.h"
#include "app/SimpleWorker.h"
#include "app/StartupTrace.h"
#include "app/WindowValues.h"
#include "engine/DataReq.h"
#include "engine/EngineHostController.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/ContactUsForm.h"
#include "onboarding/FirstStartAccessibilityDialog.h"
#include "onboarding/GuideForm.h"
#include "onboarding/InstallationForm.h"
#include "onboarding/TourForm.h"
#include "platform/net/SoapMessage.h"
#include "platform/SystemInfo.h"
#include "platform/SystemNotifications.h"
#include "platform/NetworkConnectivity.h"
#include "platform/SystemPower.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "services/AutoUpdate.h"
#include "services/PcInfoManager.h"
#include "services/SendStatistics.h"
#include "services/Statistics.h"
#include "services/UpdateManager.h"
#include "services/UsageEvents.h"
#include "settings/GlobalSettings.h"
#include "settings/LangageCommon.h"
#include "speech/AmazonTts.h"
#include "speech/HttpRequestWorker.h"
#include "speech/QtSpeech.h"
#include "speech/TTSControl.h"
#include "translation/GoogleTranslator.h"
#include "widgets/ErrorMessageForm.h"
#include "widgets/MessageForm.h"
#include "widgets/ScreenCentre.h"
#include "widgets/SplashForm.h"

#include <QLoggingCategory>
#include <QMetaType>
#include <QThread>
#include <QThreadPool>
#include <QWindow>

namespace {

Q_LOGGING_CATEGORY(lcApp, "quovi.app.application")

} // namespace

void QApp::setLogPattern()
{
    // The hour is on the 24-hour clock without a leading zero, as the time format has no AM/PM
    // part.
    qSetMessagePattern(QStringLiteral("%{time yyyyMMdd h:mm:ss.zzz}|%{type}|%{message}"));
}

namespace {

struct LogPatternSetter {
    LogPatternSetter() { QApp::setLogPattern(); }
};

} // namespace

// Static objects log while they are made, those of other files too (the
// clipboard hand-off waiter): the log pattern is set before any of them,
// whatever order the linker gives the files.
static const LogPatternSetter s_logPatternSet __attribute__((init_priority(101)));

// Program-wide objects, made before main in this order.
const QString QApp::s_engineHostAppName = QStringLiteral("EngineHost");
// Defined after s_engineHostAppName, which it reads: statics of one file are made in the order of
// their definitions. applicationPid() is static and works before an application object exists.
EngineHostController *QApp::s_engineHostController =
    new EngineHostController(s_engineHostAppName, QCoreApplication::applicationPid());
// Kept in ProgramObjects; the interface language starts there as "en_US".
[[maybe_unused]] static const bool s_programObjectsMade = [] {
    // The initializer of an otherwise unused flag runs these calls before main, after the engine
    // host controller is made. The constructor's initializer list already needs the scanner
    // engine.
    ProgramObjects::setScannerEngine(new ScannerEngine());
    ProgramObjects::setTranslator(new GoogleTranslator());
    ProgramObjects::setSettings(new GlobalSettings());
    return true;
}();
QString QApp::s_appPath;
QApp *QApp::s_instance = nullptr;
TTSControl *QApp::s_tts = nullptr;

// Members are initialized in the order the class declares them, whatever the order of this list.
// m_Windows has to stay declared before m_ClipboardController, which takes the splash window's id
// from it.
QApp::QApp(const QString &id, int &argc, char **argv)
    : SingleInstanceApplication(id, argc, argv)
    , m_Windows(std::make_unique<AppWindows>(getScannerEngine()))
    , m_ClipboardController(new ClipboardController(this, m_Windows->splashForm()->winId()))
    , m_InternetMonitor(std::make_unique<InternetMonitor>())
    , m_ForgroundMonitor(new ForgroundMonitor(this))
    , m_UpdateManager(std::make_unique<UpdateManager>())
    , m_SendStatistics(std::make_unique<SendStatistics>())
    , m_NetworkReqMan(std::make_unique<NetworkReqMan>())
{
    m_NetworkReqMan->start();
    // Set after the member initializers have run: code called from them still gets null from
    // getInstance(), and statistics sent that early are dropped.
    s_instance = this;
    // The function captures this object, so the destructor takes it back before it touches the
    // windows.
    ScreenCentre::setReferenceWindow([this]() -> QWidget * { return attachedSideForm(); });
    // The system mechanisms need the application object.
    m_Notifications = SystemNotifications::create(this);
    m_Power = SystemPower::create(this);
    getScannerEngine()->attachSystem(m_Notifications, m_Power);
    getScannerEngine()->setStatistics(Statistics::getInstance());
    s_engineHostController->setErrorMessageForm(getErrorMsgForm());
    watchSessionEnd();
    getMiniForm()->hide();

    m_PcInfoManager = std::make_unique<PcInfoManager>();
    setPcInfoManager(m_PcInfoManager.get());
    startHttpWorker();

    DropDownMenuForm *rightMenu = getDropDownMenu(WIDGET_SIDE_RIGHT);
    rightMenu->setDirection(Qt::RightToLeft);
    rightMenu->setDirection(Qt::LeftToRight);
    MiniMasterForm *mini = getMiniMasterForm();
    // Passed as a function rather than a pointer, so that the side form is looked up when it is
    // needed and may change when the mini window is docked elsewhere.
    getMessageForm()->setSideForm([mini]() -> QWidget * { return mini->currentForm(); });
    mini->setUI(getMiniForm(), WIDGET_SIDE_LEFT);

    // Made this late because it is handed the windows, the engine host controller and the
    // foreground monitor, which must exist by now.
    m_Wiring = std::make_unique<AppWiring>(*this, *m_Windows, s_engineHostController, m_ForgroundMonitor);
    m_Wiring->connectConstructorEvents();
    // These three windows are made on first use. Connecting here, before init(), lets even one
    // made during the start-up pass through its set-up method.
    connect(m_Windows.get(), &AppWindows::miniRightFormMade, this, &QApp::setUpMiniRightForm);
    connect(m_Windows.get(), &AppWindows::preferencesFormMade, this, &QApp::setUpPreferencesForm);
    connect(m_Windows.get(), &AppWindows::tourFormMade, this, &QApp::setUpTourForm);

    m_WindowValues = std::make_unique<WindowValues>(getAutoUpdate(), &m_Windows->choiceDialogs(), mini);
    GlobalSettings::setWindowValues(m_WindowValues.get());
    applayStyles();
}

// Every thread this object started is stopped and waited for before the
// objects it serves go; the program-wide objects go last, and the windows
// that stay (the error popup among them) after them.
QApp::~QApp()
{
    ScreenCentre::setReferenceWindow(nullptr);
    GlobalSettings::setWindowValues(nullptr);
    m_CursorTimer.stop();
    MacUtils::waitForTyping();
    m_Windows->closeDown();
    stopHttpWorker();
    // Left to its parent, this child would be deleted by the base class destructor, after members
    // such as m_Windows were gone. Deleting it here keeps it ahead of them; the foreground monitor
    // below is handled alike.
    delete m_ClipboardController;
    m_ClipboardController = nullptr;
    m_InternetMonitor->close();
    m_InternetMonitor.reset();
    delete m_ForgroundMonitor;
    m_ForgroundMonitor = nullptr;
    m_UpdateManager.reset();
    // Still null when init() never ran; deleting null does nothing.
    delete s_tts;
    s_tts = nullptr;
    // The request manager ends after the requests queued before its stop
    // task; pool jobs (translations, registrar requests) end on their own.
    m_NetworkReqMan.reset();
    // Has to come before the engine, translator and settings are deleted, since a job still
    // running could reach them through the static accessors.
    QThreadPool::globalInstance()->waitForDone();
    delete s_engineHostController;
    s_engineHostController = nullptr;
    delete getScannerEngine();
    ProgramObjects::setScannerEngine(nullptr);
    delete getTranslator();
    setTranslator(nullptr);
    // Another object may have been installed through setPcInfoManager. That one is not owned here
    // and stays; the pointer is cleared just when it refers to the object deleted next.
    if (getPcInfoManager() == m_PcInfoManager.get())
        setPcInfoManager(nullptr);
    m_PcInfoManager.reset();
    m_SendStatistics.reset();
    // What the workers handed to deferred deletion on their way out.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete getSettings();
    setSettings(nullptr);
    s_instance = nullptr;
}

void QApp::startHttpWorker()
{
    // Made without a parent, because Qt refuses to move an object that has one to another thread.
    m_HttpRequestWorker = new HttpRequestWorker();
    m_HttpThread = new QThread(this);
    m_HttpRequestWorker->moveToThread(m_HttpThread);
    m_HttpThread->setObjectName(QStringLiteral("httpWorker"));
    m_HttpThread->start();
}

// The worker is deleted on its own thread as the thread ends.
void QApp::stopHttpWorker()
{
    // Posted before quit(): a thread carries out pending deferred deletions as it finishes, so the
    // worker is gone once wait() returns.
    m_HttpRequestWorker->deleteLater();
    m_HttpRequestWorker = nullptr;
    m_HttpThread->quit();
    // A QThread must not be destroyed while it is still running.
    m_HttpThread->wait();
    delete m_HttpThread;
    m_HttpThread = nullptr;
}

void QApp::initTypes()
{
    // A queued signal copies its arguments through the meta-type system, so the registration has
    // to come before the first such signal is emitted.
    registerLanguageMetaTypes();
    qRegisterMetaType<WId>("WId");
    qRegisterMetaType<QSharedPointer<ProcessedImageData>>("QSharedPointer<ProcessedImageData>");
    qRegisterMetaType<DataReq>("DataReq");
    qRegisterMetaType<QtSpeech::VoiceName>("QtSpeech::VoiceName");
    qRegisterMetaType<SoapMessage>("SoapMessage");
}

void QApp::sendStatistics(bool isQaMode, const QJsonDocument &doc)
{
    // The signal carries the envelope on, so the caller does not touch the statistics sender
    // itself.
    if (s_instance)
        emit s_instance->sendStatisticsSignal(isQaMode, doc);
}

void QApp::init()
{
    MiniMasterForm *mini = getMiniMasterForm();
    mini->setUI(getMiniForm(), WIDGET_SIDE_LEFT);
    auto *speechEngine = new AmazonTts();
    connect(speechEngine, &TtsBase::ttsErrorEvent, getMiniForm(), &MiniForm::onTtsErrorEvent);
    connect(speechEngine, &TtsBase::ttsErrorEvent, mini, &MiniMasterForm::readAloudFailed);
    connect(speechEngine, &TtsBase::ttsErrorEvent, this, &QApp::recheckInternetAfter);
    // Set before the job below is started, because doOnInit() calls s_tts->start() on the pool
    // thread.
    s_tts = new TTSControl(QSharedPointer<TtsBase>(speechEngine));

    SimpleWorker<QApp, void *, bool> worker(this, &QApp::doOnInit, nullptr);
    worker.start(QThreadPool::globalInstance());
    // Waits for the job while still handling events, which is how the window steps queued by
    // doOnInit() get to run during the wait.
    worker.exec();
    m_SettingsLoaded = true;
    StartupTrace::mark("settings");

    // The job may have replaced the settings object, so getSettings() is asked again from here on
    // rather than a pointer kept from before.
    LanguageSelectionForm *picker = getLanguageSelectionForm();
    picker->LoadEngineLang(getSettings()->getEngineLanguages());
    picker->LoadTransLang(getSettings()->getTranslationLanguages());
    keepPickerClearOfSideForms();
    // A tour that does not exist yet gets these languages from fillTourForm() when it is made.
    if (TourForm *tour = m_Windows->madeTourForm())
        tour->setEngineLanguages(getSettings()->getEngineLanguages());

    // Hiding or closing the last visible window, such as the splash, must not end the program;
    // quitting goes through exitApp().
    setQuitOnLastWindowClosed(false);
    connectAlwaysOnEvents();
    m_AlwaysOnConnected = true;
    connectMiniForm();
    m_Wiring->connectInitEvents(m_CursorTimer);
    startInternetMonitor();
    StartupTrace::mark("language");
}

void QApp::connectAlwaysOnEvents()
{
    m_Wiring->connectAlwaysOnEvents();
}

void QApp::connectMiniForm()
{
    m_Wiring->connectMiniForm();
}

void QApp::disconnectMiniForm()
{
    m_Wiring->disconnectMiniForm();
}

bool QApp::isMiniFormConnected() const
{
    return m_Wiring->isMiniFormConnected();
}

void QApp::OnMiniFormShow()
{
    m_Wiring->OnMiniFormShow();
}

void QApp::OnMiniFormHide()
{
    m_Wiring->OnMiniFormHide();
}

void QApp::sendStatisticsSlot(bool isQaMode, QJsonDocument json_doc)
{
    m_SendStatistics->setmode(isQaMode);
    m_SendStatistics->sendStatisticsReq(json_doc);
}

void QApp::recheckInternetAfter(int speechError)
{
    if (speechError == TtsBase::NO_INTERNET_CONNECTION)
        m_InternetMonitor->recheck();
}

void QApp::startInternetMonitor()
{
    // Relies on the settings object being final: a connection made before the job would be lost if
    // loadSettings() replaced the object.
    connect(m_InternetMonitor.get(), &InternetMonitor::connectionStateChanged, getSettings(),
            &GlobalSettings::handleInternetConnectionChanged);
    // A failed request is a hint that the connection is gone, so the state is checked again at
    // once.
    connect(m_NetworkReqMan.get(), &NetworkReqMan::connectionFailed, m_InternetMonitor.get(),
            &InternetMonitor::recheck);
    m_InternetMonitor->setProbe(getSettings()->getInternetMonitorDestination(), getSettings()->getInternetMonitorTimeout());
    // Comes last, so that the first state change finds its receiver connected and the probe has
    // its destination and timeout.
    m_InternetMonitor->begin(NetworkConnectivity::create(this));
}

// On a pool thread. The steps that touch windows are queued to the GUI
// thread in order; they run before init() goes on, because the job's end
// reaches the waiting loop through the same queue after them.
bool QApp::doOnInit(void *)
{
    s_tts->start();
    loadSettings();
    // Works on whichever object loadSettings() left in place, and needs its values loaded.
    getSettings()->initLanguage();
    // Queued because widgets may be used on the GUI thread alone, and this runs on a pool thread.
    QMetaObject::invokeMethod(this, &QApp::fillWindows, Qt::QueuedConnection);
    return true;
}

void QApp::fillWindows()
{
    for (WidgetSide side : {WIDGET_SIDE_LEFT, WIDGET_SIDE_RIGHT}) {
        DropDownMenuForm *menu = getDropDownMenu(side);
        menu->init();
        menu->LoadEngineLang(getSettings()->getEngineLanguages());
        menu->LoadTransLang(getSettings()->getTranslationLanguages());
    }
    // Set before the windows below are looked at: those already made are filled here, and one made
    // later is filled as it is made. Nothing here makes a window; null means it does not exist
    // yet.
    m_WindowsFilled = true;
    if (TourForm *tour = m_Windows->madeTourForm())
        tour->init();
    if (PreferencesForm *preferences = m_Windows->madePreferencesForm())
        fillPreferencesForm(preferences);
    if (TourForm *tour = m_Windows->madeTourForm()) {
        QList<LocaleTrans> locales = getSettings()->getAvailableLocales();
        tour->setInterfaceLanguages(locales);
    }
}

void QApp::fillPreferencesForm(PreferencesForm *preferences)
{
    // Connects to the settings object in use now, so this must not run before loadSettings() has
    // finished.
    connect(getSettings(), &GlobalSettings::OnErrorLogged, preferences, &PreferencesForm::OnErrorLogged);
    QList<separatorOption> separators = getSettings()->getAvailableSeparators();
    preferences->setSeperatorsClick(separators);
    preferences->setSeperatorsScan(separators);
    preferences->setSeperatorsTable(separators);
    QList<LocaleTrans> locales = getSettings()->getAvailableLocales();
    preferences->setInterfaceLanguages(locales);
    preferences->setReadVoiceSpeedRange(getSettings()->getReadMinSpeedChanged(), getSettings()->getReadMaxSpeedChanged());
    // Needs s_tts, which init() makes before it starts the job that queues this step.
    QList<QtSpeech::VoiceName> voices = s_tts->getAvailableVoices();
    preferences->setReadVoices(voices);
}

// Made after the start-up: the steps of init and of the start-up job, in
// their order.
void QApp::fillTourForm(TourForm *tour)
{
    tour->init();
    QList<LocaleTrans> locales = getSettings()->getAvailableLocales();
    tour->setInterfaceLanguages(locales);
    tour->setEngineLanguages(getSettings()->getEngineLanguages());
}

// On the start-up job's thread. A replacement settings object is moved to
// the GUI thread before it is loaded: every later connection relies on that.
void QApp::loadSettings()
{
    // Both must hold: a load that succeeds but leaves invalid settings also leads to the defaults.
    if (getSettings()->init(false) && getSettings()->isValidSettings())
        return;
    qCWarning(lcApp) << "the settings could not be loaded; starting on the built-in defaults";
    getSettings()->deleteLater();
    auto *settings = new GlobalSettings();
    settings->moveToThread(thread());
    // Connected before init(true), so that nothing the new object reports while loading is missed.
    m_Wiring->connectLoadPhases(settings);
    setSettings(settings);
    getSettings()->init(true);
}

void QApp::start()
{
    getScannerEngine()->init();
    s_engineHostController->init();
    // The ids are handed over before the monitor starts, so it knows the program's own windows
    // from the beginning.
    tellOwnWindows();
    m_ForgroundMonitor->start();
    if (getSettings()->getIsFirstStart())
        getSettings()->setStartOnStartup(false);
    showMiniForm();
    Statistics *statistics = Statistics::getInstance();
    // Filled in before the start event below is sent.
    statistics->initMandatoryFields(QString(), m_PcInfoManager->getMachineId(), SystemInfo::platformName());
    UsageEvents::sendSettingsEvent(getSettings(), QStringLiteral("start"));
    m_Started = true;
    // A quit asked for during the start-up was only noted. It is queued so that it runs from the
    // event loop, which is what it has to end; returning here leaves the engine unstarted.
    if (m_QuitRequested) {
        QMetaObject::invokeMethod(this, &QApp::exitApp, Qt::QueuedConnection);
        return;
    }
    // Queued so that whatever these checks tell the user comes after start() has returned, with
    // the first window already shown.
    QMetaObject::invokeMethod(
        this,
        [] {
            getSettings()->reportDamagedFiles();
            getSettings()->checkUserFolderWritable();
        },
        Qt::QueuedConnection);
    // The flag belongs to the process, not to the object, so a second call of start() does not
    // start the engine again.
    static bool isEngineHostRunning = false;
    if (!isEngineHostRunning) {
        isEngineHostRunning = true;
        s_engineHostController->start();
    }
}

void QApp::tellOwnWindows()
{
    // The splash, the mini form and the language picker are in the list every time. The right form
    // and the settings window join once they have been made, as asking for them here must not
    // create them. The list is built anew on each call.
    QList<unsigned long long> ids{m_Windows->splashForm()->winId(), getMiniForm()->winId()};
    if (MiniRightForm *right = m_Windows->madeMiniRightForm())
        ids.append(right->winId());
    if (PreferencesForm *preferences = m_Windows->madePreferencesForm())
        ids.append(preferences->winId());
    ids.append(getLanguageSelectionForm()->winId());
    m_ForgroundMonitor->setWindowIds(ids);
}

bool QApp::isScannerConnected()
{
    // The engine pointer is null once the destructor has deleted the engine; the answer is then
    // false.
    return getScannerEngine() && getScannerEngine()->get_isScannerConnected();
}

void QApp::handleScanSelectCancelled()
{
    if (isScannerConnected())
        return;
    // Set before the shutdown message goes out, so that the controller already knows about the
    // restart when the engine ends, however fast that is.
    s_engineHostController->m_RestartPending = true;
    ScannerEngine::sendEngineHostMessage(APP_ENGINE_SHUTDOWN, 0);
}

void QApp::showSplash()
{
    m_Windows->splashForm()->showMe();
}

void QApp::hideSplash()
{
    m_Windows->splashForm()->close();
}

void QApp::loadPhaseChanged(QString text)
{
    if (QThread::currentThread() != thread()) {
        // The text is captured by value, because this method returns before the queued call runs.
        QMetaObject::invokeMethod(
            this, [this, text] { m_Windows->splashForm()->setLoadingText(text); }, Qt::QueuedConnection);
        return;
    }
    m_Windows->splashForm()->setLoadingText(text);
    // Lets the splash repaint while the GUI thread is busy. Other pending events, queued calls
    // among them, can run inside this call too, so callers must cope with that.
    processEvents();
}


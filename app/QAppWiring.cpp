// The connections between the components: each component knows only what
// it passes on, and the application object joins them here, by signature.
// Every connection is automatic and made on the GUI thread; the rows whose
// signal carries a reference or pointer for an answer join objects of the
// GUI thread, so the answer is in place when the emit returns.

#include "app/QApp.h"

#include "app/AppWindows.h"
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

namespace {

Q_LOGGING_CATEGORY(lcWiring, "quovi.app.wiring")

constexpr int kCursorPollMs = 100;

// A pair of signature texts that matches no signal or slot of the objects
// is a fault of this file: it is logged as critical.
void wire(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    if (!QObject::connect(sender, signal, receiver, method))
        qCCritical(lcWiring) << "connection not made:" << sender->metaObject()->className() << signal + 1 << "->"
                             << receiver->metaObject()->className() << method + 1;
}

void unwire(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    QObject::disconnect(sender, signal, receiver, method);
}

// Makes or removes one connection.
using WireFunction = void (*)(const QObject *, const char *, const QObject *, const char *);

} // namespace

void QApp::connectConstructorEvents()
{
    routePopupTo(WIDGET_SIDE_LEFT);
    for (QCloseableWidget *window : m_Windows->hookedWindows())
        hookWindow(window);
    wire(getMiniMasterForm(), SIGNAL(checkForUpdates()), getAutoUpdate(), SLOT(checkForUpdatesHandler()));
    wire(m_UpdateManager.get(), SIGNAL(updateDownloaded(QString)), this, SLOT(updateReady(QString)));
    wire(getMessageForm(), SIGNAL(scanningTipsRequested()), this, SLOT(showPreferencesScanningTips()));
    connectMiniWindowRequests();
    connectLoadPhases(getSettings());
    Statistics::getInstance()->setSender(&QApp::sendStatistics);
    s_engineHostController->setScannerEngine(getScannerEngine());
    s_engineHostController->setCrashReporter(getPcInfoManager());
}

void QApp::hookWindow(QCloseableWidget *window)
{
    wire(window, SIGNAL(windowClosedEvent(QWidget *, QCloseEvent *)), this,
         SLOT(handleCloseEvent(QWidget *, QCloseEvent *)));
}

void QApp::connectMiniWindowRequests()
{
    const QList<const QObject *> askers{getMiniMasterForm(), getMiniForm(), getMiniRightForm()};
    for (const QObject *asker : askers)
        wire(asker, SIGNAL(scanningTipsRequested()), this, SLOT(showPreferencesScanningTips()));
    wire(getMiniMasterForm(), SIGNAL(messageFormRequested(QSharedPointer<ProcessedImageData>, WidgetSide)), this,
         SLOT(showMessageForm(QSharedPointer<ProcessedImageData>, WidgetSide)));
    wire(getMiniForm(), SIGNAL(ttsErrorMessageRequested(WidgetSide, QString)), this,
         SLOT(showMessageFormTtsError(WidgetSide, QString)));
}

void QApp::connectLoadPhases(GlobalSettings *settings)
{
    wire(settings, SIGNAL(loadPhaseChanged(QString)), this, SLOT(loadPhaseChanged(QString)));
}

void QApp::routePopupTo(WidgetSide side)
{
    const char *signal = SIGNAL(showPopup(QWidget *, Qt::LayoutDirection));
    const char *slot = SLOT(showInit(QWidget *, Qt::LayoutDirection));
    const WidgetSide other = side == WIDGET_SIDE_RIGHT ? WIDGET_SIDE_LEFT : WIDGET_SIDE_RIGHT;
    unwire(getMiniMasterForm(), signal, getDropDownMenu(other), slot);
    unwire(getMiniMasterForm(), signal, getDropDownMenu(side), slot);
    wire(getMiniMasterForm(), signal, getDropDownMenu(side), slot);
}

void QApp::connectInitEvents()
{
    wire(m_HttpRequestWorker, SIGNAL(ttsErrorEvent(TtsBase::TtsErrors)), getMiniForm(),
         SLOT(onTtsErrorEvent(TtsBase::TtsErrors)));
    connect(m_HttpRequestWorker, &HttpRequestWorker::ttsErrorEvent, getMiniMasterForm(),
            &MiniMasterForm::readAloudFailed);
    connect(m_HttpRequestWorker, &HttpRequestWorker::ttsErrorEvent, this, &QApp::recheckInternetAfter);

    m_CursorTimer.setInterval(kCursorPollMs);
    wire(&m_CursorTimer, SIGNAL(timeout()), this, SLOT(onTime()));
    m_CursorTimer.start();
    wire(getSettings(), SIGNAL(OnFeatureAvailabilityChanged(Features)), getMiniMasterForm(),
         SLOT(OnFeatureAvailabilityChanged(Features)));
}

void QApp::connectAlwaysOnEvents()
{
    connectSettingsEvents();
    connectEngineEvents();
    connectMiniMasterEvents();
    connectMenuEvents(getDropDownMenu(WIDGET_SIDE_LEFT));
    connectMenuEvents(getDropDownMenu(WIDGET_SIDE_RIGHT));
    connectServiceEvents();
    if (PreferencesForm *preferences = m_Windows->madePreferencesForm())
        connectPreferencesForm(preferences);
    if (TourForm *tour = m_Windows->madeTourForm())
        connectTourForm(tour);
}

void QApp::connectSettingsEvents()
{
    GlobalSettings *settings = getSettings();
    const QList<DropDownMenuForm *> menus = {getDropDownMenu(WIDGET_SIDE_LEFT), getDropDownMenu(WIDGET_SIDE_RIGHT)};

    wire(settings, SIGNAL(OnMiniFormSideChange(WidgetSide)), this, SLOT(setMiniFormSide(WidgetSide)));
    for (DropDownMenuForm *menu : menus)
        wire(settings, SIGNAL(wirelessStateChanged(bool)), menu, SLOT(HandleWirelessState(bool)));
    wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), getScannerEngine()->getOcrEngineIterator(),
         SLOT(HandleTranslationActivationChange(bool)));
    for (DropDownMenuForm *menu : menus) {
        // Twice for each menu: the menu takes the same value twice.
        wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), menu, SLOT(HandleTranslationActivationChange(bool)));
        wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), menu, SLOT(HandleTranslationActivationChange(bool)));
    }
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
    wire(settings, SIGNAL(preferredLanguagesChanged(QList<EngineLanguageMeta> &)), getLanguageSelectionForm(),
         SLOT(setPreferredLanguages(QList<EngineLanguageMeta> &)));
    wire(settings, SIGNAL(preferredTranslationLanguagesChanged(QList<LanguageMeta> &)), getLanguageSelectionForm(),
         SLOT(setTranslateLanguages(QList<LanguageMeta> &)));
    wire(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), getScannerEngine(),
         SLOT(changeLanguage(EngineLanguageMeta)));
    wire(settings, SIGNAL(scanningHandChanged(HandSide)), getScannerEngine(), SLOT(setScanningHand(HandSide)));
    wire(settings, SIGNAL(wirelessStateChanged(bool)), getScannerEngine(), SLOT(setWirelessState(bool)));
    wire(settings, SIGNAL(scanTypeChanged(ScanType)), getScannerEngine(), SLOT(setScanType(ScanType)));
    wire(settings, SIGNAL(ChJapVerticalModeChanged(bool)), getScannerEngine(), SLOT(setChaJapVertiacal(bool)));
    ClipboardController *clipboard = m_ClipboardController;
    wire(settings, SIGNAL(seperatorClickChanged(separatorOption &)), clipboard, SLOT(setSeperatorClick(separatorOption &)));
    wire(settings, SIGNAL(seperatorScanChanged(separatorOption &)), clipboard, SLOT(setSeperatorScan(separatorOption &)));
    wire(settings, SIGNAL(seperatorTableChanged(separatorOption &)), clipboard, SLOT(setSeperatorTable(separatorOption &)));
    // Twice each: the speech controller takes the same value twice.
    for (int i = 0; i < 2; ++i)
        wire(settings, SIGNAL(voiceChanged(QtSpeech::VoiceName)), s_tts, SLOT(setDefaultVoice(QtSpeech::VoiceName)));
    for (int i = 0; i < 2; ++i)
        wire(settings, SIGNAL(voiceSpeedChanged(int)), s_tts, SLOT(setDefaultVoiceSpeed(int)));
    wire(settings, SIGNAL(localeChanged(QLocale &)), this, SLOT(loadLanguage(QLocale &)));
    wire(settings, SIGNAL(sendStatistics(QList<ScanStatistic>)), getPcInfoManager(),
         SLOT(sendStatistics(QList<ScanStatistic>)));
    connect(settings, &GlobalSettings::settingsNotSaved, this, &QApp::showSettingsNotSaved);
    connect(settings, &GlobalSettings::settingsDamaged, this, &QApp::showSettingsDamaged);
}

void QApp::connectEngineEvents()
{
    ScannerEngine *engine = getScannerEngine();
    MiniMasterForm *mini = getMiniMasterForm();
    EngineHostController *supervisor = s_engineHostController;

    wire(engine, SIGNAL(OnSystemHibernate()), supervisor, SLOT(handleOnSystemHibernate()));
    wire(engine, SIGNAL(OnSystemResume()), supervisor, SLOT(handleOnSystemResume()));
    wire(engine, SIGNAL(connectionTypeChanged(QString)), mini, SLOT(setConnectionType(QString)));
    wire(engine, SIGNAL(scannerConnected(bool)), mini, SLOT(reportScannerConnected(bool)));
    // The engine only asks; the settings check is a window of ours, made
    // when first shown.
    connect(engine, &ScannerEngine::checkSettingsRequested, this,
            [this] { getCheckSettingsDialog()->showCheckSettingsDialog(); });
    // Queued: the popup's own loop must not run inside the engine's listen.
    connect(engine, &ScannerEngine::dataPortTaken, this, &QApp::showDataPortTaken, Qt::QueuedConnection);
    // A system shut-down ends the program as a quit does, without waiting for
    // the event loop to wind down.
    wire(engine, SIGNAL(systemShotDown()), supervisor, SLOT(stop()));
    wire(engine, SIGNAL(systemShotDown()), engine, SLOT(applicationSystemClosing()));
    wire(engine, SIGNAL(systemShotDown()), this, SLOT(quitForSession()));

    OcrEngineIterator *history = engine->getOcrEngineIterator();
    wire(history, SIGNAL(needTranslationDestLanguage(LanguageMeta &)), getSettings(),
         SLOT(getCurrentTranslationLanguage(LanguageMeta &)));

    // Quitting: no more restarts, the engine's shut-down command, the
    // settings saved, then a new start may run; the supervisor is told
    // twice. A session manager's commit saves the settings too.
    wire(this, SIGNAL(aboutToQuit()), supervisor, SLOT(stop()));
    wire(this, SIGNAL(aboutToQuit()), engine, SLOT(applicationSystemClosing()));
    wire(this, SIGNAL(aboutToQuit()), getSettings(), SLOT(saveSettings()));
    wire(this, SIGNAL(aboutToQuit()), this, SLOT(releaseSession()));
    wire(this, SIGNAL(aboutToQuit()), supervisor, SLOT(stop()));
    wire(this, SIGNAL(aboutToQuit()), this, SLOT(exitApp()));
    wire(this, SIGNAL(commitDataRequest(QSessionManager &)), getSettings(), SLOT(saveSettings()));
    wire(this, SIGNAL(sendStatisticsSignal(bool, QJsonDocument)), this, SLOT(sendStatisticsSlot(bool, QJsonDocument)));
}

void QApp::connectMiniMasterEvents()
{
    MiniMasterForm *mini = getMiniMasterForm();
    OcrEngineIterator *history = getScannerEngine()->getOcrEngineIterator();

    wire(mini, SIGNAL(processingNewItem(ScanType, EngineLanguageMeta, LanguageMeta, bool, bool)), getSettings(),
         SLOT(addScanStats(ScanType, EngineLanguageMeta, LanguageMeta, bool, bool)));
    wire(mini, SIGNAL(OnShow()), this, SLOT(OnMiniFormShow()));
    wire(mini, SIGNAL(OnHide()), this, SLOT(OnMiniFormHide()));
    wire(mini, SIGNAL(sayAloudOCR(DataReq)), s_tts, SLOT(sayAloud(DataReq)));
    wire(mini, SIGNAL(stopSayOutAload()), s_tts, SLOT(stopSayAloud()));
    wire(mini, SIGNAL(copyToClipboard(DataReq)), m_ClipboardController, SLOT(addItem(DataReq)));
    wire(mini, SIGNAL(requestCreateCustomScan()), getScannerEngine(), SLOT(CreateCustomScan()));
    wire(mini, SIGNAL(readAloudFromMiniFormPressed(bool)), getDropDownMenu(WIDGET_SIDE_LEFT),
         SLOT(on_readAloudFromMiniFormPressed(bool)));
    wire(mini, SIGNAL(hidePopup()), getDropDownMenu(WIDGET_SIDE_LEFT), SLOT(hideOption()));
    wire(mini, SIGNAL(hidePopup()), getDropDownMenu(WIDGET_SIDE_RIGHT), SLOT(hideOption()));
    wire(mini, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), getGuideForm(),
         SLOT(showGuide(QSharedPointer<ProcessedImageData>)));
    wire(mini, SIGNAL(reqCurrentState()), history, SLOT(StateChanged()));
    wire(mini, SIGNAL(reqTranslationForCurrent()), history, SLOT(translateCurrent()));
    wire(&TypingFailures::instance(), SIGNAL(firstReport(int)), mini, SLOT(showTypingFailure(int)));
    wire(mini, SIGNAL(getNextOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getNextOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getPreviusOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getPreviusOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getLastOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getLastOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getFirstOcrText(QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getFirstOcrText(QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(getOcrTextAt(int, QSharedPointer<ProcessedImageData> *)), history,
         SLOT(getOcrTextAT(int, QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(moveToNewResultAtIndex(int, QSharedPointer<ProcessedImageData> *)), history,
         SLOT(moveToIndex(int, QSharedPointer<ProcessedImageData> *)));
    wire(mini, SIGNAL(deleteAll()), history, SLOT(clearHistory()));
    wire(mini, SIGNAL(deleteCurrent()), history, SLOT(deleteCurrent()));
    wire(mini, SIGNAL(getCurrentIndex(int &)), history, SLOT(getCurrentIndex(int &)));
}

void QApp::connectMenuEvents(DropDownMenuForm *menu)
{
    wire(menu, SIGNAL(OnTranslationActivationChange(bool &)), getSettings(), SLOT(setTranslationActivation(bool &)));
    wire(menu, SIGNAL(selectedLanguageChanged(int)), getSettings(), SLOT(setEngineLanguage(int)));
    wire(menu, SIGNAL(selectedTransLanguageChanged(int)), getSettings(), SLOT(setTranslationLanguage(int)));
    wire(menu, SIGNAL(scanTypeChanged(ScanType)), getSettings(), SLOT(setScanType(ScanType)));
    wire(menu, SIGNAL(showPreferences()), this, SLOT(showPreferences()));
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
void QApp::connectPreferencesForm(PreferencesForm *preferences)
{
    GlobalSettings *settings = getSettings();
    ScannerEngine *engine = getScannerEngine();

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
    wire(engine, SIGNAL(scannerVersionStateChanged(QString)), preferences, SLOT(hanleScannerVersionStateChanged(QString)));
    wire(engine, SIGNAL(onScannerConnected(ScannerData)), preferences, SLOT(hanleScannerSelected(ScannerData)));
    wire(engine, SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), preferences,
         SLOT(handleOCR(QSharedPointer<ProcessedImageData>)));
    wire(preferences, SIGNAL(updateCBAutoUpdate(bool)), getAutoUpdate(), SLOT(updateCheckBoxHandler(bool)));
    wire(preferences, SIGNAL(ScannerSearchReq()), getScannerEngine(), SLOT(HandleUserScannerSearchReq()));
    wire(preferences, SIGNAL(testTTS()), s_tts, SLOT(testVoice()));
    wire(preferences, SIGNAL(reqStartOnStartupState(bool &)), settings, SLOT(getStartOnStartup(bool &)));
    wire(preferences, SIGNAL(onStartOnStartupState(bool)), settings, SLOT(setStartOnStartup(bool)));
    wire(preferences, SIGNAL(showTour()), this, SLOT(showTour()));
    wire(preferences, SIGNAL(showScannerConnect()), this, SLOT(showConnectOnlyOnTour()));
    wire(preferences, SIGNAL(showMini()), this, SLOT(showMiniFormWithControls()));
    wire(preferences, SIGNAL(reqLocal(QLocale &)), settings, SLOT(getLocale(QLocale &)));
    wire(preferences, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), settings, SLOT(setLocale(QLocale)));
    wire(preferences, SIGNAL(readVoiceSelectionChanged(QtSpeech::VoiceName)), settings,
         SLOT(setVoice(QtSpeech::VoiceName)));
    wire(preferences, SIGNAL(readVoiceSpeedSelectionChanged(int)), settings, SLOT(setVoiceSpeed(int)));
    wire(preferences, SIGNAL(separatorClickSelectionChanged(separatorOption)), settings,
         SLOT(setClickSeperator(separatorOption)));
    wire(preferences, SIGNAL(separatorScanSelectionChanged(separatorOption)), settings,
         SLOT(setScanSeperator(separatorOption)));
    wire(preferences, SIGNAL(separatorTableSelectionChanged(separatorOption)), settings,
         SLOT(setTableSeperator(separatorOption)));
    wire(preferences, SIGNAL(scanningHandSelectionChanged(HandSide)), settings, SLOT(setScanningHand(HandSide)));
    wire(preferences, SIGNAL(reqSendAnonymusStats(bool &)), settings, SLOT(getSendAnonymusStats(bool &)));
    wire(preferences, SIGNAL(onSendAnonymusStatsChanged(bool)), settings, SLOT(setSendAnonymusStats(bool)));
    wire(preferences, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), getGuideForm(),
         SLOT(showGuide(QSharedPointer<ProcessedImageData>)));
    wire(preferences, SIGNAL(showContactUs()), getContactUsForm(), SLOT(showModal()));
    wire(getAutoUpdate(), SIGNAL(updateLookForUpdateCB(bool)), preferences, SLOT(updateLookForUpdateCBHandler(bool)));
}

// The tour's rows of the permanent group, in the same order, and after the
// other receivers for the same reasons. The mini window's own set, which
// the table puts after the tour's rows, comes after them again once the
// tour has been shown: its showing removes the set, its closing makes it.
void QApp::connectTourForm(TourForm *tour)
{
    GlobalSettings *settings = getSettings();
    ScannerEngine *engine = getScannerEngine();

    wire(settings, SIGNAL(sendAnonymusStatsChanged(bool)), tour, SLOT(setSendAnonymusStats(bool)));
    wire(settings, SIGNAL(scanningHandChanged(HandSide)), tour, SLOT(setScaningHand(HandSide)));
    wire(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), tour,
         SLOT(setEngineLanguage(EngineLanguageMeta)));
    wire(engine, SIGNAL(scannerConnected(bool)), tour, SLOT(scannerConnected(bool)));
    wire(engine, SIGNAL(BLEDongleConnected(bool)), tour, SLOT(BLEDongleConnected(bool)));
    wire(engine, SIGNAL(connectionTypeChanged(QString)), tour, SLOT(setConnectionType(QString)));
    wire(engine->getOcrEngineIterator(),
         SIGNAL(iteratorTranslationReady(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)), tour,
         SLOT(getTranslatedText(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)));
    // Twice: the tour's question is answered twice.
    for (int i = 0; i < 2; ++i)
        wire(tour, SIGNAL(reqSendAnonymusStats(bool &)), settings, SLOT(getSendAnonymusStats(bool &)));
    wire(tour, SIGNAL(onSendAnonymusStatsChanged(bool)), settings, SLOT(setSendAnonymusStats(bool)));
    wire(tour, SIGNAL(practiceBegins()), settings, SLOT(keepScanChoices()));
    wire(tour, SIGNAL(setScanType(ScanType)), settings, SLOT(setScanType(ScanType)));
    wire(tour, SIGNAL(practiceEnds()), settings, SLOT(restoreScanChoices()));
    wire(tour, SIGNAL(scanningHandSelectionChanged(HandSide)), settings, SLOT(setScanningHand(HandSide)));
    wire(tour, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), settings, SLOT(setLocale(QLocale)));
    wire(tour, SIGNAL(changeLanguage(EngineLanguageMeta)), settings, SLOT(setPreferredLanguage(EngineLanguageMeta)));
    wire(tour, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), getGuideForm(),
         SLOT(showGuide(QSharedPointer<ProcessedImageData>)));
    wire(tour, SIGNAL(onTourShow()), this, SLOT(disconnectMiniForm()));
    wire(tour, SIGNAL(onTourClose()), this, SLOT(connectMiniForm()));
    wire(tour, SIGNAL(onTourClose()), this, SLOT(showMiniForm()));
    wire(tour, SIGNAL(scanSelectCancelled()), this, SLOT(handleScanSelectCancelled()));
}

// A window made after the values were announced (GlobalSettings::
// initSubscribers, the engine link's, the update dialog's) is given them
// now, in the order of the announcement, as its rows would have.
void QApp::catchUpPreferencesForm(PreferencesForm *preferences)
{
    const GlobalSettings *settings = getSettings();
    HandSide hand = HAND_RIGHT;
    preferences->setScaningHand(settings->getScanningHand(hand));
    QtSpeech::VoiceName voice;
    preferences->setReadVoice(settings->getVoice(voice));
    int speed = 0;
    preferences->setReadVoiceSpeed(settings->getVoiceSpeed(speed));
    QLocale locale;
    settings->getLocale(locale);
    preferences->setInterfaceLanguage(locale);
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

    ScannerEngine *engine = getScannerEngine();
    if (!engine->getFirmwareVersion().isEmpty())
        preferences->hanleScannerVersionStateChanged(engine->getFirmwareVersion());
    if (engine->hasScannerData()) {
        ScannerData data;
        engine->getScannerConnectedName(data);
        preferences->hanleScannerSelected(data);
    }
    if (const QSharedPointer<ProcessedImageData> item = engine->getLastItem())
        preferences->handleOCR(item);
    preferences->updateLookForUpdateCBHandler(getAutoUpdate()->isAutoUpdateChecked());
}

void QApp::catchUpTourForm(TourForm *tour)
{
    const GlobalSettings *settings = getSettings();
    tour->setEngineLanguage(settings->getSelectedEngineLanguage());
    HandSide hand = HAND_RIGHT;
    tour->setScaningHand(settings->getScanningHand(hand));
    bool sendStats = false;
    tour->setSendAnonymusStats(settings->getSendAnonymusStats(sendStats));
    const QString connectionType = getScannerEngine()->getConnectionType();
    if (!connectionType.isEmpty())
        tour->setConnectionType(connectionType);
}

void QApp::connectServiceEvents()
{
    LanguageSelectionForm *picker = getLanguageSelectionForm();
    AutoUpdate *update = getAutoUpdate();
    GlobalSettings *settings = getSettings();
    PcInfoManager *info = getPcInfoManager();

    wire(picker, SIGNAL(engineLanguageSelectionChanged(EngineLanguageMeta)), settings,
         SLOT(setPreferredLanguage(EngineLanguageMeta)));
    wire(picker, SIGNAL(translationLanguageSelectionChanged(LanguageMeta &)), settings,
         SLOT(setPreferredTranslationLanguage(LanguageMeta &)));
    wire(update, SIGNAL(sendUpdateRequest(QString, QString, QString, QString)), info,
         SLOT(sendUpdateRequest(QString, QString, QString, QString)));
    wire(info, SIGNAL(updateReqResultReady(QString, bool)), update, SLOT(updateReqResultReadyHandler(QString, bool)));
    wire(info, SIGNAL(helpReqResultReady(QString, bool)), getContactUsForm(), SLOT(helpReqResultReady(QString, bool)));
    wire(info, SIGNAL(statisticsSent()), settings, SLOT(resetStatistics()));
    wire(getContactUsForm(), SIGNAL(sendHelpRequest(QString, QString, QString, bool)), this,
         SLOT(helpRequestWasAsked(QString, QString, QString, bool)));
    wire(m_ClipboardController, SIGNAL(getDestWindowHandleMac(void **)), m_ForgroundMonitor,
         SLOT(getDestWindowHandleMac(void **)));
}

void QApp::connectMiniForm()
{
    if (m_MiniFormConnected)
        return;
    m_MiniFormConnected = true;
    QList<LanguageMeta> translationLanguages = getSettings()->getTranslationLanguages();
    getMiniMasterForm()->setTranslationLanguages(translationLanguages);
    QList<EngineLanguageMeta> scanningLanguages = getSettings()->getEngineLanguages();
    getMiniMasterForm()->setScanningLanguages(scanningLanguages);
    if (TourForm *tour = m_Windows->madeTourForm())
        unwire(getScannerEngine(), SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), tour,
               SLOT(handleOCR(QSharedPointer<ProcessedImageData>)));
    wireMiniForm(true);
    getSettings()->initSubscribers();
}

void QApp::disconnectMiniForm()
{
    if (!m_MiniFormConnected)
        return;
    m_MiniFormConnected = false;
    getScannerEngine()->getOcrEngineIterator()->saveCurrentIndex();
    wire(getScannerEngine(), SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), getTourForm(),
         SLOT(handleOCR(QSharedPointer<ProcessedImageData>)));
    wireMiniForm(false);
}

// The mini window's own set, in the order its rows are made.
void QApp::wireMiniForm(bool connect)
{
    const WireFunction link = connect ? wire : unwire;
    GlobalSettings *settings = getSettings();
    MiniMasterForm *mini = getMiniMasterForm();
    OcrEngineIterator *history = getScannerEngine()->getOcrEngineIterator();

    link(settings, SIGNAL(OnTranslationActivationChaneged(bool)), mini, SLOT(setIsTranslationActive(bool)));
    link(settings, SIGNAL(OnTtsEngineStatusChanged(bool &)), mini, SLOT(setIsTtsActive(bool &)));
    link(settings, SIGNAL(OnTtsTranslationStatusChanged(bool &)), mini, SLOT(setIsTranslationTtsActive(bool &)));
    for (DropDownMenuForm *menu : {getDropDownMenu(WIDGET_SIDE_LEFT), getDropDownMenu(WIDGET_SIDE_RIGHT)})
        link(menu, SIGNAL(readAloudButtonPressed(bool)), mini, SLOT(on_readAloudDropDownMenuButtonPressed(bool)));
    link(s_tts, SIGNAL(sayAloudCompleted()), mini, SLOT(sayAloudCompleted()));
    link(getScannerEngine(), SIGNAL(battaryPrecentageChanged(int, bool)), mini, SLOT(reportBattery(int, bool)));
    link(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), mini,
         SLOT(ocrLanguageChanged(EngineLanguageMeta)));
    link(settings, SIGNAL(scanTypeChanged(ScanType)), mini, SLOT(scanTypeChanged(ScanType)));
    link(getScannerEngine(), SIGNAL(scannerStartScan()), mini, SLOT(scannerStartScan()));
    link(getScannerEngine(), SIGNAL(scannerEndScan()), mini, SLOT(scannerEndScan()));
    for (DropDownMenuForm *menu : {getDropDownMenu(WIDGET_SIDE_LEFT), getDropDownMenu(WIDGET_SIDE_RIGHT)})
        link(menu, SIGNAL(onHide()), mini, SLOT(resetPopupIcon()));
    link(history, SIGNAL(iteratorTranslationReady(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)),
         mini, SLOT(getTranslatedText(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)));
    link(history, SIGNAL(clearItems()), mini, SLOT(init()));
    link(history, SIGNAL(haveNext(bool)), mini, SLOT(setNextArrowAvailable(bool)));
    link(history, SIGNAL(havePrevius(bool)), mini, SLOT(setPreviusArrowAvailable(bool)));
    link(history, SIGNAL(ocrCountChanged(int)), mini, SLOT(ocrCountChanged(int)));
    link(history, SIGNAL(currentIndexChanged(int)), mini, SLOT(currentIndexChanged(int)));
    link(history, SIGNAL(currentIndexesState(int, int)), mini, SLOT(setCurrentIndexesState(int, int)));
    link(settings, SIGNAL(selectedTranslationLanguageChanged(LanguageMeta)), mini,
         SLOT(setTranslationLanguage(LanguageMeta)));
    link(history, SIGNAL(ocrNewDataReadyAtIndex(int)), mini, SLOT(handleNewResultAtIndex(int)));
    link(history, SIGNAL(ocrMoveDataReadyAtIndex(int)), mini, SLOT(handleMoveResultAtIndex(int)));
}

void QApp::OnMiniFormShow()
{
    getScannerEngine()->getOcrEngineIterator()->deleteItemsAfterIndex();
    // Exactly one route, however the show and hide announcements come.
    unwire(getMiniMasterForm(), SIGNAL(pasteRequest()), m_ClipboardController, SLOT(paste()));
    wire(getMiniMasterForm(), SIGNAL(pasteRequest()), m_ClipboardController, SLOT(paste()));
    m_ClipboardController->clear();
}

void QApp::OnMiniFormHide()
{
    getScannerEngine()->getOcrEngineIterator()->saveCurrentIndex();
    unwire(getMiniMasterForm(), SIGNAL(pasteRequest()), m_ClipboardController, SLOT(paste()));
}

void QApp::sendStatisticsSlot(bool isQaMode, QJsonDocument json_doc)
{
    m_SendStatistics->setmode(isQaMode);
    m_SendStatistics->sendStatisticsReq(json_doc);
}

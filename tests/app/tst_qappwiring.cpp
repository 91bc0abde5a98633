// The application object's connections, counted per signal in the states
// the program passes through, and what they deliver.

#include "app/ClipboardController.h"
#include "app/ICursorWatcher.h"
#include "app/InternetMonitor.h"
#include "app/QApp.h"
#include "engine/OcrEngineIterator.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/ContactUsForm.h"
#include "onboarding/TourForm.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "services/AutoUpdate.h"
#include "services/PcInfoManager.h"
#include "services/UpdateManager.h"
#include "settings/GlobalSettings.h"
#include "speech/HttpRequestWorker.h"
#include "speech/TTSControl.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Messages of the signal and slot mechanism about texts that match nothing,
// and of the application's own wiring log.
QStringList s_wiringFaults;
QtMessageHandler s_previousHandler = nullptr;

void recordWiringFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool isWiringCategory = context.category && QByteArray(context.category) == "quovi.app.wiring";
    if (message.startsWith(QLatin1String("QObject::connect")) || message.startsWith(QLatin1String("QObject::disconnect"))
        || isWiringCategory)
        s_wiringFaults.append(message);
    s_previousHandler(type, context, message);
}

// QObject::receivers for any object: the member pointer is taken through a
// subclass, where the protected member is accessible, and applied to the
// object as a QObject.
struct ReceiverCount : QObject {
    static int of(const QObject *object, const char *signal)
    {
        const auto receivers = &ReceiverCount::receivers;
        return (object->*receivers)(signal);
    }
};

enum State { AfterInit, TourShown, AfterTourCycles, StateCount };

struct Row {
    const char *name;
    const QObject *sender;
    const char *signal;
    int expected[StateCount];
};

class FakeCursorWatcher : public ICursorWatcher
{
public:
    void checkCursor(QPoint position) override { positions.append(position); }
    QList<QPoint> positions;
};

QSharedPointer<ProcessedImageData> makeItem(const QString &text)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->set_Text(&text);
    return item;
}

bool showsText(const QWidget *window, const QString &text)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) { return label->text() == text; });
}

} // namespace

class TestQAppWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void receiverCounts();
    void newItemWhileTourShown();
    void referenceSignalsAnswered();
    void pasteRouteFollowsVisibility();
    void miniFormSide_data();
    void miniFormSide();
    void closingSettingsShowsMiniWindow();
    void supportRequestComesBack();
    void closingSideFormQuits_data();
    void closingSideFormQuits();
    void cursorPoll();

private:
    QList<Row> rows() const;
    void compareCounts(State state);
    void showTourAndClose();

    QApp *m_app = nullptr;
    QTemporaryDir m_allUsers;
    QTemporaryDir m_user;
};

void TestQAppWiring::initTestCase()
{
    // The test log's handler replaced the one of main, which saw the
    // constructor's connections; from here on it passes messages on to the
    // test log.
    s_previousHandler = qInstallMessageHandler(recordWiringFaults);
    m_app = QApp::getInstance();
    QVERIFY(m_allUsers.isValid() && m_user.isValid());
    GlobalSettings::setDirectories(m_allUsers.path(), m_user.path());
    GlobalSettings::s_ApplicationPath = QCoreApplication::applicationDirPath();
    m_app->init();
    // The engine link's own route from new items to the history, on a port
    // of the system's choosing.
    QApp::getScannerEngine()->init(0);
    QVERIFY2(s_wiringFaults.isEmpty(), qPrintable(s_wiringFaults.join(QLatin1Char('\n'))));
}

void TestQAppWiring::cleanup()
{
    QVERIFY2(s_wiringFaults.isEmpty(), qPrintable(s_wiringFaults.join(QLatin1Char('\n'))));
}

QList<Row> TestQAppWiring::rows() const
{
    const GlobalSettings *settings = QApp::getSettings();
    ScannerEngine *engine = QApp::getScannerEngine();
    const OcrEngineIterator *history = engine->getOcrEngineIterator();
    const MiniMasterForm *mini = m_app->getMiniMasterForm();
    const DropDownMenuForm *left = m_app->getDropDownMenu(WIDGET_SIDE_LEFT);
    const DropDownMenuForm *right = m_app->getDropDownMenu(WIDGET_SIDE_RIGHT);
    const PreferencesForm *prefs = m_app->getPreferencesForm();
    const TourForm *tour = m_app->getTourForm();
    return {
        {"settings side", settings, SIGNAL(OnMiniFormSideChange(WidgetSide)), {2, 2, 2}},
        {"settings wireless", settings, SIGNAL(wirelessStateChanged(bool)), {3, 3, 3}},
        {"settings translation switch", settings, SIGNAL(OnTranslationActivationChaneged(bool)), {6, 5, 6}},
        {"settings tts translation", settings, SIGNAL(OnTtsTranslationStatusChanged(bool &)), {3, 2, 3}},
        {"settings tts engine", settings, SIGNAL(OnTtsEngineStatusChanged(bool &)), {3, 2, 3}},
        {"settings preferred", settings, SIGNAL(preferredLanguagesChanged(QList<EngineLanguageMeta> &)), {3, 3, 3}},
        {"settings preferred translation", settings,
         SIGNAL(preferredTranslationLanguagesChanged(QList<LanguageMeta> &)), {3, 3, 3}},
        {"settings scan type", settings, SIGNAL(scanTypeChanged(ScanType)), {4, 3, 4}},
        {"settings engine language", settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), {5, 4, 5}},
        {"settings translation language", settings, SIGNAL(selectedTranslationLanguageChanged(LanguageMeta)),
         {3, 2, 3}},
        {"settings anonymous stats", settings, SIGNAL(sendAnonymusStatsChanged(bool)), {2, 2, 2}},
        {"settings start on startup", settings, SIGNAL(startOnStartupChanged(bool)), {1, 1, 1}},
        {"settings hand", settings, SIGNAL(scanningHandChanged(HandSide)), {3, 3, 3}},
        {"settings voice", settings, SIGNAL(voiceChanged(QtSpeech::VoiceName)), {3, 3, 3}},
        {"settings voice speed", settings, SIGNAL(voiceSpeedChanged(int)), {3, 3, 3}},
        {"settings locale", settings, SIGNAL(localeChanged(QLocale &)), {2, 2, 2}},
        {"settings click separator", settings, SIGNAL(seperatorClickChanged(separatorOption &)), {2, 2, 2}},
        {"settings scan separator", settings, SIGNAL(seperatorScanChanged(separatorOption &)), {2, 2, 2}},
        {"settings table separator", settings, SIGNAL(seperatorTableChanged(separatorOption &)), {2, 2, 2}},
        {"settings vertical", settings, SIGNAL(ChJapVerticalModeChanged(bool)), {1, 1, 1}},
        {"settings features", settings, SIGNAL(OnFeatureAvailabilityChanged(Features)), {1, 1, 1}},
        {"settings error logged", settings, SIGNAL(OnErrorLogged(QString)), {1, 1, 1}},
        {"settings statistics", settings, SIGNAL(sendStatistics(QList<ScanStatistic>)), {1, 1, 1}},
        {"settings not saved", settings, SIGNAL(settingsNotSaved(QString, QString)), {1, 1, 1}},
        {"engine version", engine, SIGNAL(scannerVersionStateChanged(QString)), {1, 1, 1}},
        {"engine scanner", engine, SIGNAL(onScannerConnected(ScannerData)), {1, 1, 1}},
        {"engine connected", engine, SIGNAL(scannerConnected(bool)), {2, 2, 2}},
        {"engine dongle", engine, SIGNAL(BLEDongleConnected(bool)), {1, 1, 1}},
        {"engine hibernate", engine, SIGNAL(OnSystemHibernate()), {1, 1, 1}},
        {"engine settings check", engine, SIGNAL(checkSettingsRequested()), {1, 1, 1}},
        {"engine resume", engine, SIGNAL(OnSystemResume()), {1, 1, 1}},
        {"engine connection type", engine, SIGNAL(connectionTypeChanged(QString)), {2, 2, 2}},
        // The practice page and the history, and the tour while it is shown.
        {"engine new item", engine, SIGNAL(dataObjectCreated(QSharedPointer<ProcessedImageData>)), {2, 3, 2}},
        {"engine battery", engine, SIGNAL(battaryPrecentageChanged(int, bool)), {1, 0, 1}},
        {"engine scan start", engine, SIGNAL(scannerStartScan()), {1, 0, 1}},
        {"engine scan end", engine, SIGNAL(scannerEndScan()), {1, 0, 1}},
        {"history translation", history,
         SIGNAL(iteratorTranslationReady(QSharedPointer<ProcessedImageData>, QString *, LanguageMeta, bool)),
         {2, 1, 2}},
        {"history destination", history, SIGNAL(needTranslationDestLanguage(LanguageMeta &)), {1, 1, 1}},
        {"history cleared", history, SIGNAL(clearItems()), {1, 0, 1}},
        {"history next", history, SIGNAL(haveNext(bool)), {1, 0, 1}},
        {"history previous", history, SIGNAL(havePrevius(bool)), {1, 0, 1}},
        {"history count", history, SIGNAL(ocrCountChanged(int)), {1, 0, 1}},
        {"history index", history, SIGNAL(currentIndexChanged(int)), {1, 0, 1}},
        {"history indexes", history, SIGNAL(currentIndexesState(int, int)), {1, 0, 1}},
        {"history new", history, SIGNAL(ocrNewDataReadyAtIndex(int)), {1, 0, 1}},
        {"history moved", history, SIGNAL(ocrMoveDataReadyAtIndex(int)), {1, 0, 1}},
        {"app quit", m_app, SIGNAL(aboutToQuit()), {6, 6, 6}},
        {"app session commit", m_app, SIGNAL(commitDataRequest(QSessionManager &)), {1, 1, 1}},
        {"app statistics", m_app, SIGNAL(sendStatisticsSignal(bool, QJsonDocument)), {1, 1, 1}},
        {"mini popup", mini, SIGNAL(showPopup(QWidget *, Qt::LayoutDirection)), {1, 1, 1}},
        {"mini updates", mini, SIGNAL(checkForUpdates()), {1, 1, 1}},
        {"mini new item", mini, SIGNAL(processingNewItem(ScanType, EngineLanguageMeta, LanguageMeta, bool, bool)),
         {1, 1, 1}},
        {"mini show", mini, SIGNAL(OnShow()), {1, 1, 1}},
        {"mini hide", mini, SIGNAL(OnHide()), {1, 1, 1}},
        {"mini read aloud", mini, SIGNAL(sayAloudOCR(DataReq)), {1, 1, 1}},
        {"mini stop reading", mini, SIGNAL(stopSayOutAload()), {1, 1, 1}},
        {"mini copy", mini, SIGNAL(copyToClipboard(DataReq)), {1, 1, 1}},
        {"mini new page", mini, SIGNAL(requestCreateCustomScan()), {1, 1, 1}},
        {"mini read aloud pressed", mini, SIGNAL(readAloudFromMiniFormPressed(bool)), {1, 1, 1}},
        {"mini hide popup", mini, SIGNAL(hidePopup()), {2, 2, 2}},
        {"mini guide", mini, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), {1, 1, 1}},
        {"mini state", mini, SIGNAL(reqCurrentState()), {1, 1, 1}},
        {"mini translate", mini, SIGNAL(reqTranslationForCurrent()), {1, 1, 1}},
        {"mini next", mini, SIGNAL(getNextOcrText(QSharedPointer<ProcessedImageData> *)), {1, 1, 1}},
        {"mini previous", mini, SIGNAL(getPreviusOcrText(QSharedPointer<ProcessedImageData> *)), {1, 1, 1}},
        {"mini last", mini, SIGNAL(getLastOcrText(QSharedPointer<ProcessedImageData> *)), {1, 1, 1}},
        {"mini first", mini, SIGNAL(getFirstOcrText(QSharedPointer<ProcessedImageData> *)), {1, 1, 1}},
        {"mini at", mini, SIGNAL(getOcrTextAt(int, QSharedPointer<ProcessedImageData> *)), {1, 1, 1}},
        {"mini move", mini, SIGNAL(moveToNewResultAtIndex(int, QSharedPointer<ProcessedImageData> *)), {1, 1, 1}},
        {"mini delete all", mini, SIGNAL(deleteAll()), {1, 1, 1}},
        {"mini delete", mini, SIGNAL(deleteCurrent()), {1, 1, 1}},
        {"mini index", mini, SIGNAL(getCurrentIndex(int &)), {1, 1, 1}},
        // Only while the mini window is visible: hidden after init and while
        // the tour is shown, visible after the tour has closed.
        {"mini paste", mini, SIGNAL(pasteRequest()), {0, 0, 1}},
        {"left menu translation", left, SIGNAL(OnTranslationActivationChange(bool &)), {1, 1, 1}},
        {"left menu language", left, SIGNAL(selectedLanguageChanged(int)), {1, 1, 1}},
        {"left menu translation language", left, SIGNAL(selectedTransLanguageChanged(int)), {1, 1, 1}},
        {"left menu scan type", left, SIGNAL(scanTypeChanged(ScanType)), {1, 1, 1}},
        {"left menu settings", left, SIGNAL(showPreferences()), {1, 1, 1}},
        {"left menu read aloud", left, SIGNAL(readAloudButtonPressed(bool)), {1, 0, 1}},
        {"left menu closed", left, SIGNAL(onHide()), {1, 0, 1}},
        {"left menu close", left, SIGNAL(windowClosedEvent(QWidget *, QCloseEvent *)), {1, 1, 1}},
        {"right menu translation", right, SIGNAL(OnTranslationActivationChange(bool &)), {1, 1, 1}},
        {"right menu read aloud", right, SIGNAL(readAloudButtonPressed(bool)), {1, 0, 1}},
        {"right menu closed", right, SIGNAL(onHide()), {1, 0, 1}},
        {"right menu settings", right, SIGNAL(showPreferences()), {1, 1, 1}},
        {"prefs auto update", prefs, SIGNAL(updateCBAutoUpdate(bool)), {1, 1, 1}},
        {"prefs scanner search", prefs, SIGNAL(ScannerSearchReq()), {1, 1, 1}},
        {"prefs test voice", prefs, SIGNAL(testTTS()), {1, 1, 1}},
        {"prefs ask startup", prefs, SIGNAL(reqStartOnStartupState(bool &)), {1, 1, 1}},
        {"prefs startup", prefs, SIGNAL(onStartOnStartupState(bool)), {1, 1, 1}},
        {"prefs tour", prefs, SIGNAL(showTour()), {1, 1, 1}},
        {"prefs connect", prefs, SIGNAL(showScannerConnect()), {1, 1, 1}},
        {"prefs mini", prefs, SIGNAL(showMini()), {1, 1, 1}},
        {"prefs contact us", prefs, SIGNAL(showContactUs()), {1, 1, 1}},
        {"prefs ask locale", prefs, SIGNAL(reqLocal(QLocale &)), {1, 1, 1}},
        {"prefs locale", prefs, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), {1, 1, 1}},
        {"prefs voice", prefs, SIGNAL(readVoiceSelectionChanged(QtSpeech::VoiceName)), {1, 1, 1}},
        {"prefs speed", prefs, SIGNAL(readVoiceSpeedSelectionChanged(int)), {1, 1, 1}},
        {"prefs click separator", prefs, SIGNAL(separatorClickSelectionChanged(separatorOption)), {1, 1, 1}},
        {"prefs scan separator", prefs, SIGNAL(separatorScanSelectionChanged(separatorOption)), {1, 1, 1}},
        {"prefs table separator", prefs, SIGNAL(separatorTableSelectionChanged(separatorOption)), {1, 1, 1}},
        {"prefs hand", prefs, SIGNAL(scanningHandSelectionChanged(HandSide)), {1, 1, 1}},
        {"prefs ask stats", prefs, SIGNAL(reqSendAnonymusStats(bool &)), {1, 1, 1}},
        {"prefs stats", prefs, SIGNAL(onSendAnonymusStatsChanged(bool)), {1, 1, 1}},
        {"prefs guide", prefs, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), {1, 1, 1}},
        {"prefs close", prefs, SIGNAL(windowClosedEvent(QWidget *, QCloseEvent *)), {1, 1, 1}},
        {"tour ask stats", tour, SIGNAL(reqSendAnonymusStats(bool &)), {2, 2, 2}},
        {"tour stats", tour, SIGNAL(onSendAnonymusStatsChanged(bool)), {1, 1, 1}},
        {"tour scan type", tour, SIGNAL(setScanType(ScanType)), {1, 1, 1}},
        {"tour hand", tour, SIGNAL(scanningHandSelectionChanged(HandSide)), {1, 1, 1}},
        {"tour locale", tour, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), {1, 1, 1}},
        {"tour language", tour, SIGNAL(changeLanguage(EngineLanguageMeta)), {1, 1, 1}},
        {"tour guide", tour, SIGNAL(showGuide(QSharedPointer<ProcessedImageData>)), {1, 1, 1}},
        {"tour shown", tour, SIGNAL(onTourShow()), {1, 1, 1}},
        {"tour closed", tour, SIGNAL(onTourClose()), {2, 2, 2}},
        {"tour cancelled", tour, SIGNAL(scanSelectCancelled()), {1, 1, 1}},
        {"picker language", m_app->getLanguageSelectionForm(),
         SIGNAL(engineLanguageSelectionChanged(EngineLanguageMeta)), {1, 1, 1}},
        {"picker translation language", m_app->getLanguageSelectionForm(),
         SIGNAL(translationLanguageSelectionChanged(LanguageMeta &)), {1, 1, 1}},
        {"update box", m_app->getAutoUpdate(), SIGNAL(updateLookForUpdateCB(bool)), {1, 1, 1}},
        {"update request", m_app->getAutoUpdate(), SIGNAL(sendUpdateRequest(QString, QString, QString, QString)),
         {1, 1, 1}},
        {"registrar update", QApp::getPcInfoManager(), SIGNAL(updateReqResultReady(QString, bool)), {1, 1, 1}},
        {"registrar help", QApp::getPcInfoManager(), SIGNAL(helpReqResultReady(QString, bool)), {1, 1, 1}},
        {"registrar statistics", QApp::getPcInfoManager(), SIGNAL(statisticsSent()), {1, 1, 1}},
        {"support request", m_app->getContactUsForm(), SIGNAL(sendHelpRequest(QString, QString, QString, bool)),
         {1, 1, 1}},
        {"update downloaded", m_app->getUpdateManager(), SIGNAL(updateDownloaded(QString)), {1, 1, 1}},
        {"paste destination", m_app->getClipboardController(), SIGNAL(getDestWindowHandleMac(void **)), {1, 1, 1}},
        {"internet", m_app->getInternetMonitor(), SIGNAL(connectionStateChanged(bool)), {1, 1, 1}},
        {"speech completed", QApp::getTts(), SIGNAL(sayAloudCompleted()), {1, 0, 1}},
        {"speech proxy error", m_app->getHttpRequestWorker(), SIGNAL(ttsErrorEvent(TtsBase::TtsErrors)), {1, 1, 1}},
    };
}

void TestQAppWiring::compareCounts(State state)
{
    QStringList mismatches;
    const QList<Row> table = rows();
    for (const Row &row : table) {
        const int count = ReceiverCount::of(row.sender, row.signal);
        if (count != row.expected[state])
            mismatches.append(QStringLiteral("%1: %2 receivers, expected %3")
                                  .arg(QLatin1String(row.name))
                                  .arg(count)
                                  .arg(row.expected[state]));
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
}

void TestQAppWiring::showTourAndClose()
{
    m_app->showTour();
    QVERIFY(m_app->getTourForm()->isVisible());
    QVERIFY(!m_app->isMiniFormConnected());
    m_app->getTourForm()->close();
    QVERIFY(!m_app->getTourForm()->isVisible());
    QVERIFY(m_app->isMiniFormConnected());
}

void TestQAppWiring::receiverCounts()
{
    compareCounts(AfterInit);
    m_app->showTour();
    compareCounts(TourShown);
    m_app->getTourForm()->close();
    showTourAndClose();
    showTourAndClose();
    // The tour, once completed, gives way to the mini window.
    QVERIFY(m_app->getMiniMasterForm()->isVisible());
    compareCounts(AfterTourCycles);
}

void TestQAppWiring::newItemWhileTourShown()
{
    ScannerEngine *engine = QApp::getScannerEngine();
    QSignalSpy historyNew(engine->getOcrEngineIterator(), &OcrEngineIterator::ocrNewDataReadyAtIndex);
    QSignalSpy miniTakes(m_app->getMiniMasterForm(), &MiniMasterForm::moveToNewResultAtIndex);

    m_app->showTour();
    // On to the first practice page, which shows the scanned text.
    TourForm *tour = m_app->getTourForm();
    tour->findChild<QPushButton *>(QStringLiteral("pbContinue"))->click();
    for (int page = TourForm::kVideoPage; page < TourForm::kTextPage; ++page)
        tour->findChild<QPushButton *>(QStringLiteral("pbTourNext"))->click();
    QCOMPARE(tour->currentPage(), TourForm::kTextPage);
    const QString text = QStringLiteral("scanned while the tour is shown");
    emit engine->dataObjectCreated(makeItem(text));
    QCOMPARE(historyNew.count(), 1);
    QVERIFY(showsText(m_app->getPreferencesForm(), text));
    QVERIFY(showsText(m_app->getTourForm(), text));
    QCOMPARE(miniTakes.count(), 0);

    m_app->getTourForm()->close();
    // The mini window, attached again before it shows, goes back to its
    // place in the history; what counts here is the next item.
    miniTakes.clear();
    const QString next = QStringLiteral("scanned into the mini window");
    emit engine->dataObjectCreated(makeItem(next));
    QCOMPARE(historyNew.count(), 2);
    QCOMPARE(miniTakes.count(), 1);
    QVERIFY(!showsText(m_app->getTourForm(), next));
}

void TestQAppWiring::referenceSignalsAnswered()
{
    GlobalSettings *settings = QApp::getSettings();
    settings->setLocale(QLocale(QStringLiteral("de_DE")));
    QLocale locale(QLocale::C);
    QVERIFY(QMetaObject::invokeMethod(m_app->getPreferencesForm(), "reqLocal", Qt::DirectConnection,
                                      QArgument<QLocale &>("QLocale&", locale)));
    QCOMPARE(locale.name(), QStringLiteral("de_DE"));

    settings->setSendAnonymusStats(true);
    bool send = false;
    emit m_app->getPreferencesForm()->reqSendAnonymusStats(send);
    QVERIFY(send);

    int index = -2;
    emit m_app->getMiniMasterForm()->getCurrentIndex(index);
    int expected = -3;
    QApp::getScannerEngine()->getOcrEngineIterator()->getCurrentIndex(expected);
    QCOMPARE(index, expected);

    void *destination = &index;
    emit m_app->getClipboardController()->getDestWindowHandleMac(&destination);
    QVERIFY(destination != &index);
}

void TestQAppWiring::pasteRouteFollowsVisibility()
{
    const MiniMasterForm *mini = m_app->getMiniMasterForm();
    m_app->showMiniForm();
    QVERIFY(mini->isVisible());
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(pasteRequest())), 1);
    m_app->showPreferences();
    QVERIFY(!mini->isVisible());
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(pasteRequest())), 0);
    m_app->showMiniForm();
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(pasteRequest())), 1);
}

void TestQAppWiring::miniFormSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("rightAttached");
    QTest::addColumn<bool>("whileShown");
    QTest::newRow("right") << 1 << true << false;
    QTest::newRow("left") << 0 << false << false;
    QTest::newRow("right again") << 1 << true << false;
    QTest::newRow("other value") << 5 << true << false;
    QTest::newRow("left again") << 0 << false << false;
    QTest::newRow("right while shown") << 1 << true << true;
    QTest::newRow("left while shown") << 0 << false << true;
}

void TestQAppWiring::miniFormSide()
{
    QFETCH(int, side);
    QFETCH(bool, rightAttached);
    QFETCH(bool, whileShown);
    MiniMasterForm *mini = m_app->getMiniMasterForm();
    DropDownMenuForm *left = m_app->getDropDownMenu(WIDGET_SIDE_LEFT);
    DropDownMenuForm *right = m_app->getDropDownMenu(WIDGET_SIDE_RIGHT);
    // The side is chosen in the settings window, with the mini window
    // hidden, or while the mini window shows.
    if (whileShown)
        m_app->showMiniForm();
    else
        m_app->showPreferences();
    left->hide();
    right->hide();

    m_app->setMiniFormSide(static_cast<WidgetSide>(side));

    MiniInterface *attached = rightAttached ? static_cast<MiniInterface *>(m_app->getMiniRightForm())
                                            : static_cast<MiniInterface *>(m_app->getMiniForm());
    MiniInterface *other = rightAttached ? static_cast<MiniInterface *>(m_app->getMiniForm())
                                         : static_cast<MiniInterface *>(m_app->getMiniRightForm());
    QCOMPARE(mini->currentForm(), attached);
    QCOMPARE(attached->isVisible(), whileShown);
    QVERIFY(!other->isVisible());
    m_app->showMiniForm();
    QVERIFY(attached->isVisible());
    QVERIFY(!other->isVisible());
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(showPopup(QWidget *, Qt::LayoutDirection))), 1);
    emit mini->showPopup(attached, attached->layoutDirection());
    QCOMPARE(right->isVisible(), rightAttached);
    QCOMPARE(left->isVisible(), !rightAttached);
}

void TestQAppWiring::closingSettingsShowsMiniWindow()
{
    m_app->showPreferences();
    PreferencesForm *prefs = m_app->getPreferencesForm();
    QVERIFY(prefs->isVisible());
    QVERIFY(!m_app->getMiniMasterForm()->isVisible());
    QVERIFY(prefs->close());
    QVERIFY(!prefs->isVisible());
    QVERIFY(m_app->getMiniMasterForm()->isVisible());
    QCOMPARE(m_app->activationWindow(), static_cast<QWidget *>(m_app->getMiniMasterForm()->currentForm()));
}

// The support form's request goes to the registrar client and its result
// back to the form; with no registrar address configured the request fails.
void TestQAppWiring::supportRequestComesBack()
{
    ContactUsForm *form = m_app->getContactUsForm();
    form->findChild<QLineEdit *>(QStringLiteral("txtContactName"))->setText(QStringLiteral("Jo"));
    form->findChild<QLineEdit *>(QStringLiteral("txtContactMail"))->setText(QStringLiteral("jo@mail.com"));
    form->findChild<QPlainTextEdit *>(QStringLiteral("txtContactMessage"))->setPlainText(QStringLiteral("help"));
    auto *alert = form->findChild<QLabel *>(QStringLiteral("lblContactAlert"));
    QString shown;
    QTimer::singleShot(0, form, [&] {
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("pbOk")), Qt::LeftButton);
        const bool answered = QTest::qWaitFor([form] { return form->isEnabled(); }, 60000);
        shown = answered ? alert->text() : QStringLiteral("no answer");
        form->hide();
    });
    form->showModal();
    QCOMPARE(shown, QStringLiteral("ERROR_MSG ..."));
}

void TestQAppWiring::closingSideFormQuits_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left form") << 0;
    QTest::newRow("right form") << 1;
}

// The close of a side form ends the event loop with 0: a loop run here
// returns with that code.
void TestQAppWiring::closingSideFormQuits()
{
    QFETCH(int, side);
    m_app->setMiniFormSide(static_cast<WidgetSide>(side));
    m_app->showMiniForm();
    QWidget *form = m_app->getMiniMasterForm()->currentForm();
    QTimer::singleShot(0, form, [form] { form->close(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    stuck.start(60000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The watcher stays registered for the rest of the run.
void TestQAppWiring::cursorPoll()
{
    static FakeCursorWatcher watcher;
    m_app->setCursorWatcher(&watcher);
    m_app->setCursorWatcher(&watcher);
    QTRY_VERIFY_WITH_TIMEOUT(watcher.positions.size() >= 2, 30000);
    QCOMPARE(watcher.positions.constLast(), QCursor::pos());
}

int main(int argc, char **argv)
{
    QApp::initTypes();
    s_previousHandler = qInstallMessageHandler(recordWiringFaults);
    QApp app(QStringLiteral("Quovi wiring test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestQAppWiring test;
    const int result = QTest::qExec(&test, argc, argv);
    // The test log is gone; the application object's shut-down logs plainly.
    qInstallMessageHandler(nullptr);
    return result;
}

#include "tst_qappwiring.moc"

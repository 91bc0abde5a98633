/*
 * Runs an engine supervisor against a child process that follows a small scripted scenario, and
 * checks what it logs, posts, stores, reports and shows. Each test gets fresh settings,
 * notifications, power source, crash recorder, popup and log, while the scanner engine comes from
 * the application and is attached to the new doubles every time. The scenario goes into the
 * environment before the supervisor is built, so a test first prepares the settings, then makes
 * the supervisor, then adjusts timings, and only then starts it. Most progress is seen through
 * captured log lines, so the exact wording of those messages is part of what is checked.
 */
#include "app/QApp.h"
#include "engine/EngineHostController.h"
#include "engine/ScannerEngine.h"
#include "services/PcInfoManager.h"
#include "settings/GlobalSettings.h"
#include "support/FakeSystemPower.h"
#include "support/LogCapture.h"
#include "support/PostedEvents.h"
#include "support/PrivateBus.h"
#include "support/RecordingNotifications.h"
#include "support/ScopedProgramObject.h"
#include "widgets/ErrorMessageForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QtTest>

#include <optional>

namespace {

using Codes = QList<qint64>;

// Crash reports are recorded instead of sent.
class RecordingPcInfoManager : public PcInfoManager
{
public:
    void sendCrashReport(const QString &info) override { reports.append(info); }
    QStringList reports;
};

// An upper bound, not a delay: the waits return as soon as their condition holds. It has to stay
// well above the scenarios' own pauses of 300 to 500 ms and leave room for several process starts
// on a loaded machine.
constexpr int kWaitMs = 15000;

} // namespace

// The supervisor over the engine simulator, which here only lives and ends as
// its scenario says; the engine's statuses are played through the engine
// link's recorded notifications.
class TestEngineHostController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartRunsTheSelfTest();
    void selfTestDonePushesTheSettingsAtOnce();
    void watchdogKillsAHangingSelfTest();
    void quickExitsEndTheApplication();
    void exitWhileStoppedIsNotRestarted();
    void pendingRestartSkipsTheExitHandling();
    void startedRecentlyOnlyAfterARestart();
    void missingProgramIsShownOnce();
    void outputIsForwardedLineByLine();
    void wakeStartsTheEngineAgain();

private:
    // A supervisor of the simulator playing the scenario.
    void makeSupervisor(const QString &scenario, const QString &program = QStringLiteral(ENGINEHOST_PATH));
    // The values posted since init(), in order, because every test gets a new recorder. Tests
    // compare the whole list when order matters and use contains() when only the presence of a
    // command does.
    Codes commands() const { return m_notifications->postedValues(ScannerEngine::kCommandNotification); }
    void deliver(qint64 status);
    int starts() const { return m_log->count(QStringLiteral("EngineHostController start!")); }
    // Waits, serving events, until the log holds n lines with the text.
    bool waitForLog(const QString &text, int n = 1)
    {
        return QTest::qWaitFor([&] { return m_log->count(text) >= n; }, kWaitMs);
    }
    // The count runs from the start of the test and not from the call, so waitForStarts(2) means
    // one restart after the first start and returns at once if that has already happened.
    bool waitForStarts(int n) { return waitForLog(QStringLiteral("EngineHostController start!"), n); }

    // The raw pointers below are owned by the fixture: init() makes them and cleanup() deletes
    // them. Only the supervisor is made by the test itself, through makeSupervisor().
    GlobalSettings *m_settings = nullptr;
    // Installs m_settings as the program's; the program's own is back in
    // place after each test.
    std::optional<ScopedSettings> m_installedSettings;
    RecordingNotifications *m_notifications = nullptr;
    FakeSystemPower *m_power = nullptr;
    RecordingPcInfoManager *m_info = nullptr;
    ErrorMessageForm *m_popup = nullptr;
    EngineHostController *m_supervisor = nullptr;
    LogCapture *m_log = nullptr;
    // The simulator's bus: on the session bus that the tests of a run share,
    // another test's program would tell it to shut down.
    PrivateBus m_bus;
};

// Runs once before all tests. The bus address has to be in the environment before the first engine
// is started, since a child process takes its environment at launch. The check for the program
// makes a missing build fail here with a clear cause, not later as a row of time-outs.
void TestEngineHostController::initTestCase()
{
    QApp::initTypes();
    QVERIFY2(m_bus.start(), "dbus-daemon did not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    QVERIFY(QFile::exists(QStringLiteral(ENGINEHOST_PATH)));
}

void TestEngineHostController::init()
{
    // Made first and deleted last, so the capture covers the whole life of the other objects.
    m_log = new LogCapture;
    m_settings = new GlobalSettings;
    m_installedSettings.emplace(m_settings);
    m_notifications = new RecordingNotifications;
    m_power = new FakeSystemPower;
    // The engine outlives the single test, so it has to be pointed at this test's doubles before
    // any supervisor uses it.
    QApp::getScannerEngine()->attachSystem(m_notifications, m_power);
    m_info = new RecordingPcInfoManager;
    m_popup = new ErrorMessageForm;
}

void TestEngineHostController::cleanup()
{
    // A test that failed early may leave its engine running, since a failed check returns at once
    // and skips the test's own stop(). Stopping here first keeps the end of that engine from being
    // taken as a reason to restart it.
    if (m_supervisor)
        m_supervisor->stop();
    delete m_supervisor;
    // The fixture object is shared by all tests; without the reset, a following test that fails
    // before makeSupervisor() would have cleanup() delete the same supervisor twice.
    m_supervisor = nullptr;
    delete m_popup;
    delete m_info;
    delete m_power;
    delete m_notifications;
    // The program's own settings go back in place before the object that stood in for them is
    // deleted; the other order would leave a deleted object installed.
    m_installedSettings.reset();
    delete m_settings;
    delete m_log;
}

// Builds and wires the supervisor but does not start it, which leaves the test room to set
// timings, flags or connections. The popup, engine and crash recorder are handed over before
// init().
void TestEngineHostController::makeSupervisor(const QString &scenario, const QString &program)
{
    qputenv("QUOVI_ENGINE_SCENARIO", scenario.toUtf8());
    m_supervisor = new EngineHostController(program, QCoreApplication::applicationPid());
    m_supervisor->setErrorMessageForm(m_popup);
    m_supervisor->setScannerEngine(QApp::getScannerEngine());
    m_supervisor->setCrashReporter(m_info);
    m_supervisor->init();
}

// Plays one engine status as if it had come over the notification link. A failed check marks the
// test as failed but returns only from this helper, so the calling test goes on.
void TestEngineHostController::deliver(qint64 status)
{
    QVERIFY(m_notifications->deliver(ScannerEngine::kStatusNotification,
                                     {SystemNotifications::Entry{ScannerEngine::kStatusNotification, status}}));
}

void TestEngineHostController::firstStartRunsTheSelfTest()
{
    makeSupervisor(QStringLiteral("hang"));
    QCOMPARE(m_supervisor->program(), QStringLiteral(ENGINEHOST_PATH));
    m_supervisor->start();
    // The log line of the armed timer is the sign that the self-test has begun; no command may
    // have been posted by then.
    QVERIFY(waitForLog(QStringLiteral("singleShot:  60000")));
    QVERIFY(commands().isEmpty());

    // The first status, whatever its code, asks for the test scan.
    deliver(14);
    QCOMPARE(commands(), Codes{113});
    // The count is cumulative: one 60000 ms timer from the start and a second one armed when the
    // first status arrived.
    QCOMPARE(m_log->count(QStringLiteral("singleShot:  60000")), 2);
    deliver(21);
    QCOMPARE(m_log->count(QStringLiteral("singleShot:  20000")), 1);
    QCOMPARE(commands(), Codes{113});
    QVERIFY(!m_settings->isEngineHostSelfTestDone());

    deliver(19);
    QVERIFY(m_settings->isEngineHostSelfTestDone());
    // Skips the 113 that asked for the test scan, leaving just what was posted once status 19 had
    // completed the self-test.
    const Codes pushed = commands().mid(1);
    QVERIFY(!pushed.isEmpty());
    // The engine link's hand comes first: right-handed scanning.
    QCOMPARE(pushed.first(), qint64(102));
    QVERIFY(pushed.contains(111));
    QVERIFY(m_info->reports.isEmpty());
    QCOMPARE(starts(), 1);
}

void TestEngineHostController::selfTestDonePushesTheSettingsAtOnce()
{
    // Has to be set before the start, where the supervisor chooses between the self-test and
    // pushing the settings. No status is delivered before 111 is awaited, which shows that the
    // push does not depend on one.
    m_settings->setEngineHostSelfTestDone(true);
    makeSupervisor(QStringLiteral("hang"));
    m_supervisor->start();
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains(111), kWaitMs);
    deliver(14);
    QVERIFY(!commands().contains(113));
    QCOMPARE(m_log->count(QStringLiteral("singleShot: ")), 0);
}

void TestEngineHostController::watchdogKillsAHangingSelfTest()
{
    makeSupervisor(QStringLiteral("hang"));
    EngineHostController::Timings timings;
    // Shortened so that the test need not wait out the 60000 ms seen in the first test. No status
    // is delivered, so nothing but the watchdog can end this engine: the scenario never exits by
    // itself.
    timings.selfTestWatchdogMs = 300;
    m_supervisor->setTimings(timings);
    m_supervisor->start();

    QVERIFY(waitForStarts(2));
    QCOMPARE(m_info->reports.size(), 1);
    QVERIFY(m_info->reports.constFirst().contains(QStringLiteral("The scanning engine had failed to complete demo scan.")));
    // The flag is set although the scan failed. Otherwise the second start would run the same test
    // again and could hang and be killed without end.
    QVERIFY(m_settings->isEngineHostSelfTestDone());
    // The killed engine's end is written down; the next start skips the test.
    QVERIFY(m_settings->getEngineHostErrorMsgs().contains(QStringLiteral("EngineHostController::exit -> exitCode:")));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains(111), kWaitMs);
    QVERIFY(!commands().contains(113));
}

void TestEngineHostController::quickExitsEndTheApplication()
{
    makeSupervisor(QStringLiteral("wait 500\nexit 3"));
    // Quick enough even when a loaded machine is slow to start the engine.
    EngineHostController::Timings timings;
    timings.quickExitMs = 30000;
    m_supervisor->setTimings(timings);
    QStringList popupTexts;
    QTimer closer;
    // Plays the user: every 50 ms it looks for the popup, collects its texts and closes it. The
    // texts have to be read before hide(), and are checked after the event loop has ended.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (!m_popup->isVisible())
            return;
        for (const QLabel *label : m_popup->findChildren<QLabel *>())
            popupTexts.append(label->text());
        popupTexts.append(m_popup->findChild<QPlainTextEdit *>()->toPlainText());
        m_popup->hide();
    });
    closer.start(50);
    // A way out if the supervisor never quits the application: exec() then returns 99 and the
    // comparison with 0 fails, where the test would otherwise hang.
    QTimer::singleShot(60000, this, [] { QCoreApplication::exit(99); });
    QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);

    m_supervisor->start();
    QCOMPARE(QCoreApplication::exec(), 0);

    // The first start and three restarts make four runs. Each ends with code 3 after about 500 ms,
    // well within the 30000 ms limit, and the fourth quick exit makes the supervisor give up
    // instead of restarting.
    QCOMPARE(starts(), 4);
    QCOMPARE(m_log->count(QStringLiteral("exit state not Set - restarting...")), 3);
    QCOMPARE(m_log->count(QStringLiteral("quovi.engine.enginehost: stopping enginehost restarts")), 1);
    QCOMPARE(m_info->reports.size(), 1);
    const QString report = m_info->reports.constFirst();
    QCOMPARE(report.count(QStringLiteral("EngineHostController::exit -> exitCode:3 abnormal")), 4);
    QVERIFY(report.contains(QStringLiteral("EngineHostController::exit -> exitCode:3 CrashExit, stopping enginehost restarts")));
    // The four exit lines have moved into the single crash report, so the stored messages are
    // empty afterwards.
    QVERIFY(m_settings->getEngineHostErrorMsgs().isEmpty());
    QVERIFY(popupTexts.contains(QStringLiteral("ENGINEHOST_PROBLEM_TYPE")));
    QVERIFY(popupTexts.contains(QStringLiteral("ENGINEHOST_PROBLEM_EXPLAINATION")));
    QVERIFY(popupTexts.contains(QStringLiteral("The application engine could not start")));
    QCOMPARE(quitting.count(), 1);
}

void TestEngineHostController::exitWhileStoppedIsNotRestarted()
{
    makeSupervisor(QStringLiteral("wait 300\nexit 3"));
    m_supervisor->start();
    // Called while the engine is still in its 300 ms wait, so the exit with code 3 comes after the
    // supervisor was told to stop. It is still written down, but leads to neither a restart nor a
    // report.
    m_supervisor->stop();
    QVERIFY(waitForLog(QStringLiteral("exit state Set")));
    QVERIFY(m_settings->getEngineHostErrorMsgs().contains(QStringLiteral("exitCode:3 abnormal")));
    // Lets a restart that was queued by mistake run before the starts are counted.
    QVERIFY(handlePostedEvents());
    QCOMPARE(starts(), 1);
    QVERIFY(m_info->reports.isEmpty());
}

void TestEngineHostController::pendingRestartSkipsTheExitHandling()
{
    makeSupervisor(QStringLiteral("wait 300\nexit 5"));
    QSignalSpy dongle(QApp::getScannerEngine(), &ScannerEngine::BLEDongleConnected);
    m_supervisor->start();
    // Set by hand while the engine still runs, so that its exit meets a restart already pending.
    // That exit only starts the engine again and clears the flag: code 5 leaves no stored line,
    // unlike code 3 in the test above.
    m_supervisor->m_RestartPending = true;
    QVERIFY(waitForStarts(2));
    QVERIFY(!m_supervisor->m_RestartPending);
    QVERIFY(m_settings->getEngineHostErrorMsgs().isEmpty());
    QCOMPARE(dongle.count(), 0);
    m_supervisor->stop();
}

void TestEngineHostController::startedRecentlyOnlyAfterARestart()
{
    makeSupervisor(QStringLiteral("wait 300\nexit 0"));
    m_supervisor->start();
    // The very first start does not count as recent, even directly after it; only the start that
    // follows an exit does.
    QVERIFY(!m_supervisor->isEnginehostStartedRecently(30));
    QVERIFY(waitForStarts(2));
    QVERIFY(m_supervisor->isEnginehostStartedRecently(30));
    // An exit with code 0 leaves no line.
    QVERIFY(m_settings->getEngineHostErrorMsgs().isEmpty());
    m_supervisor->stop();
}

// A program that cannot be started is reported and shown once, with where
// it was looked for and why; it is not tried again until the next wake,
// and that try shows nothing new.
void TestEngineHostController::missingProgramIsShownOnce()
{
    makeSupervisor(QString(), QStringLiteral("/nonexistent/EngineHost"));
    int shown = 0;
    QString popupText;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (!m_popup->isVisible())
            return;
        ++shown;
        for (const QLabel *label : m_popup->findChildren<QLabel *>())
            popupText += label->text() + QLatin1Char('\n');
        m_popup->hide();
    });
    closer.start(50);
    m_supervisor->start();
    QTRY_VERIFY_WITH_TIMEOUT(
        m_settings->getEngineHostErrorMsgs().contains(QStringLiteral(
            "EngineHostController::error -> FailedToStart (file not found, resource error) , stdout: , stderr: ")),
        kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown, 1, kWaitMs);
    QVERIFY2(popupText.contains(QStringLiteral("/nonexistent/EngineHost")), qPrintable(popupText));
    QVERIFY2(popupText.contains(QStringLiteral("No such file or directory")), qPrintable(popupText));
    QVERIFY(handlePostedEvents());
    QCOMPARE(starts(), 1);

    // The wake is the one event that tries the program again. The log wait asks for two lines
    // because the first failure has already left one.
    m_supervisor->handleOnSystemResume();
    QVERIFY(waitForLog(QStringLiteral("the engine program could not be started"), 2));
    QVERIFY(handlePostedEvents());
    // The spy is connected after the counting lambda, and slots run in the order of connection, so
    // the lambda has finished its look at the popup when this wait ends.
    QVERIFY(QSignalSpy(&closer, &QTimer::timeout).wait(kWaitMs)); // a popup shown again is counted by now
    QCOMPARE(starts(), 2);
    QCOMPARE(shown, 1);
    QVERIFY(m_info->reports.isEmpty());
}

// The engine's output is logged line by line, a long line cut, and nothing
// of it is kept.
void TestEngineHostController::outputIsForwardedLineByLine()
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("EngineHost"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Writes one line to each channel, then 5000 letters x whose line is ended by the bare echo.
    // The sleep keeps the program alive, so that no exit or restart mixes into the log before
    // stop().
    script.write("#!/bin/sh\necho first line\necho second line >&2\nhead -c 5000 /dev/zero | tr '\\0' x\n"
                 "echo\nsleep 30\n");
    // Closed before the start, because Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    QLoggingCategory::setFilterRules(QStringLiteral("quovi.engine.output.debug=true"));
    // The rules are global to the process; the guard puts them back even when a failed check
    // leaves the test early.
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    makeSupervisor(QString(), program);
    m_supervisor->start();
    QVERIFY(waitForLog(QStringLiteral("[cut]")));
    QCOMPARE(m_log->count(QStringLiteral("quovi.engine.output: stdout: first line")), 1);
    QCOMPARE(m_log->count(QStringLiteral("quovi.engine.output: stderr: second line")), 1);
    const QStringList cut = m_log->lines().filter(QStringLiteral("[cut]"));
    QCOMPARE(cut.size(), 1);
    // Together the two checks fix the cut at exactly 1000 characters: a run of 1000 is there, a
    // run of 1001 is not.
    QVERIFY(cut.constFirst().contains(QString(1000, QLatin1Char('x'))));
    QVERIFY(!cut.constFirst().contains(QString(1001, QLatin1Char('x'))));
    m_supervisor->stop();
}

void TestEngineHostController::wakeStartsTheEngineAgain()
{
    makeSupervisor(QStringLiteral("wait 300\nexit 0"));
    // makeSupervisor() does not make these connections, so the test does. They end with the
    // supervisor as their receiver, which matters because the engine object lives on into other
    // tests.
    connect(QApp::getScannerEngine(), &ScannerEngine::OnSystemHibernate, m_supervisor,
            &EngineHostController::handleOnSystemHibernate);
    connect(QApp::getScannerEngine(), &ScannerEngine::OnSystemResume, m_supervisor,
            &EngineHostController::handleOnSystemResume);
    m_supervisor->start();
    m_power->sleep();
    // Going to sleep has to mark the supervisor as stopped before the engine's 300 ms are over;
    // its exit is then logged as expected, and the start count stays at 1 until the wake.
    QVERIFY(waitForLog(QStringLiteral("exit state Set")));
    QCOMPARE(starts(), 1);
    m_power->wake();
    QVERIFY(waitForStarts(2));
    m_supervisor->stop();
}

QTEST_MAIN(TestEngineHostController)
#include "tst_enginehostcontroller.moc"

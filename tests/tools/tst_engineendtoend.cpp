/*
 * Follows a scripted scan from the simulator process through ScannerEngine to its signals, the
 * settings and the history, then closes the link and checks how the simulator ended. The engine
 * has to listen before the simulator starts, since its port goes into the simulator's environment.
 * The signal spies and the log capture are in place by then too, so that nothing sent early is
 * missed.
 */
#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "platform/linux/DBusNotifications.h"
#include "settings/GlobalSettings.h"
#include "support/FakeSystemPower.h"
#include "support/LogCapture.h"
#include "support/PrivateBus.h"
#include "support/ScopedProgramObject.h"
#include "support/TestTimeouts.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The engine simulator, run as its own process the way the program starts
// the engine, beside a test instance of the engine link: status codes and
// commands go over D-Bus (a bus of the test's own), scans over TCP.
class TestEngineEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void scanReachesTheHistory();
};

void TestEngineEndToEnd::scanReachesTheHistory()
{
    QApp::initTypes();
    GlobalSettings settings;
    const ScopedSettings installed(&settings);
    PrivateBus bus;
    QVERIFY(bus.start());
    DBusNotifications notifications(bus.connection(QStringLiteral("app")));
    FakeSystemPower power;
    ScannerEngine engine;
    engine.attachSystem(&notifications, &power);
    // Port 0 lets the system choose a free port, which serverPort() then gives for the simulator.
    engine.init(0);
    QVERIFY(engine.getConnection()->isListening());
    QSignalSpy connected(&engine, &ScannerEngine::scannerConnected);
    QSignalSpy battery(&engine, &ScannerEngine::battaryPrecentageChanged);
    QSignalSpy created(&engine, &ScannerEngine::dataObjectCreated);
    QSignalSpy historyCount(engine.getOcrEngineIterator(), &OcrEngineIterator::ocrCountChanged);
    LogCapture log;

    QProcess simulator;
    QProcessEnvironment env = bus.environment();
    env.insert(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(engine.getConnection()->serverPort()));
    // The await line holds the scenario until command 170 arrives, so the name and the scan come
    // after it. The hang line keeps the process alive after the scan, until the engine is told to
    // close.
    env.insert(QStringLiteral("QUOVI_ENGINE_SCENARIO"),
               QStringLiteral("connect\n"
                              "status 1 1001055\n"
                              "await 170\n"
                              "name Quovi Pen\n"
                              "scan verdict=x,jerky_bad,x Hello world\n"
                              "hang\n"));
    simulator.setProcessEnvironment(env);
    // Errors go straight to the test's own error output, while standard output stays captured for
    // the command list compared at the end.
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(QStringLiteral(ENGINEHOST_PATH), {QString::number(QCoreApplication::applicationPid())});

    // The scan is the last thing the scenario sends, after the status and the name, so the checks
    // that follow do not wait again.
    QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(battery.count(), 1);
    QCOMPARE(battery.at(0), (QVariantList{55, true}));
    const auto item = created.at(0).at(0).value<QSharedPointer<ProcessedImageData>>();
    QCOMPARE(item->get_PlainText(), QStringLiteral("Hello world"));
    // The second of the three verdicts in the scan line (x,jerky_bad,x) is the one that shows
    // here.
    QCOMPARE(item->get_ScanCorrection(), enumValidationResultStatus::JERKY_BAD);
    QCOMPARE(item->get_RawImage()->height(), 128);
    QCOMPARE(item->get_ProcessedImage()->height(), 128);
    QVERIFY(item->get_RawImage()->width() > 0);
    QVERIFY(!historyCount.isEmpty());
    // The count may be signalled more than once, so the last value is what has to be 1.
    QCOMPARE(historyCount.constLast().at(0).toInt(), 1);
    QSharedPointer<ProcessedImageData> inHistory;
    engine.getOcrEngineIterator()->getOcrTextAT(0, &inHistory);
    // Shared pointers compare by address: the history must hold the very object that was
    // announced, not an equal copy.
    QCOMPARE(inHistory, item);
    QCOMPARE(settings.getStatisticsScannerName(), QStringLiteral("Quovi Pen"));
    // The serial number came as the answer to command 170.
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("finally, serial number is: QP-0000001")), 1, kAnswerTimeoutMs);

    engine.applicationSystemClosing();
    QTRY_COMPARE_WITH_TIMEOUT(simulator.state(), QProcess::NotRunning, kAnswerTimeoutMs);
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(simulator.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("EngineHost: command 102"), QStringLiteral("EngineHost: command 220"),
                          QStringLiteral("EngineHost: command 110"), QStringLiteral("EngineHost: command 220"),
                          QStringLiteral("EngineHost: command 110"), QStringLiteral("EngineHost: command 170"),
                          QStringLiteral("EngineHost: command 100")}));
}

QTEST_GUILESS_MAIN(TestEngineEndToEnd)
#include "tst_engineendtoend.moc"

/*
 * Runs the engine simulator as a process of its own and takes the app's part towards it, with a
 * real Connection or with a plain TCP server and a D-Bus client. A scenario passed in the
 * environment scripts what the simulator sends; the tests then compare the signals, bytes and
 * status codes that arrive, the output and the exit code. The private bus is started once and
 * shared by the tests, while the simulator is started anew in each of them.
 */
#include "engine/Connection.h"
#include "engine/ImageDataBase.h"
#include "engine/Session.h"
#include "platform/linux/DBusNotifications.h"
#include "support/PrivateBus.h"
#include "support/QuoviProcess.h"
#include "support/SignalRecorder.h"
#include "support/TestTimeouts.h"
#include "tools/EngineWire.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// The simulator's notifications go to `bus`, not to the session bus that
// the tests of a run share.
QProcess *startEngine(QObject *parent, const PrivateBus &bus, quint16 port, const QString &scenario, qint64 appPid)
{
    // The parent owns the process. The call returns without waiting for the start, so a caller
    // that depends on a running engine has to wait for it.
    auto *engine = new QProcess(parent);
    QProcessEnvironment env = bus.environment();
    env.insert(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(port));
    env.insert(QStringLiteral("QUOVI_ENGINE_SCENARIO"), scenario);
    engine->setProcessEnvironment(env);
    engine->start(QStringLiteral(ENGINEHOST_PATH), {QString::number(appPid)});
    return engine;
}

// What the test reads from each stage: the strip's size, whether it holds
// both ink and paper, the text and the verdicts.
QString describeStrip(int width, int height, const QByteArray &pixels)
{
    // The pixels are grey values of one byte: below 64 counts as ink, above 192 as paper, and
    // anything between as neither.
    const bool ink = std::any_of(pixels.cbegin(), pixels.cend(), [](char p) { return uchar(p) < 64; });
    const bool paper = std::any_of(pixels.cbegin(), pixels.cend(), [](char p) { return uchar(p) > 192; });
    // A strip is whole when it has exactly one byte per pixel: 300 by 128 needs 38400 bytes. A
    // width of 0 is reported as short even though 0 bytes would match, which is how the empty
    // picture of a click reads.
    return QStringLiteral("%1 rows, %2, %3")
        .arg(height)
        .arg(width > 0 && pixels.size() == width * height ? QStringLiteral("whole") : QStringLiteral("short"))
        .arg(ink && paper ? QStringLiteral("drawn") : QStringLiteral("blank"));
}

// Each notification as its codes, separated by spaces.
QStringList notificationCodes(const QSignalSpy &received)
{
    QStringList shown;
    for (const QList<QVariant> &notification : received) {
        QStringList codes;
        // Just the values are kept, not the entries' names, so the status with the entries 1 and
        // 1000080 becomes "1 1000080".
        for (const SystemNotifications::Entry &entry : notification.at(1).value<SystemNotifications::Entries>())
            codes.append(QString::number(entry.value));
        shown.append(codes.join(QLatin1Char(' ')));
    }
    return shown;
}

} // namespace

class TestEngineHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void playsScenario();
    void postsStatusesAndAnswersCommands();
    void retriesUntilTheAppListens();
    void endsWhenTheAppIsGone();
    void refusesBadInput_data();
    void refusesBadInput();

private:
    PrivateBus m_bus;
};

void TestEngineHost::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so they can rely on the bus.
    QVERIFY2(m_bus.start(), "dbus-daemon did not start");
}

void TestEngineHost::playsScenario()
{
    Connection server;
    QVERIFY(server.init(0));
    SignalRecorder recorder;
    QStringList contents;
    // The recorder and the content checks attach while the session is being announced, before its
    // first picture or name can be signalled.
    connect(&server, &Connection::sessionCreated, this, [&](SessionBase *session) {
        recorder.watchAll(session);
        connect(session, &SessionBase::rawImageReady, this, [&](SessionBase *, ImageDataBase *data) {
            contents.append(QStringLiteral("raw: ")
                            + describeStrip(data->getRawImageWidth(), data->getRawImageHeight(), data->get_RawImageBytes())
                            + QStringLiteral(", verdict %1").arg(int(data->getValidationResultsStatus())));
        });
        connect(session, &SessionBase::processedImageReady, this, [&](SessionBase *, ImageDataBase *data) {
            contents.append(QStringLiteral("processed: ")
                            + describeStrip(data->getProcessedWidth(), data->getProcessedHeight(),
                                            data->get_ProcessedImageBytes())
                            + QStringLiteral(", flagged %1, text %2")
                                  .arg(data->getImageValidationResultsStatus())
                                  .arg(data->get_Text()));
        });
    });

    // The comment line and the blank line are there to be skipped. The exit code 3 differs from 0,
    // the normal end, and from 2, which refused input gives, so it can have come from the scenario
    // alone.
    const QString scenario = QStringLiteral(
        "# a scanner connects and scans one line\n"
        "connect\n"
        "name Quovi Pen\n"
        "serial QP-0000007\n"
        "\n"
        "scan verdict=slow_bad,x,textout_bad flagged Hello world\n"
        "click\n"
        "wait 10\n"
        "disconnect\n"
        "exit 3\n");
    QProcess *engine = startEngine(this, m_bus, server.serverPort(), scenario, QCoreApplication::applicationPid());
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), QProcess::NotRunning, kAnswerTimeoutMs);
    QCOMPARE(engine->exitStatus(), QProcess::NormalExit);
    QCOMPARE(engine->exitCode(), 3);

    const QStringList expected = {
        QStringLiteral("ScannerConnectedNameRecived"), QStringLiteral("ScannerConnectedSerialNumberRecived"),
        QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"),
        QStringLiteral("textReady"), QStringLiteral("processedImageReady"), QStringLiteral("imageCorrectionReady"),
        QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"), QStringLiteral("clickImageReady"),
        QStringLiteral("sessionEnded"),
    };
    // The engine has exited by now, but its last packets may still wait in the socket, so the list
    // is polled until sessionEnded completes it. After that the contents are complete too and need
    // no polling.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.names(), expected, kAnswerTimeoutMs);
    // The click also announces a raw picture, an empty one, which is why a third entry with 0 rows
    // follows the scan's two.
    QCOMPARE(contents,
             QStringList({QStringLiteral("raw: 128 rows, whole, drawn, verdict 5"),
                          QStringLiteral("processed: 128 rows, whole, drawn, flagged 1, text Hello world"),
                          QStringLiteral("raw: 0 rows, short, blank, verdict 0")}));
}

// The test plays the app: it observes the status notification, sends
// commands and takes the data connection.
void TestEngineHost::postsStatusesAndAnswersCommands()
{
    DBusNotifications app(m_bus.connection(QStringLiteral("app")));
    QVERIFY(app.observe(QStringLiteral("Lintevale")));
    QSignalSpy statuses(&app, &SystemNotifications::received);
    QTcpServer data;
    QVERIFY(data.listen(QHostAddress::LocalHost));
    // QVERIFY returns from the lambda alone: a failed post marks the test as failed, but the test
    // function itself goes on.
    const auto command = [&app](qint64 code) {
        QVERIFY(app.post(QStringLiteral("EngineHost"), {{QStringLiteral("EngineHost"), code}}));
    };

    // The scenario stops at await 113, which lets the test see the state before the command and
    // what the command releases.
    QProcess *engine = startEngine(this, m_bus, data.serverPort(),
                                   QStringLiteral("connect\nserial QP-0000042\nstatus 14\nawait 113\n"
                                                  "status 1 1000080\nhang\n"),
                                   QCoreApplication::applicationPid());
    QTRY_COMPARE_WITH_TIMEOUT(notificationCodes(statuses), QStringList{QStringLiteral("14")}, kAnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(data.hasPendingConnections(), kAnswerTimeoutMs);
    QTcpSocket *socket = data.nextPendingConnection();
    const QByteArray serial = EngineWire::serialPacket("QP-0000042");
    // Waiting for the packet's full size keeps readAll() from taking half of it. Reading it also
    // empties the socket, so that the answer to command 170 can be measured the same way further
    // down.
    QTRY_COMPARE_WITH_TIMEOUT(socket->bytesAvailable(), qint64(serial.size()), kAnswerTimeoutMs);
    QCOMPARE(socket->readAll(), serial);

    command(113);
    // The whole list is compared, so 21 and 19 have to come in this order, after the command and
    // before the scenario's next status.
    QTRY_COMPARE_WITH_TIMEOUT(
        notificationCodes(statuses),
        (QStringList{QStringLiteral("14"), QStringLiteral("21"), QStringLiteral("19"), QStringLiteral("1 1000080")}),
        kAnswerTimeoutMs);
    command(101);
    QTRY_COMPARE_WITH_TIMEOUT(notificationCodes(statuses).constLast(), QStringLiteral("2"), kAnswerTimeoutMs);
    // Asks for the serial number again; the answer is the same packet that the scenario's serial
    // line sent.
    command(170);
    QTRY_COMPARE_WITH_TIMEOUT(socket->bytesAvailable(), qint64(serial.size()), kAnswerTimeoutMs);
    QCOMPARE(socket->readAll(), serial);
    // The scenario hangs at this point, so it is this command that ends the process, with exit
    // code 0.
    command(100);
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), QProcess::NotRunning, kAnswerTimeoutMs);
    QCOMPARE(engine->exitStatus(), QProcess::NormalExit);
    QCOMPARE(engine->exitCode(), 0);
    QCOMPARE(QString::fromLatin1(engine->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("EngineHost: command 113"), QStringLiteral("EngineHost: command 101"),
                          QStringLiteral("EngineHost: command 170"), QStringLiteral("EngineHost: command 100")}));
}

void TestEngineHost::retriesUntilTheAppListens()
{
    // Nothing listens on this port yet, so the engine's first attempts to connect fail.
    const quint16 port = QuoviProcess::freePort();
    QProcess *engine = startEngine(this, m_bus, port, QStringLiteral("connect\nname Late Pen\n"),
                                   QCoreApplication::applicationPid());
    QVERIFY(engine->waitForStarted());
    QByteArray told;
    // Reading drains the error output, and the message may arrive in pieces, so every poll adds to
    // what was read before.
    QTRY_VERIFY_WITH_TIMEOUT((told += engine->readAllStandardError()).contains("no app listens yet"),
                             kAnswerTimeoutMs);

    // The server opens on the same port once the engine has reported a failed attempt. The name
    // can then arrive only through a later one.
    Connection server;
    QVERIFY(server.init(port));
    QStringList names;
    connect(&server, &Connection::sessionCreated, this, [&](SessionBase *session) {
        connect(qobject_cast<Session *>(session), &Session::ScannerConnectedNameRecived, this,
                [&](SessionBase *, const ScannerData &data) { names.append(data.getScannerName()); });
    });
    QTRY_COMPARE_WITH_TIMEOUT(names, QStringList{QStringLiteral("Late Pen")}, kAnswerTimeoutMs);
    // Ends the engine here rather than leaving it to run until its parent, the test object, is
    // destroyed.
    engine->kill();
    engine->waitForFinished();
}

void TestEngineHost::endsWhenTheAppIsGone()
{
    // A sleeping process stands in for the app, so that the test can end it without ending itself.
    QProcess app;
    app.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(app.waitForStarted());
    QProcess *engine = startEngine(this, m_bus, QuoviProcess::freePort(), QStringLiteral("hang\n"), app.processId());
    QVERIFY(engine->waitForStarted());
    QTest::qWait(300); // measures that time passes: the engine has looked for the app by now
    // Shows that the engine stays while the app lives; otherwise an early exit would pass for the
    // one expected below.
    QCOMPARE(engine->state(), QProcess::Running);

    app.kill();
    // Waiting also reaps the killed process. Until then it would remain as a zombie and its
    // process ID would still exist.
    QVERIFY(app.waitForFinished());
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), QProcess::NotRunning, kAnswerTimeoutMs);
    QCOMPARE(engine->exitCode(), 0);
}

void TestEngineHost::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("message");

    // The test's own process ID is a valid argument, so in the scenario rows nothing but the
    // script is at fault.
    const QStringList pid = {QString::number(QCoreApplication::applicationPid())};
    QTest::newRow("unknown command") << pid << QStringLiteral("connect\nfly away\n")
                                     << QStringLiteral("line 2: unknown command \"fly\"");
    QTest::newRow("wait without number") << pid << QStringLiteral("wait soon\n")
                                         << QStringLiteral("scenario line 1: wait needs a number");
    // This row and the next differ from a correct call in the number of arguments, 0 and 2 instead
    // of 1.
    QTest::newRow("no pid") << QStringList() << QString() << QStringLiteral("usage: EngineHost APP_PID");
    QTest::newRow("two arguments") << pid + pid << QString() << QStringLiteral("usage: EngineHost APP_PID");
}

void TestEngineHost::refusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, scenario);
    QFETCH(QString, message);

    // Does not use startEngine(), which passes exactly one argument, while these rows need none or
    // two as well.
    QProcess engine;
    QProcessEnvironment env = m_bus.environment();
    env.insert(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(QuoviProcess::freePort()));
    env.insert(QStringLiteral("QUOVI_ENGINE_SCENARIO"), scenario);
    engine.setProcessEnvironment(env);
    engine.start(QStringLiteral(ENGINEHOST_PATH), arguments);
    // False also when the program could not be started, so the exit code below belongs to a real
    // run.
    QVERIFY(engine.waitForFinished(kAnswerTimeoutMs));
    QCOMPARE(engine.exitCode(), 2);
    // The message may stand among other error output, so it is searched for rather than compared
    // as a whole.
    QVERIFY2(QString::fromLocal8Bit(engine.readAllStandardError()).contains(message), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestEngineHost)
#include "tst_enginehost.moc"

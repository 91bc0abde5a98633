#include "engine/Connection.h"
#include "engine/ImageDataBase.h"
#include "engine/Session.h"
#include "support/SignalRecorder.h"

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

namespace {

QProcess *startEngine(QObject *parent, quint16 port, const QString &scenario, qint64 appPid)
{
    auto *engine = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(port));
    env.insert(QStringLiteral("QUOVI_ENGINE_SCENARIO"), scenario);
    engine->setProcessEnvironment(env);
    engine->start(QStringLiteral(ENGINEHOST_PATH), {QString::number(appPid)});
    return engine;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// What the test reads from each stage: the strip's size, whether it holds
// both ink and paper, the text and the verdicts.
QString describeStrip(int width, int height, const QByteArray &pixels)
{
    const bool ink = std::any_of(pixels.cbegin(), pixels.cend(), [](char p) { return uchar(p) < 64; });
    const bool paper = std::any_of(pixels.cbegin(), pixels.cend(), [](char p) { return uchar(p) > 192; });
    return QStringLiteral("%1 rows, %2, %3")
        .arg(height)
        .arg(width > 0 && pixels.size() == width * height ? QStringLiteral("whole") : QStringLiteral("short"))
        .arg(ink && paper ? QStringLiteral("drawn") : QStringLiteral("blank"));
}

} // namespace

class TestEngineHost : public QObject
{
    Q_OBJECT
private slots:
    void playsScenario();
    void retriesUntilTheAppListens();
    void endsWhenTheAppIsGone();
    void refusesBadInput_data();
    void refusesBadInput();
};

void TestEngineHost::playsScenario()
{
    Connection server;
    QVERIFY(server.init(0));
    SignalRecorder recorder;
    QStringList contents;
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
    QProcess *engine = startEngine(this, server.serverPort(), scenario, QCoreApplication::applicationPid());
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), QProcess::NotRunning, 20000);
    QCOMPARE(engine->exitStatus(), QProcess::NormalExit);
    QCOMPARE(engine->exitCode(), 3);

    const QStringList expected = {
        QStringLiteral("ScannerConnectedNameRecived"), QStringLiteral("ScannerConnectedSerialNumberRecived"),
        QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"),
        QStringLiteral("textReady"), QStringLiteral("processedImageReady"), QStringLiteral("imageCorrectionReady"),
        QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"), QStringLiteral("clickImageReady"),
        QStringLiteral("sessionEnded"),
    };
    QTRY_COMPARE(recorder.names(), expected);
    QCOMPARE(contents,
             QStringList({QStringLiteral("raw: 128 rows, whole, drawn, verdict 5"),
                          QStringLiteral("processed: 128 rows, whole, drawn, flagged 1, text Hello world"),
                          QStringLiteral("raw: 0 rows, short, blank, verdict 0")}));
}

void TestEngineHost::retriesUntilTheAppListens()
{
    const quint16 port = freePort();
    QProcess *engine = startEngine(this, port, QStringLiteral("connect\nname Late Pen\n"),
                                   QCoreApplication::applicationPid());
    QVERIFY(engine->waitForStarted());
    QTest::qWait(300);

    Connection server;
    QVERIFY(server.init(port));
    QStringList names;
    connect(&server, &Connection::sessionCreated, this, [&](SessionBase *session) {
        connect(qobject_cast<Session *>(session), &Session::ScannerConnectedNameRecived, this,
                [&](SessionBase *, const ScannerData &data) { names.append(data.getScannerName()); });
    });
    QTRY_COMPARE_WITH_TIMEOUT(names, QStringList{QStringLiteral("Late Pen")}, 10000);
    engine->kill();
    engine->waitForFinished();
}

void TestEngineHost::endsWhenTheAppIsGone()
{
    QProcess app;
    app.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(app.waitForStarted());
    QProcess *engine = startEngine(this, freePort(), QStringLiteral("hang\n"), app.processId());
    QVERIFY(engine->waitForStarted());
    QTest::qWait(300);
    QCOMPARE(engine->state(), QProcess::Running);

    app.kill();
    QVERIFY(app.waitForFinished());
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), QProcess::NotRunning, 10000);
    QCOMPARE(engine->exitCode(), 0);
}

void TestEngineHost::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("message");

    const QStringList pid = {QString::number(QCoreApplication::applicationPid())};
    QTest::newRow("unknown command") << pid << QStringLiteral("connect\nfly away\n")
                                     << QStringLiteral("line 2: unknown command \"fly\"");
    QTest::newRow("wait without number") << pid << QStringLiteral("wait soon\n")
                                         << QStringLiteral("scenario line 1: wait needs a number");
    QTest::newRow("no pid") << QStringList() << QString() << QStringLiteral("usage: EngineHost APP_PID");
    QTest::newRow("two arguments") << pid + pid << QString() << QStringLiteral("usage: EngineHost APP_PID");
}

void TestEngineHost::refusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, scenario);
    QFETCH(QString, message);

    QProcess engine;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(freePort()));
    env.insert(QStringLiteral("QUOVI_ENGINE_SCENARIO"), scenario);
    engine.setProcessEnvironment(env);
    engine.start(QStringLiteral(ENGINEHOST_PATH), arguments);
    QVERIFY(engine.waitForFinished(10000));
    QCOMPARE(engine.exitCode(), 2);
    QVERIFY2(QString::fromLocal8Bit(engine.readAllStandardError()).contains(message), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestEngineHost)
#include "tst_enginehost.moc"

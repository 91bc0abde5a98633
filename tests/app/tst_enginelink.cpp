// The whole program's data link to its engine, tried on the real program
// with the engine simulator beside it (as the program starts it), each run
// on a D-Bus daemon of its own.

#include "platform/linux/DBusNotifications.h"
#include "support/PrivateBus.h"
#include "support/QuoviProcess.h"
#include "support/TestTimeouts.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The line the program logs for each scan that becomes an item.
const QString kItemMade = QStringLiteral("dataObjectCreated:");
// A command of the application to the engine that the scenarios below wait
// for; the test posts it.
const int kGoOn = 121;

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestEngineLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idleConnectionsLeaveTheEngineConnected();
    void engineWaitsForThePort();

private:
    // Starts the program, its engine playing `scenario`.
    void start(const QString &scenario);
    QString log() const { return readText(m_quovi->root() + QStringLiteral("/quovi.log")); }

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QuoviProcess> m_quovi;
};

void TestEngineLink::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->start(), "no private D-Bus daemon");
    m_quovi = std::make_unique<QuoviProcess>();
}

void TestEngineLink::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << "the program's log:\n" << log().right(20000);
    m_quovi.reset();
    m_bus.reset();
}

void TestEngineLink::start(const QString &scenario)
{
    m_quovi->useBus(m_bus->address());
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_SCENARIO"), scenario);
    // The log goes to a file: a pipe that nobody empties would stop it.
    m_quovi->process().setStandardErrorFile(m_quovi->root() + QStringLiteral("/quovi.log"));
    m_quovi->start({});
}

// The engine is connected, has named its scanner and is idle; then 40 idle
// connections of this user (a browser probing local ports, say) arrive.
// They push out each other, never the engine's: its next scan arrives.
void TestEngineLink::idleConnectionsLeaveTheEngineConnected()
{
    start(QStringLiteral("connect\nstatus 1\nname Quovi Pen\nawait %1\nscan Hello world\nhang\n").arg(kGoOn));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("ScannerName:")), kAnswerTimeoutMs);

    const int idleCount = 40;
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < idleCount; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, m_quovi->enginePort());
        QVERIFY(idle.back()->waitForConnected(kAnswerTimeoutMs));
    }
    // The program keeps 32 connections; the engine's is one of them.
    const auto closed = [&idle] {
        return std::count_if(idle.cbegin(), idle.cend(), [](const std::unique_ptr<QTcpSocket> &socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        });
    };
    QTRY_COMPARE_WITH_TIMEOUT(closed(), long(idleCount + 1 - 32), kAnswerTimeoutMs);

    DBusNotifications notifications(m_bus->connection(QStringLiteral("test")));
    QVERIFY(notifications.post(QStringLiteral("EngineHost"), {{QStringLiteral("EngineHost"), kGoOn}}));
    QTRY_COMPARE_WITH_TIMEOUT(log().count(kItemMade), 1, kAnswerTimeoutMs);
    QCOMPARE(log().count(QStringLiteral("ScannerName:")), 1);
}

// Another program listens on the data port when the program starts: the
// user is told, and the engine is not started (it would hand that program
// every scan) until the port is free and the program listens on it.
void TestEngineLink::engineWaitsForThePort()
{
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, m_quovi->enginePort()));
    start(QStringLiteral("connect\nstatus 1\nname Quovi Pen\nscan Hello world\nhang\n"));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("cannot listen on 127.0.0.1 port")), kAnswerTimeoutMs);
    // The start-up ends with the engine's start, or with its putting off.
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("EngineHostController start!"))
                                 || log().contains(QLatin1String("the engine starts once the data port is free")),
                             kAnswerTimeoutMs);
    QVERIFY2(!log().contains(QLatin1String("EngineHostController start!")), "the engine started on a taken port");
    QVERIFY(!other.hasPendingConnections());

    other.close();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("EngineHostController start!")), kAnswerTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(log().count(kItemMade), 1, kAnswerTimeoutMs);
}

QTEST_GUILESS_MAIN(TestEngineLink)
#include "tst_enginelink.moc"

/*
 * Checks that NetworkManagerConnectivity reports the online state NetworkManager publishes on the
 * system bus, and that it copes when the service or the bus is absent. Every test gets a fresh
 * private bus and mock from init(), because some tests stop the mock. The state is set on the mock
 * first, then the watcher is created and started, and later changes are awaited through signal
 * spies.
 */
#include "platform/linux/NetworkManagerConnectivity.h"
#include "support/MockNetworkManager.h"
#include "support/PrivateBus.h"
#include "support/TestTimeouts.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A change of the desktop's state reaches the program within this time.
constexpr int kNoticeMs = 2000;
} // namespace

class TestNetworkManagerConnectivity : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsConnectivity_data();
    void followsConnectivity();
    void onlyFullIsOnline_data();
    void onlyFullIsOnline();
    void lostWhenNetworkManagerEnds();
    void withoutNetworkManagerDoesNotStart();
    void withoutBusDoesNotStart();

private:
    // Pointers, so that init() can build a new pair for each test and cleanup() can end it in a
    // fixed order.
    std::unique_ptr<PrivateBus> m_system;
    std::unique_ptr<MockNetworkManager> m_networkManager;
};

void TestNetworkManagerConnectivity::init()
{
    m_system = std::make_unique<PrivateBus>();
    QVERIFY2(m_system->start(), "dbus-daemon did not start");
    m_networkManager = std::make_unique<MockNetworkManager>();
    QVERIFY2(m_networkManager->start(*m_system),
             "python3-dbusmock's networkmanager template did not start");
}

void TestNetworkManagerConnectivity::cleanup()
{
    // The mock runs on the bus, so it goes first.
    m_networkManager.reset();
    m_system.reset();
}

void TestNetworkManagerConnectivity::followsConnectivity_data()
{
    QTest::addColumn<bool>("startOnline");
    QTest::newRow("online at start") << true;
    QTest::newRow("offline at start") << false;
}

void TestNetworkManagerConnectivity::followsConnectivity()
{
    QFETCH(bool, startOnline);
    // The mock starts out with full connectivity, so just the offline row has to change it.
    if (!startOnline)
        QVERIFY(m_networkManager->setConnectivity(MockNetworkManager::None));
    NetworkManagerConnectivity connectivity(m_system->connection(QStringLiteral("system")));
    QSignalSpy changed(&connectivity, &NetworkConnectivity::onlineChanged);
    QVERIFY(connectivity.start());
    // start() has to read the present state itself, as no change signal has been sent since the
    // object was made.
    QCOMPARE(connectivity.isOnline(), startOnline);

    // Switches to the opposite state and back. For "online at start" the mock goes from Full to
    // None, which signals false, then to Full again, which signals true.
    QVERIFY(m_networkManager->setConnectivity(startOnline ? MockNetworkManager::None : MockNetworkManager::Full));
    // The count has to be exactly 1, so a single change must not be announced twice.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kNoticeMs);
    QCOMPARE(changed.at(0).at(0).toBool(), !startOnline);
    QCOMPARE(connectivity.isOnline(), !startOnline);

    QVERIFY(m_networkManager->setConnectivity(startOnline ? MockNetworkManager::Full : MockNetworkManager::None));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, kNoticeMs);
    QCOMPARE(changed.at(1).at(0).toBool(), startOnline);
}

void TestNetworkManagerConnectivity::onlyFullIsOnline_data()
{
    // The enum value travels as a plain uint and is cast back in the test.
    QTest::addColumn<uint>("connectivity");
    QTest::addColumn<bool>("online");
    QTest::newRow("unknown") << uint(MockNetworkManager::Unknown) << false;
    QTest::newRow("none") << uint(MockNetworkManager::None) << false;
    // A captive portal or limited access is a connection of a kind, but counts as offline like no
    // connection.
    QTest::newRow("portal") << uint(MockNetworkManager::Portal) << false;
    QTest::newRow("limited") << uint(MockNetworkManager::Limited) << false;
    QTest::newRow("full") << uint(MockNetworkManager::Full) << true;
}

void TestNetworkManagerConnectivity::onlyFullIsOnline()
{
    QFETCH(uint, connectivity);
    QFETCH(bool, online);
    QVERIFY(m_networkManager->setConnectivity(MockNetworkManager::Connectivity(connectivity)));
    NetworkManagerConnectivity watched(m_system->connection(QStringLiteral("system")));
    QVERIFY(watched.start());
    QCOMPARE(watched.isOnline(), online);
}

void TestNetworkManagerConnectivity::lostWhenNetworkManagerEnds()
{
    NetworkManagerConnectivity connectivity(m_system->connection(QStringLiteral("system")));
    // The spy is attached before the mock stops, so the signal can be recorded.
    QSignalSpy lost(&connectivity, &NetworkConnectivity::lost);
    QVERIFY(connectivity.start());
    m_networkManager->stop();
    QVERIFY(lost.wait(kAnswerTimeoutMs));
}

void TestNetworkManagerConnectivity::withoutNetworkManagerDoesNotStart()
{
    m_networkManager->stop();
    NetworkManagerConnectivity connectivity(m_system->connection(QStringLiteral("system")));
    QVERIFY(!connectivity.start());
    // After a failed start the object answers offline and not some unknown state.
    QVERIFY(!connectivity.isOnline());
}

void TestNetworkManagerConnectivity::withoutBusDoesNotStart()
{
    // Connecting to a socket path that does not exist returns an unconnected QDBusConnection,
    // which start() has to turn down.
    NetworkManagerConnectivity connectivity(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no bus")));
    QVERIFY(!connectivity.start());
}

QTEST_GUILESS_MAIN(TestNetworkManagerConnectivity)
#include "tst_networkmanagerconnectivity.moc"

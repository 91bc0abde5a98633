/*
 * Tests how InternetMonitor decides and reports whether the internet is reachable. Some tests call
 * work() for single probes in their own thread, some run the monitor's thread with start() and
 * close(), and the rest use begin(), which takes a desktop connectivity state in place of probes
 * while there is one. A local web server gives the scripted answers, and a private D-Bus daemon
 * carries an imitation of NetworkManager. The server's answer and the probe's address have to be
 * set before the monitor starts.
 */
#include "app/InternetMonitor.h"
#include "platform/linux/NetworkManagerConnectivity.h"
#include "support/FakeWebServer.h"
#include "support/MockNetworkManager.h"
#include "support/PrivateBus.h"
#include "support/SignalRecorder.h"
#include "support/TestCertificates.h"
#include "support/TestTimeouts.h"

#include <QTcpServer>
#include <QtTest>

namespace {
const QString kPath = QStringLiteral("/probe");

// Builds the lines a SignalRecorder should hold: changes({true, false}) gives
// connectionStateChanged(true), then connectionStateChanged(false).
QStringList changes(std::initializer_list<bool> states)
{
    QStringList lines;
    for (bool state : states)
        lines.append(QStringLiteral("connectionStateChanged(%1)").arg(state ? QStringLiteral("true") : QStringLiteral("false")));
    return lines;
}

// Where a row sends its probe: to the scripted server over HTTP or HTTPS, to no address at all, or
// to a port where nobody listens.
enum Address { Scripted, ScriptedHttps, Empty, Refused };

// A change of the internet's state reaches the program within this time.
constexpr int kNoticeMs = 2000;

// The last state the monitor reported, as the settings object sees it.
struct ReportedState {
    explicit ReportedState(InternetMonitor *monitor)
    {
        // With the monitor as context, a signal from its probing thread is queued to the thread
        // the monitor lives in. The state is then written and read on one thread without a lock,
        // but only while the event loop runs. The lambda keeps this object's address, so the
        // object must stay where it is.
        QObject::connect(monitor, &InternetMonitor::connectionStateChanged, monitor,
                         [this](bool connected) { state = connected ? 1 : 0; });
    }
    // -1 until the first report, then 0 for offline and 1 for online.
    int state = -1;
};
} // namespace

class TestInternetMonitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void probe_data();
    void probe();
    void stateHeldOverProbesReportedOnce();
    void connectionStatusRule();
    void threadProbesUntilClosed();
    void closingAbortsAProbeInFlight();
    void onlineProbesWaitTheirPause();
    void changeSeenAtOnce_data();
    void changeSeenAtOnce();
    void desktopStateSendsNoProbe();
    void probesOnceTheDesktopStateIsLost();
    void probesWithoutDesktopState();
};

void TestInternetMonitor::initTestCase()
{
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    // The HTTPS row needs this before its probe, as its server uses a certificate made for the
    // tests.
    TestCertificates::instance().trustInProcess();
}

void TestInternetMonitor::probe_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("200") << int(Scripted) << 200 << false << true;
    QTest::newRow("204") << int(Scripted) << 204 << false << true;
    QTest::newRow("301") << int(Scripted) << 301 << false << true;
    QTest::newRow("302") << int(Scripted) << 302 << false << true;
    // Unlike the two redirects above, 304 does not count as reachable.
    QTest::newRow("304") << int(Scripted) << 304 << false << false;
    QTest::newRow("404") << int(Scripted) << 404 << false << false;
    QTest::newRow("500") << int(Scripted) << 500 << false << false;
    QTest::newRow("https 200") << int(ScriptedHttps) << 200 << false << true;
    QTest::newRow("time-out") << int(Scripted) << 200 << true << false;
    // In this row and the next the probe does not get to the scripted server, so the status of 0
    // plays no part.
    QTest::newRow("empty address") << int(Empty) << 0 << false << false;
    QTest::newRow("refused") << int(Refused) << 0 << false << false;
}

void TestInternetMonitor::probe()
{
    QFETCH(int, address);
    QFETCH(int, status);
    QFETCH(bool, silent);
    QFETCH(bool, reachable);

    FakeWebServer server(address == ScriptedHttps ? FakeWebServer::Scheme::Https : FakeWebServer::Scheme::Http);
    FakeWebServer::Response response;
    response.status = status;
    response.silent = silent;
    // The redirect leads to a port where no answer is expected. Following it would end in a
    // failure, so these rows pass only if the redirect itself counts as reachable.
    if (status == 301 || status == 302)
        response.headers = {{"Location", "http://127.0.0.1:1/elsewhere"}};
    server.setResponse(kPath, response);
    QString destination = server.url(kPath).toString();
    if (address == Empty) {
        destination.clear();
    } else if (address == Refused) {
        // Port 0 lets the system choose a free port. The listener is gone at the end of this
        // block, before the probe is sent, so the address is valid but nobody answers there.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        destination = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    }

    InternetMonitor monitor;
    // The silent row has to run into its time-out, and 300 ms keeps that short; the other rows
    // have 5 s to get their answer.
    monitor.setProbe(destination, silent ? 300 : 5000);
    SignalRecorder recorder;
    recorder.watch(&monitor, SIGNAL(connectionStateChanged(bool)));
    // work() carries one probe through to its end, so the report is already recorded when it
    // returns.
    monitor.work();
    QCOMPARE(recorder.lines(), changes({reachable}));
}

void TestInternetMonitor::stateHeldOverProbesReportedOnce()
{
    FakeWebServer server;
    server.setResponse(kPath, 200);
    InternetMonitor monitor;
    monitor.setProbe(server.url(kPath).toString(), 5000);
    SignalRecorder recorder;
    recorder.watch(&monitor, SIGNAL(connectionStateChanged(bool)));
    for (int i = 0; i < 3; ++i)
        monitor.work();
    server.setResponse(kPath, 500);
    for (int i = 0; i < 3; ++i)
        monitor.work();
    // All six probes were sent, yet only the first and the fourth changed the state and were
    // reported.
    QCOMPARE(server.requests().size(), 6);
    QCOMPARE(recorder.lines(), changes({true, false}));
}

void TestInternetMonitor::connectionStatusRule()
{
    InternetMonitor monitor;
    SignalRecorder recorder;
    recorder.watch(&monitor, SIGNAL(connectionStateChanged(bool)));
    // The first report goes out even when it is false, since no state was known before. Of the
    // five calls the first, third and fifth bring news.
    monitor.setConnectionStatus(false);
    monitor.setConnectionStatus(false);
    monitor.setConnectionStatus(true);
    monitor.setConnectionStatus(true);
    monitor.setConnectionStatus(false);
    QCOMPARE(recorder.lines(), changes({false, true, false}));
}

void TestInternetMonitor::threadProbesUntilClosed()
{
    FakeWebServer server;
    server.setResponse(kPath, 200);
    InternetMonitor monitor;
    monitor.setProbe(server.url(kPath).toString(), 5000);
    // The first pause applies while offline and the second while online; both are short so that
    // the next probe comes soon.
    monitor.setPauses(50, 50);
    QSignalSpy changed(&monitor, &InternetMonitor::connectionStateChanged);
    monitor.start();
    QVERIFY(changed.wait(10000));
    QCOMPARE(changed.takeFirst().value(0).toBool(), true);
    QVERIFY(server.waitForRequests(2, 10000)); // probes again after its pause
    monitor.close();
    QVERIFY(monitor.wait(10000));
    // takeFirst() emptied the spy and the thread has been joined, so an entry here would be a
    // repeated report of the same state or one caused by the closing.
    QCOMPARE(changed.count(), 0);
}

// The program's quit waits for the monitor: a probe that hangs must not
// hold it up until the probe's time-out.
void TestInternetMonitor::closingAbortsAProbeInFlight()
{
    constexpr int kProbeTimeoutMs = 120000;
    FakeWebServer server;
    FakeWebServer::Response silent;
    silent.silent = true;
    server.setResponse(kPath, silent);
    QElapsedTimer closing;
    int reported = 0;
    {
        // The inner block makes the destructor run between the start of the clock and the checks,
        // while the server outside it still leaves the probe hanging.
        InternetMonitor monitor;
        monitor.setProbe(server.url(kPath).toString(), kProbeTimeoutMs);
        // A direct connection counts on the thread that emits. A queued call would be dropped with
        // the monitor, and a wrong report would go unnoticed.
        QObject::connect(&monitor, &InternetMonitor::connectionStateChanged, &monitor, [&reported] { ++reported; },
                         Qt::DirectConnection);
        monitor.start();
        // Once the server has recorded the request, the probe is known to be in flight.
        QVERIFY(server.waitForRequests(1, 10000));
        closing.start();
        // The destructor closes and waits for the thread.
    }
    // An aborted probe says nothing about the internet, so it must not be reported as offline. The
    // destructor has joined the thread, so the counter is final.
    QCOMPARE(reported, 0);
    QVERIFY2(closing.elapsed() < kProbeTimeoutMs / 2, "the quit waited for the probe's time-out");
}

// Reachable, the probe waits the online pause: 60 s in the program, at most
// 11 probes in 10 minutes; scaled down here.
void TestInternetMonitor::onlineProbesWaitTheirPause()
{
    constexpr int kOnlinePauseMs = 1500;
    // Guards the list of times between the responder, which fills it, and the checks at the end.
    QMutex mutex;
    QElapsedTimer clock;
    clock.start();
    QList<qint64> times;
    // After what its responder uses: a probe recorded just before the close
    // may still be answered while the test ends.
    FakeWebServer server;
    server.setResponder([&](const FakeWebServer::Request &) {
        QMutexLocker locker(&mutex);
        times.append(clock.elapsed());
        return FakeWebServer::reply(200, QByteArray());
    });
    InternetMonitor monitor;
    monitor.setProbe(server.url(kPath).toString(), 5000);
    monitor.setPauses(50, kOnlinePauseMs);
    monitor.start();
    // Four requests span three pauses, 4.5 s; the limit allows for four pauses, 6 s, and the usual
    // answer time on top.
    QVERIFY(server.waitForRequests(4, 4 * kOnlinePauseMs + kAnswerTimeoutMs));
    monitor.close();
    QVERIFY(monitor.wait(kAnswerTimeoutMs));
    QMutexLocker locker(&mutex);
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= kOnlinePauseMs,
                 qPrintable(QStringLiteral("probe %1 came %2 ms after the one before")
                                .arg(i + 1)
                                .arg(times.at(i) - times.at(i - 1))));
}

// Offline the probe asks every second; online a request that found no
// connection cuts the minute's pause short. Either way the change is seen
// at once.
void TestInternetMonitor::changeSeenAtOnce_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("requestFailed");
    QTest::newRow("offline to online") << false << false;
    QTest::newRow("online to offline, a request failed") << true << true;
}

void TestInternetMonitor::changeSeenAtOnce()
{
    QFETCH(bool, online);
    QFETCH(bool, requestFailed);
    FakeWebServer server;
    server.setResponse(kPath, online ? 200 : 500);
    InternetMonitor monitor;
    ReportedState reported(&monitor);
    monitor.setProbe(server.url(kPath).toString(), 5000);
    // Null stands for no desktop state, so the monitor probes, here with its default pauses.
    monitor.begin(nullptr);
    // The first state has to be reported before the server changes its answer, or there would be
    // no change to observe.
    QTRY_COMPARE_WITH_TIMEOUT(reported.state, int(online), kAnswerTimeoutMs);
    server.setResponse(kPath, online ? 500 : 200);
    // Without this the online row would sit out its pause, far longer than the 2000 ms allowed
    // below.
    if (requestFailed)
        monitor.recheck();
    QTRY_COMPARE_WITH_TIMEOUT(reported.state, int(!online), kNoticeMs);
}

// A monitor probing a local server, begun with NetworkManager's state on a
// private system bus (with or without NetworkManager there).
struct DesktopRig {
    bool start(bool withNetworkManager, int probeStatus)
    {
        // The bus must run before NetworkManager's imitation can join it, and both must be up
        // before the connectivity object is made, so that begin() finds a state to take over.
        // False means that one of the two did not start.
        if (!system.start() || (withNetworkManager && !networkManager.start(system)))
            return false;
        server.setResponse(kPath, probeStatus);
        desktop = std::make_unique<NetworkManagerConnectivity>(system.connection(QStringLiteral("system")));
        monitor.setProbe(server.url(kPath).toString(), 5000);
        monitor.begin(desktop.get());
        return true;
    }

    // Members are destroyed in reverse order, so the monitor goes before the desktop state, the
    // server and the bus it depends on.
    PrivateBus system;
    MockNetworkManager networkManager;
    FakeWebServer server;
    std::unique_ptr<NetworkManagerConnectivity> desktop;
    InternetMonitor monitor;
    ReportedState reported{&monitor};
};

void TestInternetMonitor::desktopStateSendsNoProbe()
{
    DesktopRig rig;
    QVERIFY2(rig.start(true, 200), "the private bus or NetworkManager's imitation did not start");
    // Read without waiting: begin() has reported the desktop's state by the time it returns.
    QCOMPARE(rig.reported.state, 1);
    QVERIFY(rig.networkManager.setConnectivity(MockNetworkManager::None));
    QTRY_COMPARE_WITH_TIMEOUT(rig.reported.state, 0, kNoticeMs);
    // While the desktop state is there, even an explicit recheck must not send a probe; the
    // request count at the end confirms it.
    rig.monitor.recheck();
    QVERIFY(rig.networkManager.setConnectivity(MockNetworkManager::Full));
    QTRY_COMPARE_WITH_TIMEOUT(rig.reported.state, 1, kNoticeMs);
    QVERIFY(!rig.monitor.isRunning());
    QCOMPARE(rig.server.requests().size(), 0);
}

void TestInternetMonitor::probesOnceTheDesktopStateIsLost()
{
    DesktopRig rig;
    // The server says offline from the start, so the 1 that follows must come from the desktop
    // state. After the stop the state turns 0, and the request count shows that a probe was sent.
    QVERIFY2(rig.start(true, 500), "the private bus or NetworkManager's imitation did not start");
    QCOMPARE(rig.reported.state, 1);
    rig.networkManager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(rig.reported.state, 0, kAnswerTimeoutMs);
    QVERIFY(rig.server.requests().size() >= 1);
}

void TestInternetMonitor::probesWithoutDesktopState()
{
    DesktopRig rig;
    QVERIFY2(rig.start(false, 200), "the private bus did not start");
    QTRY_COMPARE_WITH_TIMEOUT(rig.reported.state, 1, kAnswerTimeoutMs);
    // One probe is enough: after a reachable answer the online pause keeps the next one away for
    // longer than this test lasts.
    QCOMPARE(rig.server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestInternetMonitor)
#include "tst_internetmonitor.moc"

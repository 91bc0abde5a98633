/*
 * Checks how ForgroundMonitor finds the process to paste into, first by a direct call and then by
 * its own thread, against a fake window list. Both ways leave the process id in the global
 * MacUtils::CurrPSN, which outlives each monitor, so every lookup here uses an id of its own.
 */
#include "app/ForgroundMonitor.h"
#include "app/MacUtils.h"
#include "support/FakeDesktopWindows.h"
#include "support/ScopedPlatformObject.h"

#include <QtTest>

class TestForgroundMonitor : public QObject
{
    Q_OBJECT
private slots:
    void pasteLookup();
    void pollsOnItsOwnThread();

private:
    FakeDesktopWindows m_windows;
    const ScopedPlatformObject<DesktopWindows> m_windowsInstalled{m_windows};
};

namespace {
const qint64 kOwn = QCoreApplication::applicationPid();
}

void TestForgroundMonitor::pasteLookup()
{
    ForgroundMonitor monitor;
    // A null pointer leaves nowhere to write the answer, and the call must simply return.
    monitor.getDestWindowHandleMac(nullptr);

    m_windows.setWindows({DesktopWindow{1, kOwn}, DesktopWindow{2, 501}});
    void *destination = nullptr;
    monitor.getDestWindowHandleMac(&destination);
    QCOMPARE(destination, static_cast<void *>(&MacUtils::CurrPSN));
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, 501u);

    m_windows.setWindows({DesktopWindow{1, kOwn}, DesktopWindow{3, kOwn}, DesktopWindow{2, 502}});
    monitor.getDestWindowHandleMac(&destination);
    // A lookup without a result overwrites the caller's pointer with null but leaves CurrPSN at
    // the earlier 501.
    QCOMPARE(destination, nullptr);
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, 501u);
}

void TestForgroundMonitor::pollsOnItsOwnThread()
{
    auto monitor = std::make_unique<ForgroundMonitor>();
    monitor->setWindowIds({11, 12});
    m_windows.setWindows({DesktopWindow{1, 777}});
    monitor->start();
    QTRY_COMPARE_WITH_TIMEOUT(MacUtils::CurrPSN.load().lowLongOfPSN, 777u, 5000);
    m_windows.setWindows({DesktopWindow{1, kOwn}, DesktopWindow{2, 778}});
    // A second id shows that the thread goes on polling after its first find, and that it looks
    // past an own window.
    QTRY_COMPARE_WITH_TIMEOUT(MacUtils::CurrPSN.load().lowLongOfPSN, 778u, 5000);
    QVERIFY(monitor->isRunning());
    monitor.reset(); // ends and joins the thread
}

QTEST_GUILESS_MAIN(TestForgroundMonitor)
#include "tst_forgroundmonitor.moc"

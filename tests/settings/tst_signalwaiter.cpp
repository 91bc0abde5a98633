#include "settings/SignalWaiter.h"
#include "support/LogCapture.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Generous bound for a thread that must get through; never reached when the
// code is right.
constexpr int kPassMs = 10000;
// How long a thread that must stay blocked is watched before it is released.
constexpr int kBlockedMs = 100;

const QString kEnters = QStringLiteral("ENTERS SignalWaiter::waitForSignal()");

std::unique_ptr<QThread> startWaiter(SignalWaiter &waiter)
{
    std::unique_ptr<QThread> thread(QThread::create([&waiter] { waiter.waitForSignal(); }));
    thread->start();
    return thread;
}
} // namespace

class TestSignalWaiter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void signalBeforeWaitPasses_data();
    void signalBeforeWaitPasses();
    void waitBlocksUntilSignal();
    void autoResetLetsAllWaitersThroughThenBlocks();
    void resetWaitsForLeavingWaiters();
    void resetOfClearEventDoesNotWait();
    void secondSignalOnlyLogsEntry();
};

void TestSignalWaiter::initTestCase()
{
    // The tests follow the waiter through its debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("quovi.settings.signalwaiter.debug=true"));
}

void TestSignalWaiter::signalBeforeWaitPasses_data()
{
    QTest::addColumn<bool>("autoReset");
    QTest::addColumn<bool>("secondWaitPasses");
    QTest::newRow("manual reset stays set") << false << true;
    QTest::newRow("auto reset clears after one waiter") << true << false;
}

void TestSignalWaiter::signalBeforeWaitPasses()
{
    QFETCH(bool, autoReset);
    QFETCH(bool, secondWaitPasses);
    SignalWaiter waiter(autoReset);
    waiter.signal();
    auto first = startWaiter(waiter);
    QVERIFY(first->wait(kPassMs));

    auto second = startWaiter(waiter);
    QCOMPARE(second->wait(kBlockedMs), secondWaitPasses);
    waiter.signal();
    QVERIFY(second->wait(kPassMs));
}

void TestSignalWaiter::waitBlocksUntilSignal()
{
    LogCapture log;
    SignalWaiter waiter(false);
    auto thread = startWaiter(waiter);
    QVERIFY(log.waitFor(kEnters, 1));
    QVERIFY(!thread->wait(kBlockedMs));
    waiter.signal();
    QVERIFY(thread->wait(kPassMs));
}

void TestSignalWaiter::autoResetLetsAllWaitersThroughThenBlocks()
{
    LogCapture log;
    SignalWaiter waiter(true);
    auto first = startWaiter(waiter);
    auto second = startWaiter(waiter);
    QVERIFY(log.waitFor(kEnters, 2));

    waiter.signal();
    QVERIFY(first->wait(kPassMs));
    QVERIFY(second->wait(kPassMs));

    auto third = startWaiter(waiter);
    QVERIFY(!third->wait(kBlockedMs));
    waiter.signal();
    QVERIFY(third->wait(kPassMs));
}

// signalAndReset() right after the wake-up: the reset must wait until every
// woken thread has left, or the ones not yet scheduled would see the event
// clear again and block for good.
void TestSignalWaiter::resetWaitsForLeavingWaiters()
{
    LogCapture log;
    for (int round = 0; round < 20; ++round) {
        log.clear();
        SignalWaiter waiter(false);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < 4; ++i)
            threads.push_back(startWaiter(waiter));
        QVERIFY(log.waitFor(kEnters, 4));

        waiter.signalAndReset();
        for (const auto &thread : threads)
            QVERIFY2(thread->wait(kPassMs), qPrintable(QStringLiteral("round %1").arg(round)));

        auto late = startWaiter(waiter);
        QVERIFY(!late->wait(kBlockedMs / 10));
        waiter.signal();
        QVERIFY(late->wait(kPassMs));
    }
}

void TestSignalWaiter::resetOfClearEventDoesNotWait()
{
    LogCapture log;
    SignalWaiter waiter(false);
    auto thread = startWaiter(waiter);
    QVERIFY(log.waitFor(kEnters, 1));
    waiter.reset(); // returns although a thread is inside waitForSignal()
    waiter.signal();
    QVERIFY(thread->wait(kPassMs));
}

void TestSignalWaiter::secondSignalOnlyLogsEntry()
{
    SignalWaiter waiter(false);
    LogCapture log;
    waiter.signal();
    waiter.signal();
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).contains(QStringLiteral("SignalWaiter ADDR: ")));
    QVERIFY(lines.at(1).contains(QStringLiteral(", SignalWaiter::signal() TID: ")));
    QVERIFY(lines.at(2).contains(QStringLiteral("SignalWaiter ADDR: ")));
}

QTEST_GUILESS_MAIN(TestSignalWaiter)
#include "tst_signalwaiter.moc"

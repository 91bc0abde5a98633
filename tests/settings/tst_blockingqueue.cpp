/*
 * Checks the order and the closing of BlockingQueue, first on one thread and then between threads.
 * The thread functions use the test's local queue and results by reference, so the tests wait for
 * their threads before they read the results.
 */
#include "settings/BlockingQueue.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {
// Upper limit for a wait that should succeed; only a stuck thread uses it up.
constexpr int kPassMs = 10000;

struct Item {
    int producer;
    int number;
};
using ItemQueue = BlockingQueue<Item>;
} // namespace

class TestBlockingQueue : public QObject
{
    Q_OBJECT
private slots:
    void takesInPutOrder();
    void orderOfEachProducerKeptAcrossThreads();
    void closeWakesBlockedTaker();
    void putAfterCloseIsIgnored();
};

void TestBlockingQueue::takesInPutOrder()
{
    ItemQueue queue;
    for (int i = 0; i < 3; ++i)
        queue.put(QSharedPointer<Item>::create(Item{0, i}));
    QCOMPARE(queue.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(queue.take()->number, i);
}

void TestBlockingQueue::orderOfEachProducerKeptAcrossThreads()
{
    constexpr int kProducers = 3;
    constexpr int kPerProducer = 500;
    ItemQueue queue;
    QList<QSharedPointer<Item>> taken;
    std::unique_ptr<QThread> consumer(QThread::create([&] {
        // Takes 3 * 500 = 1500 items, exactly as many as are put, so the loop ends without the
        // queue being closed.
        for (int i = 0; i < kProducers * kPerProducer; ++i)
            taken.append(queue.take());
    }));
    consumer->start();
    std::vector<std::unique_ptr<QThread>> producers;
    for (int p = 0; p < kProducers; ++p) {
        // p is copied because the loop changes it while the thread runs.
        producers.emplace_back(QThread::create([&queue, p] {
            for (int i = 0; i < kPerProducer; ++i)
                queue.put(QSharedPointer<Item>::create(Item{p, i}));
        }));
        producers.back()->start();
    }
    for (const auto &producer : producers)
        QVERIFY(producer->wait(kPassMs));
    QVERIFY(consumer->wait(kPassMs));

    // next[p] is the number expected next from producer p. Items of different producers may mix,
    // but each producer's own must come as 0, 1, 2 and so on; ending at 500 for each shows that
    // none was lost.
    QVector<int> next(kProducers, 0);
    for (const QSharedPointer<Item> &item : qAsConst(taken)) {
        QVERIFY(item);
        QCOMPARE(item->number, next[item->producer]);
        ++next[item->producer];
    }
    QCOMPARE(next, QVector<int>(kProducers, kPerProducer));
}

void TestBlockingQueue::closeWakesBlockedTaker()
{
    ItemQueue queue;
    // Starts as a real item, so the null found later must have come from take().
    QSharedPointer<Item> result = QSharedPointer<Item>::create(Item{-1, -1});
    std::unique_ptr<QThread> taker(QThread::create([&] { result = queue.take(); }));
    taker->start();
    // Still running after 100 ms: the taker has not returned from the empty queue.
    QVERIFY(!taker->wait(100));
    queue.close();
    QVERIFY(taker->wait(kPassMs));
    QVERIFY(result.isNull());
    QVERIFY(queue.isClosed());
}

void TestBlockingQueue::putAfterCloseIsIgnored()
{
    ItemQueue queue;
    queue.put(QSharedPointer<Item>::create(Item{0, 1}));
    queue.close();
    queue.put(QSharedPointer<Item>::create(Item{0, 2}));
    // Closing also drops what was waiting, so the item put before close() is gone as well.
    QCOMPARE(queue.size(), 0);
    QVERIFY(queue.take().isNull());
}

QTEST_GUILESS_MAIN(TestBlockingQueue)
#include "tst_blockingqueue.moc"

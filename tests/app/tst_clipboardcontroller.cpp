/*
 * Drives ClipboardController through its queue and compares what would have reached the desktop. A
 * typical test queues requests with addItem(), hands them over as one batch with paste(), waits
 * until the workers are gone and then reads the calls that the fake typer and fake window list
 * recorded. The monitor and controller are built anew for each test, while the two fakes live as
 * long as the test object and have to be cleared in between.
 */
#include "app/ClipboardController.h"
#include "app/ClipboardControllerWorker.h"
#include "app/ForgroundMonitor.h"
#include "app/MacUtils.h"
#include "support/FakeDesktopWindows.h"
#include "support/FakeTextTyper.h"
#include "support/PasteRequests.h"
#include "support/ScopedPlatformObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

// Paste batches over recording fakes of the desktop.
class TestClipboardController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textsInOrderAndApart();
    void requestKinds_data();
    void requestKinds();
    void noDestinationTypesNothing();
    void vanishedDestinationTypesNothing();
    void pictureThroughClipboard();
    void batchesOneAfterAnother();
    void clearDropsPending();
    void globalPoolBusy();
    void destroyedDuringBatch();

private:
    void waitForBatches();

    // The fakes are declared before the two guards that refer to them. Members are destroyed in
    // reverse order, so the guards go while both fakes still exist.
    FakeTextTyper m_typer;
    FakeDesktopWindows m_windows;
    const ScopedPlatformObject<TextTyper> m_typerInstalled{m_typer};
    const ScopedPlatformObject<DesktopWindows> m_windowsInstalled{m_windows};
    std::unique_ptr<ForgroundMonitor> m_monitor;
    std::unique_ptr<ClipboardController> m_controller;
    separatorOption m_none{"None", QStringLiteral("None"), QString()};
    separatorOption m_space{"Space", QStringLiteral("Space"), QStringLiteral(" ")};
    separatorOption m_return{"Carriage return", QStringLiteral("Carriage return"), QStringLiteral("\r")};
};

namespace {

// Windows with this process id count as the program's own. applicationPid() is static and needs no
// application object, so it can be called during static initialisation.
const qint64 kOwn = QCoreApplication::applicationPid();
const qint64 kEditor = 4242;

} // namespace

void TestClipboardController::init()
{
    m_windows.clear();
    // With one own window ahead of the editor's, the lookup yields the editor. This is the usual
    // case, and tests that need another layout replace the list.
    m_windows.setWindows({DesktopWindow{1, kOwn}, DesktopWindow{2, kEditor}});
    m_monitor = std::make_unique<ForgroundMonitor>();
    m_controller = std::make_unique<ClipboardController>(nullptr, WId(0));
    // The controller asks for its destination with this signal, and the monitor's slot answers
    // through the pointer passed as the argument.
    connect(m_controller.get(), SIGNAL(getDestWindowHandleMac(void **)), m_monitor.get(),
            SLOT(getDestWindowHandleMac(void **)));
    // The expected strings in the tests follow from these three: a space after scans and tables,
    // Return for a click.
    m_controller->setSeperatorScan(m_space);
    m_controller->setSeperatorClick(m_return);
    m_controller->setSeperatorTable(m_space);
    // Cleared last, so that a test starts with an empty record whatever the set-up caused.
    m_typer.clear();
}

void TestClipboardController::cleanup()
{
    // The controller goes first, while the monitor it asks still exists. Typing already handed
    // over can outlast both, and is waited for so that it does not land in the next test's record.
    m_controller.reset();
    m_monitor.reset();
    MacUtils::waitForTyping();
}

// Every batch has reported completion and its worker has been freed.
void TestClipboardController::waitForBatches()
{
    // The wait keeps the event loop running, which queued signals and deferred deletions need. A
    // failure here returns from this helper only, so the calling test goes on to its own checks.
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->findChildren<ClipboardControllerWorker *>().isEmpty(), 20000);
    MacUtils::waitForTyping();
}

void TestClipboardController::textsInOrderAndApart()
{
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("one")));
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("inter-")));
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("national")));
    // The call times below are read as milliseconds since the paste, so the record is cleared
    // right before it.
    m_typer.clear();
    m_controller->paste();
    waitForBatches();
    // The hyphen that ends "inter-" is dropped and no separator follows it, so the halves of the
    // word join. A separator is a call of its own, which makes five calls for three requests.
    QCOMPARE(m_typer.calls(), (QStringList{QStringLiteral("one"), QStringLiteral(" "), QStringLiteral("inter"),
                                           QStringLiteral("national"), QStringLiteral(" ")}));
    // Request k is handed over no earlier than (k + 1) * 500 ms after the
    // paste; a busy machine can only delay it further.
    const QList<qint64> times = m_typer.callTimes();
    // Where each request begins among the five calls: "one" at 0, "inter" at 2 and "national" at
    // 3.
    const int firstCallOf[] = {0, 2, 3};
    for (int k = 0; k < 3; ++k) {
        const qint64 at = times.at(firstCallOf[k]);
        // The bound has one millisecond of slack: request 0 may come from 499 ms on, request 2
        // from 1499 ms on.
        QVERIFY2(at >= 500 * (k + 1) - 1, qPrintable(QStringLiteral("request %1 at %2 ms").arg(k).arg(at)));
    }
    QVERIFY(m_windows.activations().contains(QStringLiteral("activate(4242)")));
}

void TestClipboardController::requestKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    // Clicks and page breaks carry no text, so the Return key is their whole outcome.
    QTest::newRow("click") << int(SCAN_CLICK) << QString() << QStringLiteral("[Return]");
    QTest::newRow("page break") << int(SCAN_PAGE_BREAK) << QString() << QStringLiteral("[Return]");
    // The tab between the cells comes out as a space, and one more space ends the table.
    QTest::newRow("table") << int(SCAN_TABLE) << QStringLiteral("a\tb") << QStringLiteral("a b ");
    QTest::newRow("numbers") << int(SCAN_NUMBERS) << QStringLiteral("12 34") << QStringLiteral("12 34 ");
}

void TestClipboardController::requestKinds()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    m_controller->addItem(scanRequest(ScanType(type), text));
    m_controller->paste();
    waitForBatches();
    // typed() gives the joined text, so the way it is split into calls does not matter here.
    QCOMPARE(m_typer.typed(), typed);
}

void TestClipboardController::noDestinationTypesNothing()
{
    // A second own window ahead of the editor leaves the lookup without a destination. The batch
    // must still run to its end, or the wait below would time out.
    m_windows.setWindows({DesktopWindow{1, kOwn}, DesktopWindow{3, kOwn}, DesktopWindow{2, kEditor}});
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("lost")));
    m_controller->addItem(scanRequest(SCAN_CLICK));
    m_controller->paste();
    waitForBatches();
    QCOMPARE(m_typer.calls(), QStringList());
    QCOMPARE(m_windows.activations(), QStringList());
}

void TestClipboardController::vanishedDestinationTypesNothing()
{
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("lost")));
    m_controller->paste();
    m_windows.setWindows({DesktopWindow{1, kOwn}}); // the editor closes before the typing
    // Each call covers one message, and QTest fails the test if an announced message does not
    // come. The single request must therefore lead to at least two failed activations, both naming
    // the process found at the time of the paste.
    QTest::ignoreMessage(QtWarningMsg, "cannot activate process 4242");
    QTest::ignoreMessage(QtWarningMsg, "cannot activate process 4242");
    waitForBatches();
    QCOMPARE(m_typer.calls(), QStringList());
}

void TestClipboardController::pictureThroughClipboard()
{
    // With a text there first, a picture found at the end must have come from the paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_controller->addItem(pictureRequest(300, 40));
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("after")));
    m_controller->paste();
    waitForBatches();
    QCOMPARE(m_typer.calls(), (QStringList{QStringLiteral("[Ctrl+V]"), QStringLiteral("after"), QStringLiteral(" ")}));
    const QPixmap pasted = QGuiApplication::clipboard()->pixmap();
    // The picture was queued as 300 x 40: it arrives 4000 wide with its height unchanged.
    QCOMPARE(pasted.size(), QSize(4000, 40));
    // The clipboard was filled before the shortcut, and spaced a second
    // before and after it.
    const QList<qint64> times = m_typer.callTimes();
    // The gap is the second after the shortcut plus the 500 ms step to the next request, with 10
    // ms of slack: 1000 + 500 - 10 = 1490.
    QVERIFY2(times.at(1) - times.at(0) >= 1490, qPrintable(QString::number(times.at(1) - times.at(0))));
}

void TestClipboardController::batchesOneAfterAnother()
{
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("first")));
    m_controller->paste();
    // The first batch has normally typed nothing yet, since a request is held back for 500 ms. The
    // second must neither overtake it nor mix with it.
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("second")));
    m_controller->paste();
    m_controller->paste(); // empty: only completes
    waitForBatches();
    QCOMPARE(m_typer.typed(), QStringLiteral("first second "));
}

void TestClipboardController::clearDropsPending()
{
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("hidden")));
    // This drops a request that no paste() has taken yet, and must leave the queue usable for the
    // next one.
    m_controller->clear();
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("shown")));
    m_controller->paste();
    waitForBatches();
    QCOMPARE(m_typer.typed(), QStringLiteral("shown "));
}

void TestClipboardController::globalPoolBusy()
{
    QThreadPool *global = QThreadPool::globalInstance();
    QSemaphore release;
    const int threads = global->maxThreadCount();
    // One blocked task for each thread leaves the global pool no room, so typing that depended on
    // it would never start.
    for (int i = 0; i < threads; ++i)
        global->start([&release] { release.acquire(); });
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("typed")));
    m_controller->paste();
    // The text is awaited while the pool is still blocked; releasing the tasks first would prove
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_typer.typed(), QStringLiteral("typed "), 10000);
    // One permit for each blocked task. The wait that follows sees them finished before the
    // semaphore they refer to goes out of scope.
    release.release(threads);
    global->waitForDone();
    waitForBatches();
}

void TestClipboardController::destroyedDuringBatch()
{
    for (int i = 0; i < 3; ++i) {
        m_controller->addItem(pictureRequest(10, 10));
        m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("late")));
    }
    m_controller->paste();
    QTRY_VERIFY(!m_typer.calls().isEmpty()); // the first picture is being handed over
    m_controller.reset();
    MacUtils::waitForTyping();
    // A full run would record nine calls, three in each round: the shortcut, "late" and a space.
    // After the controller is gone no more than one round's worth may have been recorded.
    QVERIFY(m_typer.calls().size() <= 3);
}

QTEST_MAIN(TestClipboardController)
#include "tst_clipboardcontroller.moc"

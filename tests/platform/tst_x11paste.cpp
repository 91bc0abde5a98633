#include "app/ClipboardController.h"
#include "app/ClipboardControllerWorker.h"
#include "app/ForgroundMonitor.h"
#include "app/MacUtils.h"
#include "app/TypingFailures.h"
#include "onboarding/ScanToAppMsgForm.h"
#include "support/LogCapture.h"
#include "support/PasteRequests.h"
#include "support/TargetWindow.h"

#include <QLineEdit>
#include <QtTest>

// Paste batches into another application's window on a real desktop
// (Xvfb with openbox), with this application's own window in front the way
// the mini window stays in front.
class TestX11Paste : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typesIntoTheWindowBehindOurs_data();
    void typesIntoTheWindowBehindOurs();
    void textsInOrder();
    void pictureThroughClipboard();
    void closedTargetGetsNothing();

private:
    void showOwnWindow();
    // The scan-to-apps hint, kept above the others as it is on every start.
    void showHint();
    void waitForBatches();

    std::unique_ptr<ForgroundMonitor> m_monitor;
    std::unique_ptr<ClipboardController> m_controller;
    std::unique_ptr<QLineEdit> m_own;
    std::unique_ptr<ScanToAppMsgForm> m_hint;
    separatorOption m_tab{"Horizontal tab", QStringLiteral("Horizontal tab"), QStringLiteral("\t")};
    separatorOption m_space{"Space", QStringLiteral("Space"), QStringLiteral(" ")};
    separatorOption m_none{"None", QStringLiteral("None"), QString()};
};

void TestX11Paste::init()
{
    TypingFailures::instance().forgetTold();
    m_monitor = std::make_unique<ForgroundMonitor>();
    m_controller = std::make_unique<ClipboardController>(nullptr, WId(0));
    connect(m_controller.get(), SIGNAL(getDestWindowHandleMac(void **)), m_monitor.get(),
            SLOT(getDestWindowHandleMac(void **)));
    m_controller->setSeperatorScan(m_space);
    m_controller->setSeperatorClick(m_none);
    m_controller->setSeperatorTable(m_tab);
    m_monitor->start();
}

void TestX11Paste::cleanup()
{
    m_controller.reset();
    m_monitor.reset();
    MacUtils::waitForTyping();
    m_own.reset();
    m_hint.reset();
}

// This application's window, kept above the others and active, as the mini
// window is after a scan.
void TestX11Paste::showOwnWindow()
{
    m_own = std::make_unique<QLineEdit>();
    m_own->setWindowFlags(m_own->windowFlags() | Qt::WindowStaysOnTopHint);
    m_own->show();
    m_own->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_own.get()));
}

void TestX11Paste::waitForBatches()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->findChildren<ClipboardControllerWorker *>().isEmpty(), 20000);
    MacUtils::waitForTyping();
}

void TestX11Paste::showHint()
{
    m_hint = std::make_unique<ScanToAppMsgForm>();
    m_hint->showPopup(nullptr, QPoint(400, 400));
    QVERIFY(QTest::qWaitForWindowExposed(m_hint.get()));
}

// What stands in front of the destination ("mini": this application's
// window kept above the others and active, "hint": the scan-to-apps hint,
// "no-pid": another application's window that does not name its process),
// back to front; what the destination receives and the failure the user is
// told of (-1: none).
void TestX11Paste::typesIntoTheWindowBehindOurs_data()
{
    QTest::addColumn<QStringList>("front");
    QTest::addColumn<QString>("arrives");
    QTest::addColumn<int>("failure");
    const QString typed = QStringLiteral("MiXed Case q7 Gr\u00fc\u00dfe \u03a9mega \u20ac5\t\n");
    QTest::newRow("mini window") << QStringList{"mini"} << typed << -1;
    QTest::newRow("mini window and hint") << QStringList{"mini", "hint"} << typed << -1;
    QTest::newRow("window without owner") << QStringList{"no-pid"} << QString() << int(TypingFailure::UnknownOwner);
    QTest::newRow("mini window and hint over a window without owner")
        << QStringList{"no-pid", "mini", "hint"} << QString() << int(TypingFailure::UnknownOwner);
}

void TestX11Paste::typesIntoTheWindowBehindOurs()
{
    QFETCH(QStringList, front);
    QFETCH(QString, arrives);
    QFETCH(int, failure);
    QSignalSpy told(&TypingFailures::instance(), &TypingFailures::firstReport);
    LogCapture log;
    TargetWindow target;
    QVERIFY(target.start());
    TargetWindow ownerless;
    for (const QString &window : front) {
        if (window == QLatin1String("mini"))
            showOwnWindow();
        else if (window == QLatin1String("hint"))
            showHint();
        else
            QVERIFY(ownerless.start({QStringLiteral("--no-pid")}));
    }
    m_controller->setSeperatorScan(m_tab);
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("MiXed Case q7 Gr\u00fc\u00dfe \u03a9mega \u20ac5")));
    m_controller->addItem(scanRequest(SCAN_PAGE_BREAK));
    m_controller->paste();
    waitForBatches();
    QTRY_COMPARE(target.text(), arrives);
    // Measures that time passes: keys typed by mistake would have arrived by
    // now. They may reach any of the windows, and no marker follows them into
    // a window that has no focus.
    QTest::qWait(300);
    QCOMPARE(target.text(), arrives);
    QCOMPARE(ownerless.text(), QString());
    if (m_own)
        QCOMPARE(m_own->text(), QString());
    if (failure < 0) {
        QCOMPARE(told.count(), 0);
        return;
    }
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.constFirst().constFirst().toInt(), failure);
    QCOMPARE(log.count(QStringLiteral("does not name the process")), 1);
    QCOMPARE(log.count(QStringLiteral("MiXed")), 0);
}

void TestX11Paste::textsInOrder()
{
    TargetWindow target;
    QVERIFY(target.start());
    showOwnWindow();
    for (const char *word : {"one", "two", "three"})
        m_controller->addItem(scanRequest(SCAN_TEXT, QString::fromLatin1(word)));
    m_controller->paste();
    waitForBatches();
    QTRY_COMPARE(target.text(), QStringLiteral("one two three "));
}

void TestX11Paste::pictureThroughClipboard()
{
    TargetWindow target;
    QVERIFY(target.start());
    showOwnWindow();
    m_controller->addItem(pictureRequest(300, 40));
    m_controller->paste();
    waitForBatches();
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), QStringLiteral("[image 4000x40]"), 10000);
}

void TestX11Paste::closedTargetGetsNothing()
{
    TargetWindow target;
    QVERIFY(target.start());
    showOwnWindow();
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("lost")));
    m_controller->addItem(scanRequest(SCAN_CLICK));
    m_controller->paste();
    target.close(); // before the first request is typed
    waitForBatches();
    // Measures that time passes: keys typed by mistake would have arrived by
    // now. They may reach any of the windows, and no marker follows them into
    // a window that has no focus.
    QTest::qWait(300);
    QCOMPARE(m_own->text(), QString());
}

QTEST_MAIN(TestX11Paste)
#include "tst_x11paste.moc"

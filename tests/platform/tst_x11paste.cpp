#include "app/ClipboardController.h"
#include "app/ClipboardControllerWorker.h"
#include "app/ForgroundMonitor.h"
#include "app/MacUtils.h"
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
    void typesExactly();
    void textsInOrder();
    void pictureThroughClipboard();
    void closedTargetGetsNothing();

private:
    void showOwnWindow();
    void waitForBatches();

    std::unique_ptr<ForgroundMonitor> m_monitor;
    std::unique_ptr<ClipboardController> m_controller;
    std::unique_ptr<QLineEdit> m_own;
    separatorOption m_tab{"Horizontal tab", QStringLiteral("Horizontal tab"), QStringLiteral("\t")};
    separatorOption m_space{"Space", QStringLiteral("Space"), QStringLiteral(" ")};
    separatorOption m_none{"None", QStringLiteral("None"), QString()};
};

void TestX11Paste::init()
{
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

void TestX11Paste::typesExactly()
{
    TargetWindow target;
    QVERIFY(target.start());
    showOwnWindow();
    m_controller->setSeperatorScan(m_tab);
    m_controller->addItem(scanRequest(SCAN_TEXT, QStringLiteral("Hello w\u00f6rld")));
    m_controller->addItem(scanRequest(SCAN_PAGE_BREAK));
    m_controller->paste();
    waitForBatches();
    QTRY_COMPARE(target.text(), QStringLiteral("Hello w\u00f6rld\t\n"));
    QCOMPARE(m_own->text(), QString());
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
    QTest::qWait(300); // keys typed by mistake would have arrived by now
    QCOMPARE(m_own->text(), QString());
}

QTEST_MAIN(TestX11Paste)
#include "tst_x11paste.moc"

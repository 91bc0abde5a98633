/*
 * Opens the drop-down over an anchor window and closes it by real desktop input instead of events
 * made inside Qt. Each data row opens a new menu, acts through the xdotool or xmessage program,
 * and waits for the menu to hide with a single onHide signal. Both programs must be on the path,
 * and the display must let windows become active.
 */
#include "support/DefaultSettings.h"
#include "support/DropDownAnchorWindow.h"

#include "miniwindow/DropDownMenuForm.h"
#include "resources/QuoviResources.h"

#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <memory>

// The drop-down closes as a menu closes, on the X server as a user meets
// it: Escape, a click on the desktop, another application taking the
// keyboard.
class TestDropDownDismissal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closes_data();
    void closes();
    void cleanupTestCase();

private:
    void openMenu();
    static bool xdotool(const QStringList &arguments);

    std::unique_ptr<DefaultSettings> m_defaults;
    std::unique_ptr<DropDownAnchorWindow> m_anchorWindow;
    std::unique_ptr<DropDownMenuForm> m_menu;
};

void TestDropDownDismissal::initTestCase()
{
    initQuoviResources();
    m_defaults = std::make_unique<DefaultSettings>();
    QVERIFY(m_defaults->load());
}

void TestDropDownDismissal::cleanupTestCase()
{
    m_defaults.reset();
}

void TestDropDownDismissal::init()
{
    m_anchorWindow = std::make_unique<DropDownAnchorWindow>(DropDownAnchorWindow::Kind::LikeMiniWindow);
    QVERIFY(m_anchorWindow->showExposed());
    m_menu = std::make_unique<DropDownMenuForm>();
}

void TestDropDownDismissal::cleanup()
{
    // The menu goes before the window whose button it was opened from.
    m_menu.reset();
    m_anchorWindow.reset();
}

void TestDropDownDismissal::openMenu()
{
    m_menu->showInit(m_anchorWindow->opener(), Qt::LeftToRight);
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    // Being exposed is not enough: xdotool sends its key to the window with the focus, so the menu
    // must be active first.
    QTRY_VERIFY(m_menu->isActiveWindow());
}

bool TestDropDownDismissal::xdotool(const QStringList &arguments)
{
    // A program that cannot be started or crashes gives a negative result, so that also counts as
    // failure.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

void TestDropDownDismissal::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("click on the desktop") << "desktop";
    QTest::newRow("another application") << "application";
}

void TestDropDownDismissal::closes()
{
    QFETCH(QString, how);
    openMenu();
    // A failed check inside openMenu() returns only from that helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // Created after the opening, so that only signals from the closing are counted.
    QSignalSpy hides(m_menu.get(), &DropDownMenuForm::onHide);
    QProcess other;
    if (how == QLatin1String("escape")) {
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    } else if (how == QLatin1String("desktop")) {
        // right() and bottom() are the last pixels inside the screen: on a 1920 x 1080 screen at
        // the origin the click lands at 1899, 1059.
        const QRect screen = m_menu->screen()->geometry();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(screen.right() - 20),
                         QString::number(screen.bottom() - 20), QStringLiteral("click"), QStringLiteral("1")}));
    } else {
        other.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"), QStringLiteral("+900+700"),
                                                 QStringLiteral("another application")});
        QVERIFY(other.waitForStarted());
    }
    // The input comes back through the X server some time later, so the state is polled rather
    // than checked once.
    QTRY_VERIFY(!m_menu->isVisible());
    QCOMPARE(hides.count(), 1);
    // Only the "application" row starts this process; in the others it is not running and nothing
    // is killed.
    if (other.state() != QProcess::NotRunning) {
        other.kill();
        other.waitForFinished();
    }
}

QTEST_MAIN(TestDropDownDismissal)
#include "tst_dropdowndismissal.moc"

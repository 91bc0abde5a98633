#include "app/MacUtils.h"
#include "platform/DesktopWindows.h"
#include "support/TargetWindow.h"

#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

// Which window is "the frontmost window of another application" on a real
// desktop (Xvfb with openbox).
class TestX11Windows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void lookup_data();
    void lookup();
    void nothingFoundKeepsRecord();
    void activation();
    void menuBarHeightFollowsPanel();

private:
    // Shows the windows in order, each above the ones before; returns the
    // pid of each (0 for windows of this process).
    QList<qint64> showWindows(const QStringList &kinds);
    bool waitUntilListed(quint64 windowId);

    std::unique_ptr<DesktopWindows> m_windows;
    std::vector<std::unique_ptr<TargetWindow>> m_targets;
    std::vector<std::unique_ptr<QWidget>> m_ours;
};

void TestX11Windows::initTestCase()
{
    m_windows = DesktopWindows::create();
}

void TestX11Windows::cleanup()
{
    m_targets.clear();
    m_ours.clear();
    QTRY_VERIFY(m_windows->normalWindowsFrontToBack().isEmpty());
}

bool TestX11Windows::waitUntilListed(quint64 windowId)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const QList<DesktopWindow> listed = m_windows->normalWindowsFrontToBack();
        if (!listed.isEmpty() && listed.first().id == windowId)
            return true;
        QTest::qWait(20);
    }
    return false;
}

QList<qint64> TestX11Windows::showWindows(const QStringList &kinds)
{
    QList<qint64> pids;
    for (const QString &kind : kinds) {
        if (kind == QLatin1String("ours")) {
            m_ours.push_back(std::make_unique<QWidget>());
            QWidget *widget = m_ours.back().get();
            widget->resize(200, 100);
            widget->show();
            widget->activateWindow();
            if (!QTest::qWaitForWindowExposed(widget) || !waitUntilListed(widget->winId()))
                return {};
            pids.append(0);
            continue;
        }
        QStringList options;
        if (kind == QLatin1String("dock") || kind == QLatin1String("menu") || kind == QLatin1String("tooltip"))
            options << QStringLiteral("--type") << kind;
        else if (kind == QLatin1String("override-redirect"))
            options << QStringLiteral("--bypass");
        m_targets.push_back(std::make_unique<TargetWindow>());
        TargetWindow *target = m_targets.back().get();
        if (!target->start(options))
            return {};
        if (kind == QLatin1String("target") && !waitUntilListed(target->windowId()))
            return {};
        pids.append(target->pid());
    }
    return pids;
}

void TestX11Windows::lookup_data()
{
    // Windows from bottom to top, and the one whose process is the
    // destination (-1: none).
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("destination");
    auto row = [](const char *name, const char *kinds, int destination) {
        QTest::newRow(name) << QString::fromLatin1(kinds).split(QLatin1Char(' ')) << destination;
    };
    row("another application alone", "target", 0);
    row("our window in front of the target", "target ours", 0);
    row("the target in front of our window", "ours target", 1);
    row("only our windows", "ours ours", -1);
    row("two of ours in front of the target", "target ours ours", -1);
    row("a dock in front is passed over", "target ours dock", 0);
    row("a menu in front is passed over", "target menu", 0);
    row("a tooltip in front is passed over", "target tooltip", 0);
    row("an override-redirect window in front is passed over", "target override-redirect", 0);
    row("the frontmost of two applications", "target target", 1);
}

void TestX11Windows::lookup()
{
    QFETCH(QStringList, kinds);
    QFETCH(int, destination);
    const QList<qint64> pids = showWindows(kinds);
    QCOMPARE(pids.size(), kinds.size());

    PsnRecord found{ProcessSerialNumber{7, 7}};
    PsnRecord *result = MacUtils::MacGetWindow(&found);
    if (destination < 0) {
        QCOMPARE(result, nullptr);
    } else {
        QCOMPARE(result, &found);
        QCOMPARE(found.load().lowLongOfPSN, quint32(pids.at(destination)));
        QCOMPARE(found.load().highLongOfPSN, 0u);
    }
}

void TestX11Windows::nothingFoundKeepsRecord()
{
    const ProcessSerialNumber before = MacUtils::CurrPSN.load();
    QCOMPARE(MacUtils::MacGetWindow(), nullptr);
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, before.lowLongOfPSN);

    TargetWindow target;
    QVERIFY(target.start());
    QVERIFY(waitUntilListed(target.windowId()));
    const quint32 pid = quint32(target.pid());
    QCOMPARE(MacUtils::MacGetWindow(), &MacUtils::CurrPSN);
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, pid);
    target.close();
    QTRY_VERIFY(m_windows->normalWindowsFrontToBack().isEmpty());
    QCOMPARE(MacUtils::MacGetWindow(), nullptr);
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, pid);
}

void TestX11Windows::activation()
{
    TargetWindow back;
    QVERIFY(back.start());
    TargetWindow front;
    QVERIFY(front.start());
    QVERIFY(waitUntilListed(front.windowId()));
    QVERIFY(m_windows->activateProcess(back.pid()));
    QCOMPARE(m_windows->normalWindowsFrontToBack().first().pid, back.pid());
    QVERIFY(m_windows->activateProcess(back.pid())); // already active
    QVERIFY(!m_windows->activateProcess(QCoreApplication::applicationPid())); // no window
}

void TestX11Windows::menuBarHeightFollowsPanel()
{
    QCOMPARE(MacUtils::getMenuBarHeight(), 0);
    TargetWindow panel;
    QVERIFY(panel.start({QStringLiteral("--type"), QStringLiteral("dock"), QStringLiteral("--strut-top"),
                         QStringLiteral("30")}));
    QTRY_COMPARE(MacUtils::getMenuBarHeight(), 30);
    panel.close();
    QTRY_COMPARE(MacUtils::getMenuBarHeight(), 0);
}

QTEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"

/*
 * Builds stacks of windows, some of this process and some of TargetWindow processes, and checks
 * which process MacUtils::MacGetWindow names as the destination. It also checks activation by pid
 * and the height reported for a panel at the top of the screen. Window managers work
 * asynchronously, so showWindows goes through showOurs or showTarget for each window, and these
 * wait for the stacking order where the kind allows it before the next window is shown. The
 * windows are owned by two member vectors until cleanup drops them and waits for an empty desktop,
 * which the next data row relies on.
 */
#include "app/MacUtils.h"
#include "platform/DesktopWindows.h"
#include "support/TargetWindow.h"

#include <QWidget>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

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
    // Waits until the window manager stacks the window above all others.
    static bool waitUntilOnTop(quint64 windowId);
    bool showOurs(const QString &kind);
    bool showTarget(const QString &kind, qint64 &pid);

    std::unique_ptr<DesktopWindows> m_windows;
    // Owns the other processes' windows of the current row; m_ours does the same for this process.
    // Clearing a vector removes its windows.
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
    // The window manager drops closed windows from its list with a delay, and a leftover would
    // count as part of the next row's stack.
    QTRY_VERIFY(m_windows->normalWindowsFrontToBack().isEmpty());
}

// Waits up to five seconds until the window is the first of the list, not merely in it, so the
// stacking order is settled as well.
bool TestX11Windows::waitUntilListed(quint64 windowId)
{
    return QTest::qWaitFor(
        [&] {
            const QList<DesktopWindow> listed = m_windows->normalWindowsFrontToBack();
            return !listed.isEmpty() && listed.first().id == windowId;
        },
        5000);
}

bool TestX11Windows::waitUntilOnTop(quint64 windowId)
{
    // A connection of its own, opened and closed within the call; without one the wait counts as
    // failed.
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // The window manager keeps this list on the root window, ordered from bottom to top, so the
    // last entry is the topmost window.
    const Atom stackingAtom = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    auto topmost = [&] {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char *data = nullptr;
        // Stays 0, which is no window's id, when the property is missing or empty; the wait then
        // simply polls again.
        quint64 top = 0;
        if (XGetWindowProperty(display, DefaultRootWindow(display), stackingAtom, 0, 4096, False, XA_WINDOW, &type,
                               &format, &count, &remaining, &data)
                == Success
            && data && count > 0)
            top = reinterpret_cast<unsigned long *>(data)[count - 1];
        if (data)
            XFree(data);
        return top;
    };
    const bool onTop = QTest::qWaitFor([&] { return topmost() == windowId; }, 5000);
    XCloseDisplay(display);
    return onTop;
}

// "ours": a plain window of this process; "ours-above": kept above the
// others and frameless, as the mini window and its hint are; "ours-tool": a
// tool window, as the drop-down menu is.
bool TestX11Windows::showOurs(const QString &kind)
{
    m_ours.push_back(std::make_unique<QWidget>());
    QWidget *widget = m_ours.back().get();
    if (kind == QLatin1String("ours-above"))
        widget->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    else if (kind == QLatin1String("ours-tool"))
        widget->setWindowFlags(Qt::Tool);
    widget->resize(200, 100);
    widget->show();
    widget->activateWindow();
    if (!QTest::qWaitForWindowExposed(widget))
        return false;
    // A plain window is awaited in the list that DesktopWindows gives. The other two kinds, which
    // the lookup passes over, are awaited in the window manager's own stacking list.
    return kind == QLatin1String("ours") ? waitUntilListed(widget->winId()) : waitUntilOnTop(widget->winId());
}

bool TestX11Windows::showTarget(const QString &kind, qint64 &pid)
{
    // A plain "target" matches none of the cases and starts without options.
    QStringList options;
    if (kind == QLatin1String("dock") || kind == QLatin1String("menu") || kind == QLatin1String("tooltip"))
        options << QStringLiteral("--type") << kind;
    else if (kind == QLatin1String("override-redirect"))
        options << QStringLiteral("--bypass");
    else if (kind == QLatin1String("on-top"))
        options << QStringLiteral("--on-top");
    else if (kind == QLatin1String("no-pid"))
        options << QStringLiteral("--no-pid");
    m_targets.push_back(std::make_unique<TargetWindow>());
    TargetWindow *target = m_targets.back().get();
    if (!target->start(options))
        return false;
    // Set only after a successful start; until then the caller's 0 stands.
    pid = target->pid();
    if (kind == QLatin1String("target") || kind == QLatin1String("no-pid"))
        return waitUntilListed(target->windowId());
    // The remaining kinds count as shown once start() succeeds; only "on-top" waits for its place.
    // A "menu" thus returns true at once.
    return kind != QLatin1String("on-top") || waitUntilOnTop(target->windowId());
}

QList<qint64> TestX11Windows::showWindows(const QStringList &kinds)
{
    QList<qint64> pids;
    for (const QString &kind : kinds) {
        qint64 pid = 0;
        const bool shown = kind.startsWith(QLatin1String("ours")) ? showOurs(kind) : showTarget(kind, pid);
        // An empty list signals failure: lookup compares its size with the number of kinds and
        // stops the row there.
        if (!shown)
            return {};
        // Windows of this process add their 0 too, which keeps the index of a pid equal to the
        // index of its kind.
        pids.append(pid);
    }
    return pids;
}

void TestX11Windows::lookup_data()
{
    // Windows from bottom to top, and the one whose process is the
    // destination (-1: none).
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("destination");
    // Splits the kinds at spaces, and the destination is an index into the result: "ours target"
    // with 1 expects the pid of the second window, the upper one.
    auto row = [](const char *name, const char *kinds, int destination) {
        QTest::newRow(name) << QString::fromLatin1(kinds).split(QLatin1Char(' ')) << destination;
    };
    row("another application alone", "target", 0);
    row("our window in front of the target", "target ours", 0);
    row("the target in front of our window", "ours target", 1);
    row("only our windows", "ours ours", -1);
    // One plain window of ours may cover the destination, as two rows above, but a second one ends
    // the search. Windows kept above and tool windows do not count towards this, as rows further
    // down show.
    row("two of ours in front of the target", "target ours ours", -1);
    row("a dock in front is passed over", "target ours dock", 0);
    row("a menu in front is passed over", "target menu", 0);
    row("a tooltip in front is passed over", "target tooltip", 0);
    row("an override-redirect window in front is passed over", "target override-redirect", 0);
    row("the frontmost of two applications", "target target", 1);
    row("a window kept above in front is passed over", "target on-top", 0);
    row("our two windows kept above in front are passed over", "target ours-above ours-above", 0);
    row("our tool window in front is passed over", "target ours-tool", 0);
    // A window that names no process ends the search instead of being passed over, so the target
    // below it is not chosen. Behind the destination, as in the last row, it has no effect.
    row("a window without owner in front: no destination", "target no-pid", -1);
    row("our window, then a window without owner", "target no-pid ours", -1);
    row("a window without owner behind the destination", "no-pid target", 1);
}

void TestX11Windows::lookup()
{
    QFETCH(QStringList, kinds);
    QFETCH(int, destination);
    const QList<qint64> pids = showWindows(kinds);
    QCOMPARE(pids.size(), kinds.size());

    // Filled with 7 in both halves, so that the checks below notice a half that the lookup did not
    // write.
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
    // Without an argument the lookup writes to the shared CurrPSN, which may hold a result of an
    // earlier test, so its value is read here rather than assumed.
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
    // The record still names the closed target: a failed lookup returns null and leaves the last
    // pid, so callers must look at the result and not at the record alone.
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
    // Read without waiting, so activateProcess may return true only once the new order is visible
    // in the list.
    QCOMPARE(m_windows->normalWindowsFrontToBack().first().pid, back.pid());
    QVERIFY(m_windows->activateProcess(back.pid())); // already active
    // This test shows no window of its own process, and cleanup has removed those of earlier
    // tests, so there is nothing to activate.
    QVERIFY(!m_windows->activateProcess(QCoreApplication::applicationPid())); // no window
}

void TestX11Windows::menuBarHeightFollowsPanel()
{
    QCOMPARE(MacUtils::getMenuBarHeight(), 0);
    TargetWindow panel;
    // The panel reserves 30 pixels at the top edge, and that reserved height is what
    // getMenuBarHeight must report; it falls back to 0 when the panel closes.
    QVERIFY(panel.start({QStringLiteral("--type"), QStringLiteral("dock"), QStringLiteral("--strut-top"),
                         QStringLiteral("30")}));
    QTRY_COMPARE(MacUtils::getMenuBarHeight(), 30);
    panel.close();
    QTRY_COMPARE(MacUtils::getMenuBarHeight(), 0);
}

QTEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"

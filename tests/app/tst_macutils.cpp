/*
 * Drives MacUtils against fakes for typing, windows, autostart and system facts, which stay
 * installed for the whole life of the test object. A test lists the open windows by owning
 * process, calls MacUtils, then reads back what the fakes recorded. Typing through MacPaste may
 * still be pending when the call returns, so waitForTyping separates the tests and comes before
 * the recorder is read where nothing else has forced the typing out.
 */
#include "app/MacUtils.h"
#include "support/FakeAutostart.h"
#include "support/FakeDesktopWindows.h"
#include "support/FakeSystemInfo.h"
#include "support/FakeTextTyper.h"
#include "support/ScopedPlatformObject.h"

#include <QtTest>

// The desktop operations over recording fakes of the platform.
class TestMacUtils : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void destinationRule_data();
    void destinationRule();
    void lookupWithoutRecordRefreshesCurrent();
    void typingNeedsActivatedDestination_data();
    void typingNeedsActivatedDestination();
    void typingKeepsOrder();
    void pasteShortcut();
    void loginItem();
    void systemFacts();
    void menuBarHeightWithoutPanel();

private:
    // The fakes stand before the Scoped members that refer to them. Members are built in this
    // order and destroyed in reverse, so each fake exists before it is installed and outlives its
    // installation.
    FakeTextTyper m_typer;
    FakeDesktopWindows m_windows;
    FakeAutostart m_autostart;
    FakeSystemInfo m_system{QStringLiteral("Debian GNU/Linux"), QStringLiteral("12"), QString(),
                            QStringLiteral("de_DE")};
    const ScopedPlatformObject<TextTyper> m_typerInstalled{m_typer};
    const ScopedPlatformObject<DesktopWindows> m_windowsInstalled{m_windows};
    const ScopedPlatformObject<Autostart> m_autostartInstalled{m_autostart};
    const ScopedPlatformObject<SystemInfo> m_systemInstalled{m_system};
};

namespace {

const qint64 kOwn = QCoreApplication::applicationPid();

// Builds the window list in the order given, frontmost first. Ids count up from 100, so two
// windows of one process stay distinct: {kOwn, kOwn, 503} gets ids 100, 101 and 102.
QList<DesktopWindow> windowsOf(const QList<qint64> &pids)
{
    QList<DesktopWindow> windows;
    quint64 id = 100;
    for (qint64 pid : pids)
        windows.append(DesktopWindow{id++, pid});
    return windows;
}

} // namespace

void TestMacUtils::init()
{
    // Wait first, then clear: text still pending from the previous test would otherwise land in
    // the emptied recorder and be counted in the next one. The recorded activations and autostart
    // changes are not reset here.
    MacUtils::waitForTyping();
    m_typer.clear();
    m_windows.setWindows({});
}

void TestMacUtils::cleanupTestCase()
{
    // Typing still pending would reach m_typer after it is destroyed with the test object, so it
    // has to finish here.
    MacUtils::waitForTyping();
}

void TestMacUtils::destinationRule_data()
{
    // Owners of the normal windows, frontmost first; the destination (0: none).
    QTest::addColumn<QList<qint64>>("owners");
    QTest::addColumn<qint64>("destination");
    QTest::newRow("no window") << QList<qint64>{} << qint64(0);
    QTest::newRow("only ours") << QList<qint64>{kOwn} << qint64(0);
    // One window of ours in front is skipped, so the process behind it becomes the destination.
    QTest::newRow("ours in front of another") << QList<qint64>{kOwn, 501} << qint64(501);
    QTest::newRow("another in front of ours") << QList<qint64>{502, kOwn} << qint64(502);
    // Only one window of ours is skipped. With a second one behind it there is no destination,
    // although process 503 has a window further back.
    QTest::newRow("two of ours in front") << QList<qint64>{kOwn, kOwn, 503} << qint64(0);
    QTest::newRow("the frontmost of two others") << QList<qint64>{504, 505} << qint64(504);
}

void TestMacUtils::destinationRule()
{
    QFETCH(QList<qint64>, owners);
    QFETCH(qint64, destination);
    m_windows.setWindows(windowsOf(owners));
    // The start value, high 1 and low 2, matches no expected result. A failed lookup must leave
    // both halves as they are; a successful one must put the process id in the low half and 0 in
    // the high half.
    PsnRecord record{ProcessSerialNumber{1, 2}};
    PsnRecord *found = MacUtils::MacGetWindow(&record);
    if (destination == 0) {
        QCOMPARE(found, nullptr);
        QCOMPARE(record.load().lowLongOfPSN, 2u);
        QCOMPARE(record.load().highLongOfPSN, 1u);
    } else {
        QCOMPARE(found, &record);
        QCOMPARE(record.load().lowLongOfPSN, quint32(destination));
        QCOMPARE(record.load().highLongOfPSN, 0u);
    }
}

void TestMacUtils::lookupWithoutRecordRefreshesCurrent()
{
    m_windows.setWindows(windowsOf({kOwn, 601}));
    // Called without an argument, the lookup writes to CurrPSN and returns its address.
    QCOMPARE(MacUtils::MacGetWindow(), &MacUtils::CurrPSN);
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, 601u);
    // With only our own window left the lookup returns null, but CurrPSN keeps 601 from the lookup
    // before.
    m_windows.setWindows(windowsOf({kOwn}));
    QCOMPARE(MacUtils::MacGetWindow(), nullptr);
    QCOMPARE(MacUtils::CurrPSN.load().lowLongOfPSN, 601u);
}

void TestMacUtils::typingNeedsActivatedDestination_data()
{
    QTest::addColumn<bool>("hasDestination");
    QTest::addColumn<quint32>("pid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("activations");
    QTest::newRow("no destination") << false << 0u << QString() << QStringList();
    QTest::newRow("destination without process") << true << 0u << QString() << QStringList();
    // Process 702 has no window, as the test lists only 701. The activation is tried and recorded
    // but fails, so nothing may be typed.
    QTest::newRow("process without window") << true << 702u << QString() << QStringList{QStringLiteral("activate(702)")};
    QTest::newRow("activated") << true << 701u << QStringLiteral("A\u00e9[Tab]b[Return]")
                               << QStringList{QStringLiteral("activate(701)")};
}

void TestMacUtils::typingNeedsActivatedDestination()
{
    QFETCH(bool, hasDestination);
    QFETCH(quint32, pid);
    QFETCH(QString, typed);
    QFETCH(QStringList, activations);
    m_windows.setWindows(windowsOf({701}));
    // init() does not clear the activations, so earlier rows are still in the list; only entries
    // past this length belong to this row.
    const QStringList before = m_windows.activations();
    PsnRecord record{ProcessSerialNumber{0, pid}};
    // ignoreMessage also fails the test if the message never comes, so each failing row has to
    // give its warning. The row without a destination has to stay silent: it expects none.
    if (hasDestination && pid == 0)
        QTest::ignoreMessage(QtWarningMsg, "GetProcessPID failed");
    else if (pid == 702)
        QTest::ignoreMessage(QtWarningMsg, "cannot activate process 702");
    // The typed text is compared with no waitForTyping between, so MacPasteImpl must have finished
    // typing when it returns. Tab and newline have to arrive as keys, the rest as text.
    MacUtils::MacPasteImpl(hasDestination ? &record : nullptr, QStringLiteral("A\u00e9\tb\n"));
    QCOMPARE(m_typer.typed(), typed);
    QCOMPARE(m_windows.activations().mid(before.size()), activations);
}

void TestMacUtils::typingKeepsOrder()
{
    m_windows.setWindows(windowsOf({801}));
    PsnRecord record{ProcessSerialNumber{0, 801}};
    // Four separate calls must reach the typer as four entries in call order, neither merged nor
    // swapped; the lone carriage return becomes the Return key.
    MacUtils::MacPaste(&record, QStringLiteral("one"));
    MacUtils::MacPaste(&record, QStringLiteral(" "));
    MacUtils::MacPaste(&record, QStringLiteral("two"));
    MacUtils::MacPaste(&record, QStringLiteral("\r"));
    MacUtils::waitForTyping();
    QCOMPARE(m_typer.calls(), (QStringList{QStringLiteral("one"), QStringLiteral(" "), QStringLiteral("two"),
                                           QStringLiteral("[Return]")}));
}

void TestMacUtils::pasteShortcut()
{
    m_windows.setWindows(windowsOf({901}));
    PsnRecord present{ProcessSerialNumber{0, 901}};
    PsnRecord absent{ProcessSerialNumber{0, 902}};
    // This text may still be pending when the shortcut is asked for. The final comparison wants it
    // recorded before Ctrl+V, so the shortcut must not overtake earlier typing.
    MacUtils::MacPaste(&present, QStringLiteral("before"));
    QVERIFY(MacUtils::MacPasteShortcut(&present));
    QTest::ignoreMessage(QtWarningMsg, "cannot activate process 902");
    // Process 902 has no window, so its activation fails: the call returns false and no second
    // Ctrl+V is recorded.
    QVERIFY(!MacUtils::MacPasteShortcut(&absent));
    QCOMPARE(m_typer.calls(), (QStringList{QStringLiteral("before"), QStringLiteral("[Ctrl+V]")}));
}

void TestMacUtils::loginItem()
{
    QVERIFY(!MacUtils::isLaunchAtStartup());
    MacUtils::setRunAtStartup(true);
    QVERIFY(MacUtils::isLaunchAtStartup());
    MacUtils::setRunAtStartup(false);
    QVERIFY(!MacUtils::isLaunchAtStartup());
    // The count runs over the whole test object, since init() does not reset it. Another test that
    // changes autostart would alter this 2.
    QCOMPARE(m_autostart.changes(), 2);
}

void TestMacUtils::systemFacts()
{
    QCOMPARE(MacUtils::getOSProductName(), QStringLiteral("Debian GNU/Linux"));
    QCOMPARE(MacUtils::getOSProductVersion(), QStringLiteral("12"));
    QCOMPARE(MacUtils::getOSProductBuildVersion(), QString());
    QCOMPARE(MacUtils::getCurrentLocale(), QStringLiteral("de_DE"));
}

void TestMacUtils::menuBarHeightWithoutPanel()
{
    QCOMPARE(MacUtils::getMenuBarHeight(), 0);
}

QTEST_MAIN(TestMacUtils)
#include "tst_macutils.moc"

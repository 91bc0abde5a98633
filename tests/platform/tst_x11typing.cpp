/*
 * Types text into windows of other processes, through TextTyper directly and through MacUtils with
 * a destination record, and compares what each window received with what was sent. One typer, one
 * window list and one X connection serve the whole run, created in initTestCase. The keyboard map,
 * locks and layout group belong to the X server and outlive a test, so initTestCase saves the map
 * to a file and cleanup puts everything back after each test and data row. The direct tests first
 * start a target, then activate its process, then type, since the keys go to the active window.
 */
#include "app/MacUtils.h"
#include "platform/DesktopWindows.h"
#include "platform/TextTyper.h"
#include "support/TargetWindow.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

// Typing into another application's window through the X server.
class TestX11Typing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void typesExactly_data();
    void typesExactly();
    void typesExactlyWhateverTheKeyboardState_data();
    void typesExactlyWhateverTheKeyboardState();
    void slowTargetGetsEveryCharacter();
    void pastesIntoActivatedDestination();
    void closedDestinationGetsNothing();

private:
    // The keyboard map as the test started, given back after each test.
    QTemporaryDir m_keymapDir;
    QString m_keymap;
    Display *m_display = nullptr;
    std::unique_ptr<TextTyper> m_typer;
    std::unique_ptr<DesktopWindows> m_windows;
};

namespace {

// More characters off the keymap than there are spare keycodes to map them.
QString manyNewCharacters()
{
    QString many;
    // The end is exclusive: U+0410 to U+044F, 64 different letters.
    for (char32_t c = 0x0410; c < 0x0450; ++c)
        many += QString::fromUcs4(&c, 1);
    return many;
}

} // namespace

void TestX11Typing::initTestCase()
{
    m_typer = TextTyper::create();
    m_windows = DesktopWindows::create();
    QVERIFY(m_typer->isAvailable());
    m_display = XOpenDisplay(nullptr);
    QVERIFY(m_display);
    QVERIFY(m_keymapDir.isValid());
    m_keymap = m_keymapDir.filePath(QStringLiteral("keymap.xkb"));
    // xkbcomp takes source, then destination: here the display's map is written to the file, and
    // cleanup swaps the two to load it back. The run stops here if the map cannot be saved, as no
    // test could then restore it.
    QCOMPARE(QProcess::execute(QStringLiteral("xkbcomp"), {QStringLiteral("-w0"), qEnvironmentVariable("DISPLAY"), m_keymap}),
             0);
}

void TestX11Typing::cleanupTestCase()
{
    // Qt Test calls this even after a failed initTestCase, when the display may not have been
    // opened.
    if (m_display)
        XCloseDisplay(m_display);
}

// Every lock off, the first group, the keyboard map as it was.
void TestX11Typing::cleanup()
{
    // The mask 0xff covers the eight real modifiers and the value 0 unlocks them, whichever ones
    // the test had locked.
    XkbLockModifiers(m_display, XkbUseCoreKbd, 0xff, 0);
    XkbLockGroup(m_display, XkbUseCoreKbd, 0);
    // Xlib buffers requests. The sync makes the server carry them out before xkbcomp, a client of
    // its own, replaces the map.
    XSync(m_display, False);
    QCOMPARE(QProcess::execute(QStringLiteral("xkbcomp"), {QStringLiteral("-w0"), m_keymap, qEnvironmentVariable("DISPLAY")}),
             0);
}

// The keyboard as a user may have left it: layouts (setxkbmap's argument,
// empty: as it is), a locked layout group and locked modifiers ("Caps Lock",
// "Shift Lock", "Num Lock"). The text must arrive as it is, and the locks
// and the group stay as they were, with no modifier left pressed.
void TestX11Typing::typesExactlyWhateverTheKeyboardState_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("locks");
    QTest::addColumn<QString>("text");
    const QString mixed = QStringLiteral("MiXed Case q7 Gr\u00fc\u00dfe \u03a9mega \u20ac5");
    QTest::newRow("plain") << QString() << 0 << QStringList() << mixed;
    // Caps Lock would swap the case of letters typed without regard to it, so the text has both
    // cases.
    QTest::newRow("caps lock") << QString() << 0 << QStringList{"Caps Lock"} << QStringLiteral("Hello w\u00f6rld, MiXed\t\n");
    QTest::newRow("shift lock") << QString() << 0 << QStringList{"Shift Lock"} << mixed;
    QTest::newRow("num lock, digits") << QString() << 0 << QStringList{"Num Lock"}
                                      << QStringLiteral("q7 0123456789 +-*/.,");
    // Groups count from 0, so 1 selects "de" in "us,de". The two layouts have y and z exchanged:
    // "yz" would arrive as "zy" if keys were chosen from the wrong group.
    QTest::newRow("second layout group, keys of the map only")
        << QStringLiteral("us,de") << 1 << QStringList() << QStringLiteral("yz Hello [x] q7");
    QTest::newRow("second layout group") << QStringLiteral("us,de") << 1 << QStringList() << mixed + QStringLiteral(" yz");
    QTest::newRow("caps and num lock in the second group")
        << QStringLiteral("us,de") << 1 << QStringList{"Caps Lock", "Num Lock"} << mixed + QStringLiteral(" 0189 yz");
}

void TestX11Typing::typesExactlyWhateverTheKeyboardState()
{
    QFETCH(QString, layouts);
    QFETCH(int, group);
    QFETCH(QStringList, locks);
    QFETCH(QString, text);
    // The layout comes first because it replaces the map, and the modifier that stands for Num
    // Lock is looked up in the map.
    if (!layouts.isEmpty())
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {layouts}), 0);
    unsigned int mods = 0;
    // Caps Lock and Shift Lock have fixed core masks, while Num Lock has whichever modifier the
    // map gives it. With Num Lock on Mod2, the last data row yields 0x02 | 0x10 = 0x12.
    for (const QString &lock : locks)
        mods |= lock == QLatin1String("Caps Lock") ? LockMask
            : lock == QLatin1String("Shift Lock")  ? ShiftMask
                                                   : XkbKeysymToModifiers(m_display, XK_Num_Lock);
    XkbLockModifiers(m_display, XkbUseCoreKbd, mods, mods);
    XkbLockGroup(m_display, XkbUseCoreKbd, group);
    XSync(m_display, False);
    XkbStateRec before{};
    QCOMPARE(XkbGetState(m_display, XkbUseCoreKbd, &before), Success);
    // Checks that the server took the locks and the group; otherwise a row could pass without
    // having tested its keyboard state.
    QCOMPARE(before.locked_mods, mods);
    QCOMPARE(int(before.locked_group), group);

    TargetWindow target;
    QVERIFY(target.start());
    QVERIFY(m_windows->activateProcess(target.pid()));
    QVERIFY(m_typer->typeText(text));
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), text, 10000);

    XkbStateRec after{};
    QCOMPARE(XkbGetState(m_display, XkbUseCoreKbd, &after), Success);
    QCOMPARE(after.locked_mods, before.locked_mods);
    QCOMPARE(after.locked_group, before.locked_group);
    // base_mods holds the modifiers of keys that are down at the moment, apart from the locked
    // ones, so a Shift not released after typing shows up here.
    QCOMPARE(after.base_mods, 0);
}

void TestX11Typing::typesExactly_data()
{
    // Sent and received text are separate columns because a carriage return arrives as a line
    // feed; in the other rows the two are equal.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arrives");
    QTest::newRow("capitals, umlaut, tab, return")
        << QStringLiteral("Hello w\u00f6rld\t\n") << QStringLiteral("Hello w\u00f6rld\t\n");
    QTest::newRow("carriage return is Return") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("off the keymap")
        << QStringLiteral("\u00e9\u20ac \u05e9\u05dc\u05d5\u05dd \u4e2d\u6587 \u0141\u00f3d\u017a")
        << QStringLiteral("\u00e9\u20ac \u05e9\u05dc\u05d5\u05dd \u4e2d\u6587 \u0141\u00f3d\u017a");
    // U+1D11E takes two UTF-16 units in a QString, so this text has four units but three
    // characters; typing unit by unit would break the middle one.
    QTest::newRow("outside the basic plane") << QStringLiteral("x\U0001D11Ey") << QStringLiteral("x\U0001D11Ey");
    QTest::newRow("punctuation needing shift")
        << QStringLiteral("A1-B2_C3: \"q\" (x) {y} <z> ~!@#$%^&*+=?|\\/")
        << QStringLiteral("A1-B2_C3: \"q\" (x) {y} <z> ~!@#$%^&*+=?|\\/");
    QTest::newRow("more new characters than spare keycodes") << manyNewCharacters() << manyNewCharacters();
}

void TestX11Typing::typesExactly()
{
    QFETCH(QString, text);
    QFETCH(QString, arrives);
    TargetWindow target;
    QVERIFY(target.start());
    QVERIFY(m_windows->activateProcess(target.pid()));
    QVERIFY(m_typer->typeText(text));
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), arrives, 10000);
}

// Keys that wait in a busy target's queue while their keycodes are mapped to
// other characters still arrive as the characters they were typed as.
void TestX11Typing::slowTargetGetsEveryCharacter()
{
    TargetWindow target;
    // The stall leaves later keys waiting in the target while typing goes on. The 64 letters
    // outnumber the spare keycodes, so some keycodes get a new character during the run.
    QVERIFY(target.start({QStringLiteral("--stall-first-key"), QStringLiteral("1000")}));
    QVERIFY(m_windows->activateProcess(target.pid()));
    QVERIFY(m_typer->typeText(manyNewCharacters()));
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), manyNewCharacters(), 10000);
}

void TestX11Typing::pastesIntoActivatedDestination()
{
    TargetWindow target;
    QVERIFY(target.start());
    TargetWindow other;
    QVERIFY(other.start()); // in front of the destination and active
    // A destination is named by its pid in the low half of the record, with the high half 0, the
    // same form that MacGetWindow fills in.
    PsnRecord destination{ProcessSerialNumber{0, quint32(target.pid())}};
    MacUtils::MacPaste(&destination, QStringLiteral("Hello w\u00f6rld\t"));
    // Requested without waiting for the first paste, so the comparison also proves that the two
    // arrive in order and complete.
    MacUtils::MacPaste(&destination, QStringLiteral("\n"));
    MacUtils::waitForTyping();
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), QStringLiteral("Hello w\u00f6rld\t\n"), 10000);
    QCOMPARE(other.text(), QString());
}

void TestX11Typing::closedDestinationGetsNothing()
{
    TargetWindow gone;
    QVERIFY(gone.start());
    // The pid is taken while the process still runs; after close() the record names a process that
    // has ended.
    PsnRecord destination{ProcessSerialNumber{0, quint32(gone.pid())}};
    gone.close();
    TargetWindow active;
    // Started last and so in front, this window would receive keys that were typed without
    // checking the destination.
    QVERIFY(active.start());
    MacUtils::MacPaste(&destination, QStringLiteral("nothing"));
    MacUtils::waitForTyping();
    QVERIFY(MacUtils::MacPasteShortcut(&destination) == false);
    // Keys typed by mistake reach the active window before a marker typed after them.
    PsnRecord marker{ProcessSerialNumber{0, quint32(active.pid())}};
    MacUtils::MacPaste(&marker, QStringLiteral("marker"));
    MacUtils::waitForTyping();
    // Waits for the ending only, so that stray text cannot hide as a timeout: "nothingmarker"
    // would pass here and then fail the exact comparison below.
    QTRY_VERIFY_WITH_TIMEOUT(active.text().endsWith(QStringLiteral("marker")), 10000);
    QCOMPARE(active.text(), QStringLiteral("marker"));
}

QTEST_MAIN(TestX11Typing)
#include "tst_x11typing.moc"

#include "app/MacUtils.h"
#include "platform/DesktopWindows.h"
#include "platform/TextTyper.h"
#include "support/TargetWindow.h"

#include <QtTest>

// Typing into another application's window through the X server.
class TestX11Typing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typesExactly_data();
    void typesExactly();
    void slowTargetGetsEveryCharacter();
    void pastesIntoActivatedDestination();
    void closedDestinationGetsNothing();

private:
    std::unique_ptr<TextTyper> m_typer;
    std::unique_ptr<DesktopWindows> m_windows;
};

namespace {

// More characters off the keymap than there are spare keycodes to map them.
QString manyNewCharacters()
{
    QString many;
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
}

void TestX11Typing::typesExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arrives");
    QTest::newRow("capitals, umlaut, tab, return")
        << QStringLiteral("Hello w\u00f6rld\t\n") << QStringLiteral("Hello w\u00f6rld\t\n");
    QTest::newRow("carriage return is Return") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("off the keymap")
        << QStringLiteral("\u00e9\u20ac \u05e9\u05dc\u05d5\u05dd \u4e2d\u6587 \u0141\u00f3d\u017a")
        << QStringLiteral("\u00e9\u20ac \u05e9\u05dc\u05d5\u05dd \u4e2d\u6587 \u0141\u00f3d\u017a");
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
    PsnRecord destination{ProcessSerialNumber{0, quint32(target.pid())}};
    MacUtils::MacPaste(&destination, QStringLiteral("Hello w\u00f6rld\t"));
    MacUtils::MacPaste(&destination, QStringLiteral("\n"));
    MacUtils::waitForTyping();
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), QStringLiteral("Hello w\u00f6rld\t\n"), 10000);
    QCOMPARE(other.text(), QString());
}

void TestX11Typing::closedDestinationGetsNothing()
{
    TargetWindow gone;
    QVERIFY(gone.start());
    PsnRecord destination{ProcessSerialNumber{0, quint32(gone.pid())}};
    gone.close();
    TargetWindow active;
    QVERIFY(active.start());
    MacUtils::MacPaste(&destination, QStringLiteral("nothing"));
    MacUtils::waitForTyping();
    QVERIFY(MacUtils::MacPasteShortcut(&destination) == false);
    QTest::qWait(300); // keys typed by mistake would have arrived by now
    QCOMPARE(active.text(), QString());
}

QTEST_MAIN(TestX11Typing)
#include "tst_x11typing.moc"

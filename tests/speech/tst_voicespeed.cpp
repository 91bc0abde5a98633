/*
 * Checks how VoiceSpeed::level() maps the settings from -5 to 5 onto five levels, with rows on
 * both sides of each step's edge, and then that the mapping is symmetrical about normal.
 */
#include "speech/VoiceSpeed.h"

#include <QtTest>

#include <climits>

// The five speed steps of the cloud voices, read from the voice speed
// setting.
class TestVoiceSpeed : public QObject
{
    Q_OBJECT
private slots:
    void level_data();
    void level();
    void slowerAndFasterMirrorEachOther();
};

void TestVoiceSpeed::level_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("level");
    QTest::newRow("lowest int") << INT_MIN << int(VoiceSpeed::Normal);
    // Values outside the range fall back to Normal instead of the nearest end: -6 gives Normal,
    // not Slowest.
    QTest::newRow("just below the range") << -6 << int(VoiceSpeed::Normal);
    QTest::newRow("slowest setting") << -5 << int(VoiceSpeed::Slowest);
    QTest::newRow("last of the slowest step") << -4 << int(VoiceSpeed::Slowest);
    QTest::newRow("first slow") << -3 << int(VoiceSpeed::Slow);
    QTest::newRow("last slow") << -1 << int(VoiceSpeed::Slow);
    // The steps differ in width: Normal covers only 0, the steps beside it three settings each and
    // the outer ones two.
    QTest::newRow("normal") << 0 << int(VoiceSpeed::Normal);
    QTest::newRow("first fast") << 1 << int(VoiceSpeed::Fast);
    QTest::newRow("last fast") << 3 << int(VoiceSpeed::Fast);
    QTest::newRow("first of the fastest step") << 4 << int(VoiceSpeed::Fastest);
    QTest::newRow("fastest setting") << 5 << int(VoiceSpeed::Fastest);
    QTest::newRow("just above the range") << 6 << int(VoiceSpeed::Normal);
    QTest::newRow("highest int") << INT_MAX << int(VoiceSpeed::Normal);
}

void TestVoiceSpeed::level()
{
    QFETCH(int, speed);
    // This local variable hides the test method of the same name; the qualified call below still
    // reaches the function under test.
    QFETCH(int, level);
    QCOMPARE(int(VoiceSpeed::level(speed)), level);
}

// A setting and its opposite lie as far from normal on either side.
void TestVoiceSpeed::slowerAndFasterMirrorEachOther()
{
    // For 4, Slowest minus Normal must equal Normal minus Fastest, so the enum values have to lie
    // evenly around Normal.
    for (int speed = 0; speed <= 5; ++speed)
        QCOMPARE(VoiceSpeed::level(-speed) - VoiceSpeed::Normal, VoiceSpeed::Normal - VoiceSpeed::level(speed));
}

QTEST_GUILESS_MAIN(TestVoiceSpeed)
#include "tst_voicespeed.moc"

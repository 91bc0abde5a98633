/*
 * Checks when InternetStatus reports a problem and which features it then counts as missing. Each
 * table row sets two feature switches, the offline voice and the connection. status() puts the
 * last two into an installed GlobalSettings, hands the switches to a fresh InternetStatus and
 * compares the returned flag, the text and the missing features.
 */
#include "app/IFeatureSwitches.h"
#include "app/InternetStatus.h"
#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "support/ScopedProgramObject.h"

#include <QtTest>

namespace {
// Plain fields stand behind the getters, so a row can set each switch directly; both start off.
class Switches : public IFeatureSwitches
{
public:
    bool getIsTtsActive() const override { return tts; }
    bool getIsTranslationActive() const override { return translation; }
    bool tts = false;
    bool translation = false;
};
} // namespace

class TestInternetStatus : public QObject
{
    Q_OBJECT
private slots:
    void status_data();
    void status();
};

void TestInternetStatus::status_data()
{
    QTest::addColumn<bool>("tts");
    QTest::addColumn<bool>("translation");
    QTest::addColumn<bool>("offlineVoice");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("expected");
    // Missing features add up as bits: reading aloud gives 2 and translation 8, so both give 10,
    // and an offline voice removes the 2 and leaves 8.
    QTest::addColumn<int>("missing");
    // offlineVoice: the settings' read-aloud of the scanned text is on and
    // its speech language (English by default) is installed, so feature 2
    // stays available offline.
    QTest::newRow("read-aloud offline, no offline voice") << true << false << false << false << true << 2;
    QTest::newRow("read-aloud offline, offline voice") << true << false << true << false << false << 0;
    QTest::newRow("translation offline") << false << true << false << false << true << 8;
    QTest::newRow("both offline, no offline voice") << true << true << false << false << true << 10;
    QTest::newRow("both offline, offline voice") << true << true << true << false << true << 8;
    QTest::newRow("translation online") << false << true << false << true << false << 0;
    QTest::newRow("both online") << true << true << false << true << false << 0;
    QTest::newRow("nothing on, offline") << false << false << false << false << false << 0;
}

void TestInternetStatus::status()
{
    QFETCH(bool, tts);
    QFETCH(bool, translation);
    QFETCH(bool, offlineVoice);
    QFETCH(bool, online);
    QFETCH(bool, expected);
    QFETCH(int, missing);

    GlobalSettings settings;
    const ScopedSettings installed(&settings);
    bool ttsOn = offlineVoice;
    settings.setTtsEngineEnabled(ttsOn);
    settings.handleInternetConnectionChanged(online);

    QObject owner;
    Switches switches;
    switches.tts = tts;
    switches.translation = translation;
    InternetStatus status(&owner, &switches);
    // Starts non-empty so that the comparison below shows getStatus emptying the text, also in
    // rows where it returns true.
    QString text = QStringLiteral("stale");
    const bool result = status.getStatus(&text);

    QCOMPARE(result, expected);
    QCOMPARE(text, QString());
    QCOMPARE(int(status.getMissingFeatures()), missing);
}

QTEST_GUILESS_MAIN(TestInternetStatus)
#include "tst_internetstatus.moc"

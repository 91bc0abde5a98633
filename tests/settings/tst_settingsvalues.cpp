/*
 * Tests the single values of GlobalSettings: what each setter accepts, what else it changes and
 * which signals it sends in which order. Much of it concerns three switches that affect one
 * another, namely translation, read-aloud of the text and read-aloud of the translation, and the
 * scan type that limits them. SignalRecorder turns signals into lines or names for comparison, and
 * switches() reads the three switches back by having all values announced. Each test and data row
 * gets a fresh object from init() that has loaded no files.
 */
#include "settings/GlobalSettings.h"
#include "support/FakeAutostart.h"
#include "support/ScopedPlatformObject.h"
#include "support/SignalRecorder.h"

#include <QXmlStreamWriter>
#include <QtTest>

namespace {
// The signals are given as strings, so they must match the declared signatures to the letter, odd
// spelling and reference arguments included; a mismatch shows only at run time.
void watchSwitches(SignalRecorder &recorder, const GlobalSettings &s)
{
    recorder.watch(&s, SIGNAL(OnTranslationActivationChaneged(bool)));
    recorder.watch(&s, SIGNAL(OnTtsEngineStatusChanged(bool &)));
    recorder.watch(&s, SIGNAL(OnTtsTranslationStatusChanged(bool &)));
}

// Translation, read-aloud of the text, read-aloud of the translation, as
// the announcement of every value reports them.
QList<bool> switches(GlobalSettings &s)
{
    // Uses a recorder of its own, but initSubscribers() reaches every listener. A test that
    // records the same object must therefore compare its own lines before calling this.
    SignalRecorder recorder;
    watchSwitches(recorder, s);
    s.initSubscribers();
    // A switch whose signal does not come reads as false.
    QList<bool> values{false, false, false};
    for (const QString &line : recorder.lines()) {
        // Lines look like "OnTtsEngineStatusChanged(true)". With three signals watched, whatever
        // matches neither prefix is the read-aloud of the translation.
        const bool value = line.endsWith(QLatin1String("(true)"));
        if (line.startsWith(QLatin1String("OnTranslationActivation")))
            values[0] = value;
        else if (line.startsWith(QLatin1String("OnTtsEngine")))
            values[1] = value;
        else
            values[2] = value;
    }
    return values;
}

// Turns on the named switches, translation first.
void switchOn(GlobalSettings &s, bool translation, bool ttsText, bool ttsTranslation)
{
    // The setters take a reference and may write false back when they refuse, so the variable is
    // set to true again for each call. The order matters: translation turned on after read-aloud
    // of the text would move the reading to the translation.
    bool on = true;
    if (translation)
        s.setTranslationActivation(on = true);
    if (ttsTranslation)
        s.setTtsTranslationEnabled(on = true);
    if (ttsText)
        s.setTtsEngineEnabled(on = true);
}

// The key is a std::string and the other two are QString, hence the differing parameter types.
separatorOption separator(const char *key, const QString &name, const QString &value)
{
    return separatorOption{key, name, value};
}
} // namespace

class TestSettingsValues : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void switchTransitions_data();
    void switchTransitions();
    void scanTypeImageTurnsTranslationOffQuietly();
    void keptScanChoicesComeBack_data();
    void keptScanChoicesComeBack();
    void scanTypeRecomputedWhenUnchanged();
    void translationRefusedForBarcode();
    void ttsTranslationRefusedForNumbers();
    void features_data();
    void features();
    void internetChangeAlwaysAnnounced();
    void settersEmitOnlyOnChange();
    void separatorComparesNameAndValue();
    void separatorChoices();
    void referenceGetters();
    void startOnStartup();
    void engineErrorLog();
    void userName_data();
    void userName();
    void initSubscribersOrder();

private:
    // Recreated by init(), so tests can rely on the defaults: switches off and every value
    // unchanged.
    QScopedPointer<GlobalSettings> m_settings;
};

void TestSettingsValues::init()
{
    m_settings.reset(new GlobalSettings);
}

// Each row starts from the given scan type and switches, makes one call and
// expects the signal lines in order and the final switches.
void TestSettingsValues::switchTransitions_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<bool>("translation");
    QTest::addColumn<bool>("ttsText");
    QTest::addColumn<bool>("ttsTranslation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<QStringList>("signalLines");
    QTest::addColumn<QList<bool>>("after"); // translation, ttsText, ttsTranslation

    // The cause is announced first, then the old reading goes off before the new one comes on, so
    // listeners do not see both readings on at once.
    QTest::newRow("translation on moves read-aloud to the translation")
        << 0 << false << true << false << "translation" << true
        << QStringList{"OnTranslationActivationChaneged(true)", "OnTtsEngineStatusChanged(false)",
                       "OnTtsTranslationStatusChanged(true)"}
        << QList<bool>{true, false, true};
    // The mirror image of the row above: read-aloud of the translation ends and read-aloud of the
    // text takes over.
    QTest::newRow("translation off moves read-aloud back")
        << 0 << true << false << true << "translation" << false
        << QStringList{"OnTranslationActivationChaneged(false)", "OnTtsTranslationStatusChanged(false)",
                       "OnTtsEngineStatusChanged(true)"}
        << QList<bool>{false, true, false};
    QTest::newRow("translation on without read-aloud")
        << 0 << false << false << false << "translation" << true
        << QStringList{"OnTranslationActivationChaneged(true)"} << QList<bool>{true, false, false};
    // Reading the text does not depend on translation, so turning translation off touches only its
    // own switch.
    QTest::newRow("translation off with read-aloud of the text kept")
        << 0 << true << true << false << "translation" << false
        << QStringList{"OnTranslationActivationChaneged(false)"} << QList<bool>{false, true, false};
    QTest::newRow("translation unchanged") << 0 << true << false << false << "translation" << true << QStringList{}
                                           << QList<bool>{true, false, false};
    QTest::newRow("read-aloud of the text turns the other off")
        << 0 << false << false << true << "ttsText" << true
        << QStringList{"OnTtsTranslationStatusChanged(false)", "OnTtsEngineStatusChanged(true)"}
        << QList<bool>{false, true, false};
    QTest::newRow("read-aloud of the translation turns the other off")
        << 0 << false << true << false << "ttsTranslation" << true
        << QStringList{"OnTtsEngineStatusChanged(false)", "OnTtsTranslationStatusChanged(true)"}
        << QList<bool>{false, false, true};
    // Read-aloud of the translation can be on while translation itself is off, and asking for it
    // does not turn translation on.
    QTest::newRow("read-aloud of the translation needs no translation switch")
        << 4 << false << false << false << "ttsTranslation" << true
        << QStringList{"OnTtsTranslationStatusChanged(true)"} << QList<bool>{false, false, true};
    QTest::newRow("read-aloud of the text off") << 0 << false << true << false << "ttsText" << false
                                                << QStringList{"OnTtsEngineStatusChanged(false)"}
                                                << QList<bool>{false, false, false};
    QTest::newRow("read-aloud of the text with image scans")
        << 2 << false << false << false << "ttsText" << true << QStringList{"OnTtsEngineStatusChanged(true)"}
        << QList<bool>{false, true, false};
}

void TestSettingsValues::switchTransitions()
{
    QFETCH(int, scanType);
    QFETCH(bool, translation);
    QFETCH(bool, ttsText);
    QFETCH(bool, ttsTranslation);
    QFETCH(QString, call);
    QFETCH(bool, argument);
    QFETCH(QStringList, signalLines);
    QFETCH(QList<bool>, after);

    GlobalSettings &s = *m_settings;
    // The switches are set under the default scan type and the type afterwards. The check that
    // follows makes sure the row's start was really reached, since a scan type may turn
    // translation off.
    switchOn(s, translation, ttsText, ttsTranslation);
    s.setScanType(ScanType(scanType));
    QCOMPARE(switches(s), QList<bool>({translation, ttsText, ttsTranslation}));

    // Recording starts only now, so the signals of the preparation do not count.
    SignalRecorder recorder;
    watchSwitches(recorder, s);
    // A copy, because the setters take a reference and may change it.
    bool value = argument;
    if (call == QLatin1String("translation"))
        s.setTranslationActivation(value);
    else if (call == QLatin1String("ttsText"))
        s.setTtsEngineEnabled(value);
    else
        s.setTtsTranslationEnabled(value);

    // Has to come before switches(), whose announcement would add three more lines to this
    // recorder.
    QCOMPARE(recorder.lines(), signalLines);
    QCOMPARE(switches(s), after);
}

void TestSettingsValues::scanTypeImageTurnsTranslationOffQuietly()
{
    GlobalSettings &s = *m_settings;
    bool on = true;
    s.setTranslationActivation(on);
    SignalRecorder recorder;
    recorder.watchAll(&s);
    // Choosing image scans turns translation off as a side effect. Only the scan type is
    // announced, so a listener has to ask translationActive() to learn of it.
    s.setScanType(SCAN_IMAGE);
    QCOMPARE(recorder.names(), QStringList{"scanTypeChanged"});
    QCOMPARE(s.scanType(), SCAN_IMAGE);
    QVERIFY(!s.translationActive());
}

void TestSettingsValues::keptScanChoicesComeBack_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<bool>("translation");
    QTest::addColumn<bool>("ttsText");
    QTest::addColumn<bool>("ttsTranslation");
    QTest::addColumn<int>("borrowedType");
    // Borrowing for barcodes forces translation off, so the restore has to bring back both the
    // scan type and the switches.
    QTest::newRow("text, translating, reading the text, borrowed for barcodes")
        << int(SCAN_TEXT) << true << true << false << int(SCAN_BARCODE);
    QTest::newRow("table, reading the translation, borrowed for images")
        << int(SCAN_TABLE) << true << false << true << int(SCAN_IMAGE);
    QTest::newRow("numbers, borrowed for text") << int(SCAN_NUMBERS) << false << true << false << int(SCAN_TEXT);
    QTest::newRow("barcode, borrowed for single words")
        << int(SCAN_BARCODE) << false << false << false << int(SCAN_SINGLE_WORD);
}

// Between keeping and restoring the file holds the user's scan type, and
// after the restore every switch is the user's again.
void TestSettingsValues::keptScanChoicesComeBack()
{
    QFETCH(int, scanType);
    QFETCH(bool, translation);
    QFETCH(bool, ttsText);
    QFETCH(bool, ttsTranslation);
    QFETCH(int, borrowedType);
    GlobalSettings &s = *m_settings;
    // The type comes first here, as setting it after the switches could turn translation off
    // again.
    s.setScanType(ScanType(scanType));
    switchOn(s, translation, ttsText, ttsTranslation);
    const QList<bool> user = switches(s);
    QCOMPARE(user, QList<bool>({translation, ttsText, ttsTranslation}));

    s.keepScanChoices();
    s.setScanType(ScanType(borrowedType));
    // A second keep while choices are already kept must not replace them with the borrowed type.
    // Both the written text and the restore below would show it if it did.
    s.keepScanChoices();
    s.setScanType(SCAN_BARCODE);
    QString written;
    QXmlStreamWriter writer(&written);
    s.writeXml(writer, QStringLiteral("UserSettings"));
    // The text is written while barcodes are set, yet it must hold the number of the user's own
    // scan type, so that a borrowed type does not survive into the next start.
    QVERIFY2(written.contains(QStringLiteral("<ScanType selectedValue=\"%1\"/>").arg(scanType)), qPrintable(written));
    s.restoreScanChoices();

    QCOMPARE(int(s.scanType()), scanType);
    QCOMPARE(switches(s), user);
    s.setScanType(ScanType(borrowedType));
    // The first restore used up the kept choices, so this one changes nothing and the newly set
    // type stays.
    s.restoreScanChoices();
    QCOMPARE(int(s.scanType()), borrowedType);
}

void TestSettingsValues::scanTypeRecomputedWhenUnchanged()
{
    GlobalSettings &s = *m_settings;
    // Passing through barcode first turns translation off and bars it; going back to text has to
    // lift that bar, or the activation below would be refused.
    s.setScanType(SCAN_BARCODE);
    s.setScanType(SCAN_TEXT);
    bool on = true;
    s.setTranslationActivation(on);
    QVERIFY(s.translationActive());
    SignalRecorder recorder;
    recorder.watchAll(&s);
    // Setting the same type again sends no signal and must not disturb a translation that is on.
    s.setScanType(SCAN_TEXT);
    QVERIFY(recorder.lines().isEmpty());
    QVERIFY(s.translationActive());
    // types above 5 allow translation
    s.setScanType(ScanType(9));
    QVERIFY(s.translationActive());
}

void TestSettingsValues::translationRefusedForBarcode()
{
    GlobalSettings &s = *m_settings;
    s.setScanType(SCAN_BARCODE);
    SignalRecorder recorder;
    recorder.watchAll(&s);
    bool on = true;
    s.setTranslationActivation(on);
    // The refusal is reported through the reference argument alone: it turns false, and no signal
    // is sent.
    QVERIFY(!on);
    QVERIFY(recorder.lines().isEmpty());
}

void TestSettingsValues::ttsTranslationRefusedForNumbers()
{
    GlobalSettings &s = *m_settings;
    s.setScanType(SCAN_NUMBERS);
    SignalRecorder recorder;
    watchSwitches(recorder, s);
    bool on = true;
    s.setTtsTranslationEnabled(on);
    QVERIFY(!on);
    // Asking to hear the translation of numbers turns on read-aloud of the text instead. The
    // second line confirms the refused switch as off, though it was not on before.
    QCOMPARE(recorder.lines(),
             QStringList({"OnTtsEngineStatusChanged(true)", "OnTtsTranslationStatusChanged(false)"}));
    QCOMPARE(switches(s), QList<bool>({false, true, false}));
}

void TestSettingsValues::features_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("ttsSwitch");
    QTest::addColumn<QString>("speechLanguage");
    QTest::addColumn<int>("expected");
    // Online the result is 62 whatever the switches and installed voices are. Offline it depends
    // on the one switch that is on: 2 for the text, 4 for the translation, and 0 if no voice for
    // that language is installed.
    QTest::newRow("online") << true << "" << "" << 62;
    QTest::newRow("online with read-aloud") << true << "text" << "Korean" << 62;
    QTest::newRow("offline, switches off") << false << "" << "English" << 0;
    QTest::newRow("offline, text read aloud, installed") << false << "text" << "English" << 2;
    QTest::newRow("offline, text read aloud, not installed") << false << "text" << "Korean" << 0;
    QTest::newRow("offline, translation read aloud, installed") << false << "translation" << "French" << 4;
    QTest::newRow("offline, translation read aloud, not installed") << false << "translation" << "Hindi" << 0;
}

void TestSettingsValues::features()
{
    QFETCH(bool, online);
    QFETCH(QString, ttsSwitch);
    QFETCH(QString, speechLanguage);
    QFETCH(int, expected);

    // the current languages come from a user settings text
    GlobalSettings &s = *m_settings;
    // One text holds both catalogue records and the choice of each as current. arg() fills every
    // place marked %1, so both languages get the same speech language, and the switch decides
    // which of them counts.
    const QString text = QStringLiteral(
                             "<Settings><EngineLanguage value='220' id='en' name='E' shortName='En' tts='%1'/>"
                             "<Language id='fr' name='F' shortName='Fr' tts='%1'/>"
                             "<PreferredEngineLanguages selectedValue='220'/>"
                             "<PreferredTranslateLanguages selectedValue='fr'/></Settings>")
                             .arg(speechLanguage);
    QXmlStreamReader reader(text);
    QVERIFY(s.readXml(reader));
    bool on = true;
    if (ttsSwitch == QLatin1String("text"))
        s.setTtsEngineEnabled(on);
    else if (ttsSwitch == QLatin1String("translation"))
        s.setTtsTranslationEnabled(on);
    // The connection state is handed over directly, so the result does not depend on the network
    // of the machine running the test.
    s.handleInternetConnectionChanged(online);
    QCOMPARE(int(s.getAvailableFeatures()), expected);
}

void TestSettingsValues::internetChangeAlwaysAnnounced()
{
    GlobalSettings &s = *m_settings;
    QSignalSpy spy(&s, &GlobalSettings::OnFeatureAvailabilityChanged);
    s.handleInternetConnectionChanged(true);
    s.handleInternetConnectionChanged(true);
    s.handleInternetConnectionChanged(false);
    // The second call repeats the state of the first and is announced all the same, with the full
    // set of features rather than a difference.
    QCOMPARE(spy.size(), 3);
    QCOMPARE(int(spy.at(1).at(0).value<Features>()), 62);
    QCOMPARE(int(spy.at(2).at(0).value<Features>()), 0);
    QVERIFY(!s.isInternetConnected());
}

// Setting each value twice emits its signal once.
void TestSettingsValues::settersEmitOnlyOnChange()
{
    GlobalSettings &s = *m_settings;
    SignalRecorder recorder;
    recorder.watchAll(&s);
    const QtSpeech::VoiceName female{"female", "female", "en"};
    // The first turn changes every value away from its default, the second sets the same values
    // again. A setter that does not compare would send its signal twice.
    for (int i = 0; i < 2; ++i) {
        s.setMiniFormSide(WIDGET_SIDE_LEFT);
        s.setShowQsOnConnect(true);
        s.setSendAnonymusStats(true);
        s.setDontShowMainWindowAgainOnStartup(true);
        s.setLocale(QLocale("de_DE"));
        s.setVoiceSpeed(3);
        s.setVoice(female);
        s.setScanType(SCAN_TABLE);
        s.setScanningHand(HAND_LEFT);
        s.setWirelessState(false);
        s.setChJapVertical(true);
        s.setIsTourCompleated(true);
        s.setStatisticsScannerName("pen");
        s.setEngineHostSelfTestDone(true);
    }
    // Fourteen setters give eleven names: the tour flag, the scanner name and the self-test flag
    // change without a signal among those recorded.
    QCOMPARE(recorder.names(),
             QStringList({"OnMiniFormSideChange", "showQsOnConnectChanged", "sendAnonymusStatsChanged",
                          "dontShowMainWindowAgainOnStartupChanged", "localeChanged", "voiceSpeedChanged",
                          "voiceChanged", "scanTypeChanged", "scanningHandChanged", "wirelessStateChanged",
                          "ChJapVerticalModeChanged"}));
    // a voice differing in its language only is a change
    s.setVoice(QtSpeech::VoiceName{"female", "female", "de"});
    // The eleven names from the loop plus one for the changed voice.
    QCOMPARE(recorder.names().size(), 12);
}

void TestSettingsValues::separatorComparesNameAndValue()
{
    GlobalSettings &s = *m_settings;
    SignalRecorder recorder;
    recorder.watchAll(&s);
    // The first call differs from the default and is announced. The second differs from it in the
    // key alone and counts as equal; the third has two spaces as its value and is announced again.
    s.setClickSeperator(separator("Space", "Space", " "));
    s.setClickSeperator(separator("other key", "Space", " "));
    s.setClickSeperator(separator("Space", "Space", "  "));
    QCOMPARE(recorder.names(), QStringList({"seperatorClickChanged", "seperatorClickChanged"}));
    separatorOption current;
    s.getClickSeperator(current);
    QCOMPARE(current.key, std::string("Space"));
    QCOMPARE(current.value, QString("  "));
}

void TestSettingsValues::separatorChoices()
{
    GlobalSettings &s = *m_settings;
    s.init(true); // builds the choices; the files are not needed for them
    QStringList names;
    QStringList values;
    for (const separatorOption &choice : s.getAvailableSeparators()) {
        names << choice.name;
        values << choice.value;
        // Key and name are the same text for each of the built choices.
        QCOMPARE(QString::fromStdString(choice.key), choice.name);
    }
    // Names and values are compared as lists in step, so the order of the choices is fixed too:
    // the first name, Line feed, belongs to the first value, and so on.
    QCOMPARE(names, QStringList({"Line feed", "Carriage return", "Horizontal tab", "Space", "None"}));
    QCOMPARE(values, QStringList({"\n", "\r", "\t", " ", ""}));
}

void TestSettingsValues::referenceGetters()
{
    GlobalSettings &s = *m_settings;
    s.setScanningHand(HAND_LEFT);
    s.setVoiceSpeed(-2);
    // The variables start with values other than the expected ones, so a getter that only returned
    // its result and left the reference alone would fail.
    HandSide hand = HAND_RIGHT;
    QCOMPARE(s.getScanningHand(hand), HAND_LEFT);
    QCOMPARE(hand, HAND_LEFT);
    int speed = 0;
    QCOMPARE(s.getVoiceSpeed(speed), -2);
    QCOMPARE(speed, -2);
    // Starts as true because automatic updates are off by default.
    bool flag = true;
    s.getAutoUpdate(flag);
    QVERIFY(!flag);
    QLocale locale("he_IL");
    s.setLocale(QLocale("fr_FR"));
    s.getLocale(locale);
    QCOMPARE(locale.name(), QString("fr_FR"));
    QCOMPARE(s.getPasteImagePadding(), 4000);
}

void TestSettingsValues::startOnStartup()
{
    // The fake stands in for the platform's autostart while the settings are used, so the test
    // registers nothing on the real system. It is declared before the guard and therefore outlives
    // it.
    FakeAutostart autostart;
    const ScopedPlatformObject<Autostart> installed(autostart);
    GlobalSettings &s = *m_settings;
    QSignalSpy spy(&s, &GlobalSettings::startOnStartupChanged);
    s.setStartOnStartup(true);
    s.setStartOnStartup(true);
    QCOMPARE(spy.size(), 2); // always announced
    // The second call finds the program registered already: it sends the signal again but leaves
    // the registration alone.
    QCOMPARE(autostart.changes(), 1); // registered once
    bool status = false;
    s.getStartOnStartup(status);
    QVERIFY(status);
    s.setStartOnStartup(false);
    // The getter returns the status as well as writing it to its argument.
    QVERIFY(!s.getStartOnStartup(status));
}

void TestSettingsValues::engineErrorLog()
{
    GlobalSettings &s = *m_settings;
    s.writeEngineHostErrorMsg("exit code 3");
    s.writeEngineHostErrorMsg("exit code 4");
    const QStringList lines = s.getEngineHostErrorMsgs().split('\n');
    // Each message is preceded by a line break, so two messages split into three parts, of which
    // the first is empty.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).isEmpty());
    // Expects a time in UTC, ending in Z, between the fixed words and the message. The single
    // captured digit tells the two entries apart and proves their order; a line that does not
    // match captures nothing and fails.
    const QRegularExpression line("^EngineHost Crash Report \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ: exit code (\\d)$");
    QCOMPARE(line.match(lines.at(1)).captured(1), QString("3"));
    QCOMPARE(line.match(lines.at(2)).captured(1), QString("4"));
    s.clearEngineHostErrorMsgs();
    QVERIFY(s.getEngineHostErrorMsgs().isEmpty());
}

void TestSettingsValues::userName_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("userName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("USER") << QByteArray("anna") << QByteArray("bert") << "anna";
    // A variable that is set but empty counts as missing, so the second one is used.
    QTest::newRow("USERNAME when USER is empty") << QByteArray("") << QByteArray("bert") << "bert";
    // The null array asks for USERNAME to be removed, while the empty one leaves USER set without
    // content.
    QTest::newRow("neither") << QByteArray("") << QByteArray() << "";
}

void TestSettingsValues::userName()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, userName);
    QFETCH(QString, expected);
    // The environment belongs to the whole process, so the old value is put back at the end for
    // the tests that follow.
    const QByteArray oldUser = qgetenv("USER");
    qputenv("USER", user);
    // isNull() tells "not set" from "set to nothing", which isEmpty() could not do.
    if (userName.isNull())
        qunsetenv("USERNAME");
    else
        qputenv("USERNAME", userName);
    QCOMPARE(m_settings->getUserName(), expected);
    qputenv("USER", oldUser);
}

void TestSettingsValues::initSubscribersOrder()
{
    GlobalSettings &s = *m_settings;
    SignalRecorder recorder;
    recorder.watchAll(&s);
    // Nothing has been changed on the fresh object, yet every value is announced; switches()
    // depends on that to read switches that are off. The list below also fixes that a current
    // language comes before its preferred list.
    s.initSubscribers();
    // The load phase is announced first, then every value.
    QCOMPARE(recorder.names(),
             QStringList({"loadPhaseChanged", "selectedEngineLanguageChanged", "preferredLanguagesChanged",
                          "selectedTranslationLanguageChanged", "preferredTranslationLanguagesChanged",
                          "scanningHandChanged", "scanTypeChanged", "ChJapVerticalModeChanged", "voiceChanged",
                          "voiceSpeedChanged", "localeChanged", "seperatorClickChanged", "seperatorScanChanged",
                          "seperatorTableChanged", "dontShowMainWindowAgainOnStartupChanged", "showQsOnConnectChanged",
                          "sendAnonymusStatsChanged", "autoUpdateChanged", "OnTtsEngineStatusChanged",
                          "OnTtsTranslationStatusChanged", "OnTranslationActivationChaneged", "OnMiniFormSideChange",
                          "wirelessStateChanged"}));
}

QTEST_GUILESS_MAIN(TestSettingsValues)
#include "tst_settingsvalues.moc"

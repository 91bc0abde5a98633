/*
 * Drives a ScannerEngine from both ends: status codes go in as notifications, and the tests check
 * the signals it emits and the command codes it posts back. Most tests use a recording
 * notification object and a fake power source, so delivery and replies can be compared straight
 * after the call. The D-Bus tests put a real private bus between two connections and wait for the
 * answers instead. Setup calls post commands too, so tests clear the record before the step they
 * measure.
 */
#include "app/QApp.h"
#include "engine/ScannerEngine.h"
#include "platform/linux/DBusNotifications.h"
#include "settings/GlobalSettings.h"
#include "support/FakeSystemPower.h"
#include "support/PrivateBus.h"
#include "support/RecordingNotifications.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"
#include "support/TestTimeouts.h"

#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

using Entries = SystemNotifications::Entries;
using Codes = QList<qint64>;

EngineLanguageMeta language(EngineLanguage value)
{
    EngineLanguageMeta meta;
    meta.value = value;
    return meta;
}

// Puts all codes into one notification, one entry per code under the same key, so a single
// delivery can carry a sequence.
Entries statuses(const QList<qint64> &codes)
{
    Entries entries;
    for (qint64 code : codes)
        entries.append({QStringLiteral("status"), code});
    return entries;
}

// Language values double as command codes: the engine posts 240 itself to select this language,
// which is why these constants appear in the expected command lists.
const EngineLanguage kGerman = 240;
const EngineLanguage kJapanese = 278;

} // namespace

class TestEngineCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each test function and each data row, so no connection
    // state, language or recorded command carries over from one row to the next.
    void init();
    void cleanup();

    void scannerConnectedTwice();
    void scannerDisconnectedOnlyWhenConnected();
    void engineExit();
    void battery_data();
    void battery();
    void firmware_data();
    void firmware();
    void codesOutsideTheTablesOnlyReachTheSupervisor();
    void severalCodesInTheirOrder();
    void lowThirtyTwoBitsAreTheCode();
    void flagsAndSignals_data();
    void flagsAndSignals();
    void scanTypeCommands_data();
    void scanTypeCommands();
    void settingsSlots();
    void initEnginehostPushesTheSettings();
    void alphanumericLanguageIsSentAs220();
    void sleepThenWake();
    void withoutPowerEventsCommandsStillWork();
    void overDBus();
    void statusFloodInOrder_data();
    void statusFloodInOrder();

private:
    // Lists the values in the order they were posted since the last clear of the recorder.
    Codes commands() const { return m_notifications->postedValues(ScannerEngine::kCommandNotification); }
    // A failed QVERIFY in here leaves only this helper; the calling test is marked as failed but
    // runs on.
    void deliver(const QList<qint64> &codes);

    GlobalSettings *m_settings = nullptr;
    // Held in an optional so that cleanup can end the installation before it deletes the settings
    // object.
    std::optional<ScopedSettings> m_installedSettings;
    RecordingNotifications *m_notifications = nullptr;
    FakeSystemPower *m_power = nullptr;
    ScannerEngine *m_engine = nullptr;
};

void TestEngineCommands::initTestCase()
{
    QApp::initTypes();
}

void TestEngineCommands::init()
{
    m_settings = new GlobalSettings;
    // Installed before the engine is built, because the engine reads these settings, such as the
    // wireless state that initEnginehost sends.
    m_installedSettings.emplace(m_settings);
    m_notifications = new RecordingNotifications;
    m_power = new FakeSystemPower;
    m_engine = new ScannerEngine;
    // From here on the engine receives status codes and power events, and its commands land in
    // m_notifications.
    m_engine->attachSystem(m_notifications, m_power);
}

void TestEngineCommands::cleanup()
{
    // The engine goes first, as it was given pointers to the other two. The settings are
    // uninstalled before they are deleted, so the program is not left with a dangling pointer.
    delete m_engine;
    delete m_power;
    delete m_notifications;
    m_installedSettings.reset();
    delete m_settings;
}

void TestEngineCommands::deliver(const QList<qint64> &codes)
{
    QVERIFY(m_notifications->deliver(ScannerEngine::kStatusNotification, statuses(codes)));
}

void TestEngineCommands::scannerConnectedTwice()
{
    m_engine->changeLanguage(language(kGerman));
    // changeLanguage has already posted the language code; without this it would stand in front of
    // the expected list.
    m_notifications->clear();
    QSignalSpy connected(m_engine, &ScannerEngine::scannerConnected);
    // The settings pushed on connection: the language and its direction code 110 come twice, and
    // 170 closes the list. Unlike the list of initEnginehost, it holds no wireless code.
    const Codes pushed = {102, kGerman, 110, kGerman, 110, 170};

    deliver({1});
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);
    QCOMPARE(commands(), pushed);
    QVERIFY(m_engine->get_isScannerConnected());

    m_notifications->clear();
    // A repeated 1 is no change of state, so scannerConnected stays at one emission, but the
    // settings are pushed again in full.
    deliver({1});
    QCOMPARE(connected.count(), 1);
    QCOMPARE(commands(), pushed);
}

void TestEngineCommands::scannerDisconnectedOnlyWhenConnected()
{
    SignalRecorder recorder;
    recorder.watchAll(m_engine);
    // Without a connection, code 2 changes nothing and only the general status signal goes out.
    deliver({2});
    QCOMPARE(recorder.names(), QStringList{QStringLiteral("engineMessageRecived")});

    deliver({1, 3});
    recorder.clear();
    deliver({2});
    // The scan is ended before the disconnection is announced, and the general status signal comes
    // last, after the specific ones.
    QCOMPARE(recorder.names(), (QStringList{QStringLiteral("scannerEndScan"), QStringLiteral("scannerConnected"),
                                            QStringLiteral("engineMessageRecived")}));
    QCOMPARE(recorder.arguments().at(1).at(0).toBool(), false);
    QVERIFY(!m_engine->get_isScannerConnected());
}

void TestEngineCommands::engineExit()
{
    SignalRecorder recorder;
    recorder.watchAll(m_engine);
    m_engine->handleEngineHostExit();
    // With nothing connected, the dongle signal is still emitted, while the two scanner signals
    // are held back.
    QCOMPARE(recorder.lines(), QStringList{QStringLiteral("BLEDongleConnected(false)")});

    deliver({1, 14});
    QVERIFY(m_engine->get_isBLEDongleConnected());
    recorder.clear();
    m_engine->handleEngineHostExit();
    // No code 3 was delivered, yet the end of a scan is announced: it depends on the connection,
    // not on a running scan. No engineMessageRecived appears, because no status code caused this.
    QCOMPARE(recorder.lines(), (QStringList{QStringLiteral("scannerEndScan()"), QStringLiteral("scannerConnected(false)"),
                                            QStringLiteral("BLEDongleConnected(false)")}));
    QVERIFY(!m_engine->get_isScannerConnected());
    QVERIFY(!m_engine->get_isBLEDongleConnected());
}

// The codes 1000000 to 1999999 carry the battery state. The remainder after 1000000 gives the
// percentage modulo 1000, and charging when it is 1000 or more: 1001055 leaves 1055, so 55 and
// charging.
void TestEngineCommands::battery_data()
{
    QTest::addColumn<qint64>("code");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("charging");
    QTest::newRow("80 %") << qint64(1000080) << 80 << false;
    QTest::newRow("55 % charging") << qint64(1001055) << 55 << true;
    // The percentage is not limited to 100: a remainder of 999 is passed on as it is.
    QTest::newRow("remainder 999") << qint64(1000999) << 999 << false;
    // 2000 modulo 1000 is 0, and 2000 is at least 1000, so this is 0 and charging.
    QTest::newRow("remainder 2000") << qint64(1002000) << 0 << true;
    QTest::newRow("range start") << qint64(1000000) << 0 << false;
    QTest::newRow("range end") << qint64(1999999) << 999 << true;
}

void TestEngineCommands::battery()
{
    QFETCH(qint64, code);
    QFETCH(int, percentage);
    QFETCH(bool, charging);
    QSignalSpy battery(m_engine, &ScannerEngine::battaryPrecentageChanged);
    QSignalSpy firmware(m_engine, &ScannerEngine::scannerVersionStateChanged);
    deliver({code});
    QCOMPARE(battery.count(), 1);
    QCOMPARE(battery.at(0).at(0).toInt(), percentage);
    QCOMPARE(battery.at(0).at(1).toBool(), charging);
    // Guards the border between the two ranges: no battery code, not even 1999999, may be taken
    // for a firmware version.
    QCOMPARE(firmware.count(), 0);
}

// The codes 2000000 to 2999999 carry the version. The remainder is split at 1000, and the minor
// part is padded to at least two digits: 2001005 leaves 1005, so major 1 and minor 5, shown as
// 1.05.
void TestEngineCommands::firmware_data()
{
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.05") << qint64(2001005) << QStringLiteral("1.05");
    QTest::newRow("2.30") << qint64(2002030) << QStringLiteral("2.30");
    QTest::newRow("3.07") << qint64(2003007) << QStringLiteral("3.07");
    QTest::newRow("0.00") << qint64(2000000) << QStringLiteral("0.00");
    // Two digits are a minimum, not a limit: minor 100 keeps all three.
    QTest::newRow("minor of three digits") << qint64(2001100) << QStringLiteral("1.100");
    QTest::newRow("range end") << qint64(2999999) << QStringLiteral("999.999");
}

void TestEngineCommands::firmware()
{
    QFETCH(qint64, code);
    QFETCH(QString, text);
    QSignalSpy battery(m_engine, &ScannerEngine::battaryPrecentageChanged);
    QSignalSpy firmware(m_engine, &ScannerEngine::scannerVersionStateChanged);
    deliver({code});
    QCOMPARE(firmware.count(), 1);
    QCOMPARE(firmware.at(0).at(0).toString(), text);
    QCOMPARE(battery.count(), 0);
}

void TestEngineCommands::codesOutsideTheTablesOnlyReachTheSupervisor()
{
    SignalRecorder recorder;
    recorder.watchAll(m_engine);
    QSignalSpy status(m_engine, &ScannerEngine::engineMessageRecived);
    // 999999 lies just below the battery range and 3000000 just above the firmware range; the
    // others are small codes with no signal of their own, plus zero and a negative one.
    const QList<qint64> codes = {999999, 3000000, 6, 16, 19, 21, -1, 0};
    deliver(codes);
    // As many signals as codes, all of them engineMessageRecived, means that nothing else was
    // emitted.
    QCOMPARE(recorder.names().size(), codes.size());
    QCOMPARE(recorder.names().count(QStringLiteral("engineMessageRecived")), codes.size());
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(status.at(i).at(0).value<EngineStatus>(), static_cast<EngineStatus>(codes.at(i)));
    QVERIFY(commands().isEmpty());
}

void TestEngineCommands::severalCodesInTheirOrder()
{
    SignalRecorder recorder;
    recorder.watch(m_engine, SIGNAL(scannerStartScan()));
    recorder.watch(m_engine, SIGNAL(scannerEndScan()));
    recorder.watch(m_engine, SIGNAL(battaryPrecentageChanged(int,bool)));
    recorder.watch(m_engine, SIGNAL(scannerVersionStateChanged(QString)));
    // One notification with four codes of different kinds. Sorting or grouping them by kind would
    // change the recorded lines.
    deliver({3, 1000080, 2001005, 4});
    QCOMPARE(recorder.lines(), (QStringList{QStringLiteral("scannerStartScan()"),
                                            QStringLiteral("battaryPrecentageChanged(80, false)"),
                                            QStringLiteral("scannerVersionStateChanged(1.05)"),
                                            QStringLiteral("scannerEndScan()")}));
}

void TestEngineCommands::lowThirtyTwoBitsAreTheCode()
{
    QSignalSpy status(m_engine, &ScannerEngine::engineMessageRecived);
    QSignalSpy battery(m_engine, &ScannerEngine::battaryPrecentageChanged);
    // The value has 7 in its upper half. Only the lower half, 1000080, counts, so it reads as a
    // battery code.
    deliver({(Q_INT64_C(7) << 32) | 1000080});
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).value<EngineStatus>(), static_cast<EngineStatus>(1000080));
    QCOMPARE(battery.count(), 1);
}

void TestEngineCommands::flagsAndSignals_data()
{
    QTest::addColumn<QList<qint64>>("codes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("scan error") << QList<qint64>{5} << QStringList{QStringLiteral("scannerError(true)")};
    QTest::newRow("dongle") << QList<qint64>{14, 15}
                            << QStringList{QStringLiteral("BLEDongleConnected(true)"), QStringLiteral("BLEDongleConnected(false)")};
    QTest::newRow("usb") << QList<qint64>{162} << QStringList{QStringLiteral("connectionTypeChanged(usb)")};
    // 162 and 166 both report the same connection type.
    QTest::newRow("usb, other code") << QList<qint64>{166} << QStringList{QStringLiteral("connectionTypeChanged(usb)")};
    QTest::newRow("bluetooth") << QList<qint64>{163} << QStringList{QStringLiteral("connectionTypeChanged(ble)")};
}

void TestEngineCommands::flagsAndSignals()
{
    QFETCH(QList<qint64>, codes);
    QFETCH(QStringList, lines);
    SignalRecorder recorder;
    recorder.watchAll(m_engine);
    deliver(codes);
    QStringList shown;
    // watchAll also records the general status signal that follows each code. It is filtered out
    // here to keep the rows short, and its number is checked separately below.
    for (const QString &line : recorder.lines()) {
        if (!line.startsWith(QLatin1String("engineMessageRecived")))
            shown.append(line);
    }
    QCOMPARE(shown, lines);
    QCOMPARE(recorder.names().count(QStringLiteral("engineMessageRecived")), codes.size());
}

// The expected lists follow a pattern. Leaving the table type sends 108 first; then comes 107 with
// the language for a table, 200 for numbers, 370 for a barcode, or the language alone. The
// direction code ends the list: 109 if the vertical setting is on and the language is Japanese or
// Chinese, otherwise 110.
void TestEngineCommands::scanTypeCommands_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("ocrLanguage");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<Codes>("sent");
    // Numbers are sent as 110 even with vertical Japanese, and 200 takes the place of the
    // language.
    QTest::newRow("numbers, vertical Japanese") << int(SCAN_TEXT) << int(SCAN_NUMBERS) << kJapanese << true << Codes{200, 110};
    QTest::newRow("table to text") << int(SCAN_TABLE) << int(SCAN_TEXT) << kGerman << false << Codes{108, kGerman, 110};
    QTest::newRow("barcode") << int(SCAN_TEXT) << int(SCAN_BARCODE) << kGerman << false << Codes{370, 110};
    QTest::newRow("table") << int(SCAN_TEXT) << int(SCAN_TABLE) << kGerman << false << Codes{107, kGerman, 110};
    // Staying on the table type sends no 108, but the selection is posted again.
    QTest::newRow("table to table") << int(SCAN_TABLE) << int(SCAN_TABLE) << kGerman << false << Codes{107, kGerman, 110};
    QTest::newRow("text, vertical Japanese") << int(SCAN_TEXT) << int(SCAN_TEXT) << kJapanese << true << Codes{kJapanese, 109};
    QTest::newRow("single word, vertical Chinese") << int(SCAN_TEXT) << int(SCAN_SINGLE_WORD) << 221 << true << Codes{221, 109};
    QTest::newRow("image, Chinese, not vertical") << int(SCAN_TEXT) << int(SCAN_IMAGE) << 222 << false << Codes{222, 110};
    // The vertical setting alone is not enough: German stays at 110.
    QTest::newRow("text, vertical German") << int(SCAN_TEXT) << int(SCAN_TEXT) << kGerman << true << Codes{kGerman, 110};
    QTest::newRow("table to barcode") << int(SCAN_TABLE) << int(SCAN_BARCODE) << kGerman << false << Codes{108, 370, 110};
    // For this type neither a type code nor a language is sent, only the direction.
    QTest::newRow("above the settings range") << int(SCAN_TEXT) << int(SCAN_CLICK) << kJapanese << true << Codes{109};
}

void TestEngineCommands::scanTypeCommands()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, ocrLanguage);
    QFETCH(bool, vertical);
    QFETCH(Codes, sent);
    m_engine->changeLanguage(language(ocrLanguage));
    m_engine->setScanType(static_cast<ScanType>(from));
    m_engine->setChaJapVertiacal(vertical);
    // The three calls above post commands of their own. The recorder is also created after them,
    // so it sees only the signals of the change under test.
    m_notifications->clear();
    SignalRecorder recorder;
    recorder.watch(m_engine, SIGNAL(settingChaJapVertiacalChanged(bool)));
    recorder.watch(m_engine, SIGNAL(scanTypeChanged(ScanType)));

    m_engine->setScanType(static_cast<ScanType>(to));
    QCOMPARE(commands(), sent);
    // Both signals are expected in every row, in this order, even where the type stays the same;
    // the vertical setting is announced again with its unchanged value.
    QCOMPARE(recorder.names(), (QStringList{QStringLiteral("settingChaJapVertiacalChanged"), QStringLiteral("scanTypeChanged")}));
    QCOMPARE(recorder.arguments().at(0).at(0).toBool(), vertical);
    QCOMPARE(recorder.arguments().at(1).at(0).value<ScanType>(), static_cast<ScanType>(to));
}

void TestEngineCommands::settingsSlots()
{
    QSignalSpy hand(m_engine, &ScannerEngine::scaningHandChanged);
    QSignalSpy ocr(m_engine, &ScannerEngine::ocrLanguageChanged);
    m_engine->setScanningHand(HAND_LEFT);
    m_engine->setWirelessState(true);
    m_engine->setWirelessState(false);
    m_engine->changeLanguage(language(kJapanese));
    m_engine->setChaJapVertiacal(true);
    m_engine->HandleUserScannerSearchReq();
    m_engine->applicationSystemClosing();
    // By call: 103 for the left hand, 111 and 112 for wireless on and off, the language once for
    // changeLanguage, the language again with 109 for the vertical setting, 121 for the search and
    // 100 for closing.
    QCOMPARE(commands(), (Codes{103, 111, 112, kJapanese, kJapanese, 109, 121, 100}));
    QCOMPARE(hand.count(), 1);
    QCOMPARE(hand.at(0).at(0).value<HandSide>(), HAND_LEFT);
    // The vertical setting posts the language again but does not announce it as changed.
    QCOMPARE(ocr.count(), 1);
    QCOMPARE(ocr.at(0).at(0).value<EngineLanguageMeta>().value, kJapanese);
}

void TestEngineCommands::initEnginehostPushesTheSettings()
{
    m_engine->setScanningHand(HAND_LEFT);
    m_engine->changeLanguage(language(kGerman));
    // Set on the settings object, not through the engine, so the 111 below shows that
    // initEnginehost reads the stored value.
    m_settings->setWirelessState(true);
    m_notifications->clear();
    m_engine->initEnginehost();
    QCOMPARE(commands(), (Codes{103, 111, kGerman, 110, kGerman, 110}));

    m_settings->setWirelessState(false);
    m_notifications->clear();
    m_engine->initEnginehost();
    // Only the wireless code differs from the first run: 112 instead of 111.
    QCOMPARE(commands(), (Codes{103, 112, kGerman, 110, kGerman, 110}));
}

void TestEngineCommands::alphanumericLanguageIsSentAs220()
{
    m_engine->changeLanguage(language(11001100));
    // The static call has no engine object to work on, yet it posts through the attached
    // notifications and replaces 11001100 by 220 just as changeLanguage does.
    ScannerEngine::sendEngineHostMessage(static_cast<ApplicationToEngineMSG>(11001100), 0);
    QCOMPARE(commands(), (Codes{220, 220}));
    QCOMPARE(m_notifications->posted().constFirst(), QStringLiteral("EngineHost{EngineHost: 220}"));
}

void TestEngineCommands::sleepThenWake()
{
    QVERIFY(m_power->isStarted());
    QVERIFY(m_power->isHoldingSleep());
    // One recorder watches three objects, which gives a single order across the engine, its
    // commands and the power source.
    SignalRecorder recorder;
    recorder.watch(m_engine, SIGNAL(OnSystemHibernate()));
    recorder.watch(m_engine, SIGNAL(OnSystemResume()));
    recorder.watch(m_notifications, SIGNAL(postRecorded(QString)));
    recorder.watch(m_power, SIGNAL(sleepAllowed()));

    m_power->sleep();
    // Sleep is allowed only after both commands are posted; released earlier, the machine could go
    // to sleep before they are sent.
    QCOMPARE(recorder.lines(), (QStringList{QStringLiteral("OnSystemHibernate()"),
                                            QStringLiteral("postRecorded(EngineHost{EngineHost: 101})"),
                                            QStringLiteral("postRecorded(EngineHost{EngineHost: 100})"),
                                            QStringLiteral("sleepAllowed()")}));
    QVERIFY(!m_power->isHoldingSleep());

    recorder.clear();
    m_power->wake();
    // The command goes out before the program is told of the resume.
    QCOMPARE(recorder.lines(), (QStringList{QStringLiteral("postRecorded(EngineHost{EngineHost: 104})"),
                                            QStringLiteral("OnSystemResume()")}));
    // The hold is taken again, so the next sleep waits for the engine as well.
    QVERIFY(m_power->isHoldingSleep());
}

void TestEngineCommands::withoutPowerEventsCommandsStillWork()
{
    ScannerEngine engine;
    RecordingNotifications notifications;
    FakeSystemPower power;
    // Has to come before attachSystem, which is where the power source would be started.
    power.setAvailable(false);
    engine.attachSystem(&notifications, &power);
    QVERIFY(!power.isStarted());
    QVERIFY(notifications.deliver(ScannerEngine::kStatusNotification, statuses({1})));
    QVERIFY(engine.get_isScannerConnected());
    QCOMPARE(notifications.postedValues(ScannerEngine::kCommandNotification).constLast(), qint64(170));
}

// The engine's side is a second connection to the bus.
void TestEngineCommands::overDBus()
{
    PrivateBus bus;
    QVERIFY(bus.start());
    DBusNotifications appSide(bus.connection(QStringLiteral("app")));
    DBusNotifications engineSide(bus.connection(QStringLiteral("engine")));
    // Subscribed before any status is posted, since the bus does not keep signals for later
    // listeners.
    QVERIFY(engineSide.observe(ScannerEngine::kCommandNotification));
    QSignalSpy commandsSeen(&engineSide, &SystemNotifications::received);
    ScannerEngine engine;
    FakeSystemPower power;
    engine.attachSystem(&appSide, &power);
    SignalRecorder recorder;
    recorder.watch(&engine, SIGNAL(scannerConnected(bool)));
    recorder.watch(&engine, SIGNAL(battaryPrecentageChanged(int,bool)));
    recorder.watch(&engine, SIGNAL(scannerEndScan()));

    QVERIFY(engineSide.post(ScannerEngine::kStatusNotification, statuses({1, 1000080, 4})));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lines(),
                              (QStringList{QStringLiteral("scannerConnected(true)"),
                                           QStringLiteral("battaryPrecentageChanged(80, false)"),
                                           QStringLiteral("scannerEndScan()")}),
                              kAnswerTimeoutMs);
    // Each command travels in a notification of its own, so six notifications are six commands.
    QTRY_COMPARE_WITH_TIMEOUT(commandsSeen.count(), 6, kAnswerTimeoutMs);
    Codes seen;
    for (const QList<QVariant> &signal : qAsConst(commandsSeen)) {
        const Entries entries = signal.at(1).value<Entries>();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).key, QStringLiteral("EngineHost"));
        seen.append(entries.at(0).value);
    }
    // No language was chosen in this test, so the new engine sends 220.
    QCOMPARE(seen, (Codes{102, 220, 110, 220, 110, 170}));
}

void TestEngineCommands::statusFloodInOrder_data()
{
    QTest::addColumn<int>("perNotification");
    QTest::newRow("one notification of 10,000 entries") << 10000;
    QTest::newRow("10,000 notifications") << 1;
}

// Every code of a flood is handled, in the order it was sent.
void TestEngineCommands::statusFloodInOrder()
{
    QFETCH(int, perNotification);
    PrivateBus bus;
    QVERIFY(bus.start());
    DBusNotifications appSide(bus.connection(QStringLiteral("app")));
    DBusNotifications engineSide(bus.connection(QStringLiteral("engine")));
    ScannerEngine engine;
    FakeSystemPower power;
    engine.attachSystem(&appSide, &power);
    QSignalSpy battery(&engine, &ScannerEngine::battaryPrecentageChanged);
    QSignalSpy ended(&engine, &ScannerEngine::scannerEndScan);

    const int total = 10000;
    QList<qint64> codes;
    for (int i = 0; i < total; ++i) {
        // Gives battery codes of 0 to 100 %, not charging, repeating after 101 codes; with i = 997
        // the percentage is 88.
        codes.append(1000000 + i % 101);
        // Sends a full batch. Both row values divide 10000, so no codes are left over after the
        // loop.
        if (codes.size() == perNotification) {
            QVERIFY(engineSide.post(ScannerEngine::kStatusNotification, statuses(codes)));
            codes.clear();
        }
    }
    // Serves as the end mark. It follows the flood on the same connection and the bus keeps that
    // order, so once scannerEndScan arrives, all battery codes must have been handled and can be
    // counted without waiting.
    QVERIFY(engineSide.post(ScannerEngine::kStatusNotification, statuses({4})));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(battery.count(), total);
    // Samples eleven positions from 0 to 9970. The step is not a multiple of 101, so the expected
    // values differ from sample to sample: 0, 88, 75 and so on.
    for (int i = 0; i < total; i += 997)
        QCOMPARE(battery.at(i).at(0).toInt(), i % 101);
}

QTEST_GUILESS_MAIN(TestEngineCommands)
#include "tst_enginecommands.moc"

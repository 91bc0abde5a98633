/*
 * Checks the Statistics object without a network: which event types it lets through, what it makes
 * of scanner reports, how it turns enum values into text and which members its event payloads
 * have. Results are read from return values, from an observer that sees events, and from a sender
 * callback that keeps the finished envelope. All tests share one instance and there is no init()
 * or cleanup(), so a test that installs callbacks or switches sending off undoes that itself.
 */
#include "services/Statistics.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QtTest>

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void onlySerialNumberEventsPass_data();
    void onlySerialNumberEventsPass();
    void scannerReports_data();
    void scannerReports();
    void scanTypeText_data();
    void scanTypeText();
    void handText_data();
    void handText();
    void settingsEvent();
    void smallEvents();
};

// The expected result depends on the type alone: each type appears with sending allowed and not
// allowed, and "passes" is the same in both rows.
void TestStatistics::onlySerialNumberEventsPass_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("sendAllowed");
    QTest::addColumn<bool>("passes");
    // "Serial_Number" is in the refused list because the comparison with "serial_number" is
    // case-sensitive.
    for (const char *type : {"settings", "ui", "scan", "connect", "update", "Serial_Number"}) {
        QTest::newRow(type) << QString::fromLatin1(type) << true << false;
        QTest::addRow("%s not allowed", type) << QString::fromLatin1(type) << false << false;
    }
    QTest::newRow("serial_number") << QStringLiteral("serial_number") << true << true;
    // True with sending off: the return value tells that the type was accepted, not that anything
    // was sent.
    QTest::newRow("serial_number not allowed") << QStringLiteral("serial_number") << false << true;
}

void TestStatistics::onlySerialNumberEventsPass()
{
    QFETCH(QString, type);
    QFETCH(bool, sendAllowed);
    QFETCH(bool, passes);
    Statistics *statistics = Statistics::getInstance();
    statistics->setShouldSendStat(sendAllowed);
    // The payload is a serial number event in every row, even for type "ui", which shows that the
    // filter goes by the type argument and not by the content.
    QCOMPARE(statistics->sendStatistics(statistics->createSerialNumberEvent(QStringLiteral("SN1")), type,
                                        QStringLiteral("online")),
             passes);
    // The flag belongs to the shared instance, so it is switched on again for whatever runs next.
    statistics->setShouldSendStat(true);
}

// What the engine link reports of the scanner becomes its events; the
// serial number also goes into the header of the envelopes from then on.
void TestStatistics::scannerReports_data()
{
    QTest::addColumn<bool>("serialNumber");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("subtype");
    QTest::addColumn<QJsonObject>("payload");
    // The code expected in the header of an envelope sent after the report: a connection report
    // leaves the old "before", a serial number report replaces it with SN-7.
    QTest::addColumn<QString>("activationCode");
    QTest::newRow("connection") << false << QStringLiteral("connect") << QStringLiteral("connect")
                                << QJsonObject{{QStringLiteral("connection_type"), QStringLiteral("USB")}}
                                << QStringLiteral("before");
    QTest::newRow("serial number") << true << QStringLiteral("serial_number") << QStringLiteral("online")
                                   << QJsonObject{{QStringLiteral("serial_number"), QStringLiteral("SN-7")}}
                                   << QStringLiteral("SN-7");
}

void TestStatistics::scannerReports()
{
    QFETCH(bool, serialNumber);
    QFETCH(QString, type);
    QFETCH(QString, subtype);
    QFETCH(QJsonObject, payload);
    QFETCH(QString, activationCode);
    Statistics *statistics = Statistics::getInstance();
    // Gives the header a known starting value, so the connection row can show that it was left
    // alone.
    statistics->setSerialNumber(QStringLiteral("before"));
    QStringList seen;
    // Collects "type/subtype" of events whose payload matches the row, for example
    // "serial_number/online". Other events are passed over.
    statistics->setObserver([&seen, &payload](const QJsonObject &event, const QString &eventType,
                                              const QString &eventSubtype) {
        if (event == payload)
            seen << eventType + QLatin1Char('/') + eventSubtype;
    });
    // Calls go through the base class, the view that a reporter of scanner events has of this
    // object.
    ScannerStatistics *reports = statistics;
    if (serialNumber)
        reports->scannerSerialNumberReceived(QStringLiteral("SN-7"));
    else
        reports->scannerConnectionChanged(QStringLiteral("USB"), QStringLiteral("connect"));
    // The observer refers to local variables, so it has to be removed before this function
    // returns.
    statistics->setObserver({});
    // Comparing with a one-element list means the report must raise the matching event exactly
    // once.
    QCOMPARE(seen, QStringList{type + QLatin1Char('/') + subtype});
    QJsonDocument envelope;
    statistics->setShouldSendStat(true);
    // The callback has to run within sendStatistics(), since it is removed right after the call.
    // If it did not, the envelope would stay empty and the last comparison would fail.
    statistics->setSender([&envelope](bool, const QJsonDocument &sent) { envelope = sent; });
    // SN-8 goes only into the payload. The header must still show the row's activation code, so
    // creating an event may not change the stored serial number.
    statistics->sendStatistics(statistics->createSerialNumberEvent(QStringLiteral("SN-8")),
                               QStringLiteral("serial_number"), QStringLiteral("online"));
    statistics->setSender({});
    // Looking up a missing level gives an undefined value and then an empty text, so a malformed
    // envelope fails the comparison without a crash.
    QCOMPARE(envelope[QLatin1String("data")][QLatin1String("header")][QLatin1String("activation_code")].toString(),
             activationCode);
}

// Fixes the text for each numeric scan type. Types 1, 4, 6 and 7 are expected to give an empty
// text.
void TestStatistics::scanTypeText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << 0 << QStringLiteral("text");
    QTest::newRow("single word") << 1 << QString();
    QTest::newRow("image") << 2 << QStringLiteral("image");
    QTest::newRow("numbers") << 3 << QStringLiteral("numbers");
    QTest::newRow("table") << 4 << QString();
    QTest::newRow("barcode") << 5 << QStringLiteral("barcode");
    QTest::newRow("click") << 6 << QString();
    QTest::newRow("page break") << 7 << QString();
}

void TestStatistics::scanTypeText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The column holds an int and is cast only here, which spares registering the enum as a meta
    // type for the test data.
    QCOMPARE(Statistics::ScanTypeEnumToString(static_cast<ScanType>(type)), text);
}

void TestStatistics::handText_data()
{
    QTest::addColumn<int>("hand");
    QTest::addColumn<QString>("text");
    QTest::newRow("left") << 103 << QStringLiteral("left");
    QTest::newRow("right") << 102 << QStringLiteral("right");
    // Any value other than 102 and 103 would do here; it shows that an unmatched value gives an
    // empty text.
    QTest::newRow("other") << 101 << QString();
}

void TestStatistics::handText()
{
    QFETCH(int, hand);
    QFETCH(QString, text);
    QCOMPARE(Statistics::handSideEnumToString(static_cast<HandSide>(hand)), text);
}

void TestStatistics::settingsEvent()
{
    const QJsonObject payload =
        Statistics::getInstance()->createSettingsEvent(QStringLiteral("de_DE"), QStringLiteral("left"));
    QCOMPARE(payload.value(QStringLiteral("interface_language")).toString(), QStringLiteral("de_DE"));
    QCOMPARE(payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("left"));
    for (const char *member : {"first_name", "last_name", "email", "phone"}) {
        // A missing member would also read as an empty text, so this check is what proves that the
        // member is present as a string.
        QVERIFY(payload.value(QLatin1String(member)).isString());
        QCOMPARE(payload.value(QLatin1String(member)).toString(), QString());
    }
    const QJsonArray screens = payload.value(QStringLiteral("screens")).toArray();
    // One entry per screen, in the order Qt lists them, since the first entry is compared with the
    // first screen below.
    QCOMPARE(screens.size(), QGuiApplication::screens().size());
    const QScreen *first = QGuiApplication::screens().constFirst();
    const QJsonObject screen = screens.first().toObject();
    QCOMPARE(screen.value(QStringLiteral("resolution")).toObject().value(QStringLiteral("width")).toInt(),
             first->size().width());
    QCOMPARE(screen.value(QStringLiteral("logical_dpi")).toDouble(), first->logicalDotsPerInch());
    // Only the presence of the height is checked, as the value depends on the display.
    QVERIFY(screen.value(QStringLiteral("size")).toObject().contains(QStringLiteral("height")));
}

// The small payloads are compared as whole objects, so an additional member fails as well as a
// wrong value.
void TestStatistics::smallEvents()
{
    Statistics *statistics = Statistics::getInstance();
    QCOMPARE(statistics->createSerialNumberEvent(QStringLiteral("A1")),
             (QJsonObject{{QStringLiteral("serial_number"), QStringLiteral("A1")}}));
    QCOMPARE(statistics->createConnectEvent(QStringLiteral("ble")),
             (QJsonObject{{QStringLiteral("connection_type"), QStringLiteral("ble")}}));
    QCOMPARE(statistics->createFormVisitEvent(QStringLiteral("tour")),
             (QJsonObject{{QStringLiteral("form"), QStringLiteral("tour")}}));
    QCOMPARE(statistics->createUpdateEvent(QStringLiteral("4.0.8")),
             (QJsonObject{{QStringLiteral("update_to"), QStringLiteral("4.0.8")}}));
    const QJsonObject support = statistics->createContactSupportEvent(true);
    QCOMPARE(support.value(QStringLiteral("is_last_scan_included")), QJsonValue(true));
    // The flag is checked by name and the rest only by number: four more members must exist.
    QCOMPARE(support.size(), 5);
}

// The screen checks need a QGuiApplication, which this macro creates when the test is built with
// Qt GUI or Widgets.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"

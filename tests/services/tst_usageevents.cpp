/*
 * Sends scans and settings through UsageEvents and checks the JSON that reaches the Statistics
 * observer. One observer, set before the first test, appends each event to m_seen, and init()
 * empties that list and loads fresh settings before each test row, so the counts concern the
 * current row alone. The scan tests build their input with makeItem() and scanOf(), send it, and
 * read the payload of the first record. They look at m_seen right after sending, so the observer
 * has to be called before the send function returns.
 */
#include "support/DefaultSettings.h"

#include "engine/ProcessedImageData.h"
#include "services/Statistics.h"
#include "services/UsageEvents.h"
#include "settings/GlobalSettings.h"

#include <QJsonObject>
#include <QLocale>
#include <QtTest>

#include <memory>

// The usage events built for the windows and the program's start and end,
// as the statistics component receives them.
class TestUsageEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scanEvent_data();
    void scanEvent();
    void scanEventWithoutSettings();
    void settingsEvent();
    void settingsEventWithoutSettings();

private:
    // One event as the observer received it. The observer fills it with a braced list, so the
    // members have to stay in the order payload, type, subtype.
    struct Seen {
        QJsonObject payload;
        QString type;
        QString subtype;
    };

    // Made anew for each test row. The tests take a plain pointer from get(), which must not be
    // kept past cleanup().
    std::unique_ptr<DefaultSettings> m_settings;
    // Events in the order they were sent; settingsEvent() relies on this when it reads index 0 and
    // index 1.
    QList<Seen> m_seen;
};

namespace {

// Builds a recognised item with the text "hello". The image is optional so that one test can
// expect an empty "raw_image" and another a filled one.
QSharedPointer<ProcessedImageData> makeItem(bool rawImage)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    // set_Text() takes an address, so the text needs a named variable that lives through the call.
    const QString text = QStringLiteral("hello");
    item->set_Text(&text);
    if (rawImage) {
        // One strip of the scanner's height.
        const QByteArray pixels(40 * 128, char(200));
        // The buffer holds 40 * 128 = 5120 bytes, the product of the two sizes passed here; change
        // them together.
        item->set_RawImage(&pixels, 128, 40);
    }
    return item;
}

// Fills in the parts that are the same for the scan tests and leaves the speech and translation
// flags to the caller. The translated text and its language are set even where a test keeps
// translation off, so the test can show that the flag, not an empty field, keeps them out of the
// event.
UsageEvents::Scan scanOf(const QSharedPointer<ProcessedImageData> &item)
{
    UsageEvents::Scan scan;
    scan.item = item;
    scan.translationLanguage = QStringLiteral("fr");
    scan.translatedText = QStringLiteral("bonjour");
    scan.target = QStringLiteral("external");
    scan.connectionType = QStringLiteral("ble");
    scan.currentForm = QStringLiteral("tour");
    return scan;
}

// Reads one field of the nested "tts" object. A missing object, a missing field and a value that
// is not a string all give an empty text, so comparing with an empty text accepts absence, and a
// speed sent as a JSON number would not pass as "-2".
QString tts(const QJsonObject &payload, const char *field)
{
    return payload.value(QStringLiteral("tts")).toObject().value(QLatin1String(field)).toString();
}

} // namespace

void TestUsageEvents::initTestCase()
{
    // The lambda writes through this into a member, so a single registration serves all tests.
    Statistics::getInstance()->setObserver(
        [this](const QJsonObject &payload, const QString &type, const QString &subtype) {
            m_seen.append({payload, type, subtype});
        });
}

void TestUsageEvents::init()
{
    m_settings = std::make_unique<DefaultSettings>();
    // If loading fails, QtTest does not run the test function that would follow.
    QVERIFY(m_settings->load());
    m_seen.clear();
}

void TestUsageEvents::cleanup()
{
    m_settings.reset();
}

void TestUsageEvents::scanEvent_data()
{
    // The three flags go into the scan and voiceSetting into the settings; the last three text
    // columns are what the event should carry.
    QTest::addColumn<bool>("withSpeech");
    QTest::addColumn<bool>("speechOfTranslation");
    QTest::addColumn<bool>("withTranslation");
    QTest::addColumn<QString>("voiceSetting");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("voice");
    // "ocr" stands for the item's OCR language code.
    QTest::addColumn<QString>("speechLanguage");
    // Nothing is spoken here, so voice and language stay empty although the settings name a voice.
    QTest::newRow("shown only") << false << false << false << "male" << "" << "" << "";
    QTest::newRow("translated") << false << false << true << "male" << "fr" << "" << "";
    QTest::newRow("scan read") << true << false << false << "male" << "" << "male" << "ocr";
    QTest::newRow("translation read") << true << true << true << "male" << "fr" << "male" << "fr";
    // The voice is still reported, but the speech language is empty: it would be that of the
    // translation, which this event does not carry.
    QTest::newRow("translation read, translation off") << true << true << false << "male" << "" << "male" << "";
    // A voice name such as "Samantha" is not passed on as it is; the event says "female".
    QTest::newRow("other voice read") << true << false << false << "Samantha" << "" << "female" << "ocr";
}

void TestUsageEvents::scanEvent()
{
    QFETCH(bool, withSpeech);
    QFETCH(bool, speechOfTranslation);
    QFETCH(bool, withTranslation);
    QFETCH(QString, voiceSetting);
    QFETCH(QString, translation);
    QFETCH(QString, voice);
    QFETCH(QString, speechLanguage);
    GlobalSettings *settings = m_settings->get();
    settings->setVoice(QtSpeech::VoiceName{QStringLiteral("v1"), voiceSetting, QStringLiteral("en")});
    settings->setVoiceSpeed(-2);
    // The left hand differs from the "right" expected without settings, so the check below shows
    // that the setting was read.
    settings->setScanningHand(HAND_LEFT);
    const auto item = makeItem(false);
    UsageEvents::Scan scan = scanOf(item);
    scan.withSpeech = withSpeech;
    scan.speechOfTranslation = speechOfTranslation;
    scan.withTranslation = withTranslation;

    UsageEvents::sendScanEvent(scan, settings, QStringLiteral("scan"), QStringLiteral("text"));

    // A failed comparison leaves the function, so first() is not reached on an empty list.
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().type, QStringLiteral("scan"));
    QCOMPARE(m_seen.first().subtype, QStringLiteral("text"));
    const QJsonObject payload = m_seen.first().payload;
    QCOMPARE(payload.value(QStringLiteral("ocr_text")).toString(), QStringLiteral("hello"));
    QCOMPARE(payload.value(QStringLiteral("target")).toString(), QStringLiteral("external"));
    QCOMPARE(payload.value(QStringLiteral("connection_type")).toString(), QStringLiteral("ble"));
    QCOMPARE(payload.value(QStringLiteral("current_form")).toString(), QStringLiteral("tour"));
    QCOMPARE(payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("left"));
    // The item was made without an image; an absent field would read as empty too.
    QCOMPARE(payload.value(QStringLiteral("raw_image")).toString(), QString());
    QCOMPARE(payload.value(QStringLiteral("trans_lang")).toString(), translation);
    QCOMPARE(payload.value(QStringLiteral("trans_text")).toString(),
             translation.isEmpty() ? QString() : QStringLiteral("bonjour"));
    QCOMPARE(tts(payload, "voice"), voice);
    // The speed set above arrives as the text "-2", and only when the scan is read aloud.
    QCOMPARE(tts(payload, "speed"), withSpeech ? QStringLiteral("-2") : QString());
    // The item's language code is known only once the item exists, so the table holds a
    // placeholder that is replaced here by the number as text.
    if (speechLanguage == QLatin1String("ocr"))
        speechLanguage = QString::number(item->getScanLanguage().value);
    QCOMPARE(tts(payload, "lang"), speechLanguage);
}

// Without settings the defaults speak: the right hand and the "female" voice
// at normal speed. The raw image is carried when the item has one.
void TestUsageEvents::scanEventWithoutSettings()
{
    UsageEvents::Scan scan = scanOf(makeItem(true));
    scan.withSpeech = true;
    UsageEvents::sendScanEvent(scan, nullptr, QStringLiteral("scan"), QStringLiteral("text"));
    QCOMPARE(m_seen.size(), 1);
    const QJsonObject payload = m_seen.first().payload;
    QCOMPARE(payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("right"));
    QCOMPARE(tts(payload, "voice"), QStringLiteral("female"));
    QCOMPARE(tts(payload, "speed"), QStringLiteral("0"));
    QVERIFY(!payload.value(QStringLiteral("raw_image")).toString().isEmpty());

    // A scan without an item sends nothing, so the count stays at the 1 left by the first send.
    scan.item.reset();
    UsageEvents::sendScanEvent(scan, nullptr, QStringLiteral("scan"), QStringLiteral("text"));
    QCOMPARE(m_seen.size(), 1);
}

void TestUsageEvents::settingsEvent()
{
    GlobalSettings *settings = m_settings->get();
    settings->setLocale(QLocale(QStringLiteral("de_DE")));
    settings->setScanningHand(HAND_LEFT);
    UsageEvents::sendSettingsEvent(settings, QStringLiteral("exit"));
    // This overload takes locale and hand directly. The settings still hold de_DE and the left
    // hand, so he_IL and "right" in the second event can only come from the arguments.
    UsageEvents::sendSettingsEvent(QLocale(QStringLiteral("he_IL")), HAND_RIGHT, QStringLiteral("modify"));

    QCOMPARE(m_seen.size(), 2);
    QCOMPARE(m_seen.at(0).type, QStringLiteral("settings"));
    QCOMPARE(m_seen.at(0).subtype, QStringLiteral("exit"));
    QCOMPARE(m_seen.at(0).payload.value(QStringLiteral("interface_language")).toString(), QStringLiteral("de_DE"));
    QCOMPARE(m_seen.at(0).payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("left"));
    QCOMPARE(m_seen.at(1).subtype, QStringLiteral("modify"));
    QCOMPARE(m_seen.at(1).payload.value(QStringLiteral("interface_language")).toString(), QStringLiteral("he_IL"));
    QCOMPARE(m_seen.at(1).payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("right"));
}

void TestUsageEvents::settingsEventWithoutSettings()
{
    UsageEvents::sendSettingsEvent(nullptr, QStringLiteral("start"));
    QCOMPARE(m_seen.size(), 1);
    // The expected name is taken from the default locale at run time, so the test does not depend
    // on the machine's language.
    QCOMPARE(m_seen.first().payload.value(QStringLiteral("interface_language")).toString(), QLocale().name());
    QCOMPARE(m_seen.first().payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("right"));
}

QTEST_MAIN(TestUsageEvents)
#include "tst_usageevents.moc"

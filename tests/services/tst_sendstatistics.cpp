/*
 * Runs usage events from the shared Statistics object through SendStatistics and checks what two
 * local HTTPS servers receive, one standing for the normal endpoint and one for the QA endpoint.
 * Before each test init() points the settings at fresh servers, builds a sender and installs a
 * callback that sets the mode and then sends the document. The tests trigger events, mostly
 * through sendSerial(), and poll the servers' request lists, because requests arrive while the
 * event loop runs. Statistics and the settings outlive each test, so init() sets flags and
 * addresses again and cleanup() detaches the callback before the sender is destroyed. The scan
 * event and scan error tests only build values and need no request.
 */
#include "support/FakeWebServer.h"
#include "support/LogCapture.h"
#include "support/TestCertificates.h"

#include "app/QApp.h"
#include "platform/SystemInfo.h"
#include "services/ScanEventParameters.h"
#include "services/SendStatistics.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QtTest>

#include <memory>

namespace {

// Serves as the expected x-api-key header and as the text that must not appear in any log line
// after a failed send.
const QString kKey = QStringLiteral("abcdEFGH0123456789abcdEFGH0123456789wxyz");

// Unwraps the "data" object of a request body. A body that is not JSON or lacks "data" gives an
// empty object, so the caller's comparison fails rather than crashes.
QJsonObject envelopeOf(const FakeWebServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("data")).toObject();
}

} // namespace

// Usage events through the statistics filter to the fake endpoints over
// HTTPS, the way the application object hands them to the sender.
class TestSendStatistics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlySerialNumberEventsAreSent_data();
    void onlySerialNumberEventsAreSent();
    void nothingIsSentWhenNotAllowed();
    void envelope();
    void qaModeGoesToTheQaEndpoint();
    void eachSerialNumberGetsItsEnvelope();
    void unconfiguredEndpointSendsNothing();
    void failedSendIsOnlyLogged();
    void scanEvent_data();
    void scanEvent();
    void scanErrorTexts_data();
    void scanErrorTexts();

private:
    void sendSerial(const QString &serial);

    std::unique_ptr<FakeWebServer> m_server;
    std::unique_ptr<FakeWebServer> m_qaServer;
    // The callback installed in init() holds a raw pointer to this object, so Statistics must let
    // go of the callback before this is reset.
    std::unique_ptr<SendStatistics> m_sender;
    // The process-wide instance: serial number, machine fields and flags set by one test are still
    // there in the next unless they are set again.
    Statistics *m_statistics = Statistics::getInstance();
};

void TestSendStatistics::initTestCase()
{
    // Runs once, ahead of every init(), so the test certificates are in place before the first
    // HTTPS server or sender is created.
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    TestCertificates::instance().trustInProcess();
}

// Runs before every test and every data row, so each row starts with empty request lists.
void TestSendStatistics::init()
{
    m_server = std::make_unique<FakeWebServer>(FakeWebServer::Scheme::Https);
    m_qaServer = std::make_unique<FakeWebServer>(FakeWebServer::Scheme::Https);
    // If a server cannot listen, init() fails here and Qt Test skips the test function, which
    // saves the long waits for requests.
    QVERIFY(m_server->isListening() && m_qaServer->isListening());
    m_server->setResponse(QStringLiteral("/ocrLogApi"), 200, "{\"result\":\"ok\"}");
    m_qaServer->setResponse(QStringLiteral("/prod"), 200, "{\"result\":\"qa\"}");
    GlobalSettings *settings = QApp::getSettings();
    // Only the base address goes into the settings. The tests expect requests at /ocrLogApi and
    // /prod, so the sender has to add the path itself.
    settings->setServiceSetting(ServiceSetting::StatisticsAddress, m_server->url(QString()).toString());
    settings->setServiceSetting(ServiceSetting::StatisticsQaAddress, m_qaServer->url(QString()).toString());
    settings->setServiceSetting(ServiceSetting::StatisticsApiKey, kKey);

    m_sender = std::make_unique<SendStatistics>();
    // nothingIsSentWhenNotAllowed() and qaModeGoesToTheQaEndpoint() change these two flags, so
    // both are put back for every test.
    m_statistics->setShouldSendStat(true);
    m_statistics->setIsQaMode(false);
    SendStatistics *sender = m_sender.get();
    // The mode is set before each send because sendStatisticsReq() gets only the document.
    // Statistics passes the mode with every event, so a switch to QA takes effect with the next
    // one.
    m_statistics->setSender([sender](bool isQaMode, const QJsonDocument &doc) {
        sender->setmode(isQaMode);
        sender->sendStatisticsReq(doc);
    });
}

void TestSendStatistics::cleanup()
{
    // An empty callback comes first: after the next line the pointer captured in init() would
    // dangle. The sender then goes before the servers it talks to.
    m_statistics->setSender(Statistics::Sender());
    m_sender.reset();
    m_server.reset();
    m_qaServer.reset();
}

// Sends one serial number event. A failing QVERIFY in here leaves only this helper; the test is
// marked as failed, but the calling function carries on.
void TestSendStatistics::sendSerial(const QString &serial)
{
    // Sets the activation_code of the envelope header; the event created below carries the serial
    // in the payload. Both are needed for header and payload to agree.
    m_statistics->setSerialNumber(serial);
    // The result is true even while sending is switched off, which nothingIsSentWhenNotAllowed()
    // relies on for its first call.
    QVERIFY(m_statistics->sendStatistics(m_statistics->createSerialNumberEvent(serial), QStringLiteral("serial_number"),
                                         QStringLiteral("online")));
}

void TestSendStatistics::onlySerialNumberEventsAreSent_data()
{
    QTest::addColumn<QString>("type");
    // Each of these types has to be refused by the filter. The same payload is used in every row,
    // so the type text alone decides.
    for (const char *type : {"settings", "ui", "scan", "connect", "update"})
        QTest::newRow(type) << QString::fromLatin1(type);
}

// The dropped event goes first; the one request that arrives is the serial
// number's.
void TestSendStatistics::onlySerialNumberEventsAreSent()
{
    QFETCH(QString, type);
    QVERIFY(!m_statistics->sendStatistics(m_statistics->createFormVisitEvent(QStringLiteral("tour")), type,
                                          QStringLiteral("form_visit")));
    // A request that never comes cannot be waited for, so an event that does pass follows the
    // dropped one and marks the point where the list can be checked.
    sendSerial(QStringLiteral("SN-1"));
    // Waiting for at least one request lets a surplus one end the wait too; the exact count on the
    // next line then fails at once with the real number.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().size() >= 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 500);
    const QJsonObject data = envelopeOf(m_server->requests().constFirst());
    QCOMPARE(data.value(QStringLiteral("header")).toObject().value(QStringLiteral("type")).toString(),
             QStringLiteral("serial_number"));
    QCOMPARE(m_qaServer->requests().size(), 0);
}

// Sends one serial with sending off and one with it on. Had the first slipped through, either the
// count would be two or the first request would not carry SN-loud.
void TestSendStatistics::nothingIsSentWhenNotAllowed()
{
    m_statistics->setShouldSendStat(false);
    sendSerial(QStringLiteral("SN-quiet"));
    m_statistics->setShouldSendStat(true);
    sendSerial(QStringLiteral("SN-loud"));
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().size() >= 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 500);
    QCOMPARE(envelopeOf(m_server->requests().constFirst())
                 .value(QStringLiteral("payload"))
                 .toObject()
                 .value(QStringLiteral("serial_number"))
                 .toString(),
             QStringLiteral("SN-loud"));
}

void TestSendStatistics::envelope()
{
    // This name is expected back in the header as scanner_sn.
    QApp::getSettings()->setStatisticsScannerName(QStringLiteral("Pen Scanner 7"));
    // Supplies the machine_id of the header. sendSerial() runs afterwards, so activation_code is
    // expected to be SN-0815, whatever was set here.
    m_statistics->initMandatoryFields(QString(), QStringLiteral("machine-42"), SystemInfo::platformName());
    sendSerial(QStringLiteral("SN-0815"));
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().size() >= 1, 10000);
    const FakeWebServer::Request request = m_server->requests().constFirst();

    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/ocrLogApi"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("x-api-key"), kKey.toUtf8());
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    // Parsing and writing the body again must give the same bytes. A compact body would hold the
    // same data but fail here, so this pins the layout and not just the content.
    QCOMPARE(request.body, document.toJson()); // indented, keys in order

    const QJsonObject root = document.object();
    // Comparing the whole key list also catches additional members, which looking up single values
    // would miss.
    QCOMPARE(root.keys(), QStringList{QStringLiteral("data")});
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    QCOMPARE(data.keys(), (QStringList{QStringLiteral("header"), QStringLiteral("payload")}));
    // The complete header is compared, so a member added to or removed from the envelope needs a
    // change here. The application type, version and "linux" are fixed texts, while os_version is
    // asked from the running system.
    const QJsonObject expectedHeader{
        {QStringLiteral("type"), QStringLiteral("serial_number")},
        {QStringLiteral("subtype"), QStringLiteral("online")},
        {QStringLiteral("app_type"), QStringLiteral("Quovi 7")},
        {QStringLiteral("app_version"), QStringLiteral("4.0.8")},
        {QStringLiteral("scanner_sn"), QStringLiteral("Pen Scanner 7")},
        {QStringLiteral("activation_code"), QStringLiteral("SN-0815")},
        {QStringLiteral("machine_id"), QStringLiteral("machine-42")},
        {QStringLiteral("os"), QStringLiteral("linux")},
        {QStringLiteral("os_version"), QSysInfo::productVersion()},
    };
    QCOMPARE(data.value(QStringLiteral("header")).toObject(), expectedHeader);
    QCOMPARE(data.value(QStringLiteral("payload")).toObject(),
             (QJsonObject{{QStringLiteral("serial_number"), QStringLiteral("SN-0815")}}));
}

// The QA server must get the request with the same key, and the normal server must stay without
// one.
void TestSendStatistics::qaModeGoesToTheQaEndpoint()
{
    m_statistics->setIsQaMode(true);
    sendSerial(QStringLiteral("SN-qa"));
    QTRY_VERIFY_WITH_TIMEOUT(m_qaServer->requests().size() >= 1, 10000);
    QCOMPARE(m_qaServer->requests().constFirst().path, QByteArray("/prod"));
    QCOMPARE(m_qaServer->requests().constFirst().header("x-api-key"), kKey.toUtf8());
    QCOMPARE(m_server->requests().size(), 0);
}

// Both events are sent before the event loop is given time to run, so the second serial is set
// while the first request may still be pending. An envelope filled in too late would pair payload
// SN-A with activation_code SN-B.
void TestSendStatistics::eachSerialNumberGetsItsEnvelope()
{
    sendSerial(QStringLiteral("SN-A"));
    sendSerial(QStringLiteral("SN-B"));
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().size() >= 2, 10000);
    QStringList serials;
    for (const FakeWebServer::Request &request : m_server->requests()) {
        const QJsonObject data = envelopeOf(request);
        const QString serial =
            data.value(QStringLiteral("payload")).toObject().value(QStringLiteral("serial_number")).toString();
        QCOMPARE(data.value(QStringLiteral("header")).toObject().value(QStringLiteral("activation_code")).toString(),
                 serial);
        serials << serial;
    }
    // The two requests may arrive in either order, so the serials are sorted before comparing.
    serials.sort();
    QCOMPARE(serials, (QStringList{QStringLiteral("SN-A"), QStringLiteral("SN-B")}));
}

void TestSendStatistics::unconfiguredEndpointSendsNothing()
{
    // The sender was already built in init(), so the test passes only if the key is looked up when
    // sending and not just at construction.
    QApp::getSettings()->setServiceSetting(ServiceSetting::StatisticsApiKey, QString());
    LogCapture log;
    sendSerial(QStringLiteral("SN-nowhere"));
    // There is no wait here: the message has to be logged before sendSerial() returns, and exactly
    // once.
    QCOMPARE(log.count(QStringLiteral("the statistics endpoint is not configured")), 1);
}

void TestSendStatistics::failedSendIsOnlyLogged()
{
    // Replaces the successful answer that init() set for the same path.
    m_server->setResponse(QStringLiteral("/ocrLogApi"), 500, "down");
    LogCapture log;
    sendSerial(QStringLiteral("SN-fail"));
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("error from elastic search is: ")) == 1, 10000);
    // The whole captured log is searched, not just the error line, so the key may not leak through
    // any other message of this send either.
    for (const QString &line : log.lines())
        QVERIFY(!line.contains(kKey));
}

// The voice is input and the type is expected output: a given voice yields "line", while no voice
// yields an empty type.
void TestSendStatistics::scanEvent_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("type");
    QTest::newRow("with voice") << QStringLiteral("female") << QStringLiteral("line");
    QTest::newRow("without voice") << QString() << QString();
}

void TestSendStatistics::scanEvent()
{
    QFETCH(QString, voice);
    QFETCH(QString, type);
    // The arguments are positional and nearly all texts, so a swapped pair would still compile.
    // Mostly distinct values make a swap visible in the checks below.
    const ScanEventParameters parameters(220, QStringLiteral("hello"), QStringLiteral("fr"), QStringLiteral("bonjour"),
                                         QStringLiteral("ok"), QStringLiteral("internal"), QStringLiteral("right"),
                                         QStringLiteral("usb"), QStringLiteral("jbigAAA"), QStringLiteral("sleeve"),
                                         voice, QStringLiteral("2"), QStringLiteral("fr"));
    const QJsonObject payload = m_statistics->createScanEvent(parameters);
    // Comparing JSON values requires a number here; the text "220" would fail.
    QCOMPARE(payload.value(QStringLiteral("ocr_lang_code")), QJsonValue(220));
    QCOMPARE(payload.value(QStringLiteral("ocr_text")).toString(), QStringLiteral("hello"));
    QCOMPARE(payload.value(QStringLiteral("trans_lang")).toString(), QStringLiteral("fr"));
    QCOMPARE(payload.value(QStringLiteral("trans_text")).toString(), QStringLiteral("bonjour"));
    QCOMPARE(payload.value(QStringLiteral("scan_error")).toString(), QStringLiteral("ok"));
    QCOMPARE(payload.value(QStringLiteral("target")).toString(), QStringLiteral("internal"));
    QCOMPARE(payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("right"));
    QCOMPARE(payload.value(QStringLiteral("connection_type")).toString(), QStringLiteral("usb"));
    QCOMPARE(payload.value(QStringLiteral("raw_image")).toString(), QStringLiteral("jbigAAA"));
    QCOMPARE(payload.value(QStringLiteral("current_form")).toString(), QStringLiteral("sleeve"));
    // Not among the parameters: createScanEvent() adds this value itself.
    QCOMPARE(payload.value(QStringLiteral("engine")).toString(), QStringLiteral("local"));
    const QJsonObject tts{{QStringLiteral("voice"), voice},
                          {QStringLiteral("speed"), QStringLiteral("2")},
                          {QStringLiteral("lang"), QStringLiteral("fr")},
                          {QStringLiteral("type"), type}};
    QCOMPARE(payload.value(QStringLiteral("tts")).toObject(), tts);
    // Ten parameters become members of their own, the last three go into "tts", and "engine" is
    // added: 10 + 1 + 1 = 12. Any further member fails here.
    QCOMPARE(payload.size(), 12);
}

void TestSendStatistics::scanErrorTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // The position in this array is the status value. The values are a plain enumeration and not
    // bit flags: 3 is "textout_bad", while slow and jerky together are 4.
    const char *texts[] = {"ok",           "slow_bad",         "jerky_bad",         "textout_bad",
                           "slow_jerky_bad", "slow_textout_bad", "jerky_textout_bad", "slow_jerky_textout_bad"};
    for (int status = 0; status < 8; ++status)
        QTest::newRow(texts[status]) << status << QString::fromLatin1(texts[status]);
}

void TestSendStatistics::scanErrorTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(Statistics::scanErrorsEnumToString(static_cast<enumValidationResultStatus>(status)), text);
}

// Provides main() and runs the private slots. The .moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestSendStatistics)
#include "tst_sendstatistics.moc"

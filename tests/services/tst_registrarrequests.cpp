/*
 * Drives PcInfoManager against a local HTTPS server and checks both directions: the SOAP request
 * that arrives and the signal that reports the outcome. Each test sets a canned reply, spies on a
 * signal, sends, waits for the signal, and then parses the recorded request into a SoapCall to
 * compare it. Settings, server and manager are rebuilt for each run, and the manager finds the
 * server only through the registrar address and namespace in the settings. Failures are covered
 * too: faults, malformed XML, HTTP errors, time-outs and missing configuration.
 */
#include "support/DefaultSettings.h"
#include "support/FakeHostHardware.h"
#include "support/FakeSystemInfo.h"
#include "support/FakeWebServer.h"
#include "support/ScopedPlatformObject.h"
#include "support/TestCertificates.h"
#include "support/TestTimeouts.h"

#include "engine/ProcessedImageData.h"
#include "services/PcInfoManager.h"
#include "settings/GlobalSettings.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Used both as a setting and in the expected requests: a SOAPAction header is this text, a slash
// and the method name.
const QString kNamespace = QStringLiteral("urn:quovi-test:registrar");
const QString kPath = QStringLiteral("/service.asmx");
const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
// callOf() needs this to find the type attribute, which is looked up by namespace and not by
// prefix.
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The body is inserted as it stands, so callers must pass text that is already valid XML.
QByteArray envelope(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        + body + "</soap:Body></soap:Envelope>";
}

// Wraps the value the way a SOAP service names its results: returning("SendCrashReport", "stored")
// puts "stored" into SendCrashReportResult inside SendCrashReportResponse. The value is not
// escaped, which lets a test return nested elements such as a Version.
QByteArray returning(const QByteArray &method, const QByteArray &value)
{
    return envelope("<" + method + "Response xmlns=\"urn:quovi-test:registrar\"><" + method + "Result>" + value + "</"
                    + method + "Result></" + method + "Response>");
}

// The tests send this with status 200, so the manager has to recognise the failure from the body
// and not from the HTTP status.
QByteArray fault(const QByteArray &text)
{
    return envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + text
                    + "</faultstring></soap:Fault>");
}

// The method call of a request body: its name and namespace, then each
// argument as "name|type|text", in order.
struct SoapCall
{
    QString method;
    QString nameSpace;
    // One string per argument lets a test compare the full list at once, which catches a wrong
    // order, type, text or number of arguments together.
    QStringList arguments;
};

// A body that does not parse leaves the document empty. The element lookups then give null
// elements, and the result has empty names and no arguments, so comparisons with it fail without a
// crash.
SoapCall callOf(const QByteArray &body)
{
    QDomDocument document;
    // The second argument turns on namespace processing. Without it "soap:Body" would not be found
    // as "Body", and localName() and namespaceURI() would be empty.
    document.setContent(body, true);
    const QDomElement method =
        document.documentElement().firstChildElement(QStringLiteral("Body")).firstChildElement();
    SoapCall call{method.localName(), method.namespaceURI(), {}};
    for (QDomElement argument = method.firstChildElement(); !argument.isNull();
         argument = argument.nextSiblingElement()) {
        // The expected strings have no "{ns}" mark, so a request that puts its arguments into a
        // namespace fails the comparison.
        const QString where = argument.namespaceURI().isEmpty() ? QString() : QStringLiteral("{ns}");
        call.arguments << where + argument.localName() + QLatin1Char('|')
                + argument.attributeNS(kXsiNs, QStringLiteral("type")) + QLatin1Char('|') + argument.text();
    }
    return call;
}

// An empty text keeps both separators: argument("Token", "") gives "Token|xsd:string|".
QString argument(const QString &name, const QString &text)
{
    return name + QStringLiteral("|xsd:string|") + text;
}

QString intArgument(const QString &name, int value)
{
    return name + QStringLiteral("|xsd:int|") + QString::number(value);
}

// Encodes the UTF-8 bytes and leaves letters, digits and "-._~" alone, so a space becomes "%20"
// and "ü" becomes "%C3%BC".
QString percent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Strips are 128 rows high.
constexpr int kStripWidth = 200;
constexpr int kStripHeight = 128;

// Builds an item that has something to upload: 200 * 128 = 25600 bytes, one per pixel, with bytes
// 0, 3, 6 and so on set to 0xff so that the image is not uniform.
QSharedPointer<ProcessedImageData> itemWithImage()
{
    const int width = kStripWidth;
    const int height = kStripHeight;
    QByteArray pixels(width * height, '\0');
    for (int i = 0; i < pixels.size(); i += 3)
        pixels[i] = char(0xff);
    auto item = QSharedPointer<ProcessedImageData>::create();
    // The height goes before the width here, the reverse of the Width, Height order in the upload
    // request.
    item->set_RawImage(&pixels, height, width);
    return item;
}

} // namespace

// Makes the type usable as a test data column. It has to stand at global scope, outside the
// unnamed namespace, and before the first addColumn() that names the type.
Q_DECLARE_METATYPE(FakeWebServer::Response)

// The registrar requests against a fake registrar over HTTPS: what each
// request sends, and what each result reports.
class TestRegistrarRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void releaseInformationRequest();
    void releaseInformationResult_data();
    void releaseInformationResult();
    void supportRequest();
    void supportResult_data();
    void supportResult();
    void supportWithImage_data();
    void supportWithImage();
    void supportRequestsRunOneAfterTheOther();
    void engineErrorsCloseTheSupportMessage();
    void crashReport();
    void unreachableRegistrarStillReportsCrashSent();
    void scanCounters_data();
    void scanCounters();
    void unconfiguredRegistrar_data();
    void unconfiguredRegistrar();
    void addressWithoutSchemeUsesHttps();

private:
    GlobalSettings *settings() const { return m_settings->get(); }
    FakeWebServer::Request onlyRequest() const;

    // init() fills these three pointers from top to bottom and cleanup() empties them from bottom
    // to top.
    std::unique_ptr<DefaultSettings> m_settings;
    std::unique_ptr<FakeWebServer> m_server;
    std::unique_ptr<PcInfoManager> m_info;
    // With an empty third text the joined OS version is "Debian GNU/Linux12", which crashReport()
    // expects in percent-encoded form.
    FakeSystemInfo m_system{QStringLiteral("Debian GNU/Linux"), QStringLiteral("12"), QString(),
                            QStringLiteral("en_US")};
    const ScopedPlatformObject<SystemInfo> m_systemInstalled{m_system};
};

// Runs once, ahead of the first init(), so the certificate is in place before an HTTPS server is
// started or contacted.
void TestRegistrarRequests::initTestCase()
{
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    TestCertificates::instance().trustInProcess();
}

// The order matters: the address setting needs the port of a server that is already listening, and
// both registrar settings are stored before the manager is created.
void TestRegistrarRequests::init()
{
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
    m_server = std::make_unique<FakeWebServer>(FakeWebServer::Scheme::Https);
    QVERIFY2(m_server->isListening(), qPrintable(m_server->errorString()));
    settings()->setServiceSetting(ServiceSetting::RegistrarAddress, m_server->url(QString()).toString());
    settings()->setServiceSetting(ServiceSetting::RegistrarNamespace, kNamespace);
    m_info = std::make_unique<PcInfoManager>(FakeHostHardware(QStringLiteral("Core i5"), 4));
}

// Takes things down in the reverse order of init(), so the manager goes while the server and the
// settings still exist.
void TestRegistrarRequests::cleanup()
{
    m_info.reset();
    m_server.reset();
    m_settings.reset();
}

// Gives a default request unless exactly one has arrived. A missing or an extra request therefore
// shows up as a failed comparison on empty fields.
FakeWebServer::Request TestRegistrarRequests::onlyRequest() const
{
    const QList<FakeWebServer::Request> requests = m_server->requests();
    return requests.size() == 1 ? requests.constFirst() : FakeWebServer::Request();
}

// Checks the HTTP layer in full for one method: verb, path, content type and SOAPAction. The other
// request tests look mainly at the action and the arguments.
void TestRegistrarRequests::releaseInformationRequest()
{
    m_server->setResponse(kPath, 200, returning("GetReleaseVersionInfo", "<Version>4.1</Version>"));
    QSignalSpy result(m_info.get(), &PcInfoManager::updateReqResultReady);
    m_info->sendUpdateRequest(QStringLiteral("4.0.8"), QStringLiteral("mac"), QStringLiteral("quovi"),
                              QStringLiteral("caller-token"));
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, kAnswerTimeoutMs);

    const FakeWebServer::Request request = onlyRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, kPath.toLatin1());
    QCOMPARE(request.header("Content-Type"), QByteArray("text/xml;charset=utf-8"));
    QCOMPARE(request.header("SOAPAction"), (kNamespace + QStringLiteral("/GetReleaseVersionInfo")).toLatin1());
    QVERIFY(request.body.startsWith("<?xml"));
    // The info argument is JSON carried as text, compared character by character, so the sorted
    // keys, the four-space indent and the final line break all count. Only Version is filled, from
    // the first parameter of the call.
    const QString info = QStringLiteral("{\n    \"Email\": \"\",\n    \"Name\": \"\",\n    \"Phone\": \"\",\n"
                                        "    \"SerialNumber\": \"\",\n    \"Version\": \"4.0.8\"\n}\n");
    const SoapCall call = callOf(request.body);
    QCOMPARE(call.method, QStringLiteral("GetReleaseVersionInfo"));
    QCOMPARE(call.nameSpace, kNamespace);
    // The Token argument is expected to be empty although the caller passed one; the check on the
    // raw body below makes sure that the caller's value is not sent in some other place either.
    QCOMPARE(call.arguments, (QStringList{argument(QStringLiteral("Product"), QStringLiteral("quovi")),
                                          argument(QStringLiteral("Os"), QStringLiteral("mac")),
                                          argument(QStringLiteral("Token"), QString()),
                                          argument(QStringLiteral("info"), info)}));
    QVERIFY(!request.body.contains("caller-token"));
}

// The second column is a fragment to look for, not the complete message, because the result is a
// full envelope. In the HTTP error row the text stops at the opening bracket, which leaves the
// error number open.
void TestRegistrarRequests::releaseInformationResult_data()
{
    QTest::addColumn<FakeWebServer::Response>("response");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<bool>("isError");
    const QByteArray release = "<Version>4.1</Version><Url>https://x.test/q</Url>";
    QTest::newRow("release info") << FakeWebServer::reply(200, returning("GetReleaseVersionInfo", release))
                                  << QString::fromLatin1(release) << false;
    QTest::newRow("service fault") << FakeWebServer::reply(200, fault("No such product"))
                                   << QStringLiteral("<faultstring>No such product</faultstring>") << true;
    QTest::newRow("malformed XML") << FakeWebServer::reply(200, "<soap:Envelope><soap:Body>")
                                   << QStringLiteral("The SOAP reply is not well-formed XML") << true;
    QTest::newRow("HTTP error") << FakeWebServer::reply(500, "down") << QStringLiteral("Network transport error (")
                                << true;
    // The 4 is QNetworkReply::TimeoutError; the reply flagged with true is the one these tests use
    // to provoke a time-out.
    QTest::newRow("time-out") << FakeWebServer::reply(200, QByteArray(), true)
                              << QStringLiteral("Network transport error (4)") << true;
}

// The result is the whole reply envelope as XML text; a fault standing for
// any failure is flagged.
void TestRegistrarRequests::releaseInformationResult()
{
    QFETCH(FakeWebServer::Response, response);
    QFETCH(QString, contains);
    QFETCH(bool, isError);
    m_server->setResponse(kPath, response);
    QSignalSpy result(m_info.get(), &PcInfoManager::updateReqResultReady);
    m_info->sendUpdateRequest(QStringLiteral("4.0.8"), QStringLiteral("mac"), QStringLiteral("quovi"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, kAnswerTimeoutMs);
    const QString message = result.constFirst().at(0).toString();
    // Applies to the failure rows as well: even when the server sent "down" or broken XML, the
    // message has to be an envelope with a declaration.
    QVERIFY2(message.startsWith(QStringLiteral("<?xml")) && message.contains(QStringLiteral("Envelope")),
             qPrintable(message));
    QVERIFY2(message.contains(contains), qPrintable(message));
    QCOMPARE(result.constFirst().at(1).toBool(), isError);
}

// The single argument is itself an XML document sent as text. callOf() undoes the outer escaping,
// so the comparison sees the inner document with its own escapes still in place.
void TestRegistrarRequests::supportRequest()
{
    m_server->setResponse(kPath, 200, returning("RequsetSupport", "ok"));
    QSignalSpy result(m_info.get(), &PcInfoManager::helpReqResultReady);
    m_info->sendHelpRequest(QStringLiteral("Zoë <A&B>"), QStringLiteral("zoe@example.test"), QString(),
                            QStringLiteral("It stops ]]> at once"), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, kAnswerTimeoutMs);

    const FakeWebServer::Request request = onlyRequest();
    QCOMPARE(request.header("SOAPAction"), (kNamespace + QStringLiteral("/RequsetSupport")).toLatin1());
    // Looks at the raw bytes as UTF-8, since a parsed body would not show whether "ë" was sent
    // directly or as a character reference.
    QVERIFY(QString::fromUtf8(request.body).contains(QStringLiteral("Zoë")));
    const SoapCall call = callOf(request.body);
    QCOMPARE(call.method, QStringLiteral("RequsetSupport"));
    QCOMPARE(call.nameSpace, kNamespace);
    // A CDATA section cannot contain "]]>", so the description is split inside that sequence: the
    // first section ends after "]]", and the second begins with ">". The name stands outside CDATA
    // and is escaped with entities.
    const QString details =
        QStringLiteral("<Details><UserData><Name>Zoë &lt;A&amp;B&gt;</Name><Email>zoe@example.test</Email>"
                       "<Country></Country><Description><![CDATA[It stops ]]]]><![CDATA[> at once]]></Description>"
                       "</UserData>")
        + m_info->getInfo() + QStringLiteral("</Details>");
    QCOMPARE(call.arguments, QStringList{argument(QStringLiteral("requset"), details)});

    // The details are readable XML holding the texts as the user wrote them.
    QDomDocument document;
    QVERIFY(document.setContent(details));
    const QDomElement user = document.documentElement().firstChildElement(QStringLiteral("UserData"));
    QCOMPARE(user.firstChildElement(QStringLiteral("Name")).text(), QStringLiteral("Zoë <A&B>"));
    // text() joins the two CDATA sections again, which shows that the split does not change what a
    // reader gets.
    QCOMPARE(user.firstChildElement(QStringLiteral("Description")).text(), QStringLiteral("It stops ]]> at once"));
    QVERIFY(!document.documentElement().firstChildElement(QStringLiteral("Machine")).isNull());
}

// Here the message is the bare text of the result or of the fault, unlike the full envelope that
// an update request reports.
void TestRegistrarRequests::supportResult_data()
{
    QTest::addColumn<FakeWebServer::Response>("response");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("prefixOnly");
    QTest::addColumn<bool>("isError");
    QTest::newRow("return value") << FakeWebServer::reply(200, returning("RequsetSupport", "Ticket 42"))
                                  << QStringLiteral("Ticket 42") << false << false;
    // A response element without a result inside counts as success with an empty message, not as
    // an error.
    QTest::newRow("no return value") << FakeWebServer::reply(200, envelope("<RequsetSupportResponse xmlns=\"urn:x\"/>"))
                                     << QString() << false << false;
    QTest::newRow("service fault") << FakeWebServer::reply(200, fault("Server was unable to process request."))
                                   << QStringLiteral("Server was unable to process request.") << false << true;
    QTest::newRow("malformed XML") << FakeWebServer::reply(200, "<soap:Envelope")
                                   << QStringLiteral("The SOAP reply is not well-formed XML") << true << true;
    QTest::newRow("HTTP error") << FakeWebServer::reply(500, "down") << QStringLiteral("Network transport error (")
                                << true << true;
    QTest::newRow("time-out") << FakeWebServer::reply(200, QByteArray(), true)
                              << QStringLiteral("Network transport error (4)") << true << true;
}

void TestRegistrarRequests::supportResult()
{
    QFETCH(FakeWebServer::Response, response);
    QFETCH(QString, message);
    QFETCH(bool, prefixOnly);
    QFETCH(bool, isError);
    m_server->setResponse(kPath, response);
    QSignalSpy result(m_info.get(), &PcInfoManager::helpReqResultReady);
    m_info->sendHelpRequest(QStringLiteral("Ann"), QStringLiteral("ann@example.test"), QString(),
                            QStringLiteral("help"), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, kAnswerTimeoutMs);
    const QString actual = result.constFirst().at(0).toString();
    // Transport and parser messages continue with details that the table does not fix, so only
    // their beginning is compared. The other rows must match in full, which also proves that the
    // empty message is really empty.
    if (prefixOnly)
        QVERIFY2(actual.startsWith(message), qPrintable(actual));
    else
        QCOMPARE(actual, message);
    QCOMPARE(result.constFirst().at(1).toBool(), isError);
}

// A help request with an image makes two exchanges, and the two answers are joined without a
// separator: "Ticket 7" and "Image stored" give "Ticket 7Image stored". After a fault in the first
// exchange, the upload is left out and the fault text alone is reported.
void TestRegistrarRequests::supportWithImage_data()
{
    QTest::addColumn<QByteArray>("supportReply");
    QTest::addColumn<int>("exchanges");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("isError");
    QTest::newRow("both answered") << returning("RequsetSupport", "Ticket 7") << 2
                                   << QStringLiteral("Ticket 7Image stored") << false;
    QTest::newRow("support fault: no upload") << fault("Rejected") << 1 << QStringLiteral("Rejected") << true;
}

void TestRegistrarRequests::supportWithImage()
{
    QFETCH(QByteArray, supportReply);
    QFETCH(int, exchanges);
    QFETCH(QString, message);
    QFETCH(bool, isError);
    // Both calls go to the same path, so the reply is chosen by the SOAPAction header. The support
    // reply is captured by value because the server calls this later, while the test waits for the
    // signal.
    m_server->setResponder([supportReply](const FakeWebServer::Request &request) {
        return request.header("SOAPAction").endsWith("/UploadImage")
            ? FakeWebServer::reply(200, returning("UploadImage", "Image stored"))
            : FakeWebServer::reply(200, supportReply);
    });
    const QSharedPointer<ProcessedImageData> item = itemWithImage();
    QSignalSpy result(m_info.get(), &PcInfoManager::helpReqResultReady);
    m_info->sendHelpRequest(QStringLiteral("Ann"), QStringLiteral("ann@example.test"), QString(),
                            QStringLiteral("help"), item);
    // One signal is expected for the pair of exchanges, so it must not be emitted after the
    // support reply when an upload is still to follow.
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(result.constFirst().at(0).toString(), message);
    QCOMPARE(result.constFirst().at(1).toBool(), isError);

    const QList<FakeWebServer::Request> requests = m_server->requests();
    QCOMPARE(requests.size(), exchanges);
    QCOMPARE(callOf(requests.constFirst().body).method, QStringLiteral("RequsetSupport"));
    // The upload has to be the second request. In the fault row there is no second entry, and
    // at(1) would be out of range.
    if (exchanges == 2) {
        QCOMPARE(requests.at(1).header("SOAPAction"), (kNamespace + QStringLiteral("/UploadImage")).toLatin1());
        // The expected image text is taken from the item itself, so the test fixes its "jbig"
        // beginning and that it is sent unchanged, but not the encoded data.
        const QString image = item->get_RawImageStr();
        QVERIFY(image.startsWith(QStringLiteral("jbig")));
        const SoapCall call = callOf(requests.at(1).body);
        QCOMPARE(call.method, QStringLiteral("UploadImage"));
        QCOMPARE(call.nameSpace, kNamespace);
        QCOMPARE(call.arguments, (QStringList{argument(QStringLiteral("image"), image),
                                              intArgument(QStringLiteral("Width"), kStripWidth),
                                              intArgument(QStringLiteral("Height"), kStripHeight)}));
    }
}

// Sends the second request without waiting for the first and expects one signal and one answer for
// each, so neither may replace or swallow the other.
void TestRegistrarRequests::supportRequestsRunOneAfterTheOther()
{
    m_server->setResponder([](const FakeWebServer::Request &request) {
        // Cuts the sender's name out of the details: the first section() keeps what follows
        // "<Name>", the second what precedes "</Name>", leaving "Ann" or "Bob". Echoing the name
        // ties each result to its request.
        const QString name = callOf(request.body).arguments.value(0).section(QStringLiteral("<Name>"), 1).section(
            QStringLiteral("</Name>"), 0, 0);
        return FakeWebServer::reply(200, returning("RequsetSupport", "for " + name.toUtf8()));
    });
    QSignalSpy result(m_info.get(), &PcInfoManager::helpReqResultReady);
    // An item without a raw image sends no upload.
    const auto blank = QSharedPointer<ProcessedImageData>::create();
    m_info->sendHelpRequest(QStringLiteral("Ann"), QString(), QString(), QStringLiteral("one"), blank);
    m_info->sendHelpRequest(QStringLiteral("Bob"), QString(), QString(), QStringLiteral("two"), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 2, kAnswerTimeoutMs);
    QStringList messages{result.at(0).at(0).toString(), result.at(1).at(0).toString()};
    // Sorting keeps the comparison independent of the order in which the two results arrive.
    messages.sort();
    QCOMPARE(messages, (QStringList{QStringLiteral("for Ann"), QStringLiteral("for Bob")}));
    // Exactly two requests also proves that the blank item caused no upload, which would have been
    // a third.
    QCOMPARE(m_server->requests().size(), 2);
}

void TestRegistrarRequests::engineErrorsCloseTheSupportMessage()
{
    m_server->setResponse(kPath, 200, returning("RequsetSupport", "ok"));
    settings()->writeEngineHostErrorMsg(QStringLiteral("engine died"));
    // Read back before sending, so the expected text is whatever the log holds and the test does
    // not depend on how an entry is laid out.
    const QString log = settings()->getEngineHostErrorMsgs();
    QSignalSpy result(m_info.get(), &PcInfoManager::helpReqResultReady);
    m_info->sendHelpRequest(QStringLiteral("Ann"), QString(), QString(), QStringLiteral("help"), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, kAnswerTimeoutMs);
    const QString details = callOf(onlyRequest().body).arguments.value(0);
    // The log is added to the user's text inside the same CDATA section, after a line break and
    // the heading.
    QVERIFY2(details.contains(QStringLiteral("<![CDATA[help\nEngineHost Errors:") + log + QStringLiteral("]]>")),
             qPrintable(details));
    // Sending a help request must leave the log as it was; it is not emptied once reported.
    QCOMPARE(settings()->getEngineHostErrorMsgs(), log);
}

// This call sends separate arguments and percent-encodes the texts, where the help request builds
// one XML document. In the expected values "/" becomes "%2F", a line break "%0A" and "ü" "%C3%BC".
void TestRegistrarRequests::crashReport()
{
    m_server->setResponse(kPath, 200, returning("SendCrashReport", "stored"));
    settings()->setStatisticsScannerName(QStringLiteral("Pen Scanner 7"));
    QSignalSpy sent(m_info.get(), &PcInfoManager::crashReportSent);
    m_info->sendCrashReport(QStringLiteral("line one\nline two ü"));
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kAnswerTimeoutMs);

    const FakeWebServer::Request request = onlyRequest();
    QCOMPARE(request.header("SOAPAction"), (kNamespace + QStringLiteral("/SendCrashReport")).toLatin1());
    const SoapCall call = callOf(request.body);
    QCOMPARE(call.method, QStringLiteral("SendCrashReport"));
    QCOMPARE(call.nameSpace, kNamespace);
    QCOMPARE(call.arguments,
             (QStringList{argument(QStringLiteral("ActivationCode"), QString()),
                          argument(QStringLiteral("UserName"), percent(settings()->getUserName())),
                          argument(QStringLiteral("Email"), QString()),
                          argument(QStringLiteral("ScannerName"), QStringLiteral("Pen%20Scanner%207")),
                          argument(QStringLiteral("OSVersion"), QStringLiteral("Debian%20GNU%2FLinux12")),
                          argument(QStringLiteral("AppVersion"), percent(settings()->getPackageVersion())),
                          argument(QStringLiteral("CrashDescription"),
                                   QStringLiteral("line%20one%0Aline%20two%20%C3%BC"))}));
}

// crashReportSent means that the attempt is over, not that the report was accepted, so a caller
// waiting for it is released after a time-out too.
void TestRegistrarRequests::unreachableRegistrarStillReportsCrashSent()
{
    m_server->setResponse(kPath, FakeWebServer::reply(200, QByteArray(), true));
    QSignalSpy sent(m_info.get(), &PcInfoManager::crashReportSent);
    m_info->sendCrashReport(QStringLiteral("crash"));
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kAnswerTimeoutMs);
}

// Each entry becomes one scan element with its count as the text: the first row gives type "text",
// from "en" to "fr", tts "1" and the text 3. An empty target language still yields an empty langTo
// attribute, and an empty list leaves the scans element empty.
void TestRegistrarRequests::scanCounters_data()
{
    QTest::addColumn<QList<ScanStatistic>>("stats");
    QTest::addColumn<QString>("scans");
    QTest::newRow("none") << QList<ScanStatistic>() << QString();
    QTest::newRow("two") << QList<ScanStatistic>{{QStringLiteral("text"), QStringLiteral("en"), QStringLiteral("fr"),
                                                  true, true, 3},
                                                 {QStringLiteral("numbers"), QStringLiteral("he"), QString(), false,
                                                  false, 12}}
                         << QStringLiteral("<scan langFrom=\"en\" langTo=\"fr\" type=\"text\" tts=\"1\">3</scan>"
                                           "<scan langFrom=\"he\" langTo=\"\" type=\"numbers\" tts=\"0\">12</scan>");
}

// The first half checks the request and its success signal, the second that a failed send gives no
// such signal.
void TestRegistrarRequests::scanCounters()
{
    QFETCH(QList<ScanStatistic>, stats);
    QFETCH(QString, scans);
    m_server->setResponse(kPath, 200, returning("sendScanStats", "ok"));
    QSignalSpy sent(m_info.get(), &PcInfoManager::statisticsSent);
    m_info->sendStatistics(stats);
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kAnswerTimeoutMs);
    // Built from the same settings and the same getPcInfoParts() that the manager uses, so the
    // test fixes how the parts are joined and leaves their values to other tests.
    const QString scanInfo = QStringLiteral("<scanInfo>") + m_info->getPcInfoParts() + QStringLiteral("<LanguageID>")
        + settings()->getSelectedEngineLanguage().id + QStringLiteral("</LanguageID><SayOutLoud>")
        + (settings()->ttsEnabled() ? QStringLiteral("True") : QStringLiteral("False"))
        + QStringLiteral("</SayOutLoud></software><scans>") + scans + QStringLiteral("</scans></scanInfo>");
    const SoapCall call = callOf(onlyRequest().body);
    QCOMPARE(call.method, QStringLiteral("sendScanStats"));
    QCOMPARE(call.arguments, QStringList{argument(QStringLiteral("scanInfo"), scanInfo)});

    // From here on the fault answers each call, including the crash report below, which still
    // emits its signal.
    m_server->setResponse(kPath, 200, fault("full"));
    m_info->sendStatistics(stats);
    // Makes sure that the second statistics request has reached the server before the crash report
    // is queued behind it.
    QVERIFY(m_server->waitForRequests(2, kAnswerTimeoutMs));
    QSignalSpy crash(m_info.get(), &PcInfoManager::crashReportSent);
    m_info->sendCrashReport(QStringLiteral("after")); // runs after the failed send has ended
    QTRY_COMPARE_WITH_TIMEOUT(crash.count(), 1, kAnswerTimeoutMs);
    // A signal that must not come cannot be waited for. Once the later crash report has ended, the
    // failed send is over as well, and the count must still be 1 from the first half.
    QCOMPARE(sent.count(), 1);
}

// "set" is only a marker: the test replaces a non-empty address with that of the running server.
// Each row thus lacks exactly one of the two settings, and either gap is enough to stop the
// requests.
void TestRegistrarRequests::unconfiguredRegistrar_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("nameSpace");
    QTest::newRow("no address") << QString() << kNamespace;
    QTest::newRow("no namespace") << QStringLiteral("set") << QString();
}

// Nothing is sent; every request ends with its error result at once.
void TestRegistrarRequests::unconfiguredRegistrar()
{
    QFETCH(QString, address);
    QFETCH(QString, nameSpace);
    settings()->setServiceSetting(ServiceSetting::RegistrarAddress,
                                  address.isEmpty() ? address : m_server->url(QString()).toString());
    settings()->setServiceSetting(ServiceSetting::RegistrarNamespace, nameSpace);
    QSignalSpy help(m_info.get(), &PcInfoManager::helpReqResultReady);
    QSignalSpy update(m_info.get(), &PcInfoManager::updateReqResultReady);
    QSignalSpy crash(m_info.get(), &PcInfoManager::crashReportSent);
    QSignalSpy statistics(m_info.get(), &PcInfoManager::statisticsSent);
    // The item has an image, so this also covers that no upload is tried when the help request
    // cannot be sent.
    m_info->sendHelpRequest(QStringLiteral("Ann"), QString(), QString(), QStringLiteral("help"),
                            itemWithImage());
    m_info->sendUpdateRequest(QString(), QStringLiteral("mac"), QStringLiteral("quovi"), QString());
    m_info->sendStatistics({});
    m_info->sendCrashReport(QStringLiteral("crash"));
    QTRY_COMPARE_WITH_TIMEOUT(crash.count(), 1, kAnswerTimeoutMs);
    // Help and update are waited for together, one result each. The sum alone could also be 2 from
    // a single signal, but constFirst() below needs an entry in both spies.
    QTRY_COMPARE_WITH_TIMEOUT(help.count() + update.count(), 2, kAnswerTimeoutMs);

    const QString why = QStringLiteral("The registrar service is not configured");
    QCOMPARE(help.constFirst(), (QVariantList{why, true}));
    // The same reason comes in two forms: bare text for the help request, and a fault inside an
    // envelope for the update request.
    QVERIFY(update.constFirst().at(0).toString().contains(QStringLiteral("<faultstring>") + why));
    QCOMPARE(update.constFirst().at(1).toBool(), true);
    // Statistics have no error signal, so the absence of their success signal is checked after the
    // other three requests have ended.
    QCOMPARE(statistics.count(), 0);
    QCOMPARE(m_server->requests().size(), 0);
}

// The setting holds only host and port. The server was started for HTTPS, so the request is
// recorded only if the manager adds that scheme itself.
void TestRegistrarRequests::addressWithoutSchemeUsesHttps()
{
    settings()->setServiceSetting(ServiceSetting::RegistrarAddress,
                                  QStringLiteral("127.0.0.1:%1").arg(m_server->port()));
    m_server->setResponse(kPath, 200, returning("SendCrashReport", "stored"));
    QSignalSpy sent(m_info.get(), &PcInfoManager::crashReportSent);
    m_info->sendCrashReport(QStringLiteral("crash"));
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kAnswerTimeoutMs);
    // This check carries the test: crashReportSent is emitted after failures too, so the signal
    // alone would not show that the server was reached.
    QCOMPARE(m_server->requests().size(), 1);
}

// Runs the tests under QCoreApplication, whose event loop the network exchanges need, without
// requiring a display. The moc file is included below because the class with Q_OBJECT is defined
// in this source file.
QTEST_GUILESS_MAIN(TestRegistrarRequests)
#include "tst_registrarrequests.moc"

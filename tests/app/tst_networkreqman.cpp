/*
 * Runs NetworkReqMan against a local scripted web server and checks what its callers get back.
 * init() starts a new manager for each test and each table row, and cleanup() destroys it.
 * Requests go out either direct or queued; the tables cover replies, time-outs and refused
 * connections, while separate tests cover certificates, request contents, queue order, parallel
 * callers, stopping and logging. Tests that need several callers run them on their own threads and
 * read the results only after those threads have ended.
 */
#include "app/NetworkReqMan.h"
#include "platform/net/SoapHttpTransport.h"
#include "support/FakeWebServer.h"
#include "support/LogCapture.h"
#include "support/TestCertificates.h"

#include <QTcpServer>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {
// Limit for waiting on a thread. It is longer than the 10000 ms time-out of the requests made on
// those threads, so a single request that times out still ends within it.
constexpr int kPassMs = 20000;

// Listening on port 0 lets the system choose a free port. The listener is destroyed on return, so
// a connection to that port finds nobody and is refused.
quint16 refusedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // closed again when server goes
}

// The body goes in as it is, without escaping, so it has to be well-formed XML already.
QByteArray soapEnvelope(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        + body + "</soap:Body></soap:Envelope>";
}

// Kinds of server behaviour the tables choose from.
enum Target { Scripted, Refused };
} // namespace

// Lets QtTest keep a whole response in a table column and fetch it again; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(FakeWebServer::Response)

class TestNetworkReqMan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void doRequest_data();
    void doRequest();
    void postSendsBody();
    void httpsChecksCertificate();
    void doSoapRequest_data();
    void doSoapRequest();
    void soapRequestCarriesActionAndEnvelope();
    void queuedRequestsServedInQueueOrder();
    void directRequestsFromTwoThreads();
    void stopTaskEndsThreadAfterEarlierTasks();
    void logHoldsNoQuery();

private:
    std::unique_ptr<NetworkReqMan> m_manager;
};

void TestNetworkReqMan::init()
{
    m_manager = std::make_unique<NetworkReqMan>();
    m_manager->start();
}

void TestNetworkReqMan::cleanup()
{
    // Apart from the stop test, no test stops the manager first, so its destructor has to deal
    // with a thread that is still running.
    m_manager.reset();
}

void TestNetworkReqMan::doRequest_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<FakeWebServer::Response>("reply");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("errorTextStart");

    // The full text when the transport itself reports no error: code 0 and nothing after the
    // colon.
    const QString noError = QStringLiteral("Network transport error (0): ");
    // Every case runs both direct and queued with the same expectations, so the two ways have to
    // give a caller the same result.
    for (bool queued : {false, true}) {
        const char *way = queued ? "queued" : "direct";
        QTest::addRow("%s 200", way) << int(Scripted) << FakeWebServer::reply(200, "abc") << 5000 << queued << false
                                     << QByteArray("abc") << noError;
        // An error status does not discard the body: "gone" still reaches the caller, together
        // with transport error 203.
        QTest::addRow("%s 404", way) << int(Scripted) << FakeWebServer::reply(404, "gone") << 5000 << queued << true
                                     << QByteArray("gone") << QStringLiteral("Network transport error (203)");
        // A 201 counts as an error although the transport reports none, so isError cannot be
        // worked out from the error text alone.
        QTest::addRow("%s 201", way) << int(Scripted) << FakeWebServer::reply(201, "made") << 5000 << queued << true
                                     << QByteArray("made") << noError;
        // The server does not answer within the 300 ms limit. The result is an error with no data,
        // yet its text still carries code 0; the SOAP table expects code 4 for its time-out.
        QTest::addRow("%s silent", way) << int(Scripted) << FakeWebServer::reply(200, "late", true) << 300 << queued
                                        << true << QByteArray() << noError;
        QTest::addRow("%s refused", way) << int(Refused) << FakeWebServer::Response() << 5000 << queued << true
                                         << QByteArray() << QStringLiteral("Network transport error (1)");
    }
}

void TestNetworkReqMan::doRequest()
{
    QFETCH(int, target);
    QFETCH(FakeWebServer::Response, reply);
    QFETCH(int, timeout);
    QFETCH(bool, queued);
    QFETCH(bool, isError);
    QFETCH(QByteArray, data);
    QFETCH(QString, errorTextStart);

    FakeWebServer server;
    server.setResponse(QStringLiteral("/r"), reply);
    // In refused rows only the port is replaced below. The scripted server keeps running but is
    // not reached.
    QUrl url = server.url(QStringLiteral("/r"));
    if (target == Refused)
        url.setPort(refusedPort());

    const auto result = NetworkReqMan::DoRequest(QNetworkRequest(url), timeout, queued, NetworkTaskMethod::Get);
    QVERIFY(result);
    QCOMPARE(result->isError, isError);
    QCOMPARE(result->data, data);
    QVERIFY2(result->errorText.startsWith(errorTextStart), qPrintable(result->errorText));
    // The prefix check alone would accept extra text after "(0): ", so these rows compare the
    // whole string.
    if (errorTextStart == QStringLiteral("Network transport error (0): "))
        QCOMPARE(result->errorText, errorTextStart);
}

void TestNetworkReqMan::postSendsBody()
{
    FakeWebServer server;
    server.setResponse(QStringLiteral("/p"), 200, "ok");
    QNetworkRequest request(server.url(QStringLiteral("/p")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    const auto result = NetworkReqMan::DoRequest(request, 5000, false, NetworkTaskMethod::Post, "{\"a\":1}");
    QVERIFY(!result->isError);
    // value(0) gives an empty request if the server saw none, so the comparisons below fail
    // instead of reading past the end of the list.
    const FakeWebServer::Request seen = server.requests().value(0);
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.body, QByteArray("{\"a\":1}"));
}

void TestNetworkReqMan::httpsChecksCertificate()
{
    FakeWebServer server(FakeWebServer::Scheme::Https);
    // Stops here with the server's own message if it could not start, rather than failing later as
    // a puzzling network error.
    QVERIFY2(server.isListening(), qPrintable(server.errorString()));
    server.setResponse(QStringLiteral("/s"), 200, "secure");

    QNetworkRequest trusted(server.url(QStringLiteral("/s")));
    // This configuration is the only difference that lets the request accept the test server's
    // certificate.
    trusted.setSslConfiguration(TestCertificates::instance().clientConfiguration());
    const auto ok = NetworkReqMan::DoRequest(trusted, 5000, false, NetworkTaskMethod::Get);
    QVERIFY2(!ok->isError, qPrintable(ok->errorText));
    QCOMPARE(ok->data, QByteArray("secure"));

    // Same address but the default TLS configuration, so the handshake has to fail with transport
    // error 6. This request is queued while the first was direct, which exercises TLS both ways.
    const auto untrusted =
        NetworkReqMan::DoRequest(QNetworkRequest(server.url(QStringLiteral("/s"))), 5000, true, NetworkTaskMethod::Get);
    QVERIFY(untrusted->isError);
    QVERIFY2(untrusted->errorText.startsWith(QStringLiteral("Network transport error (6)")),
             qPrintable(untrusted->errorText));
}

void TestNetworkReqMan::doSoapRequest_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<FakeWebServer::Response>("reply");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("faultStart");
    QTest::addColumn<QString>("returnValue");

    // A complete fault from the service. It is sent with status 500 and with 404, so the two rows
    // show how the status decides whether the body is read.
    const QByteArray serviceFault = soapEnvelope(
        "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Registrar says no</faultstring></soap:Fault>");
    const QByteArray answer = soapEnvelope("<R xmlns=\"urn:r\"><Result>done</Result></R>");

    // With a 500 the body is ignored: although it holds a valid Server fault, the caller gets a
    // Client fault built from the transport error.
    QTest::newRow("500 not parsed") << int(Scripted) << FakeWebServer::reply(500, serviceFault) << 5000 << true
                                    << int(SoapMessage::Client) << QStringLiteral("Network transport error (401): ")
                                    << QString();
    // With a 404 the body is parsed, and a fault found in it is passed on with the service's own
    // code and text.
    QTest::newRow("404 fault document") << int(Scripted) << FakeWebServer::reply(404, serviceFault) << 5000 << true
                                        << int(SoapMessage::Server) << QStringLiteral("Registrar says no")
                                        << QString();
    // A parsed body that is no fault does not turn a 404 into a success. The answer is dropped, so
    // returnValue stays empty and the transport error becomes the fault.
    QTest::newRow("404 answer") << int(Scripted) << FakeWebServer::reply(404, answer) << 5000 << true
                                << int(SoapMessage::Client) << QStringLiteral("Network transport error (203): ")
                                << QString();
    QTest::newRow("200 answer") << int(Scripted) << FakeWebServer::reply(200, answer) << 5000 << false
                                << int(SoapMessage::Other) << QString() << QStringLiteral("done");
    // For this row and the next the transport succeeds but the body is no SOAP answer. An empty
    // faultStart matches any text, so the wording is left open; doSoapRequest() still requires it
    // not to be empty.
    QTest::newRow("200 empty") << int(Scripted) << FakeWebServer::reply(200, QByteArray()) << 5000 << true
                               << int(SoapMessage::Client) << QString() << QString();
    QTest::newRow("200 html") << int(Scripted) << FakeWebServer::reply(200, "<html><body>Proxy</body></html>") << 5000
                              << true << int(SoapMessage::Client) << QString() << QString();
    QTest::newRow("time-out") << int(Scripted) << FakeWebServer::reply(200, answer, true) << 300 << true
                              << int(SoapMessage::Client) << QStringLiteral("Network transport error (4): ")
                              << QString();
    QTest::newRow("refused") << int(Refused) << FakeWebServer::Response() << 5000 << true
                             << int(SoapMessage::Client) << QStringLiteral("Network transport error (1): ")
                             << QString();
}

void TestNetworkReqMan::doSoapRequest()
{
    QFETCH(int, target);
    QFETCH(FakeWebServer::Response, reply);
    QFETCH(int, timeout);
    QFETCH(bool, fault);
    QFETCH(int, code);
    QFETCH(QString, faultStart);
    QFETCH(QString, returnValue);

    FakeWebServer server;
    server.setResponse(QStringLiteral("/service.asmx"), reply);
    QUrl url = server.url(QStringLiteral("/service.asmx"));
    if (target == Refused)
        url.setPort(refusedPort());

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml;charset=utf-8"));
    const SoapMessage message = NetworkReqMan::DoSoapRequest(request, timeout, "<x/>", false);
    QCOMPARE(message.isFault(), fault);
    QCOMPARE(int(message.faultCode()), code);
    QVERIFY2(message.faultString().startsWith(faultStart), qPrintable(message.faultString()));
    // Needed because startsWith with an empty prefix accepts an empty string too.
    if (fault)
        QVERIFY(!message.faultString().isEmpty());
    QCOMPARE(message.returnValue(), returnValue);
}

void TestNetworkReqMan::soapRequestCarriesActionAndEnvelope()
{
    FakeWebServer server;
    server.setResponse(QStringLiteral("/service.asmx"), 200, soapEnvelope("<R xmlns=\"urn:r\"><V>1</V></R>"));
    SoapHttpTransport transport;
    transport.setHost(QStringLiteral("127.0.0.1"), false, server.port());
    transport.setAction(QStringLiteral("urn:r/sendScanStats"));
    SoapMessage request;
    request.setMethod(QStringLiteral("sendScanStats"), QStringLiteral("urn:r"));
    // A character outside ASCII, so that a wrong conversion would show up in the byte comparison
    // of the body at the end.
    request.addMethodArgument(QStringLiteral("scanInfo"), QStringLiteral("\u00e9"));
    const QByteArray envelope = request.toXmlString().toUtf8();

    const SoapMessage reply =
        NetworkReqMan::DoSoapRequest(transport.getRequest(QStringLiteral("/service.asmx")), 5000, envelope, true);
    QVERIFY(!reply.isFault());
    const FakeWebServer::Request seen = server.requests().value(0);
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, QByteArray("/service.asmx"));
    QCOMPARE(seen.header("SOAPAction"), QByteArray("urn:r/sendScanStats"));
    // The test sets no content type itself, so this value has to come with the request built by
    // the transport.
    QCOMPARE(seen.header("Content-Type"), QByteArray("text/xml;charset=utf-8"));
    // The body must arrive byte for byte as it was handed over, not parsed and written out again.
    QCOMPARE(seen.body, envelope);
}

// The first caller's reply is held back by the server; the second caller,
// queued behind it, must reach the server only after the first is done.
void TestNetworkReqMan::queuedRequestsServedInQueueOrder()
{
    FakeWebServer server;
    FakeWebServer::Response slow = FakeWebServer::reply(200, "first");
    slow.delayMs = 500;
    server.setResponse(QStringLiteral("/first"), slow);
    server.setResponse(QStringLiteral("/second"), 200, "second");

    // Which caller's thread wakes first after its answer is up to the
    // scheduler; what the queue promises is that the second answer cannot
    // come before the first one's held-back reply has been sent.
    QElapsedTimer clock;
    QByteArray firstData;
    QByteArray secondData;
    qint64 secondDoneAfterMs = 0;
    // Runs on both threads. Each call writes only through its own data pointer, and comparing that
    // pointer with &secondData makes only the second caller record its time.
    auto caller = [&](const QString &path, QByteArray *data) {
        const auto result = NetworkReqMan::DoRequest(QNetworkRequest(server.url(path)), 10000, true,
                                                     NetworkTaskMethod::Get);
        *data = result->data;
        if (data == &secondData)
            secondDoneAfterMs = clock.elapsed();
    };
    std::unique_ptr<QThread> first(QThread::create(caller, QStringLiteral("/first"), &firstData));
    std::unique_ptr<QThread> second(QThread::create(caller, QStringLiteral("/second"), &secondData));
    // Started before the first request leaves, so the time measured for the second caller includes
    // the whole 500 ms for which the first reply is held back.
    clock.start();
    first->start();
    // The second caller may start only once the first request is at the server; otherwise either
    // thread could be first in the queue.
    QVERIFY(server.waitForRequests(1));
    second->start();
    // Both threads must have ended before the results are read, as nothing else guards the shared
    // variables.
    QVERIFY(first->wait(kPassMs));
    QVERIFY(second->wait(kPassMs));

    QVERIFY2(secondDoneAfterMs >= slow.delayMs, qPrintable(QString::number(secondDoneAfterMs)));
    QCOMPARE(firstData, QByteArray("first"));
    QCOMPARE(secondData, QByteArray("second"));
    const QList<FakeWebServer::Request> seen = server.requests();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(1).path, QByteArray("/second"));
}

void TestNetworkReqMan::directRequestsFromTwoThreads()
{
    FakeWebServer server;
    FakeWebServer::Response slow = FakeWebServer::reply(200, "a");
    slow.delayMs = 200;
    server.setResponse(QStringLiteral("/a"), slow);
    // Only the status is taken from slow, not its delay, so /b can be answered while /a is still
    // held back. Each caller must still receive its own body.
    server.setResponse(QStringLiteral("/b"), slow.status, "b");
    QByteArray a;
    QByteArray b;
    auto caller = [&server](const QString &path, QByteArray *data) {
        *data = NetworkReqMan::DoRequest(QNetworkRequest(server.url(path)), 10000, false, NetworkTaskMethod::Get)->data;
    };
    std::unique_ptr<QThread> first(QThread::create(caller, QStringLiteral("/a"), &a));
    std::unique_ptr<QThread> second(QThread::create(caller, QStringLiteral("/b"), &b));
    first->start();
    second->start();
    QVERIFY(first->wait(kPassMs));
    QVERIFY(second->wait(kPassMs));
    QCOMPARE(a, QByteArray("a"));
    QCOMPARE(b, QByteArray("b"));
}

void TestNetworkReqMan::stopTaskEndsThreadAfterEarlierTasks()
{
    FakeWebServer server;
    FakeWebServer::Response slow = FakeWebServer::reply(200, "done");
    slow.delayMs = 200;
    server.setResponse(QStringLiteral("/slow"), slow);
    QByteArray data;
    std::unique_ptr<QThread> caller(QThread::create([&] {
        data = NetworkReqMan::DoRequest(QNetworkRequest(server.url(QStringLiteral("/slow"))), 10000, true,
                                        NetworkTaskMethod::Get)->data;
    }));
    caller->start();
    // Makes sure the request has reached the server before stop() is called. Its reply is held for
    // 200 ms, so the stop normally arrives while the task is under way.
    QVERIFY(server.waitForRequests(1));
    m_manager->stop();
    // The manager's thread has to end by itself, and the caller must still get its complete
    // answer: stopping may not cut off a task accepted earlier.
    QVERIFY(m_manager->wait(kPassMs));
    QVERIFY(caller->wait(kPassMs));
    QCOMPARE(data, QByteArray("done"));
}

void TestNetworkReqMan::logHoldsNoQuery()
{
    const QByteArray secret = "S3cr3tT0ken";
    FakeWebServer server;
    // A 404 makes the request fail, so there is an error text to search for the token as well as
    // the log.
    server.setResponse(QStringLiteral("/translate"), 404, "no");
    // Has to exist before the request is made, or its messages would not be captured.
    LogCapture log;
    const auto result = NetworkReqMan::DoRequest(
        QNetworkRequest(server.url(QStringLiteral("/translate?text=hi&token=") + QString::fromLatin1(secret))), 5000,
        false, NetworkTaskMethod::Get);
    QVERIFY(result->isError);
    // Proves that the token really was sent, as the second query item; without this the checks
    // below could pass for a request that never contained it.
    QCOMPARE(server.requests().value(0).queryItems().value(1).second, QString::fromLatin1(secret));
    // The path must appear in the log at least once. This shows that the request was logged and
    // captured, so the count of 0 for the token means something.
    QVERIFY(log.count(QStringLiteral("/translate")) >= 1);
    QCOMPARE(log.count(QString::fromLatin1(secret)), 0);
    QVERIFY2(!result->errorText.contains(QString::fromLatin1(secret)), qPrintable(result->errorText));
}

QTEST_GUILESS_MAIN(TestNetworkReqMan)
#include "tst_networkreqman.moc"

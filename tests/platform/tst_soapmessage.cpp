/*
 * Checks that SOAP 1.1 messages are written and read correctly, and that the transport builds the
 * right HTTP request for them. Messages are built with setMethod() and addMethodArgument() or
 * parsed with setContent(); what toXmlString() gives is read back by methodChildren(), a separate
 * reader, or by a second SoapMessage. Failures of any kind end up as faults in the message itself.
 * Nothing is sent over a network.
 */
#include "app/QApp.h"
#include "platform/net/SoapHttpTransport.h"
#include "platform/net/SoapMessage.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Wraps a body in an envelope laid out with line breaks and indentation, so that parsing has to
// cope with blank text between the elements.
QByteArray envelope(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
           "  <soap:Body>\n    "
        + body + "\n  </soap:Body>\n</soap:Envelope>\n";
}

// The code goes in as it is, prefix included. To an XML parser it is plain text, so even an
// undeclared prefix as in "x:Custom" is well formed.
QByteArray faultDocument(const QByteArray &code, const QByteArray &text)
{
    return envelope("<soap:Fault><faultcode>" + code + "</faultcode><faultstring>" + text
                    + "</faultstring><detail/></soap:Fault>");
}

// An argument as the reader saw it. The namespace is empty for an unqualified element, and the
// type keeps its prefix as written, such as "xsd:string".
struct Element {
    QString ns;
    QString name;
    QString type;
    QString text;
};

// The elements inside the body's first element, read with namespace
// processing as a service would.
QList<Element> methodChildren(const QString &xml, QString *methodNs, QString *methodName)
{
    QXmlStreamReader reader(xml);
    QList<Element> children;
    // Counts open elements: Envelope is 1, Body 2, the method 3 and its arguments 4.
    int depth = 0;
    // atEnd() also becomes true on a parse error, so broken XML ends the loop.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 3) {
                *methodNs = reader.namespaceUri().toString();
                *methodName = reader.name().toString();
            } else if (depth == 4) {
                // Name and attributes are taken first, because reading the text moves the reader
                // on to the end tag.
                Element element{reader.namespaceUri().toString(), reader.name().toString(),
                                reader.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                                          QStringLiteral("type")).toString(),
                                QString()};
                element.text = reader.readElementText();
                // readElementText() has consumed the end tag, so the branch for end elements below
                // never sees it.
                --depth;
                children.append(element);
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // A parse error is reported as an extra entry, so that a test comparing the number or names of
    // the children fails and shows the reason.
    if (reader.hasError())
        children.append(Element{QString(), QStringLiteral("XML ERROR"), QString(), reader.errorString()});
    return children;
}
} // namespace

// Exists to send a SoapMessage through a signal from another thread.
class SoapEmitter : public QObject
{
    Q_OBJECT
signals:
    void replied(SoapMessage message);
};

class TestSoapMessage : public QObject
{
    Q_OBJECT
private slots:
    void requestEnvelope();
    void requestRoundTrip();
    void reply_data();
    void reply();
    void unreadableReplyIsClientFault_data();
    void unreadableReplyIsClientFault();
    void settingFaultCodeMakesFault();
    void parsedReplyWritesBackItsDeclarations();
    void copiesAreIndependent();
    void travelsThroughQueuedSignal();
    void transportRequest_data();
    void transportRequest();
};

void TestSoapMessage::requestEnvelope()
{
    SoapMessage message;
    message.setMethod(QStringLiteral("UploadImage"), QStringLiteral("http://registrar.test/ns"));
    // Markup characters, quotes and a non-ASCII letter have to survive being written and read.
    message.addMethodArgument(QStringLiteral("image"), QStringLiteral("a<b & \"c\" \u00e9"));
    // An integer argument is declared as xsd:int, a string as xsd:string.
    message.addMethodArgument(QStringLiteral("Width"), 640);
    message.addMethodArgument(QStringLiteral("Height"), -1);
    const QString xml = message.toXmlString();

    // The root element follows the XML declaration directly, without a line break.
    QVERIFY(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><")));
    QVERIFY(!xml.contains(QLatin1Char('\n')));
    QString methodNs;
    QString methodName;
    const QList<Element> children = methodChildren(xml, &methodNs, &methodName);
    QCOMPARE(methodName, QStringLiteral("UploadImage"));
    QCOMPARE(methodNs, QStringLiteral("http://registrar.test/ns"));
    QCOMPARE(children.size(), 3);
    QCOMPARE(children.at(0).name, QStringLiteral("image"));
    // The method element alone carries the namespace; its arguments are unqualified.
    QCOMPARE(children.at(0).ns, QString());
    QCOMPARE(children.at(0).type, QStringLiteral("xsd:string"));
    QCOMPARE(children.at(0).text, QStringLiteral("a<b & \"c\" \u00e9"));
    QCOMPARE(children.at(1).name, QStringLiteral("Width"));
    QCOMPARE(children.at(1).type, QStringLiteral("xsd:int"));
    QCOMPARE(children.at(1).text, QStringLiteral("640"));
    QCOMPARE(children.at(2).text, QStringLiteral("-1"));
    QVERIFY(!message.isFault());
}

void TestSoapMessage::requestRoundTrip()
{
    SoapMessage request;
    request.setMethod(QStringLiteral("sendScanStats"), QStringLiteral("urn:test"));
    request.addMethodArgument(QStringLiteral("scanInfo"), QStringLiteral("x"));
    SoapMessage read;
    // setContent() takes any envelope with a body, a request as well as a reply.
    QVERIFY(read.setContent(request.toXmlString().toUtf8()));
    QVERIFY(!read.isFault());
    QString ns;
    QString name;
    // Reads what the parsed message writes, not the first message's text, so a loss in either
    // direction shows.
    const QList<Element> children = methodChildren(read.toXmlString(), &ns, &name);
    QCOMPARE(name, QStringLiteral("sendScanStats"));
    QCOMPARE(ns, QStringLiteral("urn:test"));
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.at(0).text, QStringLiteral("x"));
}

void TestSoapMessage::reply_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("fault");
    // Other is expected for replies that are no fault, too, so the code alone does not tell
    // whether a message is one.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("faultText");
    QTest::addColumn<bool>("hasReturn");
    QTest::addColumn<QString>("returnValue");

    // The return value is the text of the first element inside the response, with entities
    // decoded: "Thanks &amp; bye" becomes "Thanks & bye".
    QTest::newRow("response")
        << envelope("<RequsetSupportResponse xmlns=\"urn:r\"><RequsetSupportResult>Thanks &amp; bye</RequsetSupportResult>"
                    "</RequsetSupportResponse>")
        << false << int(SoapMessage::Other) << QString() << true << QStringLiteral("Thanks & bye");
    // A response element without children is a success that has no return value, which
    // hasReturnValue() tells apart from an empty one.
    QTest::newRow("response without result") << envelope("<sendScanStatsResponse xmlns=\"urn:r\" />") << false
                                             << int(SoapMessage::Other) << QString() << false << QString();
    QTest::newRow("client fault") << faultDocument("soap:Client", "Bad input") << true << int(SoapMessage::Client)
                                  << QStringLiteral("Bad input") << false << QString();
    // What follows the dot is a subcode and is ignored, so "soap:Server.Database" counts as
    // Server.
    QTest::newRow("server fault with subcode")
        << faultDocument("soap:Server.Database", "Down") << true << int(SoapMessage::Server) << QStringLiteral("Down")
        << false << QString();
    // An unknown code still makes a fault, with its text kept.
    QTest::newRow("unknown fault code") << faultDocument("x:Custom", "Odd") << true << int(SoapMessage::Other)
                                        << QStringLiteral("Odd") << false << QString();
    // No prefix and a Header before the Body: elements have to be found by namespace and name, not
    // by a "soap:" prefix or by position.
    QTest::newRow("default namespace envelope")
        << QByteArray("<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Header/><Body>"
                      "<R xmlns=\"urn:r\"><V>7</V></R></Body></Envelope>")
        << false << int(SoapMessage::Other) << QString() << true << QStringLiteral("7");
}

void TestSoapMessage::reply()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, fault);
    QFETCH(int, code);
    QFETCH(QString, faultText);
    QFETCH(bool, hasReturn);
    QFETCH(QString, returnValue);

    SoapMessage message;
    QVERIFY(message.setContent(xml));
    QCOMPARE(message.isFault(), fault);
    QCOMPARE(int(message.faultCode()), code);
    QCOMPARE(message.faultString(), faultText);
    QCOMPARE(message.hasReturnValue(), hasReturn);
    QCOMPARE(message.returnValue(), returnValue);
}

void TestSoapMessage::unreadableReplyIsClientFault_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank") << QByteArray(" \r\n");
    // Cut off in the middle, while the next row is complete XML with the wrong root element.
    QTest::newRow("not xml") << QByteArray("<html><body>Service Unavailable");
    QTest::newRow("not an envelope") << QByteArray("<html><body>Service Unavailable</body></html>");
    // SOAP 1.2 uses another namespace, so its envelope is not recognised although the element
    // names are the same.
    QTest::newRow("soap 1.2 envelope")
        << QByteArray("<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body/></e:Envelope>");
    QTest::newRow("envelope without body")
        << QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header/></s:Envelope>");
}

void TestSoapMessage::unreadableReplyIsClientFault()
{
    QFETCH(QByteArray, xml);
    SoapMessage message;
    // Besides returning false, setContent() turns the message into a client fault with a text of
    // its own, so a caller can handle an unreadable reply just like a fault sent by the service.
    QVERIFY(!message.setContent(xml));
    QVERIFY(message.isFault());
    QCOMPARE(message.faultCode(), SoapMessage::Client);
    QVERIFY(!message.faultString().isEmpty());
    QVERIFY(!message.hasReturnValue());
}

void TestSoapMessage::settingFaultCodeMakesFault()
{
    SoapMessage message;
    QVERIFY(message.setContent(envelope("<R xmlns=\"urn:r\"><V>1</V></R>")));
    QCOMPARE(message.faultCode(), SoapMessage::Other);
    // Setting a code replaces the parsed content, so the return value "1" is gone afterwards.
    message.setFaultCode(SoapMessage::Client);
    message.setFaultString(QStringLiteral("Network transport error (1): Connection refused"));
    QVERIFY(message.isFault());
    QVERIFY(!message.hasReturnValue());

    // A fault made locally has to read back the same as one received from a service.
    SoapMessage read;
    QVERIFY(read.setContent(message.toXmlString().toUtf8()));
    QVERIFY(read.isFault());
    QCOMPARE(read.faultCode(), SoapMessage::Client);
    QCOMPARE(read.faultString(), QStringLiteral("Network transport error (1): Connection refused"));
}

void TestSoapMessage::parsedReplyWritesBackItsDeclarations()
{
    SoapMessage message;
    QVERIFY(message.setContent(envelope("<R xmlns=\"urn:r\"><V xsi:type=\"xsd:string\">1</V></R>")));
    const QString xml = message.toXmlString();
    // The xsd prefix is used just inside an attribute's value, where an XML writer does not notice
    // it. Without this declaration the type "xsd:string" would no longer have a meaning.
    QVERIFY(xml.contains(QStringLiteral("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"")));
    QVERIFY(xml.contains(QStringLiteral("<R xmlns=\"urn:r\"><V xsi:type=\"xsd:string\">1</V></R>")));
    // The layout between the elements is dropped when the message is written again.
    QVERIFY(!xml.contains(QLatin1Char('\n')));
}

void TestSoapMessage::copiesAreIndependent()
{
    SoapMessage original;
    original.setMethod(QStringLiteral("M"), QStringLiteral("urn:m"));
    SoapMessage copy = original;
    // Changing the copy must not turn the original into a fault, even if the two share data
    // inside.
    copy.setFaultCode(SoapMessage::Server);
    QVERIFY(copy.isFault());
    QVERIFY(!original.isFault());
    original = copy;
    // The same after assignment: the original has the copy's fault code by now, but must not see
    // the text set later.
    copy.setFaultString(QStringLiteral("changed"));
    QCOMPARE(original.faultString(), QString());
}

void TestSoapMessage::travelsThroughQueuedSignal()
{
    // A queued signal stores a copy of its argument in an event, for which Qt has to know the
    // message type.
    QApp::initTypes();
    SoapEmitter emitter;
    QThread thread;
    // From here on, calls queued to the emitter run in the worker thread.
    emitter.moveToThread(&thread);
    SoapMessage received;
    // With this test as context the lambda runs in the main thread, so just one thread touches the
    // received message.
    connect(&emitter, &SoapEmitter::replied, this, [&received](const SoapMessage &message) { received = message; },
            Qt::QueuedConnection);
    thread.start();
    // The emitter lives in another thread, so this is queued and runs there once its event loop is
    // going.
    QMetaObject::invokeMethod(&emitter, [&emitter] {
        SoapMessage message;
        message.setFaultCode(SoapMessage::Server);
        message.setFaultString(QStringLiteral("from a worker"));
        emit emitter.replied(message);
    });
    // Waiting this way runs the main thread's event loop, without which the queued signal would
    // not be delivered.
    QTRY_COMPARE(received.faultString(), QStringLiteral("from a worker"));
    QCOMPARE(received.faultCode(), SoapMessage::Server);
    // The thread has to be finished before it and the emitter go out of scope; destroying a
    // running QThread is a fatal error.
    thread.quit();
    QVERIFY(thread.wait(10000));
}

void TestSoapMessage::transportRequest_data()
{
    QTest::addColumn<bool>("secure");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");
    // Port 0 stands for the scheme's default and leaves the port out of the address, whereas 8080
    // appears in it.
    QTest::newRow("http default port") << false << 0 << QStringLiteral("http://registrar.test/service.asmx");
    QTest::newRow("http port") << false << 8080 << QStringLiteral("http://registrar.test:8080/service.asmx");
    QTest::newRow("https") << true << 0 << QStringLiteral("https://registrar.test/service.asmx");
}

void TestSoapMessage::transportRequest()
{
    QFETCH(bool, secure);
    QFETCH(int, port);
    QFETCH(QString, url);
    SoapHttpTransport transport;
    transport.setHost(QStringLiteral("registrar.test"), secure, port);
    transport.setAction(QStringLiteral("http://registrar.test/ns/RequsetSupport"));
    // Builds the request without sending it, so the host name does not have to exist.
    const QNetworkRequest request = transport.getRequest(QStringLiteral("/service.asmx"));
    QCOMPARE(request.url().toString(), url);
    QCOMPARE(request.header(QNetworkRequest::ContentTypeHeader).toByteArray(), QByteArray("text/xml;charset=utf-8"));
    // The action is sent as set, without quotes around it.
    QCOMPARE(request.rawHeader("SOAPAction"), QByteArray("http://registrar.test/ns/RequsetSupport"));
}

QTEST_GUILESS_MAIN(TestSoapMessage)
#include "tst_soapmessage.moc"

/*
 * Carries one request to the registrar and collects the answer. run opens a transport inside
 * runExclusive; exchangeRequest lets the subclass fill path, transport and message through
 * setNetReportRequest, sends them with exchange and passes the reply to getNetReportResponse. An
 * empty path is the sign that no registrar is configured, and it travels through the same steps as
 * a fault.
 */
#include "services/NetReport.h"

#include "platform/net/SoapHttpTransport.h"
#include "platform/net/WebRequests.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QUrl>

Q_LOGGING_CATEGORY(lcRegistrar, "quovi.services.registrar")

namespace {
const QString kServicePath = QStringLiteral("/service.asmx");
const QString kNotConfigured = QStringLiteral("The registrar service is not configured");

// The address setting names scheme, host and port; a bare host (or
// host:port) is reached over https, since the requests carry the user's
// name, e-mail address and logs.
QUrl registrarUrl(const QString &address)
{
    if (address.isEmpty())
        return QUrl();
    return QUrl(address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address);
}
} // namespace

// Static, so requests of every subclass share this one lock.
QMutex NetReport::m_mutex;

NetReport::NetReport(QObject *parent, int retryCount, int maxRetryCount)
    : QObject(parent)
    , m_MaxRetryCount(maxRetryCount)
    , m_RetryCount(retryCount)
{
    // The thread pool must not delete the object after run, because the queued ready signal still
    // has to deliver its pointer. Whoever owns the request deletes it.
    setAutoDelete(false);
}

NetReport::~NetReport() = default;

bool NetReport::setRegistrar(QString &path, SoapHttpTransport &transport, SoapMessage &message,
                             const QString &method)
{
    const GlobalSettings *settings = ProgramObjects::getSettings();
    const QUrl url = registrarUrl(settings->getServiceSetting(ServiceSetting::RegistrarAddress));
    const QString nameSpace = settings->getServiceSetting(ServiceSetting::RegistrarNamespace);
    if (url.host().isEmpty() || nameSpace.isEmpty()) {
        qCWarning(lcRegistrar).noquote() << kNotConfigured;
        return false;
    }
    // The second argument is false only for an address that names http, and the port is 0 when the
    // address gives none.
    transport.setHost(url.host(), url.scheme() != QLatin1String("http"), url.port(0));
    transport.setAction(nameSpace + QLatin1Char('/') + method);
    message.setMethod(method, nameSpace);
    // Set only after the checks have passed; on failure the caller's path stays as it was.
    path = kServicePath;
    return true;
}

void NetReport::run()
{
    runExclusive([this] {
        SoapHttpTransport transport;
        exchangeRequest(transport);
    });
}

void NetReport::exchangeRequest(SoapHttpTransport &transport)
{
    SoapMessage message;
    setNetReportRequest(m_Path, transport, message);
    getNetReportResponse(exchange(m_Path, transport, message));
}

void NetReport::announceReady()
{
    // Emitting from the pool thread would race the receiver's delete with
    // the end of the emission; a call posted to the request's own thread
    // is delivered only once this thread is done with the request.
    QMetaObject::invokeMethod(this, [this] { emit ready(this); }, Qt::QueuedConnection);
}

SoapMessage NetReport::exchange(const QString &path, const SoapHttpTransport &transport,
                                const SoapMessage &message) const
{
    // Answers without touching the network, so an unconfigured registrar reaches
    // getNetReportResponse like a fault sent by the server.
    if (path.isEmpty()) {
        SoapMessage fault;
        fault.setFaultCode(SoapMessage::Client);
        fault.setFaultString(kNotConfigured);
        return fault;
    }
    const QString text = message.toXmlString();
    qCDebug(lcRegistrar).noquote() << "NetReport XmlString: " << text;
    return WebRequests::postSoap(transport.getRequest(path), m_Timeout, text.toUtf8());
}

// Texts are appended, so a request with two exchanges, such as HelpReq, ends with both answers in
// order. m_IsError is only ever set here, so a later good reply does not clear an earlier fault.
void NetReport::getNetReportResponse(const SoapMessage &reply)
{
    qCDebug(lcRegistrar) << "NetReport::getNetReportResponse(const QtSoapMessage &)";
    if (reply.isFault()) {
        qCDebug(lcRegistrar).noquote() << "getNetReportResponse generated Fault: " << reply.faultString();
        m_IsError = true;
        m_Message += reply.faultString();
    } else if (reply.hasReturnValue()) {
        m_Message += reply.returnValue();
        qCDebug(lcRegistrar) << "return value exists";
        qCDebug(lcRegistrar).noquote() << reply.returnValue();
    } else {
        qCDebug(lcRegistrar) << "Invalid return value";
        m_Message += reply.faultString();
    }
}

#include "services/NetReport.h"

#include "app/NetworkReqMan.h"
#include "app/QApp.h"
#include "platform/SoapHttpTransport.h"
#include "settings/GlobalSettings.h"

#include <QLoggingCategory>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcRegistrar, "quovi.registrar")

const QString kServicePath = QStringLiteral("/service.asmx");
} // namespace

QMutex NetReport::m_mutex;

NetReport::NetReport(QObject *parent, int retryCount, int maxRetryCount)
    : QObject(parent)
    , m_MaxRetryCount(maxRetryCount)
    , m_RetryCount(retryCount)
{
    setAutoDelete(false);
}

NetReport::~NetReport() = default;

bool NetReport::setRegistrar(QString &path, SoapHttpTransport &transport, SoapMessage &message,
                             const QString &method)
{
    const GlobalSettings *settings = QApp::getSettings();
    const QString address = settings->getServiceSetting(ServiceSetting::RegistrarAddress);
    const QString nameSpace = settings->getServiceSetting(ServiceSetting::RegistrarNamespace);
    if (address.isEmpty() || nameSpace.isEmpty()) {
        qCDebug(lcRegistrar) << "the registrar service is not configured";
        return false;
    }
    // Plain HTTP; a port in the address replaces the default one.
    const QUrl url = QUrl::fromUserInput(address);
    transport.setHost(url.host(), false, url.port(0));
    transport.setAction(nameSpace + QLatin1Char('/') + method);
    message.setMethod(method, nameSpace);
    path = kServicePath;
    return true;
}

void NetReport::run()
{
    QMutexLocker locker(&m_mutex);
    SoapHttpTransport transport;
    SoapMessage message;
    setNetReportRequest(m_Path, transport, message);
    getNetReportResponse(exchange(m_Path, transport, message));
    locker.unlock();
    emit ready(this);
}

SoapMessage NetReport::exchange(const QString &path, const SoapHttpTransport &transport,
                                const SoapMessage &message) const
{
    if (path.isEmpty()) {
        SoapMessage fault;
        fault.setFaultCode(SoapMessage::Client);
        fault.setFaultString(QStringLiteral("The registrar service is not configured"));
        return fault;
    }
    const QString text = message.toXmlString();
    qCDebug(lcRegistrar).noquote() << "NetReport XmlString: " << text;
    return NetworkReqMan::DoSoapRequest(transport.getRequest(path), m_Timeout, text.toUtf8(), false);
}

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

/*
 * Builds the GetReleaseVersionInfo call, sends it and keeps the reply's text and fault flag. run()
 * passes the work to runExclusive as one task, in which setNetReportRequest fills the message
 * before exchange() sends it.
 */
#include "services/UpdateReq.h"

#include "platform/net/SoapHttpTransport.h"

#include <QJsonDocument>
#include <QJsonObject>

UpdateReq::UpdateReq(const QString &, const QString &os, const QString &product, const QString &)
    : NetReport(nullptr, 0, 0)
    , m_Os(os)
    , m_Product(product)
{
}

void UpdateReq::run()
{
    runExclusive([this] {
        // The transport and the message are local to the task, so each run starts with fresh ones.
        SoapHttpTransport transport;
        SoapMessage message;
        setNetReportRequest(m_Path, transport, message);
        const SoapMessage reply = exchange(m_Path, transport, message);
        m_Message = reply.toXmlString();
        m_IsError = reply.isFault();
        qCDebug(lcRegistrar).noquote() << m_Message;
    });
}

void UpdateReq::setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message)
{
    // Has to come first: it fills m_Info, which is added as the last argument below.
    setInfo();
    // When setRegistrar returns false, the arguments are left out.
    if (!setRegistrar(path, transport, message, QStringLiteral("GetReleaseVersionInfo")))
        return;
    message.addMethodArgument(QStringLiteral("Product"), m_Product);
    message.addMethodArgument(QStringLiteral("Os"), m_Os);
    message.addMethodArgument(QStringLiteral("Token"), QString());
    message.addMethodArgument(QStringLiteral("info"), m_Info);
}

void UpdateReq::setInfo()
{
    // QJsonObject orders its keys by name, so the text starts with Email and ends with Version,
    // whatever the order here.
    const QJsonObject registration{
        {QStringLiteral("SerialNumber"), QString()},
        {QStringLiteral("Email"), QString()},
        {QStringLiteral("Name"), QString()},
        {QStringLiteral("Phone"), QString()},
        {QStringLiteral("Version"), QStringLiteral("4.0.8")},
    };
    m_Info = QString::fromUtf8(QJsonDocument(registration).toJson(QJsonDocument::Indented));
    qCDebug(lcRegistrar).noquote() << "json string is: " << m_Info;
}

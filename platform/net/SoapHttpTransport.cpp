/*
 * Keeps a base URL and an action and combines them with a path into a request; setHost has to come
 * before getRequest, which adds only the path.
 */
#include "platform/net/SoapHttpTransport.h"

void SoapHttpTransport::setHost(const QString &host, bool secure, int port)
{
    // Starting from an empty URL drops the port of an earlier call when this one passes none.
    m_url = QUrl();
    m_url.setScheme(secure ? QStringLiteral("https") : QStringLiteral("http"));
    m_url.setHost(host);
    if (port > 0)
        m_url.setPort(port);
}

void SoapHttpTransport::setAction(const QString &action)
{
    m_action = action;
}

QNetworkRequest SoapHttpTransport::getRequest(const QString &path) const
{
    QUrl url = m_url;
    url.setPath(path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml;charset=utf-8"));
    request.setRawHeader("SOAPAction", m_action.toLatin1());
    return request;
}

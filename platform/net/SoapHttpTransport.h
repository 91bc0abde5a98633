#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// Where and how SOAP messages are posted: the service's host and the
// SOAPAction of the request. It sends nothing itself; the request it makes
// goes to NetworkReqMan::DoSoapRequest.
class SoapHttpTransport
{
public:
    // The service's host name or address; secure chooses https; port 0
    // means the scheme's default port.
    void setHost(const QString &host, bool secure = false, int port = 0);
    // The SOAPAction of the requests made from now on.
    void setAction(const QString &action);

    // A request for the path on the host, with the content type
    // "text/xml;charset=utf-8" and the header SOAPAction holding the action
    // in Latin-1, without quotes.
    QNetworkRequest getRequest(const QString &path) const;

private:
    QUrl m_url;
    QString m_action;
};

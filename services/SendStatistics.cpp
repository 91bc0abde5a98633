/*
 * Posts a statistics envelope as JSON over HTTP and logs the answer. The mode at the moment of the
 * call picks the address and the path; the API key is the same for both. The reply is not kept at
 * the call: the network manager hands it to serverReply(), which logs it and releases it. A
 * settings object must exist when a send is made.
 */
#include "services/SendStatistics.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcStatistics, "quovi.services.statistics")

const QString kStatisticsPath = QStringLiteral("/ocrLogApi");
const QString kQaPath = QStringLiteral("/prod");
} // namespace

SendStatistics::SendStatistics(QObject *parent)
    : QObject(parent)
    , m_NetworkAccess(new QNetworkAccessManager(this))
{
    connect(m_NetworkAccess, &QNetworkAccessManager::finished, this, &SendStatistics::serverReply);
}

void SendStatistics::sendStatisticsReq(const QJsonDocument &doc)
{
    const GlobalSettings *settings = ProgramObjects::getSettings();
    const QString address = settings->getServiceSetting(m_IsQaMode ? ServiceSetting::StatisticsQaAddress
                                                                   : ServiceSetting::StatisticsAddress);
    const QString key = settings->getServiceSetting(ServiceSetting::StatisticsApiKey);
    if (address.isEmpty() || key.isEmpty()) {
        qCDebug(lcStatistics) << "the statistics endpoint is not configured";
        return;
    }
    // The path starts with its own slash, and the configured address is joined to it as it is.
    QNetworkRequest request(QUrl(address + (m_IsQaMode ? kQaPath : kStatisticsPath)));
    request.setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("x-api-key"), key.toUtf8());
    m_NetworkAccess->post(request, doc.toJson());
}

void SendStatistics::serverReply(QNetworkReply *reply)
{
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError)
        qCDebug(lcStatistics).noquote() << "error from elastic search is: " << reply->errorString();
    else
        qCDebug(lcStatistics).noquote() << "stat reply from server is: " << QString::fromUtf8(body);
    // The manager is still delivering its finished signal here, so the deletion waits for the
    // event loop.
    reply->deleteLater();
}

#include "services/SendStatistics.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
Q_LOGGING_CATEGORY(lcStatistics, "quovi.statistics")
}

SendStatistics::SendStatistics(QObject *parent)
    : QObject(parent)
    , m_NetworkAccess(new QNetworkAccessManager(this))
{
    connect(m_NetworkAccess, &QNetworkAccessManager::finished, this, &SendStatistics::serverReply);
}

void SendStatistics::serverReply(QNetworkReply *reply)
{
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError)
        qCDebug(lcStatistics).noquote() << "error from elastic search is: " << reply->errorString();
    else
        qCDebug(lcStatistics).noquote() << "stat reply from server is: " << QString::fromUtf8(body);
    reply->deleteLater();
}

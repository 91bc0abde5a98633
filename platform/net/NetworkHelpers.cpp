/*
 * Small helpers for web requests: an address fit for the log, a wait that holds up the caller
 * while events are still handled, and the choice of errors that count as not reaching the host.
 */
#include "platform/net/NetworkHelpers.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

Q_LOGGING_CATEGORY(lcNetwork, "quovi.app.network")

QString loggableUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

bool waitForReply(QNetworkReply *reply, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // A reply that has already finished emits no further signal, so the loop would sit out the
    // whole timeout.
    if (!reply->isFinished())
        loop.exec();
    QObject::disconnect(reply, nullptr, &loop, nullptr);
    // The reply's state decides, not the signal that ended the loop: one that finishes just as the
    // timer fires still counts as finished.
    if (reply->isFinished())
        return true;
    reply->abort();
    return false;
}

bool isConnectionFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    // ConnectionRefusedError lands here, as the host did respond.
    default:
        return false;
    }
}

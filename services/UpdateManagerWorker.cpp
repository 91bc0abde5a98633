/*
 * Fetches one address synchronously on a pool thread. run() calls download(), which repeats
 * downloadOnce() while a wrong size is the only fault; downloadOnce() drives a local event loop
 * until the reply finishes or the timer fires. m_data is filled on the pool thread without a lock,
 * so other threads must leave it alone until requestCompleated arrives.
 */
#include "services/UpdateManagerWorker.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
Q_LOGGING_CATEGORY(lcUpdateWorker, "quovi.services.updatedownload")

bool isAcceptedStatus(int status)
{
    return (status >= 200 && status <= 299) || status == 301 || status == 302;
}
} // namespace

UpdateManagerWorker::UpdateManagerWorker(QString url, qint64 size)
    : m_url(std::move(url))
    , m_size(size)
{
    // With auto-deletion the pool would destroy the object as soon as run() returns, possibly
    // before a queued requestCompleated is handled.
    setAutoDelete(false);
}

void UpdateManagerWorker::run()
{
    const bool isError = !download();
    emit requestCompleated(isError);
}

void UpdateManagerWorker::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit downloadProgress(bytesReceived, bytesTotal);
}

bool UpdateManagerWorker::download()
{
    // Updates travel over TLS only, so what arrives is what the maker's
    // server sent.
    const QUrl url(m_url);
    // QUrl lower-cases the scheme, so an address written with "HTTPS" passes as well.
    if (url.scheme() != QLatin1String("https")) {
        qCWarning(lcUpdateWorker) << "no download: the address is empty or not an https address";
        return false;
    }
    const int retries = ProgramObjects::getSettings()->getUpdateManagerRETRIES();
    m_retries = 0;
    // With retries = 2 there are at most three exchanges: m_retries goes 0, 1, 2, and the third
    // wrong size ends the loop. Failures other than a wrong size are not repeated.
    for (;;) {
        const Outcome outcome = downloadOnce();
        if (outcome == Outcome::Done)
            return true;
        if (outcome == Outcome::Failed || m_retries >= retries)
            return false;
        ++m_retries;
        qCWarning(lcUpdateWorker) << "downloaded size differs from the expected one; retry" << m_retries;
    }
}

UpdateManagerWorker::Outcome UpdateManagerWorker::downloadOnce()
{
    // A failed attempt must not leave the bytes of an earlier one behind.
    m_data.clear();
    // The loop, the network manager and the timer are created here so that they belong to the pool
    // thread, which runs no event loop of its own.
    QEventLoop loop;
    QNetworkAccessManager network;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

    QNetworkRequest request{QUrl(m_url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Declared after the manager, so the reply is destroyed before it.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // This object belongs to the thread that created it; an automatic connection would queue the
    // slot there instead of running it here.
    connect(reply.get(), &QNetworkReply::downloadProgress, this, &UpdateManagerWorker::onDownloadProgress,
            Qt::DirectConnection);
    // Limits the whole exchange, not just the pauses in it.
    timer.start(ProgramObjects::getSettings()->getUpdateManagerTimeout());
    loop.exec();

    // Both the reply and the timer quit the loop; this tells which one did.
    if (!reply->isFinished()) {
        qCWarning(lcUpdateWorker) << "download timed out";
        reply->abort();
        return Outcome::Failed;
    }
    timer.stop();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcUpdateWorker).noquote() << "QNetworkReply::Error" << reply->errorString();
        return Outcome::Failed;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isAcceptedStatus(status)) {
        qCWarning(lcUpdateWorker) << "download refused with HTTP status" << status;
        return Outcome::Failed;
    }
    m_data = reply->readAll();
    // With m_size 1000, a body of 998 bytes gives WrongSize; with m_size 0, a body of any length
    // is Done.
    return m_size < 1 || m_data.size() == m_size ? Outcome::Done : Outcome::WrongSize;
}

/*
 * Carries one request and its outcome between the caller and the performing thread. The performer
 * records a reply or a time-out, then calls markDone(); a queued caller reads the outcome after
 * waitUntilDone(). The mutex guards only the done flag, so nothing may be recorded after
 * markDone().
 */
#include "app/NetworkTask.h"

#include "platform/net/NetworkHelpers.h"

NetworkTask::NetworkTask(const QNetworkRequest &request, int timeout, NetworkTaskMethod method, const QByteArray &body)
    : m_method(method)
    , m_timeout(timeout)
    , m_request(request)
    , m_body(body)
{
    qCDebug(lcNetwork) << "NetworkTask";
}

QSharedPointer<NetworkTask> NetworkTask::createStop()
{
    auto task = QSharedPointer<NetworkTask>::create(QNetworkRequest(), 0, NetworkTaskMethod::Get, QByteArray());
    task->m_stop = true;
    return task;
}

void NetworkTask::setReply(int networkError, const QString &errorString, int status, const QByteArray &data)
{
    m_networkError = networkError;
    m_errorString = networkError != 0 ? errorString : QString();
    m_status = status;
    m_replyData = data;
}

void NetworkTask::setTimedOut()
{
    m_timedOut = true;
    m_networkError = 0;
    m_status = 0;
    m_errorString.clear();
    m_replyData = QByteArray("");
}

void NetworkTask::markDone()
{
    QMutexLocker locker(&m_mutex);
    m_done = true;
    m_waitCondition.wakeAll();
}

void NetworkTask::waitUntilDone()
{
    QMutexLocker locker(&m_mutex);
    // The flag covers a task finished before the wait began, and the loop covers wake-ups without
    // cause.
    while (!m_done)
        m_waitCondition.wait(&m_mutex);
}

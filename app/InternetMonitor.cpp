/*
 * Learns whether the internet is reachable from the desktop's notifications or, failing those, by
 * probing an address in a loop on its own thread. Both routes end in setConnectionStatus, which
 * announces the first result and then changes only. The mutex is not held during a probe, so
 * callers do not wait for the network.
 */
#include "app/InternetMonitor.h"

#include "platform/NetworkConnectivity.h"
#include "platform/net/NetworkHelpers.h"

#include <QNetworkAccessManager>
#include <QDeadlineTimer>
#include <QNetworkReply>

namespace {
bool isReachableStatus(int status)
{
    // 204 and 302 pass; 304, 404 and 0, the value when no status arrived, do not.
    return (status >= 200 && status <= 299) || status == 301 || status == 302;
}
} // namespace

InternetMonitor::InternetMonitor(QObject *parent)
    : QThread(parent)
{
}

InternetMonitor::~InternetMonitor()
{
    close();
    wait();
}

void InternetMonitor::setProbe(const QString &destination, int timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    m_destination = destination;
    m_timeoutMs = timeoutMs;
}

void InternetMonitor::setPauses(int offlineMs, int onlineMs)
{
    QMutexLocker locker(&m_mutex);
    m_offlinePauseMs = offlineMs;
    m_onlinePauseMs = onlineMs;
}

void InternetMonitor::begin(NetworkConnectivity *desktop)
{
    if (!desktop || !desktop->start()) {
        start();
        return;
    }
    connect(desktop, &NetworkConnectivity::onlineChanged, this, &InternetMonitor::setConnectionStatus);
    connect(desktop, &NetworkConnectivity::lost, this, [this] { start(); });
    // Read after connecting, so a change in between is not missed; a repeated value is dropped.
    setConnectionStatus(desktop->isOnline());
}

void InternetMonitor::recheck()
{
    QMutexLocker locker(&m_mutex);
    // Stays set if a probe is running, so the pause after it ends at once.
    m_recheck = true;
    m_stopCondition.wakeAll();
}

void InternetMonitor::close()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
        m_stopCondition.wakeAll();
    }
    // Ends the local event loop a probe waits in (and any later one), so
    // the probe is aborted now, not at its time-out.
    exit();
}

void InternetMonitor::run()
{
    while (!m_stop) {
        work();
        pause();
    }
}

void InternetMonitor::pause()
{
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer until(m_connected ? m_onlinePauseMs : m_offlinePauseMs);
    // Loops because a wait can wake without cause; the flags and the deadline decide whether the
    // pause is over.
    while (!m_stop && !m_recheck && !until.hasExpired())
        m_stopCondition.wait(&m_mutex, until);
    m_recheck = false;
}

void InternetMonitor::work()
{
    QString destination;
    int timeoutMs = 0;
    {
        QMutexLocker locker(&m_mutex);
        destination = m_destination;
        timeoutMs = m_timeoutMs;
    }
    const bool connected = probe(destination, timeoutMs);
    // An aborted probe says nothing about the internet.
    if (!m_stop)
        setConnectionStatus(connected);
}

bool InternetMonitor::probe(const QString &destination, int timeoutMs)
{
    // Local to the probe: the network access object belongs to the thread
    // that runs it.
    QNetworkAccessManager network;
    // The reply is a child of network and is freed with it on either return.
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(destination, QUrl::TolerantMode)));
    if (!waitForReply(reply, timeoutMs))
        return false;
    return reply->error() == QNetworkReply::NoError
        && isReachableStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
}

void InternetMonitor::setConnectionStatus(bool connected)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_reported && connected == m_connected)
            return;
        m_connected = connected;
        m_reported = true;
    }
    // Emitted unlocked, so a directly connected slot can call recheck or setPauses without
    // deadlocking.
    emit connectionStateChanged(connected);
}

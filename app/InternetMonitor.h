#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class NetworkConnectivity;

// Reports when the internet becomes reachable or not. Where the desktop
// keeps that state itself (begin() with a source that starts), it is taken
// from there and nothing is sent. Otherwise a web address is probed on a
// thread of its own: a second after the previous probe while unreachable,
// a minute after it while reachable, and at once on recheck().
// Reachable: the GET finished without a network error (TLS checks on) with
// a status from 200 to 299, 301 or 302. Anything else, also a time-out or an
// empty address, is unreachable.
class InternetMonitor : public QThread
{
    Q_OBJECT
public:
    explicit InternetMonitor(QObject *parent = nullptr);
    // Stops the loop, aborting a probe under way, and waits for the thread.
    ~InternetMonitor() override;

    // The address to probe and the time-out of one probe in ms; every
    // probe reads them anew.
    void setProbe(const QString &destination, int timeoutMs);
    // The pauses after a probe that found the internet unreachable and
    // reachable; call before the loop starts.
    void setPauses(int offlineMs, int onlineMs);
    // Follows the desktop's state when `desktop` (kept by the caller, may
    // be null) starts, and probes when it does not or once it is lost.
    void begin(NetworkConnectivity *desktop);
    // Asks the loop to end; a probe under way is aborted and not reported.
    void close();

public slots:
    // Records a result: emits connectionStateChanged on the first result
    // and whenever it differs from the last one.
    void setConnectionStatus(bool connected);
    // One probe, in the calling thread; records its result.
    void work();
    // A request failed for want of a connection: the probe loop ends its
    // pause now. Nothing happens while the desktop's state is followed.
    void recheck();

signals:
    void connectionStateChanged(bool isConnected);

protected:
    void run() override;

private:
    bool probe(const QString &destination, int timeoutMs);
    void pause();

    QMutex m_mutex;
    QWaitCondition m_stopCondition;
    QString m_destination;
    int m_timeoutMs = 5000;
    int m_offlinePauseMs = 1000;
    int m_onlinePauseMs = 60000;
    bool m_recheck = false;
    bool m_connected = false;
    bool m_reported = false;
    std::atomic<bool> m_stop{false};
};

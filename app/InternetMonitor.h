#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Probes a web address on a thread of its own, one second after the previous
// probe ended, and reports when the internet becomes reachable or not.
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
    // Asks the loop to end; a probe under way is aborted and not reported.
    void close();

public slots:
    // Records a result: emits connectionStateChanged on the first result
    // and whenever it differs from the last one.
    void setConnectionStatus(bool connected);
    // One probe, in the calling thread; records its result.
    void work();

signals:
    void connectionStateChanged(bool isConnected);

protected:
    void run() override;

private:
    bool probe(const QString &destination, int timeoutMs);

    QMutex m_mutex;
    QWaitCondition m_stopCondition;
    QString m_destination;
    int m_timeoutMs = 5000;
    bool m_connected = false;
    bool m_reported = false;
    std::atomic<bool> m_stop{false};
};

#pragma once

#include <QObject>
#include <QTimer>

// Looks up the destination of typing once a second on the thread it was
// made on, refreshing MacUtils::CurrPSN, and reports each result.
class ForgroundMonitorWorker : public QObject
{
    Q_OBJECT
public:
    // Reports go to receiver's windowHandleRecivedMac(void*) slot.
    explicit ForgroundMonitorWorker(QObject *receiver);

public slots:
    void work();

signals:
    // The record that was refreshed (MacUtils::CurrPSN), or null when no
    // other application's window was in front.
    void onWindowHandleMac(void *destination);

private:
    QTimer m_timer;
};

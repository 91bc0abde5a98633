#pragma once

#include <QList>
#include <QThread>

// Keeps MacUtils::CurrPSN on the process that owns the frontmost window of
// another application, looking it up once a second on a thread of its own.
class ForgroundMonitor : public QThread
{
    Q_OBJECT
public:
    explicit ForgroundMonitor(QObject *parent = nullptr);
    // Ends the thread's event loop and waits for the thread.
    ~ForgroundMonitor() override;

    // The application's own window ids; kept for its callers, the lookup
    // recognises this application by its process instead.
    void setWindowIds(const QList<unsigned long long> &ids);

public slots:
    // Fills *destination with a fresh lookup: &MacUtils::CurrPSN when
    // another application's window is in front, else null. Call on the
    // monitor's own (the GUI) thread.
    void getDestWindowHandleMac(void **destination);
    // The worker's latest result.
    void windowHandleRecivedMac(void *destination);

protected:
    // Polls from a worker made on this thread until the thread is told to exit.
    void run() override;

private:
    void *m_lastDestination = nullptr;
    QList<unsigned long long> m_windowIds;
};

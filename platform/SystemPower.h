#pragma once

#include <QObject>

// The system's sleep and wake. While started, the system waits for
// allowSleep() before it goes to sleep (up to the system's own time limit).
class SystemPower : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The platform's implementation.
    static SystemPower *create(QObject *parent = nullptr);

    // Starts watching sleep and wake and holds the next sleep back until
    // allowSleep(). False (with one log line) when the system offers no power
    // events; nothing is signalled then.
    virtual bool start() = 0;

    // Lets the sleep announced by aboutToSleep() go ahead. Without a pending
    // sleep it only gives up the hold on the next one.
    virtual void allowSleep() = 0;

signals:
    // The system is going to sleep and waits for allowSleep().
    void aboutToSleep();
    // The system has woken up; the next sleep is held back again.
    void resumed();
};

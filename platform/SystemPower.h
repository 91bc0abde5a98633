#pragma once

#include <QObject>

// The system's sleep, wake and shut-down. While started, the system waits
// for allowSleep() before it goes to sleep and for allowShutdown() before it
// shuts down (each up to the system's own time limit).
class SystemPower : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The platform's implementation.
    static SystemPower *create(QObject *parent = nullptr);

    // Starts watching sleep, wake and shut-down and holds the next sleep
    // back until allowSleep() and a shut-down until allowShutdown(). False
    // (with one log line) when the system offers no power events; nothing
    // is signalled then.
    virtual bool start() = 0;

    // Lets the sleep announced by aboutToSleep() go ahead. Without a pending
    // sleep it only gives up the hold on the next one.
    virtual void allowSleep() = 0;
    // Lets a shut-down go ahead; the hold is not taken again. Call once
    // what must be kept is saved.
    virtual void allowShutdown() = 0;

signals:
    // The system is going to sleep and waits for allowSleep().
    void aboutToSleep();
    // The system has woken up; the next sleep is held back again.
    void resumed();
    // The system is shutting down (or rebooting) and waits for
    // allowShutdown().
    void aboutToShutDown();
};

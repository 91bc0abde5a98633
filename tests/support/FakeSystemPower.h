#pragma once

#include "platform/SystemPower.h"

// Sleep and wake played by the test: sleep() and wake() signal as the
// system would, and the hold on sleep is tracked.
class FakeSystemPower : public SystemPower
{
    Q_OBJECT
public:
    using SystemPower::SystemPower;

    bool start() override;
    void allowSleep() override;
    void allowShutdown() override { m_holdingShutdown = false; }

    void sleep() { emit aboutToSleep(); }
    void shutDown() { emit aboutToShutDown(); }
    void wake();

    bool isStarted() const { return m_started; }
    // Whether the next sleep is held back (taken by start() and wake()).
    bool isHoldingSleep() const { return m_holding; }
    // Whether a shut-down is held back (taken by start()).
    bool isHoldingShutdown() const { return m_holdingShutdown; }
    // The result start() gives; a system without power events when false.
    void setAvailable(bool available) { m_available = available; }

signals:
    // allowSleep() was called, for sequences across several objects.
    void sleepAllowed();

private:
    bool m_available = true;
    bool m_started = false;
    bool m_holding = false;
    bool m_holdingShutdown = false;
};

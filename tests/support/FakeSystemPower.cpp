/*
 * Tracks the holds through start(), allowSleep() and wake(), updating the state before a signal
 * goes out.
 */
#include "support/FakeSystemPower.h"

bool FakeSystemPower::start()
{
    m_started = m_available;
    m_holding = m_available;
    m_holdingShutdown = m_available;
    return m_available;
}

void FakeSystemPower::allowSleep()
{
    m_holding = false;
    emit sleepAllowed();
}

void FakeSystemPower::wake()
{
    m_holding = m_started;
    emit resumed();
}

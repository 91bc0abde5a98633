/*
 * Builds a resettable event from one mutex and two conditions: signal() wakes the waiters through
 * the first, and the last waiter to leave wakes a blocked reset() through the second. The flag and
 * the waiter count change only under the mutex, which a waiting thread gives up while it sleeps.
 */
#include "settings/SignalWaiter.h"

#include <QLoggingCategory>
#include <QThread>

// Off until a rule turns debug lines on: the program makes a waiter before
// main, before its log rules are set.
Q_LOGGING_CATEGORY(lcSignalWaiter, "quovi.settings.signalwaiter", QtInfoMsg)

namespace {
const void *threadId()
{
    return reinterpret_cast<const void *>(QThread::currentThreadId());
}
} // namespace

SignalWaiter::SignalWaiter(bool autoReset)
    : m_autoReset(autoReset)
{
    qCDebug(lcSignalWaiter).nospace() << "SignalWaiter ADDR: " << this << ",SignalWaiter() with TID " << threadId();
}

void SignalWaiter::waitForSignal()
{
    qCDebug(lcSignalWaiter).nospace() << "SignalWaiter ADDR: " << this;
    {
        QMutexLocker locker(&m_mutex);
        ++m_waiters;
        qCDebug(lcSignalWaiter).nospace() << this << ", ENTERS SignalWaiter::waitForSignal() TID IN WAIT: " << threadId();
        // The flag is tested again after each wake-up, since a condition wait can return
        // spuriously.
        while (!m_signalled)
            m_signalCondition.wait(&m_mutex);
        if (--m_waiters == 0) {
            m_leaveCondition.wakeAll();
            // Only the last one out clears the flag; an earlier clear would send threads still
            // waking back to sleep.
            if (m_autoReset)
                m_signalled = false;
        }
    }
    qCDebug(lcSignalWaiter).nospace() << this << ", EXITS SignalWaiter::waitForSignal() TID OUT OF WAIT: " << threadId();
}

void SignalWaiter::signal()
{
    qCDebug(lcSignalWaiter).nospace() << "SignalWaiter ADDR: " << this;
    QMutexLocker locker(&m_mutex);
    if (m_signalled)
        return;
    m_signalled = true;
    m_signalCondition.wakeAll();
    qCDebug(lcSignalWaiter).nospace() << this << ", SignalWaiter::signal() TID: " << threadId();
}

void SignalWaiter::reset()
{
    qCDebug(lcSignalWaiter).nospace() << "SignalWaiter ADDR: " << this;
    {
        QMutexLocker locker(&m_mutex);
        if (m_signalled) {
            // The flag stays set during this wait, so the threads still inside can pass their loop
            // and leave.
            while (m_waiters > 0)
                m_leaveCondition.wait(&m_mutex);
            m_signalled = false;
        }
    }
    qCDebug(lcSignalWaiter).nospace() << this << ", SignalWaiter::reset() TID: " << threadId();
}

void SignalWaiter::signalAndReset()
{
    signal();
    reset();
}

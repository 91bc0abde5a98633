#pragma once

#include <QMutex>
#include <QWaitCondition>

// An event object: threads block in waitForSignal() until another thread
// calls signal(). With autoReset, the last thread to leave waitForSignal()
// clears the event again, so every thread that was waiting when signal() ran
// gets through and later waiters block.
// The owner destroys it only when no thread is inside any of its operations.
class SignalWaiter
{
public:
    explicit SignalWaiter(bool autoReset);
    SignalWaiter(const SignalWaiter &) = delete;
    SignalWaiter &operator=(const SignalWaiter &) = delete;

    // Blocks until the event is set; returns at once when it already is.
    void waitForSignal();
    // Sets the event and wakes every waiting thread; no-op when already set.
    void signal();
    // Clears a set event, first waiting until every thread inside
    // waitForSignal() has left; no-op (and no wait) when not set.
    void reset();
    void signalAndReset();

private:
    const bool m_autoReset;
    bool m_signalled = false;
    QMutex m_mutex;
    QWaitCondition m_signalCondition;
    QWaitCondition m_leaveCondition;
    int m_waiters = 0;
};

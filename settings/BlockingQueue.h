#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSharedPointer>
#include <QWaitCondition>

// First-in, first-out queue of shared pointers, without a size limit, shared
// between producer threads and the threads that take from it. close() wakes
// every blocked taker for good; threads stop through it.
template <typename T>
class BlockingQueue
{
public:
    BlockingQueue() = default;
    BlockingQueue(const BlockingQueue &) = delete;
    BlockingQueue &operator=(const BlockingQueue &) = delete;

    // Appends an element and wakes the takers. Ignored once closed.
    void put(const QSharedPointer<T> &element)
    {
        QMutexLocker locker(&m_mutex);
        if (m_closed)
            return;
        m_list.append(element);
        m_condition.wakeAll();
    }

    // Blocks until an element is there and returns the oldest; returns a
    // null pointer once the queue is closed.
    QSharedPointer<T> take()
    {
        QMutexLocker locker(&m_mutex);
        while (m_list.isEmpty() && !m_closed)
            m_condition.wait(&m_mutex);
        if (m_closed)
            return {};
        return m_list.takeFirst();
    }

    // Drops every waiting element (the queue stays open).
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_list.clear();
    }

    int size() const
    {
        QMutexLocker locker(&m_mutex);
        return m_list.size();
    }

    // Drops the waiting elements and releases every blocked taker; later
    // puts are ignored and later takes return at once.
    void close()
    {
        QMutexLocker locker(&m_mutex);
        m_closed = true;
        m_list.clear();
        m_condition.wakeAll();
    }

    bool isClosed() const
    {
        QMutexLocker locker(&m_mutex);
        return m_closed;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    QList<QSharedPointer<T>> m_list;
    bool m_closed = false;
};

#pragma once

#include <QByteArray>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QWaitCondition>

// The HTTP method of a request.
enum class NetworkTaskMethod : qint32 {
    Post = 0, // with the task's body
    Get = 1,
};

// One request for NetworkReqMan, performed once, queued or in the caller's
// thread; afterwards it holds the outcome. Shared between the caller and
// the manager's queue through QSharedPointer.
class NetworkTask : public QObject
{
    Q_OBJECT
public:
    NetworkTask(const QNetworkRequest &request, int timeout, NetworkTaskMethod method, const QByteArray &body);

    // The task that ends the manager's thread when it reaches the head of
    // the queue; it performs no request.
    static QSharedPointer<NetworkTask> createStop();
    bool isStop() const { return m_stop; }

    const QNetworkRequest &request() const { return m_request; }
    int timeout() const { return m_timeout; }
    NetworkTaskMethod method() const { return m_method; }
    const QByteArray &body() const { return m_body; }

    // The outcome, valid once the task is done. A time-out leaves error 0,
    // status 0, an empty error text and empty data.
    int networkError() const { return m_networkError; }
    int status() const { return m_status; }
    QString errorString() const { return m_errorString; }
    QByteArray replyData() const { return m_replyData; }
    bool timedOut() const { return m_timedOut; }

    // Records the outcome (by the thread performing the task).
    void setReply(int networkError, const QString &errorString, int status, const QByteArray &data);
    void setTimedOut();

    // Marks the task done and wakes its waiters; after that only the
    // waiting caller touches it.
    void markDone();
    // Blocks until markDone() has run (at once when it has).
    void waitUntilDone();

private:
    NetworkTaskMethod m_method;
    int m_timeout;
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    QNetworkRequest m_request;
    QByteArray m_replyData;
    QByteArray m_body;
    bool m_done = false;
    bool m_stop = false;
    bool m_timedOut = false;
    int m_networkError = 0;
    int m_status = 0;
    QString m_errorString;
};

#pragma once

#include "app/NetworkTask.h"
#include "platform/net/NetworkTaskResult.h"
#include "platform/net/SoapMessage.h"

#include <QThread>

#include <atomic>
#include <memory>

class QNetworkAccessManager;

// Blocking HTTP and SOAP requests. A request runs either in the calling
// thread or queued on the manager's thread, which performs queued requests
// one at a time in arrival order while their callers block. Either way the
// performing thread waits in a local event loop, so it must be a QThread
// (the manager's, a pool thread) or the GUI thread outside of painting.
// Each thread that performs requests has a network access object of its
// own. Addresses are logged without query, fragment and user information.
class NetworkReqMan : public QThread
{
    Q_OBJECT
public:
    explicit NetworkReqMan(QObject *parent = nullptr);
    // Stops the thread (stop()) and waits for it.
    ~NetworkReqMan() override;

    // Performs one request (Get, or Post with the body) and returns its
    // outcome; blocks until the reply has finished or timeout ms are over.
    // Queued requests need a running manager.
    static std::unique_ptr<NetworkTaskResult> DoRequest(const QNetworkRequest &request, int timeout, bool queued,
                                                        NetworkTaskMethod method,
                                                        const QByteArray &body = QByteArray());

    // Posts the SOAP envelope and returns the reply message; blocks like
    // DoRequest. A transport error, a time-out, an HTTP status other than
    // 100 and 200, and an empty or unreadable reply come back as a fault
    // (code Client unless the service's own fault document says otherwise).
    static SoapMessage DoSoapRequest(const QNetworkRequest &request, int timeout, const QByteArray &envelope,
                                     bool queued);

    // Performs the task in the calling thread and records its outcome.
    static void send(const QSharedPointer<NetworkTask> &task);

    // Queues the stop task: the thread ends after performing the tasks
    // queued before it. Requests queued later wait for a manager that runs.
    void stop();

signals:
    // A request of any thread found the host unreachable or timed out;
    // emitted by the manager made last.
    void connectionFailed();

protected:
    void run() override;

private:
    static void perform(const QSharedPointer<NetworkTask> &task, bool queued);
    static QNetworkAccessManager *networkAccess();

    static std::atomic<NetworkReqMan *> s_current;
};

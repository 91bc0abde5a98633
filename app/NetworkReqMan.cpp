/*
 * Runs HTTP requests as blocking calls, in the caller's thread or through one queue shared by the
 * whole process. DoRequest() and DoSoapRequest() wrap the request in a task, perform() sends it
 * directly or queues it and waits, and send() stores the outcome in the task, from which the
 * caller builds its result. The manager's thread takes tasks until it meets a stop task.
 * Connection failures from either path are signalled through the manager registered last.
 */
#include "app/NetworkReqMan.h"

#include "platform/net/NetworkHelpers.h"
#include "settings/BlockingQueue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThreadStorage>

namespace {
// Never destroyed: the manager's thread may wait on it until the process
// ends, and an exit() from inside a library would destroy a static queue
// under that wait (which never returns).
BlockingQueue<NetworkTask> &taskQueue()
{
    static auto *queue = new BlockingQueue<NetworkTask>;
    return *queue;
}

// Other success codes and redirects count as errors here: 204 or 302 makes isError true even when
// Qt reports no network error.
bool isAcceptedStatus(int status)
{
    return status == 100 || status == 200;
}

QString transportErrorText(int code, const QString &text)
{
    return QStringLiteral("Network transport error (%1): %2").arg(code).arg(text);
}

// Network errors whose reply still carries a body worth reading.
bool isContentError(int code)
{
    return code == QNetworkReply::NoError || code == QNetworkReply::ContentAccessDenied
        || code == QNetworkReply::ContentOperationNotPermittedError || code == QNetworkReply::ContentNotFoundError
        || code == QNetworkReply::UnknownContentError;
}

// Qt's error texts name the whole address, query included; callers log them.
QString withoutQuery(QString text, const QUrl &url)
{
    const QString loggable = loggableUrl(url);
    // The error text may spell the address in any of these forms, so each is replaced.
    for (const QString &form : {url.toString(), url.toDisplayString(), QString::fromLatin1(url.toEncoded())})
        text.replace(form, loggable);
    return text;
}
} // namespace

std::atomic<NetworkReqMan *> NetworkReqMan::s_current{nullptr};

NetworkReqMan::NetworkReqMan(QObject *parent)
    : QThread(parent)
{
    s_current = this;
}

NetworkReqMan::~NetworkReqMan()
{
    NetworkReqMan *self = this;
    // Clears the pointer only if it still names this manager; one created later stays registered.
    s_current.compare_exchange_strong(self, nullptr);
    // A stop task queued with no thread to take it would stay in the shared queue and end the next
    // manager's thread.
    if (isRunning()) {
        stop();
        wait();
    }
}

void NetworkReqMan::stop()
{
    taskQueue().put(NetworkTask::createStop());
}

void NetworkReqMan::run()
{
    for (;;) {
        const QSharedPointer<NetworkTask> task = taskQueue().take();
        if (!task)
            return;
        if (!task->isStop())
            send(task);
        // Comes after send(), because it wakes the caller, who then reads the outcome without a
        // lock.
        task->markDone();
        if (task->isStop())
            return;
    }
}

QNetworkAccessManager *NetworkReqMan::networkAccess()
{
    // QNetworkAccessManager may only be used from its own thread; the
    // storage deletes each thread's object when that thread ends.
    static QThreadStorage<QNetworkAccessManager *> perThread;
    if (!perThread.hasLocalData())
        perThread.setLocalData(new QNetworkAccessManager);
    return perThread.localData();
}

void NetworkReqMan::send(const QSharedPointer<NetworkTask> &task)
{
    const QNetworkRequest &request = task->request();
    qCDebug(lcNetwork) << "NetworkReqMan::send" << loggableUrl(request.url());
    QNetworkAccessManager *network = networkAccess();
    QNetworkReply *reply = task->method() == NetworkTaskMethod::Get ? network->get(request)
                                                                     : network->post(request, task->body());
    // False means the time ran out; the reply is then not read, and deleting it below closes its
    // connection.
    const bool finished = waitForReply(reply, task->timeout());
    if (finished) {
        task->setReply(reply->error(), withoutQuery(reply->errorString(), request.url()),
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    } else {
        qCDebug(lcNetwork) << "timerTimeOut";
        task->setTimedOut();
    }
    // Must come before the reply is deleted, as its error is still needed. The signal is emitted
    // in the performing thread, which may not be the manager's own.
    NetworkReqMan *current = s_current;
    if (current && (!finished || isConnectionFailure(reply->error())))
        emit current->connectionFailed();
    delete reply;
}

void NetworkReqMan::perform(const QSharedPointer<NetworkTask> &task, bool queued)
{
    if (!queued) {
        send(task);
        return;
    }
    // Never queue from the manager's own thread: it would block here and could not take the task
    // it waits for.
    taskQueue().put(task);
    task->waitUntilDone();
}

std::unique_ptr<NetworkTaskResult> NetworkReqMan::DoRequest(const QNetworkRequest &request, int timeout, bool queued,
                                                            NetworkTaskMethod method, const QByteArray &body)
{
    const auto task = QSharedPointer<NetworkTask>::create(request, timeout, method, body);
    perform(task, queued);
    // A time-out leaves error 0 and status 0, so it is the status test that turns it into an
    // error.
    const bool isError = task->networkError() != 0 || !isAcceptedStatus(task->status());
    return std::make_unique<NetworkTaskResult>(isError, task->replyData(),
                                               transportErrorText(task->networkError(), task->errorString()));
}

SoapMessage NetworkReqMan::DoSoapRequest(const QNetworkRequest &request, int timeout, const QByteArray &envelope,
                                         bool queued)
{
    const auto task = QSharedPointer<NetworkTask>::create(request, timeout, NetworkTaskMethod::Post, envelope);
    perform(task, queued);
    SoapMessage message;
    // Tested first, because a timed-out task has network error 0, which isContentError() would
    // accept as a reply worth reading.
    if (task->timedOut()) {
        message.setFaultCode(SoapMessage::Client);
        message.setFaultString(transportErrorText(QNetworkReply::TimeoutError,
                                                  QStringLiteral("No reply within %1 ms").arg(timeout)));
    } else if (isContentError(task->networkError())) {
        // For a readable reply with status 404, a fault code or text from the document is kept;
        // only a code still at Other becomes Client, and only an empty text is filled in.
        if (message.setContent(task->replyData()) && !isAcceptedStatus(task->status())
            && message.faultCode() == SoapMessage::Other) {
            message.setFaultCode(SoapMessage::Client);
            if (message.faultString().isEmpty())
                message.setFaultString(transportErrorText(task->networkError(), task->errorString()));
        }
    } else {
        message.setFaultCode(SoapMessage::Client);
        message.setFaultString(transportErrorText(task->networkError(), task->errorString()));
    }
    return message;
}

/*
 * Serves scripted HTTP answers from a worker living on a thread of its own. Bytes from a socket
 * gather in a buffer until a whole request is there; the request is recorded, a response is chosen
 * and, after its delay, written before the connection closes. The script, the responder and the
 * request log are shared with the test threads under m_mutex, while sockets and buffers belong to
 * the server's thread. Construction and destruction wait for that thread, so neither may run on
 * it.
 */
#include "support/FakeWebServer.h"

#include "support/TestCertificates.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

// Lives on the server's thread: accepts connections, reads requests and
// answers them as scripted.
class FakeWebServerWorker : public QTcpServer
{
public:
    FakeWebServerWorker(FakeWebServer *owner, bool https)
        : m_owner(owner)
        , m_https(https)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket *socket = m_https ? new QSslSocket(this) : new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer is just a key here, as the socket is already being destroyed. Dropping the
        // entry keeps a later socket at the same address from inheriting leftover bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        if (auto *ssl = qobject_cast<QSslSocket *>(socket)) {
            const TestCertificates &certificates = TestCertificates::instance();
            ssl->setLocalCertificate(certificates.serverCertificate());
            ssl->setPrivateKey(certificates.serverKey());
            // The server asks no certificate of its clients, also when
            // trustInProcess() made peer verification the process default.
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
        }
    }

private:
    void readFrom(QTcpSocket *socket)
    {
        // Refers into the hash, so it must not be used after the remove() below.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        FakeWebServer::Request request;
        if (!parse(buffer, &request))
            return;
        m_buffers.remove(socket);
        // One request per connection: anything the client sends after it is not read.
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        // Recorded before the answer, so a client that has its reply finds the request in
        // requests(), and silent or dropped ones are logged too.
        m_owner->record(request);
        const FakeWebServer::Response response = m_owner->responseFor(request);
        if (response.silent)
            return;
        if (response.dropConnection) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        QPointer<QTcpSocket> guarded(socket);
        // A timer instead of a sleep lets other connections be served during the delay. The client
        // may hang up meanwhile and the socket be deleted, which the guarded pointer shows.
        QTimer::singleShot(response.delayMs, this, [guarded, response] {
            if (guarded)
                answer(guarded, response);
        });
    }

    // True when the buffer holds a whole request (headers and the body the
    // Content-Length announces).
    static bool parse(const QByteArray &buffer, FakeWebServer::Request *request)
    {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        // Splitting at the line feed leaves the carriage return on each line; the trimming below
        // removes it.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request->method = requestLine.value(0);
        // For "GET /a?x=1 HTTP/1.1" the target is "/a?x=1", giving the path "/a" and the raw query
        // "x=1".
        const QByteArray target = requestLine.value(1);
        const int question = target.indexOf('?');
        request->path = question < 0 ? target : target.left(question);
        request->rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
        request->headers.clear();
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request->headers.append({lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed()});
        }
        // A missing or unreadable length counts as 0, so the request is complete at the blank
        // line. With headerEnd at 60 and a length of 10, 74 bytes are needed: 60, the 4 of the
        // blank line and the body.
        const int length = request->header("Content-Length").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return false;
        request->body = buffer.mid(headerEnd + 4, length);
        return true;
    }

    static void answer(QTcpSocket *socket, const FakeWebServer::Response &response)
    {
        QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
        // A length or connection header from the script replaces the default, so a test can send a
        // length that differs from the body.
        bool hasLength = false;
        bool hasConnection = false;
        for (const auto &header : response.headers) {
            hasLength = hasLength || qstricmp(header.first.constData(), "Content-Length") == 0;
            hasConnection = hasConnection || qstricmp(header.first.constData(), "Connection") == 0;
            text += header.first + ": " + header.second + "\r\n";
        }
        if (!hasLength)
            text += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        if (!hasConnection)
            text += "Connection: close\r\n";
        socket->write(text + "\r\n" + response.body);
        // Closes after the pending bytes are written, unlike the abort() used for dropped
        // connections.
        socket->disconnectFromHost();
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    FakeWebServer *m_owner;
    const bool m_https;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

QByteArray FakeWebServer::Request::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (qstricmp(header.first.constData(), name.constData()) == 0)
            return header.second;
    }
    return QByteArray();
}

QList<QPair<QString, QString>> FakeWebServer::Request::queryItems() const
{
    return QUrlQuery(QString::fromUtf8(rawQuery)).queryItems(QUrl::FullyDecoded);
}

FakeWebServer::FakeWebServer(Scheme scheme)
    : m_scheme(scheme)
{
    // Leaves the port 0 and the thread null, which isListening() and the destructor rely on.
    if (scheme == Scheme::Https && !TestCertificates::instance().isValid()) {
        m_errorString = TestCertificates::instance().errorString();
        return;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("FakeWebServer"));
    m_worker = new FakeWebServerWorker(this, scheme == Scheme::Https);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    // Listening has to happen on the worker's thread. Blocking until it is done means the port or
    // the error text is set before the constructor returns, so both can be read without the lock.
    // Port 0 lets the system pick a free one.
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            if (m_worker->listen(QHostAddress::LocalHost, 0))
                m_port = m_worker->serverPort();
            else
                m_errorString = m_worker->errorString();
        },
        Qt::BlockingQueuedConnection);
}

FakeWebServer::~FakeWebServer()
{
    if (!m_thread)
        return;
    FakeWebServerWorker *worker = m_worker;
    // The worker and its child sockets have to be deleted on their own thread while its event loop
    // still runs, so this comes before quit().
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

FakeWebServer::Response FakeWebServer::reply(int status, const QByteArray &body, bool silent)
{
    Response response;
    response.status = status;
    response.body = body;
    response.silent = silent;
    return response;
}

QUrl FakeWebServer::url(const QString &pathAndQuery) const
{
    const QString scheme = m_scheme == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http");
    // The path goes in last, so an escape in it such as "%20" is not taken for a place marker.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_port).arg(pathAndQuery));
}

// Requests are looked up by path without the query, so "/a" also answers "/a?x=1". Setting the
// same path again replaces its response.
void FakeWebServer::setResponse(const QString &path, const Response &response)
{
    QMutexLocker locker(&m_mutex);
    m_responses.insert(path.toUtf8(), response);
}

void FakeWebServer::setResponse(const QString &path, int status, const QByteArray &body, const HttpHeaders &headers)
{
    Response response;
    response.status = status;
    response.body = body;
    response.headers = headers;
    setResponse(path, response);
}

QList<FakeWebServer::Request> FakeWebServer::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

bool FakeWebServer::waitForRequests(int n, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    while (m_requests.size() < n) {
        // Counted once more on timeout, since a request may have been recorded just as the wait
        // ended.
        if (!m_recorded.wait(&m_mutex, deadline))
            return m_requests.size() >= n;
    }
    return true;
}

void FakeWebServer::clearRequests()
{
    QMutexLocker locker(&m_mutex);
    m_requests.clear();
}

void FakeWebServer::setResponder(const Responder &responder)
{
    QMutexLocker locker(&m_mutex);
    m_responder = responder;
}

FakeWebServer::Response FakeWebServer::responseFor(const Request &request) const
{
    QMutexLocker locker(&m_mutex);
    if (m_responder) {
        // Copied and called without the lock, so the responder may itself use this server, for
        // example requests(), and a test may replace it meanwhile.
        const Responder responder = m_responder;
        locker.unlock();
        return responder(request);
    }
    Response notFound;
    notFound.status = 404;
    notFound.body = "not found";
    return m_responses.value(request.path, notFound);
}

void FakeWebServer::record(const Request &request)
{
    QMutexLocker locker(&m_mutex);
    m_requests.append(request);
    m_recorded.wakeAll();
}

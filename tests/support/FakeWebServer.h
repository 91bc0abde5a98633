#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QWaitCondition>

#include <functional>

class QThread;
class FakeWebServerWorker;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// An HTTP or HTTPS server on 127.0.0.1 with an ephemeral port, serving on a
// thread of its own so that the test thread may block in a request. Each
// path answers with a scripted response (unscripted paths: 404); every
// request that arrives complete is recorded. HTTPS uses the certificates of
// TestCertificates; clients must trust its authority (TLS checks stay on).
// Each response closes its connection.
// Use it from threads other than its own (any test thread).
class FakeWebServer
{
public:
    enum class Scheme { Http, Https };

    struct Response {
        int status = 200;
        // Sent in this order; Content-Length and "Connection: close" are
        // added unless given here.
        HttpHeaders headers;
        QByteArray body;
        // Waits this long before answering.
        int delayMs = 0;
        // Closes the connection at once instead of answering.
        bool dropConnection = false;
        // Never answers and keeps the connection open.
        bool silent = false;
    };
    // A response of that status and body; a silent one never comes.
    static Response reply(int status, const QByteArray &body, bool silent = false);

    struct Request {
        QByteArray method;
        QByteArray path;
        // The query as sent, without "?"; items keep their order.
        QByteArray rawQuery;
        // As sent, in order.
        HttpHeaders headers;
        QByteArray body;

        // The first header of that name (case-insensitive); null if none.
        QByteArray header(const QByteArray &name) const;
        // The query items, percent-decoded, in the order sent.
        QList<QPair<QString, QString>> queryItems() const;
    };

    explicit FakeWebServer(Scheme scheme = Scheme::Http);
    ~FakeWebServer();
    FakeWebServer(const FakeWebServer &) = delete;
    FakeWebServer &operator=(const FakeWebServer &) = delete;

    // False when the port could not be opened or, for HTTPS, the
    // certificates could not be made; errorString() says why.
    bool isListening() const { return m_port != 0; }
    QString errorString() const { return m_errorString; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT" (or https) followed by the path and query.
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;

    void setResponse(const QString &path, const Response &response);
    // Shorthand for a plain response.
    void setResponse(const QString &path, int status, const QByteArray &body = QByteArray(),
                     const HttpHeaders &headers = HttpHeaders());

    // While set, answers every request in place of the scripted responses;
    // called on the server's thread.
    using Responder = std::function<Response(const Request &)>;
    void setResponder(const Responder &responder);

    QList<Request> requests() const;
    // Waits until at least n requests have been recorded; false after
    // timeoutMs.
    bool waitForRequests(int n, int timeoutMs = 5000) const;
    void clearRequests();

private:
    friend class FakeWebServerWorker;
    Response responseFor(const Request &request) const;
    void record(const Request &request);

    const Scheme m_scheme;
    quint16 m_port = 0;
    QString m_errorString;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_recorded;
    QHash<QByteArray, Response> m_responses;
    Responder m_responder;
    QList<Request> m_requests;
    QThread *m_thread = nullptr;
    FakeWebServerWorker *m_worker = nullptr;
};

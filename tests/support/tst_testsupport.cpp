/*
 * Checks the test helpers themselves: the scripted web server over HTTP and HTTPS, the temporary
 * settings folders, the signal recorder, the log capture and the nesting of installed platform
 * objects. The web tests script a response on a server of their own, send a request through the
 * shared network manager and wait in the event loop for the reply. They then compare what the
 * client received, what the server recorded, or both.
 */
#include "support/FakeWebServer.h"
#include "support/LogCapture.h"
#include "support/RecordingLinkOpener.h"
#include "support/ScopedPlatformObject.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"
#include "support/TestCertificates.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <memory>

namespace {
using ReplyPtr = std::unique_ptr<QNetworkReply>;

// Looks at isFinished() first, because a spy created after finished() was emitted would wait for a
// signal that does not come again. A failed request counts as finished too, so callers check
// error() themselves; false means the time ran out.
bool waitFinished(QNetworkReply *reply, int timeoutMs = 10000)
{
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(timeoutMs);
}

// Without an HTTP response the attribute is invalid and toInt() gives 0.
int status(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

// Qt Test runs each private slot as a test on the same object, so the web tests share m_network,
// while their servers and replies are local and end with each test.
class TestTestSupport : public QObject
{
    Q_OBJECT
private slots:
    void recordsGetWithQueryOrderAndHeaders();
    void recordsPostBody();
    void unscriptedPathIsNotFound();
    void delayedResponseArrives();
    void droppedConnectionFailsRequest();
    void silentServerNeverAnswers();
    void httpsVerifiesAgainstTestAuthority();
    void httpsUntrustedWithoutTestAuthority();
    void tempSettingsDirHasTwoEmptyFolders();
    void signalRecorderKeepsOrderAcrossSignals();
    void logCaptureSeesOtherThreads();
    void platformObjectsInstallNested();

private:
    QNetworkAccessManager m_network;
};

void TestTestSupport::recordsGetWithQueryOrderAndHeaders()
{
    // Declared before the reply, so the reply is destroyed first, while the server still exists.
    FakeWebServer server;
    QVERIFY2(server.isListening(), qPrintable(server.errorString()));
    server.setResponse(QStringLiteral("/t"), 200, "abc", {{"X-Reply", "yes"}});

    // The query repeats z and holds an encoded space, so reordering, merged duplicates or early
    // decoding would show up below.
    QNetworkRequest request(server.url(QStringLiteral("/t?z=1&a=%20b&z=2")));
    request.setRawHeader("X-Test", "one");
    ReplyPtr reply(m_network.get(request));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(status(reply.get()), 200);
    QCOMPARE(reply->readAll(), QByteArray("abc"));
    QCOMPARE(reply->rawHeader("X-Reply"), QByteArray("yes"));

    const QList<FakeWebServer::Request> requests = server.requests();
    QCOMPARE(requests.size(), 1);
    const FakeWebServer::Request &seen = requests.first();
    QCOMPARE(seen.method, QByteArray("GET"));
    QCOMPARE(seen.path, QByteArray("/t"));
    // The raw query keeps %20, while queryItems() below gives a real space and both z entries in
    // their places.
    QCOMPARE(seen.rawQuery, QByteArray("z=1&a=%20b&z=2"));
    const QList<QPair<QString, QString>> items = {
        {QStringLiteral("z"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral(" b")},
        {QStringLiteral("z"), QStringLiteral("2")}};
    QCOMPARE(seen.queryItems(), items);
    // The header was sent as X-Test, so this expects a lookup that ignores case.
    QCOMPARE(seen.header("x-test"), QByteArray("one"));
}

void TestTestSupport::recordsPostBody()
{
    FakeWebServer server;
    server.setResponse(QStringLiteral("/post"), 200);
    QNetworkRequest request(server.url(QStringLiteral("/post")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml;charset=utf-8"));
    // The bytes c3 a9 are one letter in UTF-8; the comparison below expects them to arrive
    // unchanged.
    ReplyPtr reply(m_network.post(request, QByteArray("<a>\xc3\xa9</a>")));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // value(0) gives a default request when none was recorded, so that case shows up as a failed
    // comparison and not as an index out of range.
    const FakeWebServer::Request seen = server.requests().value(0);
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.body, QByteArray("<a>\xc3\xa9</a>"));
    QCOMPARE(seen.header("Content-Type"), QByteArray("text/xml;charset=utf-8"));
}

void TestTestSupport::unscriptedPathIsNotFound()
{
    FakeWebServer server;
    ReplyPtr reply(m_network.get(QNetworkRequest(server.url(QStringLiteral("/nothing")))));
    QVERIFY(waitFinished(reply.get()));
    // Qt reports status 404 as ContentNotFoundError, so the answer is checked at both levels.
    QCOMPARE(status(reply.get()), 404);
    QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);
}

void TestTestSupport::delayedResponseArrives()
{
    FakeWebServer server;
    FakeWebServer::Response response;
    response.body = "late";
    response.delayMs = 200;
    server.setResponse(QStringLiteral("/slow"), response);
    QElapsedTimer clock;
    // Started before the request is sent, so the measured time includes the whole delay of 200 ms.
    clock.start();
    ReplyPtr reply(m_network.get(QNetworkRequest(server.url(QStringLiteral("/slow")))));
    QVERIFY(waitFinished(reply.get()));
    QVERIFY(clock.elapsed() >= 200);
    QCOMPARE(reply->readAll(), QByteArray("late"));
}

void TestTestSupport::droppedConnectionFailsRequest()
{
    FakeWebServer server;
    FakeWebServer::Response response;
    response.dropConnection = true;
    server.setResponse(QStringLiteral("/drop"), response);
    ReplyPtr reply(m_network.get(QNetworkRequest(server.url(QStringLiteral("/drop")))));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::RemoteHostClosedError);
    // Not exactly one, because QNetworkAccessManager may send a request again when the connection
    // closes before an answer.
    QVERIFY(server.requests().size() >= 1);
}

void TestTestSupport::silentServerNeverAnswers()
{
    FakeWebServer server;
    FakeWebServer::Response response;
    response.silent = true;
    server.setResponse(QStringLiteral("/silent"), response);
    ReplyPtr reply(m_network.get(QNetworkRequest(server.url(QStringLiteral("/silent")))));
    // Seeing the request arrive first means that the next wait measures the server's silence and
    // not a slow connection.
    QVERIFY(server.waitForRequests(1));
    QVERIFY(!waitFinished(reply.get(), 200));
    // Ends the pending request before the reply and the server are destroyed.
    reply->abort();
}

void TestTestSupport::httpsVerifiesAgainstTestAuthority()
{
    FakeWebServer server(FakeWebServer::Scheme::Https);
    QVERIFY2(server.isListening(), qPrintable(server.errorString()));
    server.setResponse(QStringLiteral("/secure"), 200, "secret");
    QNetworkRequest request(server.url(QStringLiteral("/secure?k=v")));
    QCOMPARE(request.url().scheme(), QStringLiteral("https"));
    // The trust is set on this request alone, so the process default stays as it is, which
    // httpsUntrustedWithoutTestAuthority() depends on.
    request.setSslConfiguration(TestCertificates::instance().clientConfiguration());
    ReplyPtr reply(m_network.get(request));
    // The spy is in place before the event loop runs again, so it does not miss an early
    // sslErrors().
    QSignalSpy sslErrors(reply.get(), &QNetworkReply::sslErrors);
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(sslErrors.count(), 0);
    QCOMPARE(reply->readAll(), QByteArray("secret"));
    QCOMPARE(server.requests().value(0).rawQuery, QByteArray("k=v"));
}

void TestTestSupport::httpsUntrustedWithoutTestAuthority()
{
    FakeWebServer server(FakeWebServer::Scheme::Https);
    server.setResponse(QStringLiteral("/secure"), 200, "secret");
    // With no configuration of its own the request uses the default authorities, which do not
    // include the test one. The handshake fails before HTTP data is sent, hence the empty request
    // list below.
    ReplyPtr reply(m_network.get(QNetworkRequest(server.url(QStringLiteral("/secure")))));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    QVERIFY(server.requests().isEmpty());
}

void TestTestSupport::tempSettingsDirHasTwoEmptyFolders()
{
    // Kept outside the block, so the path can still be checked after dirs is destroyed.
    QString root;
    {
        TempSettingsDir dirs;
        QVERIFY(dirs.isValid());
        QVERIFY(dirs.userPath() != dirs.allUsersPath());
        for (const QString &path : {dirs.userPath(), dirs.allUsersPath()}) {
            QDir dir(path);
            QVERIFY(dir.exists());
            QVERIFY(dir.isEmpty());
        }
        QCOMPARE(dirs.userFile(QStringLiteral("UserSettings")), dirs.userPath() + QStringLiteral("/UserSettings.xml"));
        // path() gives the parent folder, so root/user yields root.
        root = QFileInfo(dirs.userPath()).path();
    }
    QVERIFY(!QDir(root).exists());
}

void TestTestSupport::signalRecorderKeepsOrderAcrossSignals()
{
    QTimer timer;
    // Declared after the timer and so destroyed before it; the timer's own destroyed() finds no
    // recorder.
    SignalRecorder recorder;
    QVERIFY(recorder.watch(&timer, SIGNAL(objectNameChanged(QString))));
    // A plain signature without the digit that SIGNAL() adds, so both accepted forms are covered.
    QVERIFY(recorder.watch(&timer, "destroyed(QObject*)"));
    timer.setObjectName(QStringLiteral("one"));
    timer.setObjectName(QStringLiteral("two"));
    QCOMPARE(recorder.lines(), QStringList({QStringLiteral("objectNameChanged(one)"), QStringLiteral("objectNameChanged(two)")}));
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("objectNameChanged"), QStringLiteral("objectNameChanged")}));
}

void TestTestSupport::logCaptureSeesOtherThreads()
{
    LogCapture log;
    // The lambda runs in the new thread, so the capture has to catch messages from outside the
    // test's thread.
    std::unique_ptr<QThread> thread(QThread::create([] { qWarning("from a worker"); }));
    thread->start();
    QVERIFY(log.waitFor(QStringLiteral("from a worker"), 1));
    // A QThread object must not be deleted while its thread still runs, and the unique_ptr deletes
    // it at the end of the test.
    QVERIFY(thread->wait(10000));
    QCOMPARE(log.count(QStringLiteral("worker")), 1);
}

// An installer puts back the object installed before it, not the platform's
// own, so a fake installed for a whole test survives a nested one.
void TestTestSupport::platformObjectsInstallNested()
{
    // Each recorder is declared before its installer, so the installer is destroyed first and
    // never leaves a dead object installed.
    RecordingLinkOpener outer;
    const ScopedPlatformObject<LinkOpener> outerInstalled(outer);
    {
        RecordingLinkOpener inner;
        const ScopedPlatformObject<LinkOpener> innerInstalled(inner);
        // The cast gives both arguments the same pointer type, which QCOMPARE needs.
        QCOMPARE(&LinkOpener::instance(), static_cast<LinkOpener *>(&inner));
    }
    QCOMPARE(&LinkOpener::instance(), static_cast<LinkOpener *>(&outer));
}

// Creates a QCoreApplication, so the event loop works for the network tests and no display is
// needed.
QTEST_GUILESS_MAIN(TestTestSupport)
#include "tst_testsupport.moc"

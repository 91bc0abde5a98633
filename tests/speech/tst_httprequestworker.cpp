/*
 * Runs HttpRequestWorker on a thread of its own against a local HTTPS server that plays the speech
 * proxy. init() makes a server, thread, worker and recorder for each test row and cleanup() takes
 * them down, while the certificates, the settings folder and the MP3 data are set up once.
 * Requests are started from the test thread and their results arrive later, so the tests wait for
 * the server's request count, a recorded signal or a log line before they compare.
 */
#include "speech/HttpRequestWorker.h"

#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "support/FakeWebServer.h"
#include "support/LogCapture.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"
#include "support/TestAudio.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QThread>
#include <QtTest>

namespace {
const QString kToken = QStringLiteral("123456");
// The worker adds this path itself: the address setting holds only the server's bare URL.
const QString kPath = QStringLiteral("/Prod/synthesize");

// A query value as a web form decodes it: "+" is a blank.
QString formDecoded(QByteArray value)
{
    // "+" is replaced before the percent-decoding. The other way round, "C%2B%2B" would first
    // become "C++" and then lose both signs to blanks.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.replace('+', ' ')));
}
} // namespace

// The worker on its "httpWorker" thread against a fake speech proxy.
class TestHttpRequestWorker : public QObject
{
    Q_OBJECT

private:
    void startWorker(const QUrl &proxy)
    {
        QApp::getSettings()->setServiceSetting(ServiceSetting::SpeechProxyAddress, proxy.toString());
        QApp::getSettings()->setServiceSetting(ServiceSetting::SpeechProxyToken, kToken);
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("httpWorker"));
        m_worker = new HttpRequestWorker;
        connect(m_worker, &HttpRequestWorker::finished, m_thread, &QThread::quit);
        connect(m_worker, &HttpRequestWorker::finished, m_worker, &QObject::deleteLater);
        // moveToThread() works only on an object without a parent, hence the bare new. From here
        // on, slots queued to the worker run on m_thread once it has started.
        m_worker->moveToThread(m_thread);
        m_thread->start();
        m_recorder = new SignalRecorder(this);
        m_recorder->watch(m_worker, "ttsErrorEvent(TtsBase::TtsErrors)");
    }

    TempSettingsDir m_folders;
    FakeWebServer *m_server = nullptr;
    QThread *m_thread = nullptr;
    HttpRequestWorker *m_worker = nullptr;
    SignalRecorder *m_recorder = nullptr;
    QByteArray m_mp3;

private slots:
    void initTestCase()
    {
        QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
        TestCertificates::instance().trustInProcess();
        GlobalSettings::s_UserSettingsPath = m_folders.userPath();
        m_mp3 = TestAudio::mp3(200);
        QVERIFY2(!m_mp3.isEmpty(), qPrintable(TestAudio::errorString()));
    }

    void init()
    {
        m_server = new FakeWebServer(FakeWebServer::Scheme::Https);
        QVERIFY(m_server->isListening());
        m_server->setResponse(kPath, 200, m_mp3, {{"Content-Type", "audio/mpeg"}});
        startWorker(m_server->url(QString()));
    }

    void cleanup()
    {
        // A QObject has to be deleted on the thread it lives in, so the delete is sent there. The
        // blocking call needs that thread's event loop, which is why it comes before quit(); it
        // would deadlock if the worker lived on the calling thread.
        QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        // Destroying a QThread that still runs aborts the program, so its end is awaited first.
        // The server goes last, when no worker is left to talk to it.
        QVERIFY(m_thread->wait(5000));
        delete m_thread;
        delete m_recorder;
        delete m_server;
    }

    // The bands match those of AmazonTts::GetSpeedString(), written as digits from 1 for the
    // slowest to 5 for the fastest; 0 and values outside -5 to 5 give the middle digit 3.
    void speedDigits_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("digit");
        const QList<QPair<int, QString>> table{{-6, "3"}, {-5, "1"}, {-4, "1"}, {-3, "2"}, {-1, "2"}, {0, "3"},
                                               {1, "4"},  {3, "4"},  {4, "5"},  {5, "5"},  {9, "3"}};
        for (const auto &row : table)
            QTest::addRow("%d", row.first) << row.first << row.second;
    }

    void speedDigits()
    {
        QFETCH(int, speed);
        QFETCH(QString, digit);
        QCOMPARE(getSpeedString(speed), digit);
    }

    void request_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QByteArray>("rawText");
        QTest::addColumn<QString>("arrives");
        QTest::newRow("plain, speed 0") << "hello" << 0 << QByteArray("hello") << "hello";
        QTest::newRow("speed -4") << "hello" << -4 << QByteArray("hello") << "hello";
        // The closing ";" leaves the worker as ".", so both expected values differ from the input
        // here.
        QTest::newRow("two words and ;") << "one two;" << 0 << QByteArray("one+two.") << "one two.";
        QTest::newRow("C++") << "C++" << 0 << QByteArray("C%2B%2B") << "C++";
        QTest::newRow("delimiters") << "a&b=c#d%e?f" << 0 << QByteArray("a%26b%3Dc%23d%25e%3Ff") << "a&b=c#d%e?f";
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße") << 0 << QByteArray("Gr%C3%BC%C3%9Fe")
                                   << QStringLiteral("Grüße");
    }

    void request()
    {
        QFETCH(QString, text);
        QFETCH(int, speed);
        QFETCH(QByteArray, rawText);
        QFETCH(QString, arrives);

        m_worker->invokeHttpRequestWorker(text, QStringLiteral("female"), QStringLiteral("de"), speed);
        QVERIFY(m_server->waitForRequests(1));

        const FakeWebServer::Request request = m_server->requests().value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, kPath.toUtf8());
        QCOMPARE(request.header("Accept"), QByteArray("audio/mpeg"));
        // Split before decoding: a "&" in the text is sent as %26, so even "a&b=c#d%e?f" leaves
        // five items.
        const QList<QByteArray> items = request.rawQuery.split('&');
        QCOMPARE(items.size(), 5);
        QStringList names;
        QStringList values;
        for (const QByteArray &item : items) {
            names.append(QString::fromLatin1(item.left(item.indexOf('='))));
            values.append(formDecoded(item.mid(item.indexOf('=') + 1)));
        }
        QCOMPARE(names, QStringList({"voice", "language", "speed", "token", "text"}));
        QCOMPARE(values, QStringList({"female", "de", getSpeedString(speed), kToken, arrives}));
        // The decoded comparison above would also accept "one%20two."; this one holds the worker
        // to "+" for a blank.
        QCOMPARE(items.at(4), "text=" + rawText);
    }

    // The body must equal the code in full: a line break at the end or lower case already falls
    // back to GENERAL_ERROR. The status does not decide, as 400 and 500 each appear with both
    // reports.
    void errorBody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("report");
        QTest::newRow("exactly the code") << 500 << QByteArray("LANGUAGE_NOT_SUPPORTED") << "LANGUAGE_NOT_SUPPORTED";
        // The size is given because a C string would end at the zero byte: 22 characters of code,
        // the zero and "rest" make 27. Only the part before the zero counts.
        QTest::newRow("cut at a zero byte") << 400 << QByteArray("LANGUAGE_NOT_SUPPORTED\0rest", 27)
                                            << "LANGUAGE_NOT_SUPPORTED";
        QTest::newRow("with a line break") << 500 << QByteArray("LANGUAGE_NOT_SUPPORTED\n") << "GENERAL_ERROR";
        QTest::newRow("lower case") << 400 << QByteArray("language_not_supported") << "GENERAL_ERROR";
        QTest::newRow("empty body") << 500 << QByteArray() << "GENERAL_ERROR";
        QTest::newRow("other text") << 403 << QByteArray("forbidden") << "GENERAL_ERROR";
    }

    void errorBody()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, report);
        m_server->setResponse(kPath, status, body);

        m_worker->invokeHttpRequestWorker(QStringLiteral("hello"), QStringLiteral("male"), QStringLiteral("en"), 0);

        QTRY_COMPARE(m_recorder->lines(), QStringList{QStringLiteral("ttsErrorEvent(%1)").arg(report)});
    }

    void twoFailuresGiveTwoReports()
    {
        m_server->setResponse(kPath, 500, "busy");
        m_worker->invokeHttpRequestWorker(QStringLiteral("one"), QStringLiteral("male"), QStringLiteral("en"), 0);
        m_worker->invokeHttpRequestWorker(QStringLiteral("two"), QStringLiteral("male"), QStringLiteral("en"), 0);
        QTRY_COMPARE(m_recorder->lines().size(), 2);
        QCOMPARE(m_recorder->names(), QStringList({"ttsErrorEvent", "ttsErrorEvent"}));
    }

    void refusedConnectionIsAGeneralError()
    {
        QUrl closed;
        {
            FakeWebServer gone(FakeWebServer::Scheme::Https);
            closed = gone.url(QString());
        }
        // Written after the worker was made, so the test also relies on the address being read at
        // the time of the request. AmazonTts reports a refused connection as
        // NO_INTERNET_CONNECTION; here it is a GENERAL_ERROR.
        QApp::getSettings()->setServiceSetting(ServiceSetting::SpeechProxyAddress, closed.toString());
        m_worker->invokeHttpRequestWorker(QStringLiteral("hello"), QStringLiteral("male"), QStringLiteral("en"), 0);
        QTRY_COMPARE(m_recorder->lines(), QStringList{QStringLiteral("ttsErrorEvent(GENERAL_ERROR)")});
    }

    // A connection that breaks before any answer says nothing of the
    // service: the user is told the internet is missing.
    void brokenConnectionIsNoInternet()
    {
        FakeWebServer::Response dropped;
        dropped.dropConnection = true;
        m_server->setResponse(kPath, dropped);
        m_worker->invokeHttpRequestWorker(QStringLiteral("hello"), QStringLiteral("male"), QStringLiteral("en"), 0);
        QTRY_COMPARE(m_recorder->lines(), QStringList{QStringLiteral("ttsErrorEvent(NO_INTERNET_CONNECTION)")});
    }

    void missingSettingIsNotSetUp_data()
    {
        QTest::addColumn<int>("setting");
        QTest::newRow("no address") << int(ServiceSetting::SpeechProxyAddress);
        QTest::newRow("no token") << int(ServiceSetting::SpeechProxyToken);
    }

    void missingSettingIsNotSetUp()
    {
        QFETCH(int, setting);
        // Each row empties one setting only; startWorker() writes both again for the next test.
        QApp::getSettings()->setServiceSetting(ServiceSetting(setting), QString());
        m_worker->invokeHttpRequestWorker(QStringLiteral("hello"), QStringLiteral("male"), QStringLiteral("en"), 0);
        QTRY_COMPARE(m_recorder->lines(), QStringList{QStringLiteral("ttsErrorEvent(NOT_SET_UP)")});
        QVERIFY(m_server->requests().isEmpty());
    }

    // The service's address and token and the user's text stay out of the
    // log; the text's length is enough to follow a request.
    void logShowsNeitherAddressNorTokenNorText()
    {
        LogCapture log;
        m_worker->invokeHttpRequestWorker(QStringLiteral("a secret b"), QStringLiteral("female"), QStringLiteral("en"),
                                          0);
        // Playing starts after the answer is in, so the counts below cover the request from its
        // start to the saved audio.
        QTRY_COMPARE(log.count(QStringLiteral("playing file")), 1);

        QCOMPARE(log.count(QStringLiteral("speech proxy request for a text of 10 characters")), 1);
        // The authority is host and port alone, so the address is found whatever path or query
        // follows it.
        QCOMPARE(log.count(m_server->url(QString()).authority()), 0);
        QCOMPARE(log.count(kToken), 0);
        QCOMPARE(log.count(QStringLiteral("secret")), 0);
    }

    void answersArePlayedOneAfterTheOther()
    {
        LogCapture log;
        QFile::remove(TtsBase::temporaryAudioPath(QStringLiteral("proxy")));
        for (const QString &text : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")})
            m_worker->invokeHttpRequestWorker(text, QStringLiteral("female"), QStringLiteral("en"), 0);

        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("playing file")), 3, 15000);
        QCOMPARE(m_recorder->lines(), QStringList());
        QFile file(TtsBase::temporaryAudioPath(QStringLiteral("proxy")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each answer replaces the file: it holds one copy of m_mp3, not three in a row as
        // AmazonTts would join its chunks.
        QCOMPARE(file.readAll(), m_mp3);
        // The name "proxy" must give a path apart from that of the empty name, or audio saved
        // under one would overwrite the other.
        QVERIFY(file.fileName() != TtsBase::temporaryAudioPath(QString()));
    }

    void unwritableFileIsAGeneralError()
    {
        const QString saved = GlobalSettings::s_UserSettingsPath;
        // The folder "missing" is not created here, so the audio file cannot be opened for
        // writing. The server still answers with status 200; the failure is a local one.
        GlobalSettings::s_UserSettingsPath = m_folders.userPath() + QStringLiteral("/missing");
        m_worker->invokeHttpRequestWorker(QStringLiteral("hello"), QStringLiteral("male"), QStringLiteral("en"), 0);
        QTRY_COMPARE(m_recorder->lines(), QStringList{QStringLiteral("ttsErrorEvent(GENERAL_ERROR)")});
        GlobalSettings::s_UserSettingsPath = saved;
    }
};

// This main creates a QCoreApplication, so the tests need no display. The moc include has to stay
// in this source file, because the class with Q_OBJECT is defined here and not in a header.
QTEST_GUILESS_MAIN(TestHttpRequestWorker)
#include "tst_httprequestworker.moc"

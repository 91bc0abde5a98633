/*
 * Sends speech requests through a real SpeechSynthesisClient to local fake servers and checks both
 * what arrives there and how each kind of failure is reported. synthesizeSpeech() blocks until it
 * has an outcome, which carries either audio or an error type with a message. Each test has its
 * own client, made and initialised in init() and shut down in cleanup(). The test certificates are
 * made trusted once, before the first call.
 */
#include "platform/SpeechSynthesisClient.h"

#include "support/FakeSpeechService.h"
#include "support/TestCertificates.h"

#include <QtTest>

#include <thread>

class TestPollyHttpClient : public QObject
{
    Q_OBJECT

private:
    // The third member stays empty in these tests.
    static SpeechSynthesisClient::Credentials credentials()
    {
        return {FakeSpeechService::kAccessKeyId, FakeSpeechService::kSecretKey, {}};
    }
    static SpeechSynthesisClient::ClientConfiguration configuration(const QUrl &endpoint)
    {
        SpeechSynthesisClient::ClientConfiguration result;
        result.region = FakeSpeechService::kRegion;
        result.endpoint = endpoint;
        return result;
    }
    // The text is a fragment without a speak element, and holds single quotes and an entity to
    // show that neither gets rewritten on the way.
    static SpeechSynthesisClient::SynthesizeSpeechRequest request(const QString &voiceId = QStringLiteral("Joanna"))
    {
        return {QStringLiteral("mp3"), QStringLiteral("ssml"), QStringLiteral("<prosody rate = 'fast'>a &amp; b</prosody>"),
                voiceId};
    }

    std::unique_ptr<SpeechSynthesisClient> m_client;

private slots:
    void initTestCase()
    {
        QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
        // Has to happen before a client opens its first HTTPS connection to a fake server.
        TestCertificates::instance().trustInProcess();
    }

    void init()
    {
        m_client = SpeechSynthesisClient::create();
        m_client->init();
    }

    void cleanup()
    {
        // shutdown() comes before the client is destroyed, as the counterpart of init().
        m_client->shutdown();
        m_client.reset();
    }

    void signedCallIsAcceptedAndAnswersAudio()
    {
        FakeSpeechService service;
        QVERIFY(service.isListening());

        const auto outcome = m_client->synthesizeSpeech(credentials(), configuration(service.endpoint()), request());

        QVERIFY2(outcome.isSuccess(), qPrintable(outcome.message));
        // The service checks the signature itself, so an empty list means it accepted the signed
        // request.
        QCOMPARE(service.rejections(), QStringList());
        // The client wraps the fragment in a speak element and leaves the rest as it is, so &amp;
        // is not escaped a second time.
        const QString document = QStringLiteral("<speak><prosody rate = 'fast'>a &amp; b</prosody></speak>");
        // The expected audio is computed from the document, so a changed text would give different
        // bytes.
        QCOMPARE(outcome.audio, FakeSpeechService::audioFor(document));
        // If no request had arrived, value(0) would give an empty object and the comparisons would
        // fail without reading out of range.
        const QJsonObject body = service.bodies().value(0);
        QCOMPARE(body.value(QStringLiteral("OutputFormat")).toString(), QStringLiteral("mp3"));
        QCOMPARE(body.value(QStringLiteral("TextType")).toString(), QStringLiteral("ssml"));
        QCOMPARE(body.value(QStringLiteral("VoiceId")).toString(), QStringLiteral("Joanna"));
        QCOMPARE(body.value(QStringLiteral("Text")).toString(), document);
        QCOMPARE(service.requests().value(0).header("Content-Type"), QByteArray("application/json"));
    }

    void emptyVoiceIsLeftUnset()
    {
        FakeSpeechService service;
        const auto outcome =
            m_client->synthesizeSpeech(credentials(), configuration(service.endpoint()), request(QString()));
        QVERIFY(outcome.isSuccess());
        // The key has to be left out altogether; an empty string would not do.
        QVERIFY(!service.bodies().value(0).contains(QStringLiteral("VoiceId")));
    }

    void wrongSecretIsRefusedByTheService()
    {
        FakeSpeechService service;
        SpeechSynthesisClient::Credentials wrong = credentials();
        // Just the first character changes, so the request is well formed and fails on its
        // signature alone.
        wrong.secretKey.replace(0, 1, QLatin1Char('x'));

        const auto outcome = m_client->synthesizeSpeech(wrong, configuration(service.endpoint()), request());

        QCOMPARE(outcome.error, SpeechSynthesisClient::ErrorType::Service);
        QCOMPARE(service.rejections(), QStringList{QStringLiteral("signature does not match")});
        // Messages may end up in a log or on the screen, so the secret must not appear in them.
        QVERIFY(!outcome.message.contains(wrong.secretKey));
    }

    void serviceErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("400") << 400;
        QTest::newRow("403") << 403;
        QTest::newRow("500") << 500;
    }

    void serviceErrors()
    {
        QFETCH(int, status);
        FakeSpeechService service;
        // The text in the JSON reply's message field has to reach the caller for every status.
        service.setFailure(status, R"({"message":"voice not found"})");

        const auto outcome = m_client->synthesizeSpeech(credentials(), configuration(service.endpoint()), request());

        QCOMPARE(outcome.error, SpeechSynthesisClient::ErrorType::Service);
        QVERIFY(outcome.message.contains(QStringLiteral("voice not found")));
        QVERIFY(outcome.audio.isEmpty());
    }

    void refusedConnectionIsANetworkError()
    {
        QUrl closed;
        {
            // The server lives just inside this block. Its address was valid a moment ago, but
            // nothing listens there when the call is made.
            FakeWebServer server(FakeWebServer::Scheme::Https);
            closed = server.url(QString());
        }
        const auto outcome = m_client->synthesizeSpeech(credentials(), configuration(closed), request());
        QCOMPARE(outcome.error, SpeechSynthesisClient::ErrorType::NetworkConnection);
    }

    void silenceBeyondTheTimeOutIsANetworkError()
    {
        FakeWebServer server(FakeWebServer::Scheme::Https);
        FakeWebServer::Response silent;
        silent.silent = true;
        server.setResponse(QStringLiteral("/v1/speech"), silent);
        auto config = configuration(server.url(QString()));
        // Keeps the test short: the server takes the request but never answers, so just this limit
        // of 200 ms ends the call.
        config.connectTimeoutMs = 200;

        const auto outcome = m_client->synthesizeSpeech(credentials(), config, request());

        QCOMPARE(outcome.error, SpeechSynthesisClient::ErrorType::NetworkConnection);
    }

    void missingSettingsSendNothing_data()
    {
        QTest::addColumn<QString>("keyId");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("region");
        // Each row leaves out one of the three settings and keeps the other two valid.
        QTest::newRow("no key id") << QString() << FakeSpeechService::kSecretKey << FakeSpeechService::kRegion;
        QTest::newRow("no secret") << FakeSpeechService::kAccessKeyId << QString() << FakeSpeechService::kRegion;
        QTest::newRow("no region") << FakeSpeechService::kAccessKeyId << FakeSpeechService::kSecretKey << QString();
    }

    void missingSettingsSendNothing()
    {
        QFETCH(QString, keyId);
        QFETCH(QString, secret);
        QFETCH(QString, region);
        FakeSpeechService service;
        auto config = configuration(service.endpoint());
        config.region = region;

        const auto outcome = m_client->synthesizeSpeech({keyId, secret, {}}, config, request());

        QCOMPARE(outcome.error, SpeechSynthesisClient::ErrorType::NotConfigured);
        // The settings are checked before anything goes out, so the service sees no request at
        // all.
        QVERIFY(service.requests().isEmpty());
    }

    void abortFromAnotherThreadEndsTheCall()
    {
        FakeWebServer server(FakeWebServer::Scheme::Https);
        FakeWebServer::Response silent;
        silent.silent = true;
        server.setResponse(QStringLiteral("/v1/speech"), silent);

        // The main thread is blocked in synthesizeSpeech(), so the abort has to come from
        // elsewhere. Waiting for the first request makes sure that it hits a call in progress and
        // not one that has yet to begin.
        std::thread aborter([&] {
            server.waitForRequests(1);
            m_client->abort();
        });
        const auto outcome = m_client->synthesizeSpeech(credentials(), configuration(server.url(QString())), request());
        // Joined before the comparison, because a failing QCOMPARE returns at once and destroying
        // a thread that is still joinable ends the program.
        aborter.join();

        QCOMPARE(outcome.error, SpeechSynthesisClient::ErrorType::Aborted);
    }
};

QTEST_GUILESS_MAIN(TestPollyHttpClient)
#include "tst_pollyhttpclient.moc"

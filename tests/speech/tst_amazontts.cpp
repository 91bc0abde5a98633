/*
 * Checks the voice and rate lookups and the SSML building of AmazonTts directly, then runs whole
 * speech() calls against a local FakeSpeechService. Such a test writes endpoint and credentials
 * into the shared settings with configure(), sets up an engine with init() and hands it to
 * speak(), which returns the error signals it emitted, so an empty list means success. What was
 * sent is read back from the service, what was received from the engine's audio file.
 */
#include "speech/AmazonTts.h"

#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "support/FakeSpeechService.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <thread>

class TestAmazonTts : public QObject
{
    Q_OBJECT

private:
    // The settings are shared by the whole process, so calling this also undoes what an earlier
    // test changed, such as an emptied secret key.
    static void configure(const QUrl &endpoint)
    {
        GlobalSettings *settings = QApp::getSettings();
        settings->setServiceSetting(ServiceSetting::SpeechAccessKeyId, FakeSpeechService::kAccessKeyId);
        settings->setServiceSetting(ServiceSetting::SpeechSecretKey, FakeSpeechService::kSecretKey);
        settings->setServiceSetting(ServiceSetting::SpeechRegion, FakeSpeechService::kRegion);
        settings->setServiceSetting(ServiceSetting::SpeechEndpoint, endpoint.toString());
    }

    static LanguageMeta language(const QString &id)
    {
        LanguageMeta result;
        result.id = id;
        return result;
    }

    // speech() on a thread of its own, as the read-aloud worker calls it;
    // the signals of the engine recorded in order.
    static QStringList speak(AmazonTts &engine, const QString &text, const QString &languageId,
                             const QString &voice = QStringLiteral("female"), int speed = 0)
    {
        SignalRecorder recorder;
        recorder.watch(&engine, "ttsErrorEvent(TtsBase::TtsErrors)");
        recorder.watch(&engine, "error()");
        // The lambda borrows the locals by reference; join() keeps them alive until speech() has
        // returned, and only then are the recorded lines read.
        std::thread speaker([&] { engine.speech(text, language(languageId), speed, voice); });
        speaker.join();
        return recorder.lines();
    }

    static QByteArray fileContent(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempSettingsDir m_folders;

private slots:
    void initTestCase()
    {
        QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
        TestCertificates::instance().trustInProcess();
        GlobalSettings::s_UserSettingsPath = m_folders.userPath();
    }

    // Only the exact word "female" picks the female voice: "Female" and an empty name both give
    // Joey, the male voice for "en". Language codes are case-sensitive as well, so "EN" gives an
    // empty id, as does "zh", which has no voice.
    void voices_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("voiceId");
        QTest::newRow("en female") << "en" << "female" << "Joanna";
        QTest::newRow("en male") << "en" << "male" << "Joey";
        QTest::newRow("en empty voice name") << "en" << "" << "Joey";
        QTest::newRow("en Female") << "en" << "Female" << "Joey";
        QTest::newRow("no male") << "no" << "male" << "Liv";
        QTest::newRow("pt female") << "pt" << "female" << "Ines";
        QTest::newRow("ko female") << "ko" << "female" << "Seoyeon";
        QTest::newRow("upper-case EN") << "EN" << "female" << "";
        QTest::newRow("zh") << "zh" << "male" << "";
    }

    void voices()
    {
        QFETCH(QString, language);
        QFETCH(QString, voice);
        QFETCH(QString, voiceId);
        QCOMPARE(AmazonTts::GetVoiceId(language, voice), voiceId);
    }

    // The rows sit at the edges of the bands: -5 and -4 are x-slow, -3 to -1 slow, 1 to 3 fast, 4
    // and 5 x-fast. Values outside -5 to 5, such as -6 or 7, give "medium" like 0, not the nearest
    // extreme.
    void speeds_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("rate");
        const QList<QPair<int, QString>> table{
            {-6, "medium"}, {-5, "x-slow"}, {-4, "x-slow"}, {-3, "slow"}, {-1, "slow"}, {0, "medium"},
            {1, "fast"},    {3, "fast"},    {4, "x-fast"},  {5, "x-fast"}, {6, "medium"}, {7, "medium"},
        };
        for (const auto &row : table)
            QTest::addRow("%d", row.first) << row.first << row.second;
    }

    void speeds()
    {
        QFETCH(int, speed);
        QFETCH(QString, rate);
        QCOMPARE(AmazonTts::GetSpeedString(speed), rate);
    }

    // The text carries its own closing tag, which must arrive as text and not end the element
    // early. The five characters with a meaning in XML each become an entity, and -4 gives the
    // rate "x-slow".
    void chunkIsEscapedInsideTheProsodyElement()
    {
        QCOMPARE(AmazonTts::ssmlText(QStringLiteral("a<b & 'c' \"d\">e</prosody>"), -4),
                 QStringLiteral("<prosody rate = 'x-slow'>a&lt;b &amp; &apos;c&apos; &quot;d&quot;&gt;e&lt;/prosody&gt;"
                                "</prosody>"));
    }

    void signedCallSpeaksWithTheVoiceAndRate()
    {
        FakeSpeechService service;
        configure(service.endpoint());
        AmazonTts engine;
        engine.init();

        QCOMPARE(speak(engine, QStringLiteral("hello"), QStringLiteral("en")), QStringList());

        QCOMPARE(service.rejections(), QStringList());
        // value(0) gives an empty object when no request arrived, so the comparisons fail instead
        // of reading past the list.
        const QJsonObject body = service.bodies().value(0);
        QCOMPARE(body.value(QStringLiteral("VoiceId")).toString(), QStringLiteral("Joanna"));
        QCOMPARE(body.value(QStringLiteral("OutputFormat")).toString(), QStringLiteral("mp3"));
        QCOMPARE(body.value(QStringLiteral("TextType")).toString(), QStringLiteral("ssml"));
        // The blank after "hello" comes from the chunking: ssmlText() adds none, as
        // chunkIsEscapedInsideTheProsodyElement() shows.
        const QString document = QStringLiteral("<speak><prosody rate = 'medium'>hello </prosody></speak>");
        QCOMPARE(body.value(QStringLiteral("Text")).toString(), document);
        QCOMPARE(fileContent(engine.audioFilePath()), FakeSpeechService::audioFor(document));
    }

    void threeChunksGiveThreeAnswersInOrder()
    {
        FakeSpeechService service;
        configure(service.endpoint());
        AmazonTts engine;
        engine.init();
        // Three words of 150 characters and two blanks, 452 characters in all, which chunks() must
        // split into three.
        const QString text = QString(150, QLatin1Char('a')) + QLatin1Char(' ') + QString(150, QLatin1Char('b'))
            + QLatin1Char(' ') + QString(150, QLatin1Char('c'));

        QCOMPARE(speak(engine, text, QStringLiteral("fr"), QStringLiteral("male"), 2), QStringList());

        QByteArray expected;
        // The expected documents are built with chunks() and ssmlText() themselves, so this test
        // pins the number and order of the requests, not the wording of a chunk.
        const QStringList chunks = TtsBase::chunks(text);
        QCOMPARE(chunks.size(), 3);
        const QList<QJsonObject> bodies = service.bodies();
        QCOMPARE(bodies.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString document = QStringLiteral("<speak>") + AmazonTts::ssmlText(chunks.at(i), 2)
                + QStringLiteral("</speak>");
            QCOMPARE(bodies.at(i).value(QStringLiteral("Text")).toString(), document);
            QCOMPARE(bodies.at(i).value(QStringLiteral("VoiceId")).toString(), QStringLiteral("Mathieu"));
            expected += FakeSpeechService::audioFor(document);
        }
        // One file holds the three answers back to back, in the order of the chunks.
        QCOMPARE(fileContent(engine.audioFilePath()), expected);
    }

    void serviceReadsTheEscapedCharacters()
    {
        FakeSpeechService service;
        configure(service.endpoint());
        AmazonTts engine;
        engine.init();

        speak(engine, QStringLiteral("R&D <b> 'x'"), QStringLiteral("en"));

        // readElementText() stops with an error at a child element, so an unescaped "<b>" would
        // fail the last comparison.
        QXmlStreamReader reader(service.bodies().value(0).value(QStringLiteral("Text")).toString());
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("speak"));
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("prosody"));
        QCOMPARE(reader.attributes().value(QStringLiteral("rate")).toString(), QStringLiteral("medium"));
        QCOMPARE(reader.readElementText(), QStringLiteral("R&D <b> 'x' "));
    }

    void languageWithoutVoiceSendsNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("upper case") << "EN";
        QTest::newRow("no voice") << "zh";
    }

    void languageWithoutVoiceSendsNothing()
    {
        QFETCH(QString, language);
        FakeSpeechService service;
        configure(service.endpoint());
        AmazonTts engine;
        engine.init();

        QCOMPARE(speak(engine, QStringLiteral("hello"), language),
                 QStringList({QStringLiteral("ttsErrorEvent(LANGUAGE_NOT_SUPPORTED)"), QStringLiteral("error()")}));
        // The language has to be turned down before anything goes over the network.
        QVERIFY(service.requests().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("report");
        // Status 0 stands for no answer at all and is the only row reported as a missing
        // connection; an HTTP error status means the service was reached.
        QTest::newRow("refused connection") << 0 << "ttsErrorEvent(NO_INTERNET_CONNECTION)";
        QTest::newRow("400") << 400 << "ttsErrorEvent(GENERAL_ERROR)";
        QTest::newRow("403") << 403 << "ttsErrorEvent(GENERAL_ERROR)";
        QTest::newRow("500") << 500 << "ttsErrorEvent(GENERAL_ERROR)";
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, report);
        QUrl endpoint;
        {
            // This service lives only to the end of the block; its endpoint then names a port it
            // no longer listens on.
            FakeSpeechService closed;
            endpoint = closed.endpoint();
        }
        FakeSpeechService service;
        if (status != 0) {
            service.setFailure(status, R"({"message":"refused"})");
            endpoint = service.endpoint();
        }
        configure(endpoint);
        AmazonTts engine;
        engine.init();
        // Audio left by an earlier test would defeat the exists() check at the end.
        QFile::remove(TtsBase::temporaryAudioPath(QString()));
        // 301 characters give two chunks, so a single request and a single pair of signals show
        // that speech() gives up after the first failed chunk.
        const QString twoChunks = QString(150, QLatin1Char('a')) + QLatin1Char(' ') + QString(150, QLatin1Char('b'));

        QCOMPARE(speak(engine, twoChunks, QStringLiteral("en")), QStringList({report, QStringLiteral("error()")}));
        QCOMPARE(service.requests().size(), status != 0 ? 1 : 0);
        QVERIFY(!QFile::exists(engine.audioFilePath()));
    }

    void missingCredentialsAreNotSetUp()
    {
        FakeSpeechService service;
        configure(service.endpoint());
        // Must follow configure(), which writes the key. Key id, region and endpoint stay set, so
        // one empty credential is enough for NOT_SET_UP.
        QApp::getSettings()->setServiceSetting(ServiceSetting::SpeechSecretKey, QString());
        AmazonTts engine;
        engine.init();

        QCOMPARE(speak(engine, QStringLiteral("hello"), QStringLiteral("en")),
                 QStringList({QStringLiteral("ttsErrorEvent(NOT_SET_UP)"), QStringLiteral("error()")}));
        QVERIFY(service.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAmazonTts)
#include "tst_amazontts.moc"

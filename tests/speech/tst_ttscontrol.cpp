/*
 * Queues requests on a TTSControl and reads back from the scripted engine which texts, languages,
 * voices and speeds reached it. init() gives each test a new engine and a started controller, and
 * cleanup() destroys the controller. waitForCalls() synchronises the test with the worker, while
 * hold() keeps a call open so that a test can act while one text is being spoken and others wait.
 * Expected texts end in a blank because chunking adds one.
 */
#include "speech/TTSControl.h"

#include "app/QApp.h"
#include "engine/DataReq.h"
#include "engine/ProcessedImageData.h"
#include "settings/GlobalSettings.h"
#include "support/FakeTtsEngine.h"
#include "support/RecordingItemTranslator.h"
#include "support/ScopedProgramObject.h"
#include "support/TempSettingsDir.h"
#include "support/TestAudio.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

LanguageMeta language(const QString &id)
{
    LanguageMeta meta;
    meta.id = id;
    return meta;
}

DataReq request(const QString &text, const QString &languageId = QStringLiteral("en"), bool translate = false)
{
    Item item(new ProcessedImageData);
    item->setScanType(SCAN_TEXT);
    // The pointer is never null here: the blank text test passes the address of a null QString
    // instead.
    item->set_Text(&text);
    return DataReq(item, language(languageId), translate);
}

} // namespace

// The controller with its two threads over a scripted engine.
class TestTTSControl : public QObject
{
    Q_OBJECT

private:
    TempSettingsDir m_folders;
    // The test keeps its own reference, so the recorded calls can still be read after the
    // controller is gone.
    QSharedPointer<FakeTtsEngine> m_engine;
    std::unique_ptr<TTSControl> m_control;

private slots:
    void initTestCase()
    {
        QApp::initTypes();
        GlobalSettings::s_UserSettingsPath = m_folders.userPath();
    }

    void init()
    {
        m_engine = QSharedPointer<FakeTtsEngine>::create();
        m_control = std::make_unique<TTSControl>(m_engine);
        m_control->start();
    }

    void cleanup()
    {
        // A failed check leaves a test at once, possibly with the engine still held, so it is let
        // go before the controller is destroyed.
        m_engine->release();
        m_control.reset();
    }

    void requestsAreSpokenInOrder()
    {
        m_control->setDefaultVoice(QtSpeech_v1::QtSpeech::voices().at(1));
        m_control->setDefaultVoiceSpeed(3);
        m_control->sayAloud(request(QStringLiteral("one")));
        m_control->sayAloud(request(QStringLiteral("two"), QStringLiteral("de")));
        m_control->sayAloud(request(QStringLiteral("three")));

        QVERIFY(m_engine->waitForCalls(3));
        QCOMPARE(m_engine->texts(), QStringList({"one ", "two ", "three "}));
        // The second call is the one examined because only its language differs from the helper's
        // default of "en".
        const FakeTtsEngine::Call second = m_engine->calls().at(1);
        QCOMPARE(second.language, QStringLiteral("de"));
        QCOMPARE(second.voice, QStringLiteral("female"));
        QCOMPARE(second.speed, 3);
    }

    void blankTextIsIgnored()
    {
        m_control->sayAloud(request(QStringLiteral("  \n\t ")));
        m_control->sayAloud(request(QString()));
        // Requests are spoken in order, so a call for either blank text would have come before
        // this one and shown up in the list.
        m_control->sayAloud(request(QStringLiteral("after")));
        QVERIFY(m_engine->waitForCalls(1));
        QCOMPARE(m_engine->texts(), QStringList{"after "});
    }

    void newVoiceAppliesFromTheNextRequest()
    {
        m_engine->hold();
        m_control->setDefaultVoice(QtSpeech_v1::QtSpeech::voices().at(0));
        m_control->sayAloud(request(QStringLiteral("one")));
        QVERIFY(m_engine->waitForCalls(1));
        // Changed while "one" is still inside the engine: that call keeps "male", and only "two",
        // queued afterwards, gets "female".
        m_control->setDefaultVoice(QtSpeech_v1::QtSpeech::voices().at(1));
        m_control->sayAloud(request(QStringLiteral("two")));
        m_engine->release();
        QVERIFY(m_engine->waitForCalls(2));
        QCOMPARE(m_engine->calls().at(0).voice, QStringLiteral("male"));
        QCOMPARE(m_engine->calls().at(1).voice, QStringLiteral("female"));
    }

    void stopReturnsAtOnceAndDropsEverything()
    {
        m_engine->hold();
        m_control->sayAloud(request(QStringLiteral("one")));
        // Makes sure "one" has reached the engine before stopping. Otherwise it could be dropped
        // from the queue and be missing from the expected list.
        QVERIFY(m_engine->waitForCalls(1));
        m_control->sayAloud(request(QStringLiteral("two")));

        m_control->stopSayAloud(); // returns although the engine is still inside its call
        m_engine->release();
        // Stopping drops only what was queued before it; a later request is spoken as usual.
        m_control->sayAloud(request(QStringLiteral("three")));

        QVERIFY(m_engine->waitForCalls(2));
        QCOMPARE(m_engine->texts(), QStringList({"one ", "three "}));
    }

    void testVoiceDropsTheQueue()
    {
        m_engine->hold();
        m_control->sayAloud(request(QStringLiteral("one")));
        QVERIFY(m_engine->waitForCalls(1));
        m_control->sayAloud(request(QStringLiteral("two")));
        m_control->sayAloud(request(QStringLiteral("three")));

        m_control->testVoice();
        // The engine is still held at this point, so the test phrase can arrive only if
        // testVoice() breaks off the open call instead of waiting for it.
        QVERIFY(m_engine->waitForCalls(2));
        m_engine->release();

        QCOMPARE(m_engine->texts(), QStringList({"one ", "testing one two three "}));
        QCOMPARE(m_engine->calls().at(1).language, QStringLiteral("en"));
    }

    void translationIsAwaitedByTheWorker()
    {
        RecordingItemTranslator translator;
        // Declared after translator and therefore destroyed before it, so the installed translator
        // never outlives its object.
        const ScopedTranslator installed(&translator);
        const QString text = QStringLiteral("hello");
        Item item(new ProcessedImageData);
        item->set_Text(&text);

        m_control->sayAloud(DataReq(item, language(QStringLiteral("fr")), true));
        // Once the translator has been asked, the worker has no text to speak until
        // setTranslation() below supplies it. The engine then gets only "bonjour", never "hello".
        QTRY_COMPARE(translator.calls().size(), 1);
        const QString translation = QStringLiteral("bonjour");
        item->setTranslation(item, language(QStringLiteral("fr")), &translation, false);

        QVERIFY(m_engine->waitForCalls(1));
        QCOMPARE(m_engine->texts(), QStringList{"bonjour "});
    }

    // The engine's player is made by the first request, once.
    void firstRequestMakesThePlayer()
    {
        const auto players = [this] { return m_engine->findChildren<QMediaPlayer *>().size(); };
        m_control->setDefaultVoiceSpeed(2);
        m_control->stopSayAloud();
        // Changing the speed or stopping with nothing queued does not make a player.
        QCOMPARE(players(), 0);

        m_control->sayAloud(request(QStringLiteral("one")));
        // Checked without waiting, so the player has to exist by the time sayAloud() returns, not
        // when the worker gets to the request.
        QCOMPARE(players(), 1);
        QVERIFY(m_engine->waitForCalls(1));
        m_control->testVoice();
        // constLast() needs a list that is not empty, which waitForCalls(1) above ensures. The
        // comparison is retried because the worker speaks the phrase later.
        QTRY_COMPARE(m_engine->texts().constLast(), QStringLiteral("testing one two three "));
        QCOMPARE(players(), 1);
    }

    void completionIsPassedOn()
    {
        const QByteArray mp3 = TestAudio::mp3(200);
        QVERIFY2(!mp3.isEmpty(), qPrintable(TestAudio::errorString()));
        m_engine->setAudio(mp3);
        QSignalSpy completed(m_control.get(), &TTSControl::sayAloudCompleted);
        // The player does not exist yet, so this also proves that completion is passed on from a
        // player made after the controller was started.
        QVERIFY(m_engine->findChildren<QMediaPlayer *>().isEmpty());

        m_control->sayAloud(request(QStringLiteral("hello")));

        QVERIFY(completed.wait(10000));
        // Measures that time passes: a second completion would have arrived by now.
        QTest::qWait(100);
        QCOMPARE(completed.count(), 1);
    }

    void destructionEndsBothThreadsWhileSpeaking()
    {
        m_engine->hold();
        m_control->sayAloud(request(QStringLiteral("one")));
        m_control->sayAloud(request(QStringLiteral("two")));
        QVERIFY(m_engine->waitForCalls(1));

        m_control.reset(); // returns only when both threads have ended

        // "two" was still queued and must not reach the engine during destruction.
        QCOMPARE(m_engine->calls().size(), 1);
        // Replaces both engine and controller, so cleanup() finds a running pair as after other
        // tests.
        init();
    }

    void destructionOfAnIdleController()
    {
        // The threads have had no request, so destruction has to end them while they are idle.
        QVERIFY(m_control->isRunning());
        m_control.reset();
        init();
    }

    void voiceList()
    {
        QCOMPARE(m_control->getAvailableVoices(), QtSpeech_v1::QtSpeech::voices());
    }
};

QTEST_MAIN(TestTTSControl)
#include "tst_ttscontrol.moc"

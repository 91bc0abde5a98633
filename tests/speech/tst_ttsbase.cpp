/*
 * Speaks text through a FakeTtsEngine and checks how TtsBase cuts it into chunks, what lands in
 * the temporary audio file and which signals come out. The tests that speak call speech() on a
 * std::thread and join it, so the main thread handles queued events only afterwards, when the test
 * runs its event loop. initTestCase() has to set the user settings path first, because the audio
 * file is written below it. Signal watchers are attached before the speaking thread starts, so
 * that no early signal is missed.
 */
#include "speech/TtsBase.h"

#include "settings/GlobalSettings.h"
#include "support/FakeTtsEngine.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"
#include "support/TestAudio.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

// Chunking, the temporary audio file and playback through GStreamer with a
// fake audio sink; speech() runs on a thread of its own as in the program.
class TestTtsBase : public QObject
{
    Q_OBJECT

private:
    static void speakOnOtherThread(TtsBase &engine, const QString &text)
    {
        // Capturing by reference works because join() ends the thread before engine and text can
        // go out of scope.
        std::thread speaker([&] { engine.speech(text, LanguageMeta(), 0, QStringLiteral("female")); });
        speaker.join();
    }

    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // proves something only when the expected content is not empty.
    static QByteArray fileContent(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempSettingsDir m_folders;
    QByteArray m_mp3;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folders.isValid());
        GlobalSettings::s_UserSettingsPath = m_folders.userPath();
        // An empty array means the audio could not be made. A failure in initTestCase() keeps Qt
        // Test from running the test functions, so the playback tests never start without audio.
        m_mp3 = TestAudio::mp3(300);
        QVERIFY2(!m_mp3.isEmpty(), qPrintable(TestAudio::errorString()));
    }

    void chunks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        const QString word9 = QStringLiteral("abcdefghi");
        QStringList words45;
        for (int i = 0; i < 45; ++i)
            words45.append(word9);
        // Nine letters and a blank take 10 characters, so 20 words with the closing blank fill
        // exactly 200. The 45 words are therefore expected as 20, 20 and 5.
        const QString twenty = QStringList(words45.mid(0, 20)).join(QLatin1Char(' ')) + QLatin1Char(' ');
        const QString five = QStringList(words45.mid(0, 5)).join(QLatin1Char(' ')) + QLatin1Char(' ');
        QTest::newRow("45 words of 9 letters") << words45.join(QLatin1Char(' ')) << QStringList{twenty, twenty, five};

        // A word longer than a chunk is not split: it comes out whole, as 250 letters plus the
        // closing blank.
        const QString long250(250, QLatin1Char('x'));
        QTest::newRow("one word of 250 letters") << long250 << QStringList{long250 + QLatin1Char(' ')};
        QTest::newRow("long word after a short one")
            << QStringLiteral("ab ") + long250 << QStringList{QStringLiteral("ab "), long250 + QLatin1Char(' ')};
        QTest::newRow("two blanks between two words")
            << QStringLiteral("one  two") << QStringList{QStringLiteral("one  two ")};
        QTest::newRow("blanks at both ends are trimmed")
            << QStringLiteral("  one two \n") << QStringList{QStringLiteral("one two ")};
        QTest::newRow("a line break is no cut") << QStringLiteral("one\ntwo") << QStringList{QStringLiteral("one\ntwo ")};
    }

    void chunks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const QStringList result = TtsBase::chunks(text);
        QCOMPARE(result, expected);
        // Only a single word may exceed the limit. trimmed() removes the blank that ends each
        // chunk, which would otherwise look like a gap between two words.
        for (const QString &chunk : result)
            QVERIFY(chunk.length() <= TtsBase::kChunkLength || !chunk.trimmed().contains(QLatin1Char(' ')));
    }

    void chunksAreSynthesisedInOrderIntoTheFile()
    {
        FakeTtsEngine engine;
        engine.init();
        QStringList words;
        // The number is padded to two digits, from word00abc to word44abc. Each word has nine
        // characters and is different, so the text is cut 20, 20 and 5 as above, and swapped or
        // repeated chunks would show.
        for (int i = 0; i < 45; ++i)
            words.append(QStringLiteral("word%1abc").arg(i, 2, 10, QLatin1Char('0')));
        const QString text = words.join(QLatin1Char(' '));

        speakOnOtherThread(engine, text);

        const QStringList expected = TtsBase::chunks(text);
        QCOMPARE(engine.texts(), expected);
        QByteArray audio;
        // Without setAudio() the fake's audio is a marker holding the chunk's text, so joining the
        // markers checks content and order in the file together.
        for (const QString &chunk : expected)
            audio += "chunk[" + chunk.toUtf8() + ']';
        QCOMPARE(fileContent(engine.audioFilePath()), audio);
        QVERIFY(engine.audioFilePath().startsWith(m_folders.userPath() + QStringLiteral("/tempAudio_")));
    }

    void failedChunkStopsTheText()
    {
        FakeTtsEngine engine;
        engine.init();
        // Calls are counted from zero, so 1 is the second one: the chunk of a's succeeds, the
        // chunk of b's fails and the chunk of c's is never requested, which leaves two calls.
        engine.failCall(1, TtsBase::NO_INTERNET_CONNECTION);
        // A file left by an earlier test would make the closing exists() check fail.
        QFile::remove(TtsBase::temporaryAudioPath(QString()));
        SignalRecorder recorder;
        recorder.watchAll(&engine);
        // Two of these words and a blank make 301 characters, too many for one chunk, so the text
        // gives three chunks.
        const QString text = QString(150, QLatin1Char('a')) + QLatin1Char(' ') + QString(150, QLatin1Char('b'))
            + QLatin1Char(' ') + QString(150, QLatin1Char('c'));

        speakOnOtherThread(engine, text);
        // Delivers signals that were queued for this thread while join() blocked it.
        QCoreApplication::processEvents();

        QCOMPARE(engine.calls().size(), 2);
        QCOMPARE(recorder.lines(), QStringList({QStringLiteral("ttsErrorEvent(NO_INTERNET_CONNECTION)"), QStringLiteral("error()")}));
        QVERIFY(!QFile::exists(engine.audioFilePath()));
    }

    void unwritableFileIsASpeechError()
    {
        FakeTtsEngine engine;
        engine.init();
        SignalRecorder recorder;
        recorder.watchAll(&engine);
        const QString saved = GlobalSettings::s_UserSettingsPath;
        // The folder does not exist, so the audio file cannot be created there.
        GlobalSettings::s_UserSettingsPath = m_folders.userPath() + QStringLiteral("/missing/folder");

        speakOnOtherThread(engine, QStringLiteral("hello"));
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would keep the bad path.
        GlobalSettings::s_UserSettingsPath = saved;
        // Measures that time passes: signals after the error would have arrived by now.
        QTest::qWait(200);

        // error() comes first here, while after a failed chunk ttsErrorEvent comes first; the
        // comparison fixes the order as well as the content.
        QCOMPARE(recorder.lines(), QStringList({QStringLiteral("error()"), QStringLiteral("ttsErrorEvent(GENERAL_ERROR)")}));
    }

    void realAudioPlaysToTheEndWithOneCompletion()
    {
        FakeTtsEngine engine;
        engine.init();
        engine.setAudio(m_mp3);
        QSignalSpy completed(&engine, &TtsBase::completed);
        QSignalSpy stopped(&engine, &TtsBase::stopped);
        QSignalSpy errors(&engine, &TtsBase::error);

        speakOnOtherThread(engine, QStringLiteral("hello"));

        QVERIFY(completed.wait(10000));
        QTRY_VERIFY(stopped.count() >= 1);
        // Measures that time passes: a second completion would have arrived by now.
        QTest::qWait(200);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(fileContent(engine.audioFilePath()), m_mp3);
    }

    void eachPlaybackCompletesOnce()
    {
        FakeTtsEngine engine;
        engine.init();
        engine.setAudio(m_mp3);
        QSignalSpy completed(&engine, &TtsBase::completed);

        // The second text follows at once on the same thread. join() keeps the main event loop
        // from running, so speech() must be able to return without it.
        std::thread speaker([&] {
            engine.speech(QStringLiteral("one"), LanguageMeta(), 0, QString());
            engine.speech(QStringLiteral("two"), LanguageMeta(), 0, QString());
        });
        speaker.join();

        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 10000);
        // Measures that time passes: a third completion would have arrived by now.
        QTest::qWait(200);
        QCOMPARE(completed.count(), 2);
    }

    void cancelledTextIsNotPlayed()
    {
        FakeTtsEngine engine;
        engine.init();
        engine.setAudio(m_mp3);
        engine.hold();
        SignalRecorder recorder;
        recorder.watchAll(&engine);

        std::thread speaker([&] { engine.speech(QStringLiteral("one two"), LanguageMeta(), 0, QString()); });
        QVERIFY(engine.waitForCalls(1));
        // The thread is joined before release() is called, so cancel() itself has to end the held
        // engine call; otherwise join() would never return.
        engine.cancel();
        speaker.join();
        // Measures that time passes: a cancelled text played by mistake would
        // have been heard by now.
        QTest::qWait(300);

        // Cancelling is silent: neither a completion nor an error is sent.
        QCOMPARE(recorder.lines(), QStringList());
        engine.clearCancel();
        engine.release();
    }
};

QTEST_GUILESS_MAIN(TestTtsBase)
#include "tst_ttsbase.moc"

#include "speech/TtsBase.h"

#include "settings/GlobalSettings.h"
#include "support/FakeTtsEngine.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"

#include <QFile>
#include <QtTest>

#include <thread>

// Without media plugins the player is not available: speaking is a speech
// error, not a completion, and nothing is synthesised or written.
class TestTtsBaseNoPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setLibraryPaths({}); }

    void unavailablePlayerIsASpeechError()
    {
        TempSettingsDir folders;
        GlobalSettings::s_UserSettingsPath = folders.userPath();
        FakeTtsEngine engine;
        engine.init();
        SignalRecorder recorder;
        recorder.watchAll(&engine);

        std::thread speaker([&] { engine.speech(QStringLiteral("hello"), LanguageMeta(), 0, QString()); });
        speaker.join();
        // Measures that time passes: a signal sent by mistake after the
        // error would have arrived by now.
        QTest::qWait(100);

        QCOMPARE(recorder.lines(), QStringList({QStringLiteral("error()"), QStringLiteral("ttsErrorEvent(GENERAL_ERROR)")}));
        QVERIFY(engine.calls().isEmpty());
        QVERIFY(!QFile::exists(TtsBase::temporaryAudioPath(QString())));
    }
};

QTEST_GUILESS_MAIN(TestTtsBaseNoPlayer)
#include "tst_ttsbase_noplayer.moc"

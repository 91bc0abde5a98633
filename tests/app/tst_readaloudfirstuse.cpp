// The program's read-aloud player is made by the first read-aloud, through
// the application's own wiring from the mini window to the speech service,
// and that first read-aloud plays.

#include "app/QApp.h"
#include "engine/DataReq.h"
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniMasterForm.h"
#include "settings/GlobalSettings.h"
#include "speech/TTSControl.h"
#include "support/FakeSpeechService.h"
#include "support/PreseededSettings.h"
#include "support/TestAudio.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The media framework is mapped into the process once a player exists.
bool mediaFrameworkLoaded()
{
    // Linux lists every file mapped into the process here, so a loaded library shows up by its
    // path. A list that cannot be opened counts as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgstreamer-1.0");
}

// Builds by hand what a text scan would deliver: an item of type SCAN_TEXT holding the text,
// paired with the language id "en".
DataReq englishRequest(const QString &text)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->setScanType(SCAN_TEXT);
    // The pointer leads to the caller's string; in the test that is a temporary, which lives until
    // the whole emit statement ends.
    item->set_Text(&text);
    LanguageMeta english;
    english.id = QStringLiteral("en");
    return DataReq(item, english, false);
}

} // namespace

class TestReadAloudFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstReadAloudMakesThePlayerAndPlays();

private:
    FakeSpeechService m_speechService;
    QTemporaryDir m_allUsers;
    QTemporaryDir m_user;
};

// The fake service must be listening before its endpoint goes into the settings, and the settings
// must be on disk before init() starts the program on them.
void TestReadAloudFirstUse::initTestCase()
{
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    TestCertificates::instance().trustInProcess();
    const QByteArray mp3 = TestAudio::mp3(200);
    QVERIFY2(!mp3.isEmpty(), qPrintable(TestAudio::errorString()));
    m_speechService.setAudio(mp3);
    QVERIFY(m_speechService.isListening());

    QVERIFY(m_allUsers.isValid() && m_user.isValid());
    PreseededSettings settings;
    settings.setService(ServiceSetting::SpeechAccessKeyId, FakeSpeechService::kAccessKeyId);
    settings.setService(ServiceSetting::SpeechSecretKey, FakeSpeechService::kSecretKey);
    settings.setService(ServiceSetting::SpeechRegion, FakeSpeechService::kRegion);
    settings.setService(ServiceSetting::SpeechEndpoint, m_speechService.endpoint().toString());
    QVERIFY(settings.write(m_user.path(), m_allUsers.path()));
    // The all-users folder comes first here but second in write() above; both paths are QStrings,
    // so the compiler would not notice a swap.
    GlobalSettings::setDirectories(m_allUsers.path(), m_user.path());
    GlobalSettings::s_ApplicationPath = QCoreApplication::applicationDirPath();
    QApp::getInstance()->init();
}

void TestReadAloudFirstUse::firstReadAloudMakesThePlayerAndPlays()
{
    MiniMasterForm *mini = QApp::getInstance()->getMiniMasterForm();
    mini->show();
    // Measures that time passes: work deferred after the start would have
    // loaded the media framework by now.
    QTest::qWait(500);
    // Has to stand before the emit: it shows that the player comes from the read-aloud and not
    // from the start.
    QVERIFY(!mediaFrameworkLoaded());

    // Set up before the emit, so that it is connected before the request goes out.
    QSignalSpy completed(QApp::getTts(), &TTSControl::sayAloudCompleted);
    emit mini->sayAloudOCR(englishRequest(QStringLiteral("hello")));
    // Returns true only for a completion arriving during the wait, and false after 15 seconds
    // without one.
    QVERIFY(completed.wait(15000));
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // difference.
    QCOMPARE(m_speechService.rejections(), QStringList());
    QCOMPARE(m_speechService.bodies().size(), 1);
    // The same probe now answers true, so its earlier false was not just a library name that never
    // matches.
    QVERIFY(mediaFrameworkLoaded());
}

// The test is declared after the application and so is destroyed before it. qExec() returns
// nonzero when a check failed, which becomes the exit code.
int main(int argc, char **argv)
{
    QApp::initTypes();
    QApp app(QStringLiteral("Quovi read-aloud test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestReadAloudFirstUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readaloudfirstuse.moc"

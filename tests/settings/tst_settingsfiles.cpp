/*
 * Runs GlobalSettings against real XML files in temporary folders and checks what a start reads,
 * what a save writes, and what survives a damaged file or a failing disk. Before each test init()
 * points the static folder paths at fresh directories and installs a fake for the window values.
 * start() then builds and loads a settings object, and a second object made later in a test plays
 * the next program start. The paths and the window pointer are static and so shared by all
 * settings objects, which is why tests that redirect them depend on init() to set them anew.
 */
#include "settings/GlobalSettings.h"
#include "LanguageListText.h"
#include "settings/ISettingsWindowValues.h"
#include "resources/QuoviResources.h"
#include "support/LogCapture.h"
#include "support/TempSettingsDir.h"

#include <QtTest>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A folder that can be made to fail writes: a 400 kB file system of its own
// that is filled up or made read-only. Mounting needs root; otherwise only
// a read-only folder is made, through its mode.
class FaultyFolder
{
public:
    // Runs before m_dir is destroyed, so the folder is unmounted and writable again by the time
    // QTemporaryDir deletes it.
    ~FaultyFolder()
    {
        if (m_heldUserSettingsPath)
            GlobalSettings::s_UserSettingsPath = *m_heldUserSettingsPath;
        // The -l option detaches the file system at once, even if something still has a file open
        // on it.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
        // Gives back the write permission that makeReadOnly() may have taken, without which the
        // folder's contents could not be deleted.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path() const { return m_dir.path(); }
    // The settings' user folder until this object goes.
    void holdUserSettings()
    {
        // Remembered before it is overwritten, so that the destructor can put it back.
        m_heldUserSettingsPath = GlobalSettings::s_UserSettingsPath;
        GlobalSettings::s_UserSettingsPath = path();
    }
    // The effective user decides, because mounting needs root rights.
    bool canFill() const { return ::geteuid() == 0; }
    bool prepare()
    {
        // Without root the plain temporary folder is used, which is enough for the read-only case.
        // fill() must then not be called, as it would write to the disk that holds the folder
        // until that is full.
        if (!canFill())
            return m_dir.isValid();
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                QStringLiteral("-o"), QStringLiteral("size=400k"),
                                                                QStringLiteral("tmpfs"), m_dir.path()})
            == 0;
        return m_mounted;
    }
    // Fills the file system but for about `left` bytes.
    bool fill(qint64 left = 0)
    {
        // The space to be left over is first taken by a file of that size. The filler then uses up
        // the rest, and removing the reserve sets exactly this part free again, for example 32768
        // bytes for fill(32 * 1024).
        QFile reserve(m_dir.filePath(QStringLiteral("reserve")));
        if (!reserve.open(QIODevice::WriteOnly) || reserve.write(QByteArray(int(left), 'r')) != left
            || !reserve.flush())
            return false;
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        // Flushing after each block forces the data out of QFile's buffer, so a full disk is
        // noticed here. The loop ends at the first block that does not fit.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return reserve.remove();
    }
    // Root is not held back by the folder's mode, so the mounted file system is remounted
    // read-only. For other users removing the write permission is enough.
    bool makeReadOnly()
    {
        if (m_mounted)
            return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"),
                                                               m_dir.path()})
                == 0;
        return QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    // Optional, so that the destructor can tell an empty path that was held from no held path.
    std::optional<QString> m_heldUserSettingsPath;
};

// Returns the bytes without decoding them, so damaged contents can be compared exactly. A file
// that cannot be opened looks the same as an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the place of the settings windows and keeps their values in public members, which the
// tests set before a save and look at after a read.
class FakeWindowValues : public ISettingsWindowValues
{
public:
    void setShowUpdate(bool checked) override { m_showUpdate = checked; }
    bool showUpdate() const override { return m_showUpdate; }
    void setCheckSettingsDontShowAgain(bool dontShowAgain) override { m_checkDontShow = dontShowAgain; }
    bool checkSettingsDontShowAgain() const override { return m_checkDontShow; }
    void setBarcodeDontShowAgain(bool dontShowAgain) override { m_barcodeDontShow = dontShowAgain; }
    bool barcodeDontShowAgain() const override { return m_barcodeDontShow; }
    void setFirstVersion(const QString &version) override { m_firstVersion = version; }
    QString firstVersion() const override { return m_firstVersion; }
    void setShouldSendStat(bool send) override { m_sendStat = send; }
    // The interface part shown here has no setter for this value, so tests change the member
    // directly.
    bool isDontShowExternalAppChecked() const override { return m_dontShowExternal; }

    bool m_showUpdate = false;
    bool m_checkDontShow = false;
    bool m_barcodeDontShow = false;
    QString m_firstVersion;
    bool m_sendStat = false;
    bool m_dontShowExternal = false;
};

// For checks on text. A file that cannot be opened gives an empty string, in which no expected
// element is found.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Replaces the whole file. Succeeds only if the full number of bytes was accepted, so a test does
// not go on with half a fixture.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Renders what a save would put into the file of that base name, without touching the disk.
QString written(GlobalSettings &settings, const QString &baseName)
{
    QString text;
    QXmlStreamWriter writer(&text);
    settings.writeXml(writer, baseName);
    return text;
}

// A text holding the given user-settings elements.
QString userText(const QString &elements)
{
    // 14 is the version that userSettingsVersion() shows to be accepted as current.
    return QStringLiteral("<Settings ver=\"14\">%1</Settings>").arg(elements);
}
} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStart_data();
    void firstStart();
    void userSettingsVersion_data();
    void userSettingsVersion();
    void readingRules_data();
    void readingRules();
    void unknownElementsAreLogged();
    void truncatedTextAppliesWhatCameBefore();
    void preferredEngineLanguagesKeepLastThree();
    void missingTranslationLanguageIsDefault();
    void voiceRoundTrip_data();
    void voiceRoundTrip();
    void windowValues();
    void debugTurnsErrorLoggingOn();
    void writerLayout();
    void roundTripOfEveryFile();
    void networkSettingsKeepNonAscii();
    void catalogue();
    void catalogueRoundTrip();
    void colorMapResource();
    void damagedFileFallsBackAlone_data();
    void damagedFileFallsBackAlone();
    void savedCatalogueIsReplacedAtNextStart();
    void serviceSettingsOnlyForTheUser();
    void unwritableFolder();
    void saveFaultKeepsTheGoodFile_data();
    void saveFaultKeepsTheGoodFile();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void damagedCopyHoldsTheFileBytes_data();
    void damagedCopyHoldsTheFileBytes();
    void damagedServiceSettings_data();
    void damagedServiceSettings();
    void partlyFullDiskNamesTheFile_data();
    void partlyFullDiskNamesTheFile();
    void unchangedFilesAreNotRewritten();
    void networkSettingsSavedOnlyWhenChanged_data();
    void networkSettingsSavedOnlyWhenChanged();
    void xdgFolders();
    void interfaceLanguages_data();
    void interfaceLanguages();

private:
    void start(bool forceDefaults = false);
    bool startIn(FaultyFolder &folder);

    // Replaced in init(), which deletes the folders of the test before and gives the next one
    // empty ones.
    QScopedPointer<TempSettingsDir> m_dirs;
    QScopedPointer<QTemporaryDir> m_programDir;
    QScopedPointer<GlobalSettings> m_settings;
    // The static window pointer refers to this object from init() until cleanup().
    FakeWindowValues m_windows;
};

void TestSettingsFiles::initTestCase()
{
    initQuoviResources();
}

void TestSettingsFiles::init()
{
    // The first-start defaults follow the system locale, so it is pinned to keep the results
    // independent of the machine. Tests that need another one set it again before they start the
    // settings.
    qputenv("LC_ALL", "en_US.UTF-8");
    m_dirs.reset(new TempSettingsDir);
    m_programDir.reset(new QTemporaryDir);
    QVERIFY(m_dirs->isValid() && m_programDir->isValid());
    // Set before the settings object is created, so that it never sees the real folders of the
    // user running the tests.
    GlobalSettings::setDirectories(m_dirs->allUsersPath(), m_dirs->userPath());
    GlobalSettings::s_ApplicationPath = m_programDir->path();
    // Assigning a new object clears what the test before left in the fake.
    m_windows = FakeWindowValues();
    GlobalSettings::setWindowValues(&m_windows);
    m_settings.reset(new GlobalSettings);
}

void TestSettingsFiles::cleanup()
{
    // The pointer is cleared first, so no value is handed to the windows while the settings object
    // is being destroyed.
    GlobalSettings::setWindowValues(nullptr);
    m_settings.reset();
}

// Plays one program start. The old object is discarded, so only what was saved to the files
// carries over. initPackage() comes before init(), and forceDefaults makes init() take the
// built-in texts. A failed check here leaves only this helper, not the test that called it.
void TestSettingsFiles::start(bool forceDefaults)
{
    m_settings.reset(new GlobalSettings);
    m_settings->initPackage();
    QVERIFY(m_settings->init(forceDefaults));
    QVERIFY(m_settings->isValidSettings());
}

// Starts the settings in the folder, as the user's, with the left hand
// chosen; false when the folder could not be made.
bool TestSettingsFiles::startIn(FaultyFolder &folder)
{
    if (!folder.prepare())
        return false;
    // The user folder is redirected before the start, so that loading and saving both use the
    // prepared folder.
    folder.holdUserSettings();
    start();
    // A value that differs from the built-in right hand. It is written as 103, which the callers
    // look for in the saved file.
    m_settings->setScanningHand(HAND_LEFT);
    return true;
}

// The recognised language and the interface locale follow the system, and the translation target
// comes out as a different language: German to "en", English to "de". A Khmer system has no
// matching record, so recognition falls back to 220 while the interface locale stays "km_KH".
void TestSettingsFiles::firstStart_data()
{
    QTest::addColumn<QByteArray>("systemLocale");
    QTest::addColumn<int>("engineLanguage");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("interfaceLocale");
    QTest::newRow("German system") << QByteArray("de_DE.UTF-8") << 228 << "en" << "de_DE";
    QTest::newRow("English system") << QByteArray("en_US.UTF-8") << 220 << "de" << "en_US";
    QTest::newRow("no matching short name") << QByteArray("km_KH") << 220 << "de" << "km_KH";
}

void TestSettingsFiles::firstStart()
{
    QFETCH(QByteArray, systemLocale);
    QFETCH(int, engineLanguage);
    QFETCH(QString, translation);
    QFETCH(QString, interfaceLocale);
    // Must be set before start(), which picks the defaults from it.
    qputenv("LC_ALL", systemLocale);
    start();
    GlobalSettings &s = *m_settings;
    QCOMPARE(s.getSelectedEngineLanguage().value, engineLanguage);
    QCOMPARE(s.getTranslateTo().id, translation);
    QCOMPARE(s.getPackageVersion(), QString("4.0.8"));
    QLocale locale;
    QCOMPARE(s.getLocale(locale).name(), interfaceLocale);
    QVERIFY(s.getIsFirstStart());
    // the built-in values
    HandSide hand = HAND_LEFT;
    // The argument starts as the opposite hand, so the check cannot pass on its initial value.
    QCOMPARE(s.getScanningHand(hand), HAND_RIGHT);
    QCOMPARE(s.getReadMinSpeedChanged(), -4);
    QCOMPARE(s.getHelpReqTimeout(), 30000);
    QCOMPARE(s.getUpdateManagerRETRIES(), 5);
    separatorOption click;
    QCOMPARE(s.getClickSeperator(click).name, QString("Carriage return"));
    // Filled with other text beforehand, so that an empty voice really comes from the settings.
    QtSpeech::VoiceName voice{"x", "y", "z"};
    QCOMPARE(s.getVoice(voice), QtSpeech::VoiceName());
    // Both values start as false in the fake, so finding them true shows that the built-in
    // settings were handed to the windows.
    QVERIFY(m_windows.m_showUpdate);
    QVERIFY(m_windows.m_sendStat);
}

void TestSettingsFiles::userSettingsVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("used");
    QTest::newRow("older: replaced by the built-in one") << 13 << false;
    QTest::newRow("same: used") << 14 << true;
    QTest::newRow("newer: used") << 15 << true;
}

void TestSettingsFiles::userSettingsVersion()
{
    QFETCH(int, version);
    QFETCH(bool, used);
    // French has the code 227, which differs from the default 220. The language check at the end
    // can thus tell whether the first-run defaults were applied.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    const QString user = QStringLiteral("<Settings ver=\"%1\"><HandSide selectedValue=\"103\"/>"
                                        "<isFirstStart value=\"0\"/></Settings>")
                             .arg(version);
    QVERIFY(writeFile(m_dirs->userFile("UserSettings"), user.toUtf8()));
    m_settings->initPackage();
    QVERIFY(m_settings->init(false));
    HandSide hand = HAND_RIGHT;
    // For version 13 the file is discarded: the hand stays right, the first start is still pending
    // and French is chosen from the system. For 14 and 15 the file counts, so the hand is left,
    // the first start is over and the language stays 220 although the system is French.
    QCOMPARE(m_settings->getScanningHand(hand) == HAND_LEFT, used);
    QCOMPARE(m_settings->getIsFirstStart(), !used);
    // the first-run defaults apply only with the built-in file
    QCOMPARE(m_settings->getSelectedEngineLanguage().value, used ? 220 : 227);
}

// One element of the user settings at a time, as the reading rules give.
void TestSettingsFiles::readingRules_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value"); // the value as the getter reports it

    // The value 2 separates two ways of reading a flag: ScanVertical is true for 1 but not for 2,
    // while autoUpdate is true for 2 as well.
    QTest::newRow("ScanVertical 2 reads false") << R"(<ScanVertical selectedValue="2"/>)" << "vertical=false";
    QTest::newRow("ScanVertical 1 reads true") << R"(<ScanVertical selectedValue="1"/>)" << "vertical=true";
    QTest::newRow("autoUpdate 2 reads true") << R"(<autoUpdate value="2"/>)" << "autoUpdate=true";
    QTest::newRow("a word reads false") << R"(<autoUpdate value="yes"/>)" << "autoUpdate=false";
    // A missing attribute leaves the setting alone, but one that is not a number is read as 0,
    // which is neither hand.
    QTest::newRow("HandSide without attribute unchanged") << R"(<HandSide/>)" << "hand=102";
    QTest::newRow("HandSide not a number") << R"(<HandSide selectedValue="left"/>)" << "hand=0";
    QTest::newRow("PasteImagePadding") << R"(<PasteImagePadding value="4000"/>)" << "padding=4000";
    QTest::newRow("unknown separator name unchanged") << R"(<SelectedClickSeparator selectedValue="Comma"/>)"
                                                      << "click=Carriage return";
    QTest::newRow("separator by name") << R"(<SelectedClickSeparator selectedValue="Line feed"/>)"
                                       << "click=Line feed";
    // Elements are recognised by name and not by the file they belong in, so one text may mix
    // network and user settings.
    QTest::newRow("user element in the network file") << R"(<InternetMonitorTimeout value="7"/><HandSide selectedValue="103"/>)"
                                                       << "hand=103";
    // The number is stored without a range check, so code that uses the scan type can meet a value
    // outside the enumeration.
    QTest::newRow("out-of-range scan type kept") << R"(<ScanType selectedValue="42"/>)" << "scanType=42";
}

void TestSettingsFiles::readingRules()
{
    QFETCH(QString, element);
    QFETCH(QString, value);
    GlobalSettings s;
    s.init(true);
    // Gives the hand a known value of 102, which the row without an attribute expects to find
    // unchanged.
    s.setScanningHand(HAND_RIGHT);
    QXmlStreamReader reader(userText(element));
    QVERIFY(s.readXml(reader));
    // The part before the equals sign selects the getter, for example "vertical" out of
    // "vertical=false".
    const QString key = value.section('=', 0, 0);
    bool flag = false;
    HandSide hand = HAND_RIGHT;
    separatorOption separator;
    QString actual;
    if (key == QLatin1String("vertical"))
        actual = s.getChJapVertical(flag) ? "true" : "false";
    else if (key == QLatin1String("autoUpdate"))
        actual = s.getAutoUpdate(flag) ? "true" : "false";
    else if (key == QLatin1String("hand"))
        actual = QString::number(s.getScanningHand(hand));
    else if (key == QLatin1String("padding"))
        actual = QString::number(s.getPasteImagePadding());
    else if (key == QLatin1String("click"))
        actual = s.getClickSeperator(separator).name;
    else
        actual = QString::number(s.scanType());
    // Puts key and value together again, so that a failure shows both.
    QCOMPARE(key + '=' + actual, value);
}

// An element that is not handled is logged once and skipped, and the read still succeeds. Empty
// container elements such as Statistics are reported in the same way.
void TestSettingsFiles::unknownElementsAreLogged()
{
    LogCapture log;
    QXmlStreamReader reader(QStringLiteral("<Settings><Statistics/><EngineLanguages/><Bogus/></Settings>"));
    QVERIFY(m_settings->readXml(reader));
    QCOMPARE(log.count("xmlError - not handled: Statistics"), 1);
    QCOMPARE(log.count("xmlError - not handled: EngineLanguages"), 1);
    QCOMPARE(log.count("xmlError - not handled: Bogus"), 1);
}

// The text breaks off inside a tag, so readXml() reports failure, yet the elements before that
// point have already taken effect. Cutting the preferred languages to three belongs to a completed
// read, so four entries remain here.
void TestSettingsFiles::truncatedTextAppliesWhatCameBefore()
{
    GlobalSettings &s = *m_settings;
    QXmlStreamReader reader(QStringLiteral("<Settings><HandSide selectedValue=\"103\"/>"
                                           "<PreferredEngineLanguage value=\"231\"/><Scan"));
    QVERIFY(!s.readXml(reader));
    HandSide hand = HAND_RIGHT;
    QCOMPARE(s.getScanningHand(hand), HAND_LEFT);
    QList<EngineLanguageMeta> preferred;
    s.getPreferredLanguages(&preferred);
    QCOMPARE(preferred.size(), 4); // not cut after an error
}

void TestSettingsFiles::preferredEngineLanguagesKeepLastThree()
{
    start(true);
    QString elements = QStringLiteral("<PreferredEngineLanguages selectedValue=\"231\">");
    // Five codes are read in this order and the list keeps the last three, 240, 239 and 236. The
    // id attribute plays no part, because the record is looked up by its value.
    for (int code : {228, 227, 240, 239, 236})
        elements += QStringLiteral("<PreferredEngineLanguage value=\"%1\" id=\"ignored\"/>").arg(code);
    elements += QStringLiteral("</PreferredEngineLanguages>");
    QXmlStreamReader reader(userText(elements));
    QVERIFY(m_settings->readXml(reader));
    QList<EngineLanguageMeta> preferred;
    m_settings->getPreferredLanguages(&preferred);
    QCOMPARE(codes(preferred), QString("240,239,236"));
    QCOMPARE(preferred.at(0).id, QString("es")); // the catalogue record
    // The selected language comes from the attribute of the enclosing element and need not be one
    // of the preferred ones.
    QCOMPARE(m_settings->getSelectedEngineLanguage().value, 231);
}

// An unknown id in the built-in preferred list gives a default record, which is English, in its
// place. The list keeps its length, and the catalogue must not grow by the unknown language.
void TestSettingsFiles::missingTranslationLanguageIsDefault()
{
    start(true);
    const int catalogueSize = m_settings->getTranslationLanguages().size();
    QList<LanguageMeta> preferred;
    m_settings->getPreferredTranslationLanguages(&preferred);
    QCOMPARE(ids(preferred), QString("nl,it,en")); // "fa" is not in the catalogue
    QCOMPARE(preferred.at(2), LanguageMeta());
    QCOMPARE(m_settings->getTranslationLanguages().size(), catalogueSize);
}

// A voice such as "male" is written back as it was read. The built-in default id yields a voice
// without a name and is written as an empty value.
void TestSettingsFiles::voiceRoundTrip_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("writtenId");
    QTest::newRow("male") << "male" << "male" << "male";
    QTest::newRow("built-in default") << "macosx:201" << "" << "";
}

void TestSettingsFiles::voiceRoundTrip()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, writtenId);
    QXmlStreamReader reader(userText(QStringLiteral("<Voice selectedValue=\"%1\"/>").arg(id)));
    m_settings->readXml(reader);
    QtSpeech::VoiceName voice;
    QCOMPARE(m_settings->getVoice(voice).name, name);
    // Checks the text that a save would produce, since the writer may use another form than the
    // one read.
    QVERIFY(written(*m_settings, "UserSettings").contains(QStringLiteral("<Voice selectedValue=\"%1\"/>").arg(writtenId)));
}

void TestSettingsFiles::windowValues()
{
    // The file stores whether a dialog is shown, while the windows hold "don't show again", so the
    // meaning is reversed: showSettingsDialog 0 sets the flag to true.
    QXmlStreamReader reader(userText(R"(<ShowUpdate value="0"/><showSettingsDialog value="0"/>)"
                                     R"(<ShowBarcodeDialog value="x"/><FirstVersion value="4.0.1"/>)"
                                     R"(<sendStatistics value="1"/>)"));
    // Set to true beforehand, so that the 0 in the text makes a visible difference.
    m_windows.m_showUpdate = true;
    QVERIFY(m_settings->readXml(reader));
    QVERIFY(!m_windows.m_showUpdate);
    QVERIFY(m_windows.m_checkDontShow);
    QVERIFY(m_windows.m_barcodeDontShow); // no number counts as 0
    QCOMPARE(m_windows.m_firstVersion, QString("4.0.1"));
    QVERIFY(m_windows.m_sendStat);

    // Now the other direction: a false "don't show again" must be written as 1, and a true one for
    // the external application as 0.
    m_windows.m_checkDontShow = false;
    m_windows.m_dontShowExternal = true;
    const QString text = written(*m_settings, "UserSettings");
    QVERIFY(text.contains(R"(<ShowUpdate value="0"/>)"));
    QVERIFY(text.contains(R"(<showSettingsDialog value="1"/>)"));
    QVERIFY(text.contains(R"(<ShowBarcodeDialog value="0"/>)"));
    QVERIFY(text.contains(R"(<FirstVersion value="4.0.1"/>)"));
    QVERIFY(text.contains(R"(<showScanToAppMsg value="0"/>)"));

    // read on another thread, handed over on the settings object's thread
    QThread *handedOn = nullptr;
    // Records which thread delivers the value, in place of the value itself.
    class ThreadProbe : public FakeWindowValues
    {
    public:
        explicit ThreadProbe(QThread **thread) : m_thread(thread) {}
        void setShowUpdate(bool) override { *m_thread = QThread::currentThread(); }
        QThread **m_thread;
    } probe(&handedOn);
    GlobalSettings::setWindowValues(&probe);
    // Reads the settings on another thread. If the value were passed on directly, the probe would
    // record the worker and the comparison below would fail.
    QThread *worker = QThread::create([this] {
        QXmlStreamReader other(userText(R"(<ShowUpdate value="1"/>)"));
        m_settings->readXml(other);
    });
    worker->start();
    // Waiting here blocks this thread's event loop, so the value can be handed over only
    // afterwards, while QTRY_COMPARE processes events.
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(handedOn, QThread::currentThread());
}

// Errors are reported by signal only after a Debug element was read, so "before" is lost and
// "after" arrives. The element is never written back, so the next save of the user settings
// removes it from the file.
void TestSettingsFiles::debugTurnsErrorLoggingOn()
{
    QSignalSpy spy(m_settings.data(), &GlobalSettings::OnErrorLogged);
    m_settings->logError("before");
    QXmlStreamReader reader(userText(R"(<Debug value="1"/>)"));
    m_settings->readXml(reader);
    m_settings->logError("after");
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("after"));
    QVERIFY(!written(*m_settings, "UserSettings").contains("Debug"));
}

// Pins the exact layout: one space of indentation, a line end after the root element, and a
// version only on the user settings and the catalogue. A base name that is not known gives an
// empty root element.
void TestSettingsFiles::writerLayout()
{
    start(true);
    const QString net = written(*m_settings, "NetSettings");
    QVERIFY2(net.startsWith("<?xml version=\"1.0\"?><Settings>\n <InternetMonitorDestination value=\"http"),
             qPrintable(net));
    QVERIFY(net.endsWith("</Settings>\n"));
    QVERIFY(!net.contains("ver="));
    QVERIFY(written(*m_settings, "LanguageSetting").contains("<Settings>\n <Locale selectedValue=\"en_US\"/>\n"));
    QVERIFY(written(*m_settings, "UserSettings").startsWith("<?xml version=\"1.0\"?><Settings ver=\"14\">\n"));
    QVERIFY(written(*m_settings, "SettingsQuovi").startsWith("<?xml version=\"1.0\"?><Settings ver=\"14\">\n"));
    QCOMPARE(written(*m_settings, "Other"), QString("<?xml version=\"1.0\"?><Settings/>\n"));
}

// Every file written, read into a fresh object and written again gives the
// same text.
void TestSettingsFiles::roundTripOfEveryFile()
{
    start();
    GlobalSettings &s = *m_settings;
    // The values set from here on mostly differ from the built-in ones, so a setting that is not
    // saved would show as a difference after reading.
    s.setScanningHand(HAND_LEFT);
    s.setScanType(SCAN_TABLE);
    s.setVoice(QtSpeech::VoiceName{"female", "female", "en"});
    s.setVoiceSpeed(2);
    s.setTableSeperator(s.getAvailableSeparators().at(0));
    s.setMiniFormSide(WIDGET_SIDE_RIGHT);
    // Contains the characters that XML has to escape.
    s.setStatisticsScannerName(QStringLiteral("Pen & <Co>"));
    s.setEngineLanguage(2);
    // only catalogue languages, so every record reads back as written
    for (const char *id : {"fr", "es", "ru"}) {
        LanguageMeta language(id, {}, {}, {}, {});
        s.setPreferredTranslationLanguage(language);
    }
    // Two counters, one translated and read aloud and one neither, so that both forms of the key
    // are written and read.
    s.addScanStats(SCAN_TEXT, s.getSelectedEngineLanguage(), s.getTranslateTo(), true, true);
    s.addScanStats(SCAN_IMAGE, s.getSelectedEngineLanguage(), s.getTranslateTo(), false, false);
    s.setInternetMonitorDestination(QStringLiteral("https://127.0.0.1:9/probe"));
    s.setServiceSetting(ServiceSetting::SpeechProxyToken, QStringLiteral("123456"));
    m_windows.m_firstVersion = "4.0.8";
    s.saveSettings();

    // A second object that knows only the saved files, as after a restart.
    GlobalSettings again;
    again.initPackage();
    QVERIFY(again.init(false));
    for (const char *baseName : {"SettingsQuovi", "UserSettings", "LanguageSetting", "NetSettings", "ServiceSettings"}) {
        // Compared as lists of lines, so that a failure names the first line that differs and not
        // the whole text.
        const QStringList expected = written(s, baseName).split('\n');
        QCOMPARE(written(again, baseName).split('\n'), expected);
    }
    // Having a saved user file is what ends the first start.
    QVERIFY(!again.getIsFirstStart());
    QCOMPARE(again.getServiceSetting(ServiceSetting::SpeechProxyToken), QString("123456"));
    QCOMPARE(again.getStatisticsScannerName(), QString("Pen & <Co>"));
    QCOMPARE(again.getSelectedEngineLanguage(), s.getSelectedEngineLanguage());
    QCOMPARE(again.getTranslateTo(), s.getTranslateTo());
    QCOMPARE(m_windows.m_firstVersion, QString("4.0.8"));
}

// The address holds characters that take two and three bytes in UTF-8. It must come back
// unchanged, which fails if writing and reading use different encodings.
void TestSettingsFiles::networkSettingsKeepNonAscii()
{
    start();
    const QString address = QStringLiteral("https://b\u00fccher.example/\u20ac");
    m_settings->setInternetMonitorDestination(address);
    m_settings->saveSettings();
    GlobalSettings again;
    QVERIFY(again.init(false));
    QCOMPARE(again.getInternetMonitorDestination(), address);
}

// Pins the contents of the built-in catalogue, so the sizes and codes here have to be changed
// together with that file.
void TestSettingsFiles::catalogue()
{
    start(true);
    GlobalSettings &s = *m_settings;
    const QList<EngineLanguageMeta> engine = s.getEngineLanguages();
    QCOMPARE(engine.size(), 128);
    QCOMPARE(s.getTranslationLanguages().size(), 66);
    // Built in the order of the records, so a position in this list is also the position of the
    // record in engine.
    QStringList codesSeen;
    for (const EngineLanguageMeta &language : engine)
        codesSeen << QString::number(language.value);
    // 329 is the value of the empty record, which must not be offered as a language.
    for (const char *absent : {"364", "365", "367", "329"})
        QVERIFY(!codesSeen.contains(absent));
    const EngineLanguageMeta swissGerman = engine.at(codesSeen.indexOf("357"));
    QVERIFY(!swissGerman.translateable);
    QVERIFY(engine.at(codesSeen.indexOf("228")).translateable);
    QCOMPARE(engine.at(codesSeen.indexOf("342")).tts, QString("zu_ZA"));
    QCOMPARE(engine.at(codesSeen.indexOf("228")).ttsIds.keys(), QStringList({"GoogleTtsId", "extTtsId"}));
    // ar_EG names fall back to the name key
    QCOMPARE(engine.at(codesSeen.indexOf("228")).getTr("ar_EG").name, QString("APP_ENGINE_LNG_GERMAN"));
    for (const LanguageMeta &language : s.getTranslationLanguages()) {
        // "English" is also the speech name of a default record, as tst_languagerecords.cpp
        // checks.
        if (language.id == QLatin1String("ro"))
            QCOMPARE(language.tts, QString("English"));
        if (language.id == QLatin1String("iw"))
            QCOMPARE(language.ttsIds.value("extTtsId"), QString("he"));
    }
    // The language part is enough for a match, so Canadian French finds 227. A locale without any
    // match gives the default 220.
    QCOMPARE(s.getEngineLanguageFromLocale(QLocale("fr_CA")).value, 227);
    QCOMPARE(s.getEngineLanguageFromLocale(QLocale("km_KH")).value, 220);
    // interface languages: those of the catalogue with a translation file
    QVERIFY(s.getAvailableLocales().isEmpty());
    // No interface language is available, because the program folder of this test holds no
    // translation files. The catalogue still lists its 17 entries when it is written.
    QVERIFY(written(s, "SettingsQuovi").count("<LocaleTr ") == 17);
}

// Reads the written catalogue into an object that was never initialised, so nothing but the text
// can supply the values. Writing it again must give the identical text, order included.
void TestSettingsFiles::catalogueRoundTrip()
{
    start(true);
    const QString first = written(*m_settings, "SettingsQuovi");
    GlobalSettings again;
    QXmlStreamReader reader(first);
    QVERIFY(again.readXml(reader));
    QCOMPARE(written(again, "SettingsQuovi"), first);
    QVERIFY(first.contains("<Languages selectedId=\"iw\">"));
    // each record's names and speech ids survive
    QCOMPARE(again.getEngineLanguages().first().tr.size(), m_settings->getEngineLanguages().first().tr.size());
    QCOMPARE(again.getEngineLanguages().first().extTtsId, QString("xx"));
}

// Colour names in a text are replaced by the map's values, here #COLMAP_B by #2c3d4c. The match
// depends on upper case, and a text without such a name is returned as it is.
void TestSettingsFiles::colorMapResource()
{
    start(true);
    const ColorMapTable map = m_settings->getColorMap();
    QCOMPARE(map.size(), 121);
    QCOMPARE(GlobalSettings::applyColorMap("color:#COLMAP_B;", map), QString("color:#2c3d4c;"));
    QCOMPARE(GlobalSettings::applyColorMap("color:#colmap_b;", map), QString("color:#colmap_b;"));
    QCOMPARE(GlobalSettings::applyColorMap("Images/tour/PairingAnimationTrans.gif", map),
             QString("Images/tour/PairingAnimationTrans.gif"));
    GlobalSettings lazy; // never loaded: loads the built-in map on demand
    QCOMPARE(lazy.getColorMap().size(), 121);
}

// Covers an empty file, one that is cut off and one that is not XML, in the user's folder and in
// the one for all users.
void TestSettingsFiles::damagedFileFallsBackAlone_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty LanguageSetting") << "user" << "LanguageSetting" << QByteArray();
    QTest::newRow("cut LanguageSetting") << "user" << "LanguageSetting" << QByteArray("<Settings><Loc");
    QTest::newRow("empty NetSettings") << "allusers" << "NetSettings" << QByteArray();
    QTest::newRow("garbage SettingsQuovi") << "user" << "SettingsQuovi" << QByteArray("\x01\x02 not xml");
}

// A damaged file is replaced by its built-in text alone: the user's other
// files and the scan counters survive the next save.
void TestSettingsFiles::damagedFileFallsBackAlone()
{
    QFETCH(QString, folder);
    QFETCH(QString, baseName);
    QFETCH(QByteArray, content);
    start();
    // These three values end up in files that the damage must not reach, apart from the address in
    // the NetSettings row.
    m_settings->setScanningHand(HAND_LEFT);
    m_settings->addScanStats(SCAN_TEXT, m_settings->getSelectedEngineLanguage(), LanguageMeta(), false, false);
    m_settings->setInternetMonitorDestination("https://127.0.0.1/");
    m_settings->saveSettings();
    const QString path = folder == QLatin1String("user") ? m_dirs->userFile(baseName) : m_dirs->allUsersFile(baseName);
    QVERIFY(writeFile(path, content));

    // The restart meets the damaged file, and the save that follows must not spread the built-in
    // values to the other files.
    start();
    m_settings->saveSettings();

    GlobalSettings after;
    QVERIFY(after.init(false));
    HandSide hand = HAND_RIGHT;
    QCOMPARE(after.getScanningHand(hand), HAND_LEFT);
    // The scan counters are stored with the user settings, so they must still be there after that
    // save.
    QVERIFY(readFile(m_dirs->userFile("UserSettings")).contains("<Statistic type=\"Text\""));
    // The all-users file is left as it is: the built-in probe stands in.
    GlobalSettings builtIn;
    // Forced defaults ignore the saved file, which gives the built-in address to compare with.
    builtIn.init(true);
    QCOMPARE(after.getInternetMonitorDestination(), baseName == QLatin1String("NetSettings")
                                                        ? builtIn.getInternetMonitorDestination()
                                                        : QString("https://127.0.0.1/"));
}

// Unlike the user settings, a saved catalogue is not used at the next start even if its version is
// the current 14. The altered id "x" therefore gives way to the built-in "iw".
void TestSettingsFiles::savedCatalogueIsReplacedAtNextStart()
{
    start();
    m_settings->saveSettings();
    QVERIFY(readFile(m_dirs->userFile("SettingsQuovi")).contains("<Settings ver=\"14\">"));
    QVERIFY(writeFile(m_dirs->userFile("SettingsQuovi"),
                      "<Settings ver=\"14\"><Languages selectedId=\"x\"/></Settings>"));
    start();
    QVERIFY(written(*m_settings, "SettingsQuovi").contains("selectedId=\"iw\""));
}

void TestSettingsFiles::serviceSettingsOnlyForTheUser()
{
    start();
    // A recognisable text, so that a leak into the log can be found by searching for it.
    m_settings->setServiceSetting(ServiceSetting::TranslationGatewayToken, "abcdefghij0123456789");
    LogCapture log;
    m_settings->saveSettings();
    const QString path = m_dirs->userFile("ServiceSettings");
    struct stat info;
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type and leaves the permission bits. The file must be readable and
    // writable by its owner and closed to everybody else.
    QCOMPARE(info.st_mode & 0777, 0600u);
    for (const QString &line : log.lines())
        QVERIFY(!line.contains("abcdefghij0123456789"));

    // a copy readable by others is read and restricted
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    // Loading is enough to tighten the permissions again, no save is needed.
    GlobalSettings again;
    QVERIFY(again.init(false));
    QCOMPARE(again.getServiceSetting(ServiceSetting::TranslationGatewayToken), QString("abcdefghij0123456789"));
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
    // forced defaults keep the user's own service settings
    GlobalSettings forced;
    // Forcing the defaults resets the other settings but must not lose the service settings that
    // were entered.
    forced.init(true);
    QCOMPARE(forced.getServiceSetting(ServiceSetting::TranslationGatewayToken), QString("abcdefghij0123456789"));
}

// A user folder below a plain file cannot be made, also not by root.
void TestSettingsFiles::unwritableFolder()
{
    start();
    const QString user = GlobalSettings::s_UserSettingsPath;
    QVERIFY(writeFile(m_programDir->filePath("plain"), "x"));
    // The path leads through a plain file, so no folder can be created there, whatever rights the
    // user has.
    GlobalSettings::s_UserSettingsPath = m_programDir->filePath("plain/user");
    // A changed value, so the all-users file is written.
    m_settings->setInternetMonitorDestination(QStringLiteral("http://127.0.0.1:9/probe"));
    LogCapture log;
    m_settings->saveSettings();
    // Put back before the checks, so that a failing one does not leave the wrong folder set.
    GlobalSettings::s_UserSettingsPath = user;
    // Several user files were due, but the missing folder is reported once. The file for all users
    // lies in another folder and is still written.
    QCOMPARE(log.count("error Writing file"), 1);
    QVERIFY(QFile::exists(m_dirs->allUsersFile("NetSettings")));
    QVERIFY(!QFile::exists(m_dirs->userFile("UserSettings")));
}

void TestSettingsFiles::saveFaultKeepsTheGoodFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("disk full") << true;
    QTest::newRow("read-only folder") << false;
}

// A save that fails leaves the files of the last good save as they were,
// logs the file and the system's reason, and tells the user once.
void TestSettingsFiles::saveFaultKeepsTheGoodFile()
{
    QFETCH(bool, diskFull);
    FaultyFolder folder;
    // Only the disk-full case needs a file system of its own. The read-only case also runs without
    // root.
    if (diskFull && !folder.canFill())
        QSKIP("a full file system of its own needs root");
    QVERIFY(startIn(folder));
    m_settings->saveSettings();
    const QString path = folder.path() + QStringLiteral("/UserSettings.xml");
    // The bytes of the last good save, which must be unchanged after the failed ones.
    const QByteArray good = readBytes(path);
    QVERIFY(good.contains("<HandSide selectedValue=\"103\"/>"));
    const QStringList goodFiles = QDir(folder.path()).entryList(QDir::Files);

    // The fault is set up only after the good save. Done earlier, there would be no file to
    // protect.
    QVERIFY(diskFull ? folder.fill() : folder.makeReadOnly());
    // A changed value is needed, because a file whose contents stay the same is not written at all
    // and could not fail.
    m_settings->setScanningHand(HAND_RIGHT);
    QSignalSpy told(m_settings.data(), &GlobalSettings::settingsNotSaved);
    LogCapture log;
    // Saves twice, since the user must be told once and not at each failing attempt.
    m_settings->saveSettings();
    m_settings->saveSettings();

    QCOMPARE(readBytes(path), good);
    QCOMPARE(told.count(), 1);
    const QString reason = told.first().at(1).toString();
    QVERIFY(!reason.isEmpty());
    // Which file fails first is left open, only its folder is checked. The signal carries the path
    // and then the system's reason, and the log must name the same two.
    QVERIFY(told.first().at(0).toString().startsWith(folder.path()));
    QVERIFY2(log.count(QStringLiteral("cannot write ") + told.first().at(0).toString() + QStringLiteral(" - ") + reason)
                 >= 1,
             qPrintable(log.lines().join(QLatin1Char('\n'))));
    // Nothing half-written is left beside the files.
    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    // The filler belongs to the test. Apart from it the folder must hold the same files as before,
    // without temporary ones.
    files.removeAll(QStringLiteral("filler"));
    QCOMPARE(files, goodFiles);
}

// Both texts set the left hand before the damage. In the first the tour flag also comes before the
// cut and is kept, in the second it follows the bad character and is lost.
void TestSettingsFiles::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<bool>("tourCompleted");
    QTest::newRow("cut off") << QByteArray("<Settings ver=\"14\"><HandSide selectedValue=\"103\"/>"
                                           "<isTourCompleated value=\"1\"/><ScanSep")
                             << true;
    QTest::newRow("garbage inside") << QByteArray("<Settings ver=\"14\"><HandSide selectedValue=\"103\"/>\x01"
                                                  "<isTourCompleated value=\"1\"/></Settings>")
                                    << false;
}

// What could be read before the damage is kept, the rest is built-in, and
// the damaged file stays beside the new one (the newest only).
void TestSettingsFiles::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, damaged);
    QFETCH(bool, tourCompleted);
    const QString path = m_dirs->userFile("UserSettings");
    const QString aside = path + QStringLiteral(".damaged");
    // An older copy is already there and must be replaced by the new one.
    QVERIFY(writeFile(aside, "an older damaged file"));
    QVERIFY(writeFile(path, damaged));
    LogCapture log;
    start();
    // The copy exists right after the start, before any save can overwrite the damaged file.
    QCOMPARE(readBytes(aside), damaged);
    QCOMPARE(log.count(QStringLiteral("damaged settings file at line")), 1);
    QCOMPARE(log.count(path), 1);
    HandSide hand = HAND_RIGHT;
    QCOMPARE(m_settings->getScanningHand(hand), HAND_LEFT);
    QCOMPARE(m_settings->getIsTourCompleated(), tourCompleted);

    // This save writes a good file again. The copy must not be touched by it or by the next start.
    m_settings->saveSettings();
    GlobalSettings after;
    QVERIFY(after.init(false));
    QCOMPARE(after.getScanningHand(hand), HAND_LEFT);
    QCOMPARE(readBytes(aside), damaged);
}

// The copy takes over the permissions of the damaged file, except for the service settings, whose
// copy is always limited to the owner.
void TestSettingsFiles::damagedCopyHoldsTheFileBytes_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<uint>("keptMode");
    QTest::newRow("bytes 900-1300 zeroed") << "UserSettings" << "zeroed" << 0644u << 0644u;
    QTest::newRow("3000 random bytes") << "UserSettings" << "random" << 0640u << 0640u;
    QTest::newRow("text after a zero byte") << "LanguageSetting" << "zero, then text" << 0644u << 0644u;
    QTest::newRow("service settings, broken line") << "ServiceSettings" << "broken line" << 0644u << 0600u;
}

// What crash damage leaves is kept as it is, byte for byte: zero bytes,
// bytes that are not UTF-8 and all that follows them. The service settings'
// copy is for the user alone, whatever the damaged file's mode was.
void TestSettingsFiles::damagedCopyHoldsTheFileBytes()
{
    QFETCH(QString, baseName);
    QFETCH(QString, damage);
    QFETCH(uint, mode);
    QFETCH(uint, keptMode);
    start();
    m_settings->setServiceSetting(ServiceSetting::HelpCentreAddress, "https://127.0.0.1:9/help");
    m_settings->saveSettings();
    const QString path = m_dirs->userFile(baseName);
    QByteArray bytes = readBytes(path);
    if (damage == QLatin1String("zeroed")) {
        // Bytes 900 to 1299 are replaced below, so the file has to reach at least that far.
        QVERIFY(bytes.size() > 1300);
        bytes.replace(900, 400, QByteArray(400, '\0'));
    } else if (damage == QLatin1String("random")) {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated. 3000
        // bytes are exactly 750 values of four bytes.
        QRandomGenerator random(35);
        bytes.resize(3000);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    } else if (damage == QLatin1String("zero, then text")) {
        // The zero byte is added as its own QByteArray, because a string literal would end at it.
        // The bytes ff and fe never occur in UTF-8, so a copy made by way of text would change
        // them.
        bytes.insert(bytes.indexOf("<Locale"), QByteArray(1, '\0') + " \xff\xfe after <");
    } else {
        // Puts an unfinished tag after the first line, so that parsing stops there.
        bytes.insert(bytes.indexOf('\n') + 1, " <broken\n");
    }
    QVERIFY(writeFile(path, bytes));
    // Set after writing, so that neither the umask nor the mode of the earlier file has an
    // influence.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);

    LogCapture log;
    start();
    const QString aside = path + QStringLiteral(".damaged");
    // Compared byte for byte. A copy that stopped at the zero byte would be shorter.
    QCOMPARE(readBytes(aside), bytes);
    struct stat info;
    QCOMPARE(stat(QFile::encodeName(aside).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, keptMode);
    QVERIFY2(log.count(path) >= 1, qPrintable(log.lines().join(QLatin1Char('\n'))));
}

void TestSettingsFiles::damagedServiceSettings_data()
{
    QTest::addColumn<bool>("canKeepAside");
    QTest::newRow("kept aside") << true;
    QTest::newRow("cannot be kept aside") << false;
}

// A secrets file with a broken line between its first and its other values:
// the first value is kept, the damaged file is kept aside before a save
// replaces it with fewer values, and never replaced when it cannot be. The
// log names the file, never a value.
void TestSettingsFiles::damagedServiceSettings()
{
    QFETCH(bool, canKeepAside);
    const QString path = m_dirs->userFile("ServiceSettings");
    const QString aside = path + QStringLiteral(".damaged");
    // The second element lacks its closing characters, so the parser fails there. The help address
    // before it is read, and the key after it stays empty.
    const QByteArray damaged = "<?xml version=\"1.0\"?><Settings>\n"
                               " <HelpCentreAddress value=\"https://127.0.0.1:9/help\"/>\n"
                               " <SupportRequestAddress value=\"https://127.0.0.1:9/support\"\n"
                               " <StatisticsApiKey value=\"0123456789abcdef\"/>\n"
                               "</Settings>\n";
    QVERIFY(writeFile(path, damaged));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A folder in its way cannot be replaced by the copy.
    if (!canKeepAside)
        QVERIFY(QDir().mkpath(aside + QStringLiteral("/in-the-way")));

    LogCapture log;
    start();
    // Connected after start(), which replaces the settings object. Damage found during loading is
    // held back until reportDamagedFiles() is called, so nothing is missed.
    QSignalSpy told(m_settings.data(), &GlobalSettings::settingsDamaged);
    m_settings->reportDamagedFiles();
    // The second call must not report the same file again.
    m_settings->reportDamagedFiles();
    m_settings->saveSettings();

    QCOMPARE(m_settings->getServiceSetting(ServiceSetting::HelpCentreAddress), QString("https://127.0.0.1:9/help"));
    QCOMPARE(m_settings->getServiceSetting(ServiceSetting::StatisticsApiKey), QString());
    QCOMPARE(log.count(QStringLiteral("damaged service settings file at line")), 1);
    QVERIFY2(log.count(QStringLiteral("the values before it are kept: ") + path) == 1,
             qPrintable(log.lines().join(QLatin1Char('\n'))));
    // Neither the key nor any of the addresses may appear in the log, not even as part of a parser
    // message.
    for (const QString &line : log.lines())
        QVERIFY(!line.contains("0123456789abcdef") && !line.contains("127.0.0.1:9"));
    if (canKeepAside) {
        QCOMPARE(readBytes(aside), damaged);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(), path);
        // The save has replaced the damaged file by one with the remaining value, which a new
        // start reads.
        GlobalSettings after;
        QVERIFY(after.init(false));
        QCOMPARE(after.getServiceSetting(ServiceSetting::HelpCentreAddress), QString("https://127.0.0.1:9/help"));
    } else {
        // Without a copy, this file is the only place where the lost values can still be found.
        // The save must leave it alone, and no copy is announced.
        QCOMPARE(readBytes(path), damaged);
        QCOMPARE(told.count(), 0);
    }
}

// Two ways to stop a write in the middle. The first needs a mounted file system, the second works
// for any user through a limit on the process.
void TestSettingsFiles::partlyFullDiskNamesTheFile_data()
{
    QTest::addColumn<bool>("fileSystem");
    QTest::addColumn<int>("reason");
    QTest::newRow("32 kB left on the file system") << true << ENOSPC;
    QTest::newRow("64 kB file size limit") << false << EFBIG;
}

// Room for the small files but not for the catalogue: its write stops part
// way, and the user is told the system's reason for that file alone, and
// that the choices are kept.
void TestSettingsFiles::partlyFullDiskNamesTheFile()
{
    QFETCH(bool, fileSystem);
    QFETCH(int, reason);
    FaultyFolder folder;
    if (fileSystem && !folder.canFill())
        QSKIP("a file system of its own needs root");
    QVERIFY(startIn(folder));
    // Created after startIn(), because that replaces the settings object.
    QSignalSpy told(m_settings.data(), &GlobalSettings::settingsNotSaved);
    if (fileSystem) {
        QVERIFY(folder.fill(32 * 1024));
        m_settings->saveSettings();
    } else {
        struct rlimit limit;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Going over the limit raises SIGXFSZ, which by default ends the process. When it is
        // ignored, the write fails with EFBIG instead.
        const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. Keeping the hard limit allows the old value to be
        // restored afterwards.
        const struct rlimit small = {64 * 1024, limit.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        m_settings->saveSettings();
        // Lifted right after the save, so that the limit does not affect anything the test writes
        // later.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        ::signal(SIGXFSZ, oldHandler);
    }

    QCOMPARE(told.count(), 1);
    // The catalogue is the one file too large for the space that is left, so it alone is reported.
    QCOMPARE(told.first().at(0).toString(), folder.path() + QStringLiteral("/SettingsQuovi.xml"));
    QCOMPARE(told.first().at(1).toString(), qt_error_string(reason));
    // The third argument is false here, where the user settings themselves were saved.
    QCOMPARE(told.first().at(2).toBool(), false);
    QVERIFY(readFile(folder.path() + QStringLiteral("/UserSettings.xml")).contains("<HandSide selectedValue=\"103\"/>"));
}

// A file is written only when what it would hold differs from what it
// holds: the old file, dated back, keeps its date.
void TestSettingsFiles::unchangedFilesAreNotRewritten()
{
    // A second start settles what the first one's built-in files leave
    // (a preferred translation language the catalogue lacks).
    for (int i = 0; i < 2; ++i) {
        start();
        m_settings->saveSettings();
    }
    const QStringList files{"SettingsQuovi", "UserSettings", "LanguageSetting", "ServiceSettings"};
    // A fixed date in the past, which a file written during the test cannot have.
    const QDateTime past(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const auto datedBack = [this, past](const QString &baseName) {
        return QFileInfo(m_dirs->userFile(baseName)).fileTime(QFileDevice::FileModificationTime) == past;
    };
    for (const QString &baseName : files) {
        QFile file(m_dirs->userFile(baseName));
        // Opened for reading and writing, which keeps the contents. setFileTime() works only on an
        // open file.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    // Nothing changes between this start and the save, so the four files must keep their old date.
    start();
    m_settings->saveSettings();
    for (const QString &baseName : files)
        QVERIFY2(datedBack(baseName), qPrintable(baseName));

    // One changed choice may touch the user settings only. The check below expects the old date on
    // the other three.
    m_settings->setScanningHand(HAND_LEFT);
    m_settings->saveSettings();
    for (const QString &baseName : files)
        QVERIFY2(datedBack(baseName) == (baseName != QLatin1String("UserSettings")), qPrintable(baseName));
}

void TestSettingsFiles::networkSettingsSavedOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("probe"); // empty: the value as loaded
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("warnings");
    // What the warning gives as the reason.
    QTest::addColumn<QString>("reason");
    const QString probe = QStringLiteral("http://127.0.0.1:9/probe");
    // An empty probe means the address is not changed, so no file is written and nothing is
    // logged.
    QTest::newRow("unchanged") << QString() << "found" << false << 0 << QString();
    QTest::newRow("changed") << probe << "found" << true << 0 << QString();
    // The folder would lie below a plain file, for which the system's reason is ENOTDIR.
    QTest::newRow("changed, folder cannot be made") << probe << "below a file" << false << 1
                                                    << qt_error_string(ENOTDIR);
    QTest::newRow("changed, folder undiscovered") << probe << "undiscovered" << false << 1
                                                  << QStringLiteral("no machine-wide data folder was found");
}

// The all-users folder is not the user's: an unchanged or unwritable file
// is no failure at quit.
void TestSettingsFiles::networkSettingsSavedOnlyWhenChanged()
{
    QFETCH(QString, probe);
    QFETCH(QString, folder);
    QFETCH(bool, saved);
    QFETCH(int, warnings);
    QFETCH(QString, reason);
    start();
    // Remembered so that the shared path can be put back after the save.
    const QString allUsers = GlobalSettings::s_AllUsersSettingsPath;
    if (folder == QLatin1String("below a file")) {
        QVERIFY(writeFile(m_programDir->filePath("plain"), "x"));
        GlobalSettings::s_AllUsersSettingsPath = m_programDir->filePath("plain/allusers");
    } else if (folder == QLatin1String("undiscovered")) {
        // An empty path must be recognised as having no folder. Joined with the file name it would
        // point to the root of the file system, which the last check looks at.
        GlobalSettings::s_AllUsersSettingsPath.clear();
    }
    if (!probe.isEmpty())
        m_settings->setInternetMonitorDestination(probe);
    const QString path = GlobalSettings::s_AllUsersSettingsPath + QStringLiteral("/NetSettings.xml");
    LogCapture log;
    m_settings->saveSettings();
    GlobalSettings::s_AllUsersSettingsPath = allUsers;
    // The message used for the user's own files must not appear here. A failure in this folder is
    // logged as a warning with its reason.
    QCOMPARE(log.count("error Writing file"), 0);
    QCOMPARE(log.count("network settings not saved"), warnings);
    if (warnings > 0)
        QVERIFY2(log.count(QStringLiteral(" - ") + reason) == 1, qPrintable(log.lines().join(QLatin1Char('\n'))));
    QCOMPARE(QFile::exists(path), saved);
    if (saved)
        QVERIFY(readFile(path).contains(probe));
    QVERIFY(!QFile::exists("/NetSettings.xml"));
}

void TestSettingsFiles::xdgFolders()
{
    QTemporaryDir xdg;
    // The environment belongs to the whole process, so the old values are kept and put back below
    // before the first check can leave the test.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.filePath("home")));
    // The list for all users may name several folders separated by colons, and the first one is
    // taken.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(xdg.filePath("machine") + ":" + xdg.filePath("other")));
    // Empty arguments ask for the folders to be found from the environment.
    GlobalSettings::setDirectories(QString(), QString());
    const QString user = GlobalSettings::s_UserSettingsPath;
    const QString allUsers = GlobalSettings::s_AllUsersSettingsPath;
    // A path that is given is used as it stands, without the program's folder name added to it.
    GlobalSettings::setDirectories("/given/all", QString());
    const QString givenAll = GlobalSettings::s_AllUsersSettingsPath;
    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldDirs);
    QCOMPARE(user, xdg.filePath("home") + "/Quovi 7/");
    QCOMPARE(allUsers, xdg.filePath("machine") + "/Quovi 7/");
    // The folders did not exist before, so finding them shows that setDirectories() creates them.
    QVERIFY(QFileInfo(user).isDir());
    QVERIFY(QFileInfo(allUsers).isDir());
    QCOMPARE(givenAll, QString("/given/all"));
}

void TestSettingsFiles::interfaceLanguages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("localeAfter");
    QTest::addColumn<int>("localeSignals");
    // The files offer German and Hebrew, listed in that order. French is not among them, so the
    // interface changes to "en_US" and one signal is sent.
    QTest::newRow("he and de, current fr") << QStringList{"kavri_he_IL.qm", "kavri_de_DE.qm"} << "fr_FR"
                                           << QStringList{"de_DE", "he_IL"} << "en_US" << 1;
    // A file named by the language alone serves the catalogue's full locale "de_DE", so the
    // current locale stays and no signal follows.
    QTest::newRow("short name") << QStringList{"kavri_de.qm"} << "de_DE" << QStringList{"de_DE"} << "de_DE" << 0;
    QTest::newRow("no files") << QStringList{} << "de_DE" << QStringList{} << "en_US" << 1;
    QTest::newRow("no files, already en_US") << QStringList{} << "en_US" << QStringList{} << "en_US" << 0;
    // Swedish is not in the catalogue and the "other" file has the wrong prefix, so both are
    // passed over. The two spellings of the prefix for "pt_BR" give a single entry.
    QTest::newRow("locale not in the catalogue, duplicates")
        << QStringList{"kavri_sv_SE.qm", "KAVRI_pt_BR.qm", "kavri_pt_BR.qm", "other_de_DE.qm"} << "pt_BR"
        << QStringList{"pt_BR"} << "pt_BR" << 0;
}

void TestSettingsFiles::interfaceLanguages()
{
    QFETCH(QStringList, files);
    QFETCH(QString, locale);
    QFETCH(QStringList, available);
    QFETCH(QString, localeAfter);
    QFETCH(int, localeSignals);
    // The contents are not a real translation. Which languages are offered depends on the file
    // names alone.
    for (const QString &file : files)
        QVERIFY(writeFile(m_programDir->filePath(file), "qm"));
    start(true);
    // Set before the spy exists, so the signal from this change is not counted.
    m_settings->setLocale(QLocale(locale));
    QSignalSpy spy(m_settings.data(), &GlobalSettings::localeChanged);
    // Looks for the translation files again and gives up the current locale if no file serves it.
    m_settings->initLanguage();
    QStringList names;
    for (const LocaleTrans &entry : m_settings->getAvailableLocales())
        names << entry.lang;
    QCOMPARE(names, available);
    QLocale after;
    QCOMPARE(m_settings->getLocale(after).name(), localeAfter);
    QCOMPARE(spy.size(), localeSignals);
}

// Starts a QCoreApplication without a display, which provides the event loop for the handover in
// windowValues(). The moc output follows because the test class is defined in this source file.
QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"

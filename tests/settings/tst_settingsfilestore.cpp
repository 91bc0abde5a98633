/*
 * Tests how a settings store picks between a built-in text and the user's copy on disk, what it
 * does with damaged copies, and when it writes files back. The store reaches the program's values
 * only through the four callbacks of FakeContent, so a test sees what was applied, and in which
 * order, in one list of marks. Bytes, file modes and dates are checked on real files inside a
 * temporary folder that init() replaces before each test and data row. Signals and captured log
 * lines show what the user or the log is told.
 */
#include "settings/SettingsFileStore.h"
#include "support/LogCapture.h"

#include <QtTest>
#include <sys/stat.h>

namespace {
// A text whose Mark elements name where it came from.
QByteArray marked(int version, const QString &mark)
{
    // marked(14, "disk") yields a Settings root with ver 14 holding one Mark with the value disk;
    // that value is what later turns up in FakeContent::applied.
    return QStringLiteral("<Settings ver=\"%1\"><Mark value=\"%2\"/></Settings>").arg(version).arg(mark).toUtf8();
}

// A short write counts as failure too. An empty array succeeds, because write() returns 0 and that
// equals its size, so a file of zero bytes can be made.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Gives an empty array both for a file that cannot be opened and for an empty one, so it only
// proves something when compared with expected bytes that are not empty.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mask drops the file type bits and leaves the nine permission bits, such as 0640. A failed
// stat gives 0, which matches none of the modes expected here.
uint modeOf(const QString &path)
{
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Values as the store hands them over: the marks of every text applied,
// in order, with "damaged:" before those of a damaged file's readable part.
class FakeContent
{
public:
    // The callbacks capture this, so the FakeContent must outlive the store and stay at its
    // address. A store asks for the text to save by base name; a name without an entry in texts
    // gets the base name itself as its text.
    SettingsFileStore::Content content()
    {
        return {[this](QXmlStreamReader &reader) { return take(reader, QString()); },
                [this](QXmlStreamReader &reader) { take(reader, QStringLiteral("damaged:")); },
                [this](const QString &resource) { applied << QStringLiteral("built-in ") + resource; },
                [this](const QString &baseName) { return texts.value(baseName, baseName); }};
    }

    // Grows across calls and stores until it is cleared. A notice that a built-in text stood in is
    // recorded as "built-in " followed by the resource path, which keeps it apart from a plain
    // mark.
    QStringList applied;
    QMap<QString, QString> texts;

private:
    // Marks are recorded while reading, so those in front of an error stay in the list although
    // the result is false. For a text cut off after its first Mark, that one mark is applied and
    // false is returned.
    bool take(QXmlStreamReader &reader, const QString &prefix)
    {
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("Mark"))
                applied << prefix + reader.attributes().value(QLatin1String("value")).toString();
        }
        return !reader.hasError();
    }
};
} // namespace

class TestSettingsFileStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void chosenText_data();
    void chosenText();
    void missingResource();
    void damagedCopyKeptAside_data();
    void damagedCopyKeptAside();
    void damagedCopyThatCannotBeKept();
    void userFilesWrittenWhenChanged();
    void networkFileWrittenWhenChanged();
    void serviceSettingsForTheUserAlone();
    void damagedServiceSettingsNeverLost();
    void userFolderNotWritable();
    void versionOfText_data();
    void versionOfText();

private:
    QString resource(int version, const QString &mark);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_folder;
    FakeContent m_values;
};

// Qt Test calls this before each test function and each data row. The user folder is only named
// here, not made: tests that put a file into it first call mkpath, while the save tests leave its
// creation to the store.
void TestSettingsFileStore::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("user"));
    // Assigning in place empties both containers and keeps the object's address.
    m_values = FakeContent();
}

// A built-in text, here a plain file in place of a resource.
QString TestSettingsFileStore::resource(int version, const QString &mark)
{
    // The mark serves as file name and as content, so built-in texts with different marks can lie
    // side by side. A failed write returns an empty path.
    const QString path = m_dir->filePath(QStringLiteral("builtin-%1.xml").arg(mark));
    return writeFile(path, marked(version, mark)) ? path : QString();
}

void TestSettingsFileStore::chosenText_data()
{
    QTest::addColumn<QByteArray>("onDisk"); // empty: no file
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("checkVersion");
    QTest::addColumn<QString>("applied");
    // The built-in text has version 14 in these rows. A copy with 13 loses to it, 14 and 15 win,
    // and 13 wins as well once the version check is off; forcing passes over even a copy with 14.
    QTest::newRow("no copy") << QByteArray() << false << true << "built-in,built-in";
    QTest::newRow("copy of the same version") << marked(14, "disk") << false << true << "disk";
    QTest::newRow("newer copy") << marked(15, "disk") << false << true << "disk";
    QTest::newRow("older copy") << marked(13, "disk") << false << true << "built-in,built-in";
    QTest::newRow("older copy, no version check") << marked(13, "disk") << false << false << "disk";
    QTest::newRow("forced") << marked(14, "disk") << true << true << "built-in,built-in";
}

// The second "built-in" is the notice that the built-in text stood in.
void TestSettingsFileStore::chosenText()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, forced);
    QFETCH(bool, checkVersion);
    QFETCH(QString, applied);
    const QString builtIn = resource(14, QStringLiteral("built-in"));
    QVERIFY(QDir().mkpath(m_folder));
    // The copy goes to the path that filePath() computes for the folder and base name given to
    // read().
    if (!onDisk.isEmpty())
        QVERIFY(writeFile(SettingsFileStore::filePath(m_folder, "UserSettings"), onDisk));
    SettingsFileStore store(m_values.content());
    QVERIFY(store.read(forced, m_folder, QStringLiteral("UserSettings"), builtIn, checkVersion));
    // The notice carries a path that changes with each temporary folder, so it is shortened before
    // comparing: the mark "built-in" and the notice "built-in" plus path become
    // "built-in,built-in".
    QCOMPARE(m_values.applied.join(QLatin1Char(',')).replace(QStringLiteral("built-in ") + builtIn, "built-in"),
             applied);
}

void TestSettingsFileStore::missingResource()
{
    SettingsFileStore store(m_values.content());
    // With neither a user copy nor a built-in text the read fails and leaves no trace, not even
    // the notice.
    QVERIFY(!store.read(false, m_folder, QStringLiteral("UserSettings"), m_dir->filePath("absent.xml"), false));
    QVERIFY(m_values.applied.isEmpty());
    // Starts as true so that the check below proves resourceText() cleared it.
    bool ok = true;
    QVERIFY(SettingsFileStore::resourceText(m_dir->filePath("absent.xml"), &ok).isEmpty());
    QVERIFY(!ok);
}

void TestSettingsFileStore::damagedCopyKeptAside_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QString>("applied");
    QTest::addColumn<bool>("keptAside");
    // The beginning is well formed and has the built-in version 14, so its mark may still be
    // applied after the damage is found.
    const QByteArray before("<Settings ver=\"14\"><Mark value=\"before\"/>");
    QTest::newRow("cut off") << before + "<Ma" << "built-in,built-in,damaged:before" << true;
    // The zero bytes come from a sized QByteArray because a plain literal would end at the first
    // one. XML does not allow them, so reading stops there.
    QTest::newRow("zero bytes inside") << before + QByteArray(2, '\0') + "<Mark/></Settings>"
                                       << "built-in,built-in,damaged:before" << true;
    // Version 3 is below 14, so the readable part is left out, yet the file is still kept aside.
    QTest::newRow("older version: not applied") << QByteArray("<Settings ver=\"3\"><Mark value=\"before\"/><Ma")
                                                << "built-in,built-in" << true;
    QTest::newRow("empty: nothing to keep") << QByteArray("") << "built-in,built-in" << false;
}

// What can be read before the damage goes over the built-in text, and the
// file's bytes stay beside it, with its mode, until the next damage.
void TestSettingsFileStore::damagedCopyKeptAside()
{
    QFETCH(QByteArray, damaged);
    QFETCH(QString, applied);
    QFETCH(bool, keptAside);
    const QString builtIn = resource(14, QStringLiteral("built-in"));
    QVERIFY(QDir().mkpath(m_folder));
    const QString path = SettingsFileStore::filePath(m_folder, "UserSettings");
    const QString aside = path + QStringLiteral(".damaged");
    // An earlier damaged file already occupies the name. Keeping the new one must replace it, and
    // the empty row must leave it alone.
    QVERIFY(writeFile(aside, "an older damaged file"));
    QVERIFY(writeFile(path, damaged));
    // Sets mode 0640, which the kept file has to show again further down.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    SettingsFileStore store(m_values.content());
    QSignalSpy told(&store, &SettingsFileStore::settingsDamaged);
    QVERIFY(store.read(false, m_folder, QStringLiteral("UserSettings"), builtIn, true));
    QCOMPARE(m_values.applied.join(QLatin1Char(',')).replace(QStringLiteral("built-in ") + builtIn, "built-in"),
             applied);
    // Reading only notes the damage. The signal comes from reportDamagedFiles(), and the second
    // call adds none, hence a count of 1 for a kept file.
    QCOMPARE(told.count(), 0);
    store.reportDamagedFiles();
    store.reportDamagedFiles();
    if (keptAside) {
        QCOMPARE(readBytes(aside), damaged);
        QCOMPARE(modeOf(aside), 0640u);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(), path);
    } else {
        QCOMPARE(readBytes(aside), QByteArray("an older damaged file"));
        QCOMPARE(told.count(), 0);
    }
}

void TestSettingsFileStore::damagedCopyThatCannotBeKept()
{
    const QString builtIn = resource(0, QStringLiteral("built-in"));
    QVERIFY(QDir().mkpath(m_folder));
    const QString path = SettingsFileStore::filePath(m_folder, "LanguageSetting");
    QVERIFY(writeFile(path, "<Settings><Ma"));
    // A folder that is not empty takes the name of the kept file, so no file can be moved or
    // written there.
    QVERIFY(QDir().mkpath(path + QStringLiteral(".damaged/in-the-way")));
    SettingsFileStore store(m_values.content());
    QSignalSpy told(&store, &SettingsFileStore::settingsDamaged);
    LogCapture log;
    // The read still succeeds with the built-in text. As nothing was kept, no signal follows, and
    // the failure shows up once in the log.
    QVERIFY(store.read(false, m_folder, QStringLiteral("LanguageSetting"), builtIn, false));
    store.reportDamagedFiles();
    QCOMPARE(told.count(), 0);
    QCOMPARE(log.count(QStringLiteral("cannot keep the damaged settings file as")), 1);
}

// Each file is compared with what it holds: one that holds the text keeps
// its date; the texts are written as UTF-8.
void TestSettingsFileStore::userFilesWrittenWhenChanged()
{
    // The umlaut is one character here and must become the two bytes c3 bc on disk. The other
    // files receive their own base names as text.
    m_values.texts.insert(QStringLiteral("UserSettings"), QStringLiteral("<Settings>B\u00fccher</Settings>\n"));
    SettingsFileStore store(m_values.content());
    QVERIFY(store.save(m_folder, QString()));
    const QStringList files{"SettingsQuovi", "UserSettings", "LanguageSetting", "ServiceSettings"};
    for (const QString &baseName : files)
        QVERIFY2(QFile::exists(SettingsFileStore::filePath(m_folder, baseName)), qPrintable(baseName));
    // The literal is split after the bc byte because a hex escape takes in all hex digits that
    // follow, and the next letter, c, is one.
    QCOMPARE(readBytes(SettingsFileStore::filePath(m_folder, "UserSettings")),
             QByteArray("<Settings>B\xc3\xbc" "cher</Settings>\n"));

    // A date far in the past makes any rewrite visible, whatever the resolution of file times.
    const QDateTime past(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    for (const QString &baseName : files) {
        QFile file(SettingsFileStore::filePath(m_folder, baseName));
        // ReadWrite keeps the content, whereas WriteOnly alone would truncate the file and make
        // the next save see a difference.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    m_values.texts.insert(QStringLiteral("LanguageSetting"), QStringLiteral("changed"));
    QVERIFY(store.save(m_folder, QString()));
    for (const QString &baseName : files) {
        const QFileInfo info(SettingsFileStore::filePath(m_folder, baseName));
        // Compares two truth values: the date must be unchanged for every file except
        // LanguageSetting, and must have changed for that one.
        QVERIFY2((info.fileTime(QFileDevice::FileModificationTime) == past) == (baseName != "LanguageSetting"),
                 qPrintable(baseName));
    }
    QCOMPARE(readBytes(SettingsFileStore::filePath(m_folder, "LanguageSetting")), QByteArray("changed"));
    QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), files.size()); // nothing half-written beside them
}

void TestSettingsFileStore::networkFileWrittenWhenChanged()
{
    const QString allUsers = m_dir->filePath(QStringLiteral("all"));
    const QString path = SettingsFileStore::filePath(allUsers, "NetSettings");
    m_values.texts.insert(QStringLiteral("NetSettings"), QStringLiteral("as loaded"));
    SettingsFileStore store(m_values.content());
    // The remembered text is what the next save compares with. While the text is still "as
    // loaded", no network file is made at all, even though none exists.
    store.rememberNetworkSettings();
    QVERIFY(store.save(m_folder, allUsers));
    QVERIFY(!QFile::exists(path));
    m_values.texts.insert(QStringLiteral("NetSettings"), QStringLiteral("changed"));
    QVERIFY(store.save(m_folder, allUsers));
    QCOMPARE(readBytes(path), QByteArray("changed"));

    // A folder the user may not make is no failed save.
    QVERIFY(writeFile(m_dir->filePath("plain"), "x"));
    LogCapture log;
    // "plain" is a file, so no folder can be made below it. The user's own files go to m_folder as
    // before, and the save reports success with one log line.
    QVERIFY(store.save(m_folder, m_dir->filePath("plain/all")));
    QCOMPARE(log.count(QStringLiteral("network settings not saved")), 1);
}

void TestSettingsFileStore::serviceSettingsForTheUserAlone()
{
    m_values.texts.insert(QStringLiteral("ServiceSettings"), QStringLiteral("<Settings><Mark value=\"secret\"/></Settings>"));
    SettingsFileStore store(m_values.content());
    QVERIFY(store.save(m_folder, QString()));
    const QString path = SettingsFileStore::filePath(m_folder, "ServiceSettings");
    QCOMPARE(modeOf(path), 0600u);

    // Widens the mode to 0604, so that the check after reading shows the read itself narrows it
    // back to 0600.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    SettingsFileStore again(m_values.content());
    again.readServiceSettings(m_folder);
    // Saving only fetches texts and applies nothing, so the single mark stems from the read by the
    // second store.
    QCOMPARE(m_values.applied, QStringList{"secret"});
    QCOMPARE(modeOf(path), 0600u);
}

// A damaged secrets file is kept aside before a save replaces it; when it
// cannot be, the save leaves it as it is.
void TestSettingsFileStore::damagedServiceSettingsNeverLost()
{
    QVERIFY(QDir().mkpath(m_folder));
    const QString path = SettingsFileStore::filePath(m_folder, "ServiceSettings");
    const QByteArray damaged("<Settings><Mark value=\"first\"/><Mark value=");
    for (bool canKeepAside : {true, false}) {
        QVERIFY(writeFile(path, damaged));
        // The first turn leaves a file under this name and the second needs a folder there. One
        // call clears a folder, the other a file, so each turn starts without either.
        QDir(path + QStringLiteral(".damaged")).removeRecursively();
        QFile::remove(path + QStringLiteral(".damaged"));
        if (!canKeepAside)
            QVERIFY(QDir().mkpath(path + QStringLiteral(".damaged/in-the-way")));
        m_values.applied.clear();
        SettingsFileStore store(m_values.content());
        store.readServiceSettings(m_folder);
        // The mark has no "damaged:" prefix: a service file goes through the ordinary callback,
        // which records "first" before it meets the cut in the second Mark.
        QCOMPARE(m_values.applied, QStringList{"first"});
        QVERIFY(store.save(m_folder, QString()));
        if (canKeepAside) {
            QCOMPARE(readBytes(path + QStringLiteral(".damaged")), damaged);
            // writeFile() leaves the mode to the process's umask, so 0600 on the kept file is the
            // store's doing.
            QCOMPARE(modeOf(path + QStringLiteral(".damaged")), 0600u);
            QCOMPARE(readBytes(path), QByteArray("ServiceSettings"));
        } else {
            // The save above returned true in this case too, although it left the damaged bytes in
            // place.
            QCOMPARE(readBytes(path), damaged);
        }
    }
}

// The user is told once, with the folder and the system's reason; the
// choices count as lost.
void TestSettingsFileStore::userFolderNotWritable()
{
    // A path below a plain file fails with ENOTDIR for every user, root included, which a folder
    // without write permission would not do.
    QVERIFY(writeFile(m_dir->filePath("plain"), "x"));
    const QString folder = m_dir->filePath("plain/user");
    SettingsFileStore store(m_values.content());
    QSignalSpy told(&store, &SettingsFileStore::settingsNotSaved);
    // The check and the save both run into the same folder, yet only one signal may come from the
    // two.
    QVERIFY(!store.checkUserFolderWritable(folder));
    QVERIFY(!store.save(folder, QString()));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().at(0).toString(), folder);
    QCOMPARE(told.first().at(1).toString(), qt_error_string(ENOTDIR));
    QCOMPARE(told.first().at(2).toBool(), true);
}

void TestSettingsFileStore::versionOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("version");
    QTest::newRow("root") << R"(<Settings ver="15"/>)" << 15;
    QTest::newRow("none") << R"(<Settings/>)" << 0;
    QTest::newRow("not a number") << R"(<Settings ver="x"/>)" << 0;
    // Each Settings element that is met overwrites the version, so 3 followed by 2 gives 2.
    QTest::newRow("the last one") << R"(<a><Settings ver="3"/><Settings ver="2"/></a>)" << 2;
    // The version read in front of the cut stays, although the reader ends in an error.
    QTest::newRow("before a cut") << R"(<Settings ver="7"><x)" << 7;
}

void TestSettingsFileStore::versionOfText()
{
    QFETCH(QString, text);
    QFETCH(int, version);
    QXmlStreamReader reader(text);
    // None of the rows expects -1, so a row expecting 0 also proves that the function wrote the
    // result.
    int read = -1;
    SettingsFileStore::readXmlVersion(reader, read);
    QCOMPARE(read, version);
}

QTEST_GUILESS_MAIN(TestSettingsFileStore)
#include "tst_settingsfilestore.moc"

// The repair script beside the program, run on folders of a temporary
// folder as the user it repairs for: it makes the two settings folders and
// gives them the modes the installation check wants, touches nothing else,
// and refuses paths that could lead it elsewhere.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kScript = QStringLiteral(QUOVI_PROGRAM_DIR "/InstallFix.sh");
// Both folder names hold a space, so every run of the script also covers arguments with a space in
// them.
const QString kAllUsers = QStringLiteral("common/Quovi 7");
const QString kUser = QStringLiteral("home/.local/share/Quovi 7");

// The tests tell apart 0 for success, 2 for refused arguments and 1 for a repair that could not be
// done. An exitCode of -1 comes from runScript itself when there is no usable result.
struct Run {
    int exitCode;
    QString errors;
};

// Runs the script to its end and blocks for up to a minute. pkexec passes the calling user's id in
// PKEXEC_UID, so setting it here plays that part without pkexec; insert replaces any value the
// test inherited.
Run runScript(const QStringList &arguments, uid_t forUser)
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PKEXEC_UID"), QString::number(forUser));
    script.setProcessEnvironment(environment);
    script.start(kScript, arguments);
    // A script that cannot be started also ends up here, because waitForFinished then returns
    // false. After a crash the exit code means nothing, so it is not passed on.
    if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("did not finish")};
    return {script.exitCode(), QString::fromLocal8Bit(script.readAllStandardError())};
}

struct FileState {
    mode_t mode = 0;
    uid_t owner = 0;
};

// Uses lstat, so a link is described itself and not the folder it leads to. A path that cannot be
// read gives mode 0, which fails a comparison with a mode such as 0755.
FileState stateOf(const QString &path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: a
    // folder's 040755 becomes 0755.
    return {mode_t(info.st_mode & 07777), info.st_uid};
}

// The mode is set in a second step because the umask limits what mkpath can give. Only the last
// folder gets it; parents made on the way keep the default.
bool makeFolder(const QString &path, mode_t mode)
{
    return QDir().mkpath(path) && chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestInstallFix : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void makesMissingFolders();
    void addsMissingModeBits();
    void refuses_data();
    void refuses();
    void handsRootsFolderBackToTheUser();

private:
    QString path(const QString &relative) const { return m_root->filePath(relative); }
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestInstallFix::init()
{
    // Qt Test calls init before each test function and each data row. Replacing the pointer
    // deletes the previous temporary folder with its contents, so no row sees what another left
    // behind.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QFileInfo(kScript).isExecutable());
}

// The program passes the folders with a trailing separator.
void TestInstallFix::makesMissingFolders()
{
    // Naming the user who already runs the test lets this work without root, and the owner
    // expected below is that same user.
    const Run run = runScript({path(kAllUsers) + QLatin1Char('/'), path(kUser) + QLatin1Char('/')}, getuid());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    for (const QString &folder : {kAllUsers, kUser}) {
        QVERIFY(QFileInfo(path(folder)).isDir());
        QCOMPARE(stateOf(path(folder)).mode, mode_t(0755));
        QCOMPARE(stateOf(path(folder)).owner, getuid());
    }
}

// Bits are only added, and what the folders hold keeps its modes.
void TestInstallFix::addsMissingModeBits()
{
    // The two start modes show that bits are added and not simply set: 0700 with 0755 added gives
    // 0755, but 0770 gives 0775 and keeps the group's write bit.
    QVERIFY(makeFolder(path(kAllUsers), 0700));
    QVERIFY(makeFolder(path(kUser), 0770));
    const QString secrets = path(kUser + QStringLiteral("/ServiceSettings.xml"));
    QFile file(secrets);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Set explicitly, as the mode of a newly created file depends on the umask.
    QVERIFY(chmod(QFile::encodeName(secrets).constData(), 0600) == 0);

    const Run run = runScript({path(kAllUsers), path(kUser)}, getuid());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(stateOf(path(kAllUsers)).mode, mode_t(0755));
    QCOMPARE(stateOf(path(kUser)).mode, mode_t(0775));
    QCOMPARE(stateOf(secrets).mode, mode_t(0600));
}

// Each row spoils one thing about the arguments. "untouched" names a folder that was given
// correctly, or the only one given, and it must still not be made.
void TestInstallFix::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("untouched");
    // Without "@" the argument is not expanded by refuses, so it reaches the script as a relative
    // path.
    QTest::newRow("relative all-users folder") << QStringList{kAllUsers, QStringLiteral("@/") + kUser} << kUser;
    QTest::newRow("relative user folder") << QStringList{QStringLiteral("@/") + kAllUsers, kUser} << kAllUsers;
    QTest::newRow("parent component")
        << QStringList{QStringLiteral("@/common/../common/Quovi 7"), QStringLiteral("@/") + kUser} << kUser;
    QTest::newRow("dot component") << QStringList{QStringLiteral("@/") + kAllUsers, QStringLiteral("@/home/./user")}
                                   << kAllUsers;
    QTest::newRow("link on the way")
        << QStringList{QStringLiteral("@/") + kAllUsers, QStringLiteral("@/linked/user")} << kAllUsers;
    QTest::newRow("link as the folder")
        << QStringList{QStringLiteral("@/") + kAllUsers, QStringLiteral("@/linked")} << kAllUsers;
    QTest::newRow("all-users folder of another name")
        << QStringList{QStringLiteral("@/common/other"), QStringLiteral("@/") + kUser} << kUser;
    QTest::newRow("the root folder") << QStringList{QStringLiteral("@/") + kAllUsers, QStringLiteral("/")}
                                     << kAllUsers;
    QTest::newRow("one folder only") << QStringList{QStringLiteral("@/") + kAllUsers} << kAllUsers;
}

// "@" stands for the temporary folder; "linked" is a link to a folder of
// mode 0700 there, which must keep its mode.
void TestInstallFix::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, untouched);
    // The target has to be a real folder, so that following the link would succeed and leave a
    // trace in its mode or as a new "user" folder.
    QVERIFY(makeFolder(path(QStringLiteral("target")), 0700));
    QVERIFY(QFile::link(path(QStringLiteral("target")), path(QStringLiteral("linked"))));
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), m_root->path());

    const Run run = runScript(arguments, getuid());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.errors.startsWith(QLatin1String("InstallFix: ")));
    // This holds only if all arguments are checked before the first folder is made.
    QVERIFY(!QFileInfo::exists(path(untouched)));
    QCOMPARE(stateOf(path(QStringLiteral("target"))).mode, mode_t(0700));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("target/user"))));
}

// An earlier run as root may have left the user's folder to root; the
// folder goes back to the user only where the user owns the folder around
// it.
void TestInstallFix::handsRootsFolderBackToTheUser()
{
    // Only root can give files away with chown, so an ordinary test run reports this test as
    // skipped.
    if (getuid() != 0)
        QSKIP("handing a folder to another user needs root");
    const uid_t user = 65534; // nobody
    // QTemporaryDir creates its folder for the owner alone; 0755 lets the other user pass through
    // it.
    QVERIFY(chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
    QVERIFY(makeFolder(path(QStringLiteral("home")), 0755));
    // A group of -1 leaves the group as it is.
    QVERIFY(chown(QFile::encodeName(path(QStringLiteral("home"))).constData(), user, gid_t(-1)) == 0);
    QVERIFY(makeFolder(path(QStringLiteral("home/Quovi 7")), 0700));
    // Here "system" stays with root, unlike "home" above. That owner is the one difference between
    // the two runs below.
    QVERIFY(makeFolder(path(QStringLiteral("system/Quovi 7")), 0700));

    Run run = runScript({path(kAllUsers), path(QStringLiteral("home/Quovi 7"))}, user);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(stateOf(path(QStringLiteral("home/Quovi 7"))).owner, user);
    QCOMPARE(stateOf(path(QStringLiteral("home/Quovi 7"))).mode, mode_t(0755));
    // The all-users folder belongs to root even when the repair is for another user.
    QCOMPARE(stateOf(path(kAllUsers)).owner, uid_t(0));

    run = runScript({path(kAllUsers), path(QStringLiteral("system/Quovi 7"))}, user);
    // The paths are acceptable, so this is exit code 1 and not the 2 of a refusal, and the folder
    // keeps both owner and mode.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(stateOf(path(QStringLiteral("system/Quovi 7"))).owner, uid_t(0));
    QCOMPARE(stateOf(path(QStringLiteral("system/Quovi 7"))).mode, mode_t(0700));
}

QTEST_GUILESS_MAIN(TestInstallFix)
#include "tst_installfix.moc"

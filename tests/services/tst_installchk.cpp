/*
 * Each test writes an XML list of folders and files, runs InstallChk on it and compares the
 * result, the error texts, the rights on disk and the number of downloads asked for. init() builds
 * a new folder tree and server before every data row, so nothing a row creates or repairs reaches
 * the next. The program finds the tree through static paths in GlobalSettings and the server
 * through the depot address in the settings. Both are process-wide, so init() has to set them
 * again each time.
 */
#include "support/DefaultSettings.h"
#include "support/FakeWebServer.h"
#include "support/TestCertificates.h"

#include "services/InstallChk.h"
#include "settings/GlobalSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The permission bits as an octal text such as "755".
QString mode(const QString &path)
{
    // QFile keeps four groups of bits, one per hexadecimal digit: owner, current user, group and
    // others. The current user's digit, bits 8 to 10, is skipped because it has no place in an
    // octal mode. 0x7755 gives "755".
    const int bits = int(QFile::permissions(path));
    return QStringLiteral("%1%2%3").arg((bits >> 12) & 7).arg((bits >> 4) & 7).arg(bits & 7);
}

// Returns false if the file cannot be opened or takes fewer bytes than given, so callers can wrap
// it in QVERIFY.
bool makeFile(const QString &path, const QByteArray &data = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// An installation in a temporary folder checked against validation lists;
// missing files come from a fake depot over HTTPS.
class TestInstallChk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validate_data();
    void validate();
    void missingListChecksNothing();
    void secondListAddsItsEntries();

private:
    QString writeList(const QStringList &folders, const QStringList &files);

    DefaultSettings m_settings;
    // Owns the tree of the current row; replacing or resetting it deletes the folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<FakeWebServer> m_depot;
    // The program's folder without a trailing slash, so the tests add their own separator.
    QString m_app;
};

void TestInstallChk::initTestCase()
{
    QVERIFY(m_settings.load());
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    // Has to happen before the first download, since the depot is reached over HTTPS with a test
    // certificate.
    TestCertificates::instance().trustInProcess();
    // The version is a segment of the download path; were it empty, validate() would prepare its
    // response under the wrong address.
    QVERIFY(!m_settings.get()->getPackageVersion().isEmpty());
}

// The program's folder holds: present/ (755), locked/ (700), plain.txt,
// bin/present.dat; the settings folders are common/ and user/.
void TestInstallChk::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir root(m_root->path());
    for (const char *folder : {"app/present", "app/locked", "app/bin", "common", "user"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    m_app = root.filePath(QStringLiteral("app"));
    // The hexadecimal digits follow the QFile flags described at mode(): 0x7555 ends up as 755 and
    // 0x7700 below as 700.
    QVERIFY(QFile::setPermissions(m_app + QLatin1String("/present"), QFile::Permissions(0x7555)));
    QVERIFY(QFile::setPermissions(m_app + QLatin1String("/locked"), QFile::Permissions(0x7700)));
    QVERIFY(makeFile(m_app + QLatin1String("/plain.txt")));
    QVERIFY(makeFile(m_app + QLatin1String("/bin/present.dat")));
    // The three paths end in a slash, a backslash and no separator. Rows that name these folders
    // expect no errors with any of the endings.
    GlobalSettings::s_ApplicationPath = m_app + QLatin1Char('/');
    GlobalSettings::s_AllUsersSettingsPath = root.filePath(QStringLiteral("common")) + QLatin1Char('\\');
    GlobalSettings::s_UserSettingsPath = root.filePath(QStringLiteral("user"));

    m_depot = std::make_unique<FakeWebServer>(FakeWebServer::Scheme::Https);
    QVERIFY(m_depot->isListening());
    // A working depot by default; validate() replaces the address with the one from its row.
    m_settings.get()->setServiceSetting(ServiceSetting::DownloadDepotAddress, m_depot->url(QStringLiteral("/depot/")).toString());
}

void TestInstallChk::cleanup()
{
    m_depot.reset();
    m_root.reset();
}

QString TestInstallChk::writeList(const QStringList &folders, const QStringList &files)
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<validation><folders>");
    for (const QString &folder : folders)
        text += QStringLiteral("<folder>%1</folder>").arg(folder.toHtmlEscaped());
    text += QStringLiteral("</folders><files>");
    for (const QString &file : files)
        text += QStringLiteral("<file>%1</file>").arg(file.toHtmlEscaped());
    // Elements elsewhere are not entries.
    text += QStringLiteral("</files><file>./elsewhere</file></validation>");
    const QString path = m_root->filePath(QStringLiteral("list.xml"));
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly))
        return QString();
    list.write(text.toUtf8());
    return path;
}

void TestInstallChk::validate_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("depot"); // an address below the fake depot, or a whole one
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QStringList>("errors"); // %A: the program's folder
    QTest::addColumn<QStringList>("modes"); // "path below %A=octal mode", checked afterwards
    QTest::addColumn<int>("requests");

    const QString depot = QStringLiteral("/depot/");
    QTest::newRow("all in place") << QStringList{QStringLiteral("APP_DIR/present"), QStringLiteral("USER_APPDATA")}
                                  << QStringList{QStringLiteral("./bin/present.dat")} << depot << 200 << true
                                  << QStringList{} << QStringList{QStringLiteral("present=755")} << 0;
    // Spaces around the entry are dropped and backslashes act as separators. Both levels are
    // created, and the inner one must have 755.
    QTest::newRow("missing folder made with its rights")
        << QStringList{QStringLiteral(" APP_DIR\\made\\deeper ")} << QStringList{} << depot << 200 << true
        << QStringList{} << QStringList{QStringLiteral("made/deeper=755")} << 0;
    // ".\locked" is relative to the program's folder. It starts with 700 and must end with 755,
    // while the "all in place" row shows that 755 is left as it is.
    QTest::newRow("wrong rights given, none taken")
        << QStringList{QStringLiteral(".\\locked"), QStringLiteral("COMMON_APPDATA")} << QStringList{} << depot << 200
        << true << QStringList{} << QStringList{QStringLiteral("locked=755")} << 0;
    // plain.txt is a file, so no folder can be made beneath it. The entry after it adds no second
    // error.
    QTest::newRow("folder that cannot be made")
        << QStringList{QStringLiteral("APP_DIR/plain.txt/sub"), QStringLiteral("APP_DIR/present")} << QStringList{}
        << depot << 200 << false << QStringList{QStringLiteral("Cound not create directory: %A/plain.txt/sub")}
        << QStringList{} << 0;
    // The depot answers one request, and the fetched file must get 755 like the folders.
    QTest::newRow("missing file fetched") << QStringList{} << QStringList{QStringLiteral("./bin/tool")} << depot << 200
                                          << true << QStringList{} << QStringList{QStringLiteral("bin/tool=755")}
                                          << 1;
    QTest::newRow("fetch fails") << QStringList{} << QStringList{QStringLiteral("APP_DIR/bin/tool")} << depot << 404
                                 << false << QStringList{QStringLiteral("Could not find file: %A/bin/tool")}
                                 << QStringList{} << 1;
    // The file is reported missing without a request being sent.
    QTest::newRow("no depot set") << QStringList{} << QStringList{QStringLiteral("APP_DIR/bin/tool")} << QString()
                                  << 200 << false << QStringList{QStringLiteral("Could not find file: %A/bin/tool")}
                                  << QStringList{} << 0;
    // An address that is not HTTPS is no source for files, so the missing one is reported as not
    // found.
    QTest::newRow("plain http depot") << QStringList{} << QStringList{QStringLiteral("APP_DIR/bin/tool")}
                                      << QStringLiteral("http://127.0.0.1:1/depot/") << 200 << false
                                      << QStringList{QStringLiteral("Could not find file: %A/bin/tool")}
                                      << QStringList{} << 0;
    // The download succeeds, hence one request, but the folder nowhere/ does not exist. The check
    // fails without adding an error text, so callers must look at the result and not just at
    // getErrors().
    QTest::newRow("fetched file cannot be written")
        << QStringList{} << QStringList{QStringLiteral("APP_DIR/nowhere/tool")} << depot << 200 << false
        << QStringList{} << QStringList{} << 1;
    // A failure does not stop the check: both folders are reported in list order, and the file is
    // still requested afterwards.
    QTest::newRow("folders first, each in order")
        << QStringList{QStringLiteral("APP_DIR/plain.txt/a"), QStringLiteral("APP_DIR/plain.txt/b")}
        << QStringList{QStringLiteral("APP_DIR/bin/tool")} << depot << 404 << false
        << QStringList{QStringLiteral("Cound not create directory: %A/plain.txt/a"),
                       QStringLiteral("Cound not create directory: %A/plain.txt/b"),
                       QStringLiteral("Could not find file: %A/bin/tool")}
        << QStringList{} << 1;
}

void TestInstallChk::validate()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, depot);
    QFETCH(int, status);
    QFETCH(bool, passed);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, modes);
    QFETCH(int, requests);

    const QString version = m_settings.get()->getPackageVersion();
    // arg() fills the lowest-numbered marker, "%1", and leaves the encoded space "%20" alone; a
    // second arg() call would take "%20" as a marker. The path ends in the bare file name: bin/
    // from the list entry is not part of it.
    m_depot->setResponse(QStringLiteral("/depot/Quovi%207/%1/linux/tool").arg(version), status, "TOOL");
    // A value starting with "/" is a path on the fake server; others are used exactly as the row
    // gives them.
    m_settings.get()->setServiceSetting(ServiceSetting::DownloadDepotAddress,
                                        depot.startsWith(QLatin1Char('/')) ? m_depot->url(depot).toString() : depot);

    InstallChk check;
    QCOMPARE(check.validate(writeList(folders, files), false), passed);
    QStringList expected;
    // Taken by value because replace() changes the string. The temporary folder's name differs per
    // run, so the rows write %A for it.
    for (QString error : qAsConst(errors))
        expected << error.replace(QLatin1String("%A"), m_app);
    // Compares the texts and their order, so the rows must list the errors as the check meets
    // them.
    QCOMPARE(check.getErrors(), expected);
    QCOMPARE(m_depot->requests().size(), requests);
    for (const QString &entry : qAsConst(modes)) {
        // "made/deeper=755" is split at the equals sign into the path below the program's folder
        // and the expected mode.
        const QString path = m_app + QLatin1Char('/') + entry.section(QLatin1Char('='), 0, 0);
        QCOMPARE(mode(path), entry.section(QLatin1Char('='), 1));
    }
    // The file does not exist before the check, so its presence means it was fetched, and it must
    // then hold the server's exact bytes.
    if (QFile::exists(m_app + QLatin1String("/bin/tool"))) {
        QFile fetched(m_app + QLatin1String("/bin/tool"));
        QVERIFY(fetched.open(QIODevice::ReadOnly));
        QCOMPARE(fetched.readAll(), QByteArray("TOOL"));
    }
}

// A list that does not exist counts as passed, not as a failure.
void TestInstallChk::missingListChecksNothing()
{
    InstallChk check;
    QVERIFY(check.validate(m_root->filePath(QStringLiteral("no-such-list.xml")), false));
    QVERIFY(check.getErrors().isEmpty());
}

// validate() keeps the errors of earlier calls on the same object: the list has one impossible
// folder, so two runs leave two errors. A fresh result needs a new InstallChk.
void TestInstallChk::secondListAddsItsEntries()
{
    InstallChk check;
    const QString list = writeList({QStringLiteral("APP_DIR/plain.txt/a")}, {});
    QVERIFY(!check.validate(list, false));
    QVERIFY(!check.validate(list, false));
    QCOMPARE(check.getErrors().size(), 2);
}

QTEST_GUILESS_MAIN(TestInstallChk)
#include "tst_installchk.moc"

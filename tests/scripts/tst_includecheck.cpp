/*
 * Runs the include check script as a separate process and judges it by its exit code and error
 * output. One test checks the real source tree; the others build a small tree in a temporary
 * folder for every data row, so rows share no files. The expected codes are 0 for a tree in order,
 * 1 for a forbidden include and 2 for a folder table that cannot be used. Headers named in the
 * sample includes mostly do not exist in those trees, so the verdict has to come from the paths
 * alone.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run of the script left behind. The exit code stays -1 when the script did not start,
// crashed or ran out of time, a value none of the tests accepts.
struct CheckRun
{
    int exitCode = -1;
    QString errors;
};

// scripts/check-includes over the tree at root.
CheckRun runCheck(const QString &root)
{
    QProcess check;
    // The arguments go to bash as a list, without a command line to split, so a root path with
    // spaces arrives whole.
    check.start(QStringLiteral("bash"), {QStringLiteral(QUOVI_SOURCE_DIR "/scripts/check-includes"), root});
    CheckRun run;
    // waitForFinished() returns false both when bash cannot start and after 60 seconds. If the
    // process is still running then, the QProcess destructor kills it.
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = check.exitCode();
    run.errors = QString::fromUtf8(check.readAllStandardError());
    return run;
}

// Creates the missing parent folders first, so tests can name a file several levels deep. The file
// is closed on return, so the script started afterwards sees its whole content.
bool writeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// The include check that scripts/test runs before the tests: every include
// of the program's folders against the order of README.md's folder table.
class TestIncludeCheck : public QObject
{
    Q_OBJECT
private slots:
    void programTreePasses();
    void oneFile_data();
    void oneFile();
    void tableDecides_data();
    void tableDecides();
    void unreadableTableFails_data();
    void unreadableTableFails();
};

void TestIncludeCheck::programTreePasses()
{
    const CheckRun run = runCheck(QStringLiteral(QUOVI_SOURCE_DIR));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
}

// Each row puts one line into one file and says whether the folder order permits it. The rows are
// judged by the real README.md, so moving a folder in its table can change the expected results
// here.
void TestIncludeCheck::oneFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own folder") << "settings/A.cpp" << QByteArray("#include \"settings/GlobalSettings.h\"") << true;
    QTest::newRow("bottom folder below") << "services/A.cpp" << QByteArray("#include \"engine/ImageDataBase.h\"")
                                         << true;
    QTest::newRow("platform under settings")
        << "settings/A.cpp" << QByteArray("#include \"platform/Autostart.h\"") << true;
    QTest::newRow("window over a bottom folder")
        << "preferences/A.cpp" << QByteArray("#include \"widgets/QCloseableWidget.h\"") << true;
    QTest::newRow("window over a window below")
        << "miniwindow/A.cpp" << QByteArray("#include \"preferences/PreferencesForm.h\"") << true;
    QTest::newRow("application over a window")
        << "app/A.cpp" << QByteArray("#include \"miniwindow/MiniForm.h\"") << true;
    // The windows may include this one header of app/, though app/ stands above them. The row for
    // preferences/ with app/MacUtils.h shows that the opening does not extend to the rest of the
    // folder.
    QTest::newRow("a window reaches the application object")
        << "miniwindow/A.cpp" << QByteArray("#include \"app/QApp.h\"") << true;
    // The exception belongs to a pair of file and header. Two rows further down change one half
    // each, the including file or the header, and both are refused.
    QTest::newRow("listed exception") << "widgets/MessageForm.cpp"
                                      << QByteArray("#include \"engine/ProcessedImageData.h\"") << true;
    // Naming a header in a comment is not an include, although the path app/QApp.h would be
    // refused in settings/.
    QTest::newRow("comment") << "settings/A.cpp" << QByteArray("// not app/QApp.h but its accessors") << true;
    // The path has a folder part, but sys/ is not a folder of the program, so no order applies to
    // it.
    QTest::newRow("system header") << "engine/A.cpp" << QByteArray("#include <sys/socket.h>") << true;
    QTest::newRow("Qt header in a form") << "onboarding/A.ui" << QByteArray("   <header>QVideoWidget</header>") << true;
    QTest::newRow("application object") << "settings/A.cpp" << QByteArray("#include \"app/QApp.h\"") << false;
    QTest::newRow("request manager of app/")
        << "services/A.cpp" << QByteArray("#include \"app/NetworkReqMan.h\"") << false;
    QTest::newRow("desktop operations of app/")
        << "settings/A.cpp" << QByteArray("#include \"app/MacUtils.h\"") << false;
    QTest::newRow("window's other app/ header")
        << "preferences/A.cpp" << QByteArray("#include \"app/MacUtils.h\"") << false;
    QTest::newRow("exception of another file")
        << "widgets/A.cpp" << QByteArray("#include \"engine/ProcessedImageData.h\"") << false;
    QTest::newRow("exception's file, other header")
        << "widgets/MessageForm.cpp" << QByteArray("#include \"engine/ScannerEngine.h\"") << false;
    QTest::newRow("bottom folder above") << "settings/A.h" << QByteArray("#include \"speech/QtSpeech.h\"") << false;
    QTest::newRow("engine over services") << "engine/A.cpp" << QByteArray("#include \"services/Statistics.h\"")
                                          << false;
    // Folders that share a table row are not ordered between themselves, so neither may include
    // the other.
    QTest::newRow("folder of the same row")
        << "speech/A.cpp" << QByteArray("#include \"translation/TranslationResult.h\"") << false;
    QTest::newRow("window over a window above")
        << "preferences/A.cpp" << QByteArray("#include \"miniwindow/MiniMasterForm.h\"") << false;
    QTest::newRow("mini window") << "engine/A.h" << QByteArray("#include \"miniwindow/MiniForm.h\"") << false;
    // The relative path has to be resolved to preferences/ before it can be compared with the
    // table.
    QTest::newRow("preferences, relative")
        << "widgets/A.cpp" << QByteArray("#include \"../preferences/PreferencesForm.h\"") << false;
    // Covers two spellings at once: spaces between "#" and "include", and angle brackets around a
    // header of the program.
    QTest::newRow("onboarding, angle brackets")
        << "platform/linux/A.cpp" << QByteArray("#  include <onboarding/TourForm.h>") << false;
    // A subfolder takes the rank of its top folder: platform/net/ counts as platform/, which lies
    // below settings/.
    QTest::newRow("subfolder over its folder's betters")
        << "platform/net/A.cpp" << QByteArray("#include \"settings/GlobalSettings.h\"") << false;
    // Designer forms name their widgets' headers in <header> elements, which become includes in
    // the generated code, so .ui files are held to the same order.
    QTest::newRow("designer form's widget") << "widgets/A.ui" << QByteArray("  <header>miniwindow/MiniForm.h</header>")
                                            << false;
    QTest::newRow("barcode") << "barcode/A.cpp" << QByteArray("#include \"app/QApp.h\"") << false;
}

// A failure names the file, the line and the include.
void TestIncludeCheck::oneFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, line);
    QFETCH(bool, allowed);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QFile::copy(QStringLiteral(QUOVI_SOURCE_DIR "/README.md"), root.filePath(QStringLiteral("README.md"))));
    // A second file without includes; the script must not let it hide or alter the verdict on the
    // file under test.
    QVERIFY(writeFile(root.filePath(QStringLiteral("settings/Clean.h")), "#pragma once\n"));
    QVERIFY(writeFile(root.filePath(file), "#pragma once\n\n" + line + '\n'));
    const CheckRun run = runCheck(root.path());
    // Compares with exactly 1, so an unusable table (2) or a script that never ran (-1) does not
    // pass for a refused include.
    QCOMPARE(run.exitCode, allowed ? 0 : 1);
    // For the row "application object" the text must contain settings/A.cpp:3:#include
    // "app/QApp.h". The line is expected unchanged, leading spaces included.
    if (!allowed)
        QVERIFY2(run.errors.contains(file + QStringLiteral(":3:") + QString::fromUtf8(line)), qPrintable(run.errors));
}

// The order is the README's: swapping two rows swaps what is allowed.
void TestIncludeCheck::tableDecides_data()
{
    // The tree stays the same in every row: upper/Upper.cpp includes lower/Lower.h. Just the table
    // changes, and a folder may include those in later rows.
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("upper over lower") << QByteArray("| `upper/` | bottom | x |\n| `lower/` | bottom | x |\n") << true;
    QTest::newRow("lower under upper") << QByteArray("| `lower/` | bottom | x |\n| `upper/` | bottom | x |\n") << false;
    QTest::newRow("one row") << QByteArray("| `upper/`, `lower/` | bottom | x |\n") << false;
    // A row with an empty layer cell neither ends the table nor disturbs the order of the rows
    // around it.
    QTest::newRow("below a row without layer")
        << QByteArray("| `upper/` | bottom | x |\n| `docs/` | | x |\n| `lower/` | bottom | x |\n") << true;
    // Here lower/ has no layer, so including it is not restricted.
    QTest::newRow("folder outside the layers") << QByteArray("| `upper/` | bottom | x |\n| `lower/` | | x |\n")
                                               << true;
}

void TestIncludeCheck::tableDecides()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, allowed);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Text before and after the table makes the script find where the table starts and ends.
    QVERIFY(writeFile(root.filePath(QStringLiteral("README.md")),
                      "# Folders\n\n| folder | layer | what is in it |\n|---|---|---|\n" + rows + "\nMore text.\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("upper/Upper.cpp")), "#include \"lower/Lower.h\"\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("lower/Lower.h")), "#pragma once\n"));
    const CheckRun run = runCheck(root.path());
    QVERIFY2(run.exitCode == (allowed ? 0 : 1), qPrintable(run.errors));
}

// Without a table to check against the check fails instead of passing.
void TestIncludeCheck::unreadableTableFails_data()
{
    QTest::addColumn<QByteArray>("readme");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no README") << QByteArray() << 2;
    QTest::newRow("no table") << QByteArray("# Quovi\n\nNo folders here.\n") << 2;
    // A bottom row above a top row contradicts the layers, so the table itself is rejected with 2
    // rather than used to judge includes.
    QTest::newRow("layers upside down")
        << QByteArray("| folder | layer | what |\n|---|---|---|\n| `lower/` | bottom | x |\n| `upper/` | top | x |\n")
        << 2;
}

void TestIncludeCheck::unreadableTableFails()
{
    QFETCH(QByteArray, readme);
    QFETCH(int, exitCode);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // An empty readme column stands for a tree without the file, not for an empty file.
    if (!readme.isEmpty())
        QVERIFY(writeFile(root.filePath(QStringLiteral("README.md")), readme));
    QVERIFY(writeFile(root.filePath(QStringLiteral("upper/Upper.cpp")), "#include \"lower/Lower.h\"\n"));
    const CheckRun run = runCheck(root.path());
    QCOMPARE(run.exitCode, exitCode);
    // The script must also explain itself on the error output; the wording is left open.
    QVERIFY(!run.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestIncludeCheck)
#include "tst_includecheck.moc"

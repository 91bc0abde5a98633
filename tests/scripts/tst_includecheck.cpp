#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct CheckRun
{
    int exitCode = -1;
    QString errors;
};

// scripts/check-includes over the tree at root.
CheckRun runCheck(const QString &root)
{
    QProcess check;
    check.start(QStringLiteral("bash"), {QStringLiteral(QUOVI_SOURCE_DIR "/scripts/check-includes"), root});
    CheckRun run;
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = check.exitCode();
    run.errors = QString::fromUtf8(check.readAllStandardError());
    return run;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// The include check that scripts/test runs before the tests: a bottom
// folder never includes the application object or a window folder.
class TestIncludeCheck : public QObject
{
    Q_OBJECT
private slots:
    void programTreePasses();
    void oneFile_data();
    void oneFile();
};

void TestIncludeCheck::programTreePasses()
{
    const CheckRun run = runCheck(QStringLiteral(QUOVI_SOURCE_DIR));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
}

void TestIncludeCheck::oneFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own folder") << "settings/A.cpp" << QByteArray("#include \"settings/GlobalSettings.h\"") << true;
    QTest::newRow("request manager of app/") << "services/A.cpp" << QByteArray("#include \"app/NetworkReqMan.h\"")
                                             << true;
    QTest::newRow("a window reaches the application object")
        << "miniwindow/A.cpp" << QByteArray("#include \"app/QApp.h\"") << true;
    QTest::newRow("comment") << "settings/A.cpp" << QByteArray("// not app/QApp.h but its accessors") << true;
    QTest::newRow("application object") << "settings/A.cpp" << QByteArray("#include \"app/QApp.h\"") << false;
    QTest::newRow("mini window") << "engine/A.h" << QByteArray("#include \"miniwindow/MiniForm.h\"") << false;
    QTest::newRow("preferences, relative")
        << "widgets/A.cpp" << QByteArray("#include \"../preferences/PreferencesForm.h\"") << false;
    QTest::newRow("onboarding, angle brackets")
        << "platform/linux/A.cpp" << QByteArray("#  include <onboarding/TourForm.h>") << false;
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
    QVERIFY(writeFile(root.filePath(QStringLiteral("settings/Clean.h")), "#pragma once\n"));
    QVERIFY(writeFile(root.filePath(file), "#pragma once\n\n" + line + '\n'));
    const CheckRun run = runCheck(root.path());
    QCOMPARE(run.exitCode, allowed ? 0 : 1);
    if (!allowed)
        QVERIFY2(run.errors.contains(file + QStringLiteral(":3:") + QString::fromUtf8(line)), qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(TestIncludeCheck)
#include "tst_includecheck.moc"

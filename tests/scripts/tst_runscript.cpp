#include "support/MiniWindowReport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kRunTimeoutMs = 240000;

// Scanned lines that a run ending on the last of them shows together.
const char *const kScans[] = {"First line of the run", "and the second one"};

QByteArray scenario()
{
    QByteArray text = "status 163\nstatus 1 1000080\nconnect\nwait 2000\n";
    for (const char *scan : kScans)
        text += QByteArray("status 3\nscan ") + scan + "\nstatus 4\nwait 1000\n";
    return text;
}

// What a new user's shell holds: a home of its own and no session, so the
// script brings its own display and bus. The sanitizers' settings of an
// instrumented build pass through.
QProcessEnvironment freshEnvironment(const QString &root)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    // Private, so another program instance on this machine is not found.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QUOVI_BUILD_DIR"), QStringLiteral(QUOVI_BUILD_DIR));
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
    return environment;
}

// The report beside the last picture the run saved; invalid without one.
MiniWindowReport lastPictureReport(const QString &folder)
{
    const QStringList reports =
        QDir(folder).entryList({QStringLiteral("mini-window-*.txt")}, QDir::Files, QDir::Name);
    return reports.isEmpty() ? MiniWindowReport() : MiniWindowReport::fromFile(QDir(folder).filePath(reports.last()));
}

QString printedLog(const QString &output)
{
    return QRegularExpression(QStringLiteral("^Quovi: log in (.*)$"), QRegularExpression::MultilineOption)
        .match(output)
        .captured(1);
}

} // namespace

// scripts/run as a new user starts it: a fresh home, no desktop session.
class TestRunScript : public QObject
{
    Q_OBJECT
private slots:
    void freshHomeShowsEveryScan();
};

void TestRunScript::freshHomeShowsEveryScan()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const char *folder : {"home", "tmp", "runtime"})
        QVERIFY(QDir(root.path()).mkdir(QLatin1String(folder)));
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile scenarioFile(root.filePath(QStringLiteral("short.scenario")));
    QVERIFY(scenarioFile.open(QIODevice::WriteOnly));
    scenarioFile.write(scenario());
    scenarioFile.close();

    // A second run on the same home starts just like the first.
    for (int run = 1; run <= 2; ++run) {
        const QString capture = root.filePath(QStringLiteral("capture-%1").arg(run));
        QProcess script;
        script.setProcessEnvironment(freshEnvironment(root.path()));
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral(QUOVI_SOURCE_DIR "/scripts/run"),
                     {QStringLiteral("--no-build"), QStringLiteral("--scenario"), scenarioFile.fileName(),
                      QStringLiteral("--capture"), capture});
        QVERIFY(script.waitForFinished(kRunTimeoutMs));
        const QString output = QString::fromLocal8Bit(script.readAll());
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0, qPrintable(output));

        const MiniWindowReport report = lastPictureReport(capture);
        QVERIFY2(report.isValid(), qPrintable(output));
        QCOMPARE(report.value(QStringLiteral("counter")), QStringLiteral("2/2"));
        for (const char *scan : kScans)
            QVERIFY2(report.value(QStringLiteral("text")).contains(QLatin1String(scan)), scan);
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("home/.local/share/Quovi 7"))));

        // The log it names holds the program's lines, but no scanned text.
        QFile log(printedLog(output));
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(output));
        const QByteArray logText = log.readAll();
        QVERIFY(logText.contains("Initializing app. Version Hash: "));
        for (const char *scan : kScans)
            QVERIFY2(!logText.contains(scan), scan);
    }
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"

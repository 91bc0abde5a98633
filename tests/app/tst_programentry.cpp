#include "resources/QuoviResources.h"
#include "support/PrivateBus.h"
#include "support/QuoviProcess.h"
#include "support/TestTimeouts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

namespace {

constexpr int kExitTimeoutMs = 30000;
constexpr int kStartTimeoutMs = 60000 * kSlowdown;

const char kHintRole[] = "scan-to-apps-hint";

// The built-in user settings with the tour marked as completed, so a start
// shows the mini window, with the hint about scanning into other
// applications beside it.
bool writeTourCompleted(const QString &userFolder)
{
    QFile resource(QStringLiteral(":/UserSettings.xml"));
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = resource.readAll();
    text.replace("<isTourCompleated value=\"0\"/>", "<isTourCompleated value=\"1\"/>");
    QDir().mkpath(userFolder);
    QFile file(userFolder + QStringLiteral("/UserSettings.xml"));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool anyOfRole(const QStringList &windows, const char *role)
{
    return std::any_of(windows.constBegin(), windows.constEnd(), [role](const QString &window) {
        return QuoviProcess::windowRole(window) == QLatin1String(role);
    });
}

// Starts the program and waits for the first windows after the splash
// window: the count windows that stay once the start-up is over. A slow
// start-up (an instrumented build on a busy machine) keeps the splash
// window up for seconds, so the splash window never counts.
QStringList startToWindows(QuoviProcess &quovi, int count, const QStringList &arguments = {})
{
    quovi.start(arguments);
    const QDeadlineTimer deadline(kStartTimeoutMs);
    QStringList windows;
    int stable = 0;
    while (stable < 10 && !deadline.hasExpired()) {
        // One window is enough to come back: the event loop between the
        // polls keeps reading the program's output, which would otherwise
        // fill the pipe and hold the program.
        const QStringList now = quovi.waitForWindows(1, int(deadline.remainingTime()));
        stable = now == windows && now.size() == count && !anyOfRole(now, "splash") ? stable + 1 : 0;
        windows = now;
        QTest::qWait(200); // measures that time passes: the windows stay as they are
    }
    return stable >= 10 ? windows : QStringList();
}

// The window of the list that is not the hint about scanning into other
// applications.
QString withoutHint(const QStringList &windows)
{
    for (const QString &window : windows) {
        if (QuoviProcess::windowRole(window) != QLatin1String(kHintRole))
            return window;
    }
    return QString();
}

// The mini window of a start with the tour completed, once it and the hint
// beside it are up.
QString startToMiniWindow(QuoviProcess &quovi, const QStringList &arguments = {})
{
    return withoutHint(startToWindows(quovi, 2, arguments));
}

// What every end of the program must not leave behind.
bool endedCleanly(QuoviProcess &quovi)
{
    return !quovi.standardError().contains("QThread: Destroyed while thread is still running");
}

// The program copied into a folder of its own, beside an EngineHost that
// notes each launch (and how many windows of the program were visible at
// that moment) in launches.log, then runs the engine simulator.
class ProgramWithEngine
{
public:
    bool make()
    {
        const QString bin = m_Dir.path() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        m_Program = bin + QStringLiteral("/Quovi");
        if (!QFile::copy(qEnvironmentVariable("QUOVI_EXECUTABLE"), m_Program))
            return false;
        QFile script(bin + QStringLiteral("/EngineHost"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write("#!/bin/sh\n"
                     "echo \"launch $(xdotool search --onlyvisible --pid \"$1\" | wc -l)\" >> \""
                     + launchLog().toLocal8Bit() + "\"\n"
                     "exec \"" ENGINEHOST_PATH "\" \"$@\"\n");
        script.close();
        return script.setPermissions(script.permissions() | QFileDevice::ExeOwner) && m_Bus.start();
    }
    QString program() const { return m_Program; }
    QString launchLog() const { return m_Dir.path() + QStringLiteral("/launches.log"); }
    QStringList launches() const
    {
        QFile log(launchLog());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void useBus(QuoviProcess &quovi) const
    {
        quovi.useBus(m_Bus.address());
    }

private:
    QTemporaryDir m_Dir;
    QString m_Program;
    PrivateBus m_Bus;
};

// Where in the output the line with the text is; -1 when it is missing.
int lineAt(const QByteArray &output, const char *text)
{
    return output.indexOf(text);
}

} // namespace

class TestProgramEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fixCommand_data();
    void fixCommand();
    void unknownOptionEndsWithOne();
    void consoleLogFollowsPattern();
    void debugLinesOnlyWhenAsked_data();
    void debugLinesOnlyWhenAsked();
    void secondStartRaisesFirst();
    void emptyLanguageSettingStartsOnDefaults();
    void damagedServiceSettingsAreKeptAside();
    void idleStartLoadsNoMediaFramework();
    void windowsBearTheProgramName();
    void engineStartsOnceAfterTheFirstWindow();
    void staleInstanceIsTakenOver();
};

void TestProgramEntry::initTestCase()
{
    initQuoviResources();
    QVERIFY2(QFile::exists(qEnvironmentVariable("QUOVI_EXECUTABLE")), "QUOVI_EXECUTABLE names no program");
}

void TestProgramEntry::fixCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("upper case") << QStringLiteral("/FIX");
    QTest::newRow("lower case") << QStringLiteral("/fix");
    QTest::newRow("as written") << QStringLiteral("/Fix");
}

void TestProgramEntry::fixCommand()
{
    QFETCH(QString, command);
    QuoviProcess quovi;
    const QString allUsers = quovi.root() + QStringLiteral("/A");
    const QString user = quovi.root() + QStringLiteral("/U");
    quovi.start({command, allUsers, user});
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);
    QVERIFY(QDir(allUsers).exists());
    QVERIFY(QDir(user).exists());
    // Not started: nothing loaded, so nothing saved.
    QVERIFY(QDir(user).entryList(QDir::Files).isEmpty());
    QVERIFY(!quovi.standardError().contains("Loading"));
}

void TestProgramEntry::unknownOptionEndsWithOne()
{
    QuoviProcess quovi;
    quovi.start({QStringLiteral("-x")});
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 1);
    QVERIFY(quovi.standardError().contains("Unknown option 'x'"));
    QVERIFY(endedCleanly(quovi));
}

void TestProgramEntry::consoleLogFollowsPattern()
{
    QuoviProcess quovi;
    quovi.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QString());
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    const QString window = startToMiniWindow(quovi, {QStringLiteral("-l")});
    QVERIFY(!window.isEmpty());
    QVERIFY(QuoviProcess::closeWindow(window));
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);

    // The whole output is a sequence of records in the pattern's form (a
    // message may span lines).
    const QRegularExpression record(
        QStringLiteral("^\\d{8} \\d{1,2}:\\d{2}:\\d{2}\\.\\d{3}\\|(debug|info|warning|critical|fatal)\\|"),
        QRegularExpression::MultilineOption);
    const QString output = QString::fromLocal8Bit(quovi.standardError());
    QRegularExpressionMatchIterator records = record.globalMatch(output);
    QVERIFY(records.hasNext());
    QCOMPARE(records.next().capturedStart(), 0);
    int count = 1;
    for (; records.hasNext(); records.next())
        ++count;
    QVERIFY(count > 10);
    QVERIFY(QRegularExpression(QStringLiteral("\\|debug\\|Initializing app\\. Version Hash: [0-9a-f]{40}$"),
                               QRegularExpression::MultilineOption)
                .match(output)
                .hasMatch());
    QVERIFY(!output.contains(QLatin1String("COLMAP")));
    QVERIFY(endedCleanly(quovi));
}

void TestProgramEntry::debugLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("versionLine");
    QTest::newRow("normal start") << QString() << false;
    QTest::newRow("a rule names the category") << QStringLiteral("quovi.app.main.debug=true") << true;
}

// Without -l a start writes no debug line, unless a logging rule asks for
// one; and no style text reaches Qt with colour tokens still in it.
void TestProgramEntry::debugLinesOnlyWhenAsked()
{
    QFETCH(QString, rules);
    QFETCH(bool, versionLine);
    QuoviProcess quovi;
    quovi.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), rules);
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    const QString window = startToMiniWindow(quovi);
    QVERIFY(!window.isEmpty());
    QVERIFY(QuoviProcess::closeWindow(window));
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);
    const QByteArray output = quovi.standardError();
    QCOMPARE(output.contains("|debug|Initializing app. Version Hash: "), versionLine);
    // Only the named category's.
    QCOMPARE(output.count("|debug|") > 0, versionLine);
    QVERIFY(!output.contains("saveSettings: SETTINGS_FILE_USER"));
    QVERIFY2(!output.contains("COLMAP"), output.constData());
    QVERIFY(endedCleanly(quovi));
}

void TestProgramEntry::secondStartRaisesFirst()
{
    // The tour of a first start: an ordinary window, which can be minimised
    // and activated (the mini window never takes the focus).
    QuoviProcess first;
    const QStringList tour = startToWindows(first, 1);
    QVERIFY(!tour.isEmpty());
    const QString window = tour.constFirst();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    QVERIFY(first.waitForWindows(1, 0).isEmpty());

    QuoviProcess second;
    second.withEnvironmentOf(first);
    QElapsedTimer elapsed;
    elapsed.start();
    second.start({});
    QCOMPARE(second.waitForExit(kExitTimeoutMs), 0);
    QVERIFY2(elapsed.elapsed() < 7000 * kSlowdown, "the second instance took too long");
    QCOMPARE(second.process().readAllStandardOutput(), QByteArray("Quovi is already running for this user.\n"));

    QCOMPARE(first.waitForWindows(1, 10000), QStringList{window});
    QTRY_COMPARE_WITH_TIMEOUT(QuoviProcess::activeWindow().toULongLong(), window.toULongLong(), 10000);
    // Closing the tour brings the mini window with the hint about scanning
    // into other applications; closing the mini window ends the program,
    // the hint still unanswered.
    QVERIFY(QuoviProcess::closeWindow(window));
    QTRY_VERIFY_WITH_TIMEOUT(!first.waitForWindows(1, 0).contains(window), 10000);
    const QStringList shown = first.waitForWindows(2, kExitTimeoutMs);
    QCOMPARE(shown.size(), 2);
    QVERIFY(anyOfRole(shown, kHintRole));
    QVERIFY(QuoviProcess::closeWindow(withoutHint(shown)));
    QCOMPARE(first.waitForExit(kExitTimeoutMs), 0);
    QVERIFY(endedCleanly(first));
    QVERIFY(endedCleanly(second));
}

void TestProgramEntry::emptyLanguageSettingStartsOnDefaults()
{
    QuoviProcess quovi;
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    QFile empty(quovi.userSettingsFolder() + QStringLiteral("/LanguageSetting.xml"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString window = startToMiniWindow(quovi);
    QVERIFY(!window.isEmpty());
    QVERIFY(QuoviProcess::closeWindow(window));
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);
    // Saved at quit from the built-in catalogue.
    QVERIFY(QFileInfo(empty.fileName()).size() > 0);
    QVERIFY(endedCleanly(quovi));
}

// A broken line between the first secret of the service settings and the
// others: after a start and a quit the first is still there, the damaged
// file is kept aside for the user alone, the log names it (never a value),
// and a popup beside the mini window and its hint tells the user.
void TestProgramEntry::damagedServiceSettingsAreKeptAside()
{
    QuoviProcess quovi;
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    const QString path = quovi.userSettingsFolder() + QStringLiteral("/ServiceSettings.xml");
    const QByteArray damaged = "<?xml version=\"1.0\"?><Settings>\n"
                               " <HelpCentreAddress value=\"https://127.0.0.1:9/help\"/>\n"
                               " <SupportRequestAddress value=\"https://127.0.0.1:9/support\"\n"
                               " <StatisticsApiKey value=\"0123456789abcdef\"/>\n"
                               " <SpeechSecretKey value=\"fedcba9876543210\"/>\n"
                               "</Settings>\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    QCOMPARE(startToWindows(quovi, 3).size(), 3);
    QCOMPARE(::kill(pid_t(quovi.pid()), SIGTERM), 0);
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);

    QFile aside(path + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(aside.fileName()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<HelpCentreAddress value=\"https://127.0.0.1:9/help\"/>"));
    const QByteArray log = quovi.standardError();
    QVERIFY2(log.contains("damaged service settings file at line"), log.constData());
    QVERIFY(log.contains("/ServiceSettings.xml (kept as "));
    QVERIFY(!log.contains("127.0.0.1:9") && !log.contains("0123456789abcdef") && !log.contains("fedcba9876543210"));
    QVERIFY(endedCleanly(quovi));
}

// Players are made when something first plays: a returning user's start,
// settled, has not loaded the media framework.
void TestProgramEntry::idleStartLoadsNoMediaFramework()
{
    QuoviProcess quovi;
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    const QString window = startToMiniWindow(quovi);
    QVERIFY(!window.isEmpty());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(quovi.pid()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt5Multimedia"));
    QVERIFY(!mapped.contains("libgstreamer-1.0"));
    QVERIFY(QuoviProcess::closeWindow(window));
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);
}

// The task bar and the window switcher list every window by its title:
// the mini window and its hint by the program's name.
void TestProgramEntry::windowsBearTheProgramName()
{
    QuoviProcess quovi;
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    const QStringList windows = startToWindows(quovi, 2);
    QCOMPARE(windows.size(), 2);
    for (const QString &window : windows)
        QCOMPARE(QuoviProcess::windowName(window), QStringLiteral("Quovi"));
    QVERIFY(QuoviProcess::closeWindow(withoutHint(windows)));
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);
}

void TestProgramEntry::engineStartsOnceAfterTheFirstWindow()
{
    ProgramWithEngine installed;
    QVERIFY(installed.make());
    QuoviProcess quovi(installed.program());
    installed.useBus(quovi);
    // Any first status asks for the self-test, which the simulator answers.
    quovi.setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_SCENARIO"), QStringLiteral("wait 300\nstatus 14\nhang"));
    QVERIFY(writeTourCompleted(quovi.userSettingsFolder()));
    const QStringList windows = startToWindows(quovi, 2, {QStringLiteral("-l")});
    QVERIFY(anyOfRole(windows, kHintRole));
    const QString window = withoutHint(windows);
    QVERIFY(!window.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(quovi.standardError().contains("ENGINE_APP_TEST_SCAN_OCR_FINISHED_SUCCESSFULLY RECIVED!"),
                             kExitTimeoutMs);
    // Launched once, with the first window and the hint already on the
    // screen: the start-up does not wait for the hint's answer.
    QCOMPARE(installed.launches(), QStringList{QStringLiteral("launch 2")});
    QCOMPARE(quovi.waitForWindows(2, 0), windows);

    QVERIFY(QuoviProcess::closeWindow(window));
    QCOMPARE(quovi.waitForExit(kExitTimeoutMs), 0);
    QVERIFY(endedCleanly(quovi));
    const QByteArray log = quovi.standardError();
    QCOMPARE(log.count("EngineHostController start!"), 1);

    // The self-test exchange, then the settings pushed to the engine.
    const int testScan = lineAt(log, "scanner APP_ENGINE_EXECUTE_TEST_SCAN!");
    const int started = lineAt(log, "ENGINE_APP_TEST_SCAN_OCR_STARTED_SUCCESSFULLY RECIVED!");
    const int finished = lineAt(log, "ENGINE_APP_TEST_SCAN_OCR_FINISHED_SUCCESSFULLY RECIVED!");
    QVERIFY(testScan >= 0);
    QVERIFY(testScan < started);
    QVERIFY(started < finished);
    QVERIFY(log.indexOf("|debug|scanner APP_ENGINE", finished) > finished);

    // Quit: no more restarts, the engine's shut-down command, the settings.
    const int stop = log.indexOf("EngineHostController::stop()", finished);
    const int shutdown = log.indexOf("scanner APP_ENGINE_SHUTDOWN!", finished);
    const int saved = log.indexOf("saveSettings: SETTINGS_FILE_USER", finished);
    QVERIFY(stop > finished);
    QVERIFY(shutdown > stop);
    QVERIFY(saved > shutdown);
    QVERIFY(!log.contains("exit state not Set - restarting..."));
    QCOMPARE(installed.launches().size(), 1);
}

void TestProgramEntry::staleInstanceIsTakenOver()
{
    QuoviProcess dead;
    QVERIFY(writeTourCompleted(dead.userSettingsFolder()));
    QVERIFY(!startToMiniWindow(dead).isEmpty());
    dead.process().kill();
    dead.process().waitForFinished(10000);

    // Its lock and socket are left behind; a new start runs fully.
    QuoviProcess next;
    next.withEnvironmentOf(dead);
    const QString window = startToMiniWindow(next);
    QVERIFY(!window.isEmpty());
    QVERIFY(QuoviProcess::closeWindow(window));
    QCOMPARE(next.waitForExit(kExitTimeoutMs), 0);
}

QTEST_GUILESS_MAIN(TestProgramEntry)
#include "tst_programentry.moc"

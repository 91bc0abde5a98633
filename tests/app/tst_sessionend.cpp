// How the program ends when the desktop session around it ends, tried on
// the real program in settings folders of its own, each run on a D-Bus
// daemon of its own (the engine's commands are broadcasts).

#include "resources/QuoviResources.h"
#include "support/MiniWindowReport.h"
#include "support/MockLogind.h"
#include "support/PreseededSettings.h"
#include "support/PrivateBus.h"
#include "support/QuoviProcess.h"
#include "support/TestTimeouts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <csignal>

namespace {

const QString kPanelSwitch = QStringLiteral("pbOpenHideOcrAndTrans");
// The title of the scan-to-apps hint's window.
const QString kHintRole = QStringLiteral("scan-to-apps-hint");
const char kShutdownInhibitor[] = "shutdown/delay";
// How long a program whose display went away may take to end.
constexpr int kEndWithoutDisplayMs = 10000 * kSlowdown;
// The span of the start-up in which the display is taken away, and in how
// many moments spread over it (QUOVI_LOST_DISPLAY_MOMENTS asks for more).
constexpr int kStartSpanMs = 1500;
constexpr int kLostDisplayMoments = 8;

bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A zombie has ended; only its parent has not looked yet.
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Whether the process has a handler of its own for the signal.
bool catches(qint64 pid, int number)
{
    const QStringList lines = readText(QStringLiteral("/proc/%1/status").arg(pid)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("SigCgt:")))
            return line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (number - 1));
    }
    return false;
}

bool isWellFormed(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// An X server of the test's own, without a window manager.
class PrivateDisplay
{
public:
    ~PrivateDisplay()
    {
        resume();
        m_server.kill();
        m_server.waitForFinished();
    }
    bool start()
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x800x24")});
        if (!m_server.waitForReadyRead(kAnswerTimeoutMs))
            return false;
        m_name = QStringLiteral(":") + QString::fromLatin1(m_server.readAllStandardOutput()).trimmed();
        return true;
    }
    QString name() const { return m_name; }
    // A stopped server takes connections but answers none: a program
    // connecting to it waits.
    bool stop() { return send(SIGSTOP); }
    bool resume() { return send(SIGCONT); }
    bool end()
    {
        resume();
        m_server.kill();
        return m_server.waitForFinished(kAnswerTimeoutMs);
    }

private:
    // Never to process id 0, which would be the test's own process group.
    bool send(int number)
    {
        return m_server.processId() > 0 && ::kill(pid_t(m_server.processId()), number) == 0;
    }

    QProcess m_server;
    QString m_name;
};

// The program copied into a folder of its own; with an engine, an
// EngineHost beside it that notes its process id and runs the simulator.
class Installation
{
public:
    bool make(bool withEngine)
    {
        const QString bin = m_dir.path() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        m_program = bin + QStringLiteral("/Quovi");
        if (!QFile::copy(qEnvironmentVariable("QUOVI_EXECUTABLE"), m_program))
            return false;
        if (!withEngine)
            return true;
        QFile script(bin + QStringLiteral("/EngineHost"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write("#!/bin/sh\necho $$ > \"" + enginePidFile().toLocal8Bit() + "\"\nexec \"" ENGINEHOST_PATH
                     "\" \"$@\"\n");
        script.close();
        return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QString program() const { return m_program; }
    // The engine's process id once it was launched, else 0.
    qint64 enginePid() const { return readText(enginePidFile()).trimmed().toLongLong(); }

private:
    QString enginePidFile() const { return m_dir.path() + QStringLiteral("/engine.pid"); }

    QTemporaryDir m_dir;
    QString m_program;
};

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void terminationSignalQuitsInOrder_data();
    void terminationSignalQuitsInOrder();
    void terminationSignalDuringStartQuitsInOrder();
    void systemShutdownQuitsInOrder();
    void lostDisplayEndsInOrder();
    void lostDisplayDuringStartEndsInOrder_data();
    void lostDisplayDuringStartEndsInOrder();
    void missingEngineIsReportedOnce();

public slots:
    void engineCommand(const QDBusMessage &message);

private:
    // Starts the program with its engine on the test's bus; true once the
    // start-up is over (the engine is launched at its end).
    // display: another X display than the test's.
    bool startWithEngine(const QString &display = QString());
    // Starts the program with its engine on the display, without waiting.
    bool launch(const QString &display);
    // Every settings file the program left is whole, and no other file.
    void verifySettingsWhole();
    QString log() const { return m_quovi->root() + QStringLiteral("/quovi.log"); }
    QString userSettings() const { return m_quovi->userSettingsFolder() + QStringLiteral("/UserSettings.xml"); }
    // The first start's settings were written by the quit (none were
    // there before it).
    bool firstStartSaved() const
    {
        return readText(userSettings()).contains(QLatin1String("<isFirstStart value=\"0\"/>"));
    }

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<Installation> m_installed;
    std::unique_ptr<QuoviProcess> m_quovi;
    QList<int> m_commands;
};

void TestSessionEnd::initTestCase()
{
    initQuoviResources();
    QVERIFY2(QFile::exists(qEnvironmentVariable("QUOVI_EXECUTABLE")), "QUOVI_EXECUTABLE names no program");
}

void TestSessionEnd::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->start(), "no private D-Bus daemon");
    QVERIFY(m_bus->connection(QStringLiteral("commands"))
                .connect(QString(), QStringLiteral("/org/quovi/Notifications"), QStringLiteral("org.quovi.Notifications"),
                         QStringLiteral("EngineHost"), this, SLOT(engineCommand(QDBusMessage))));
    m_commands.clear();
    m_installed = std::make_unique<Installation>();
}

void TestSessionEnd::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << "the program's log:\n" << readText(log()).right(20000);
    m_quovi.reset();
    m_installed.reset();
    m_bus.reset();
}

void TestSessionEnd::engineCommand(const QDBusMessage &message)
{
    const QVariantMap entries = qdbus_cast<QVariantMap>(message.arguments().value(0));
    for (const QVariant &value : entries)
        m_commands.append(value.toInt());
}

bool TestSessionEnd::launch(const QString &display)
{
    if (!m_installed->make(true))
        return false;
    m_quovi = std::make_unique<QuoviProcess>(m_installed->program());
    m_quovi->useBus(m_bus->address());
    // The log goes to a file: a pipe that nobody empties would stop it.
    if (!display.isEmpty())
        m_quovi->setEnvironmentValue(QStringLiteral("DISPLAY"), display);
    m_quovi->process().setStandardErrorFile(log());
    m_quovi->start({});
    return m_quovi->pid() > 0;
}

void TestSessionEnd::verifySettingsWhole()
{
    const QDir folder(m_quovi->userSettingsFolder());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        QVERIFY2(file.endsWith(QLatin1String(".xml")), qPrintable(file));
        QVERIFY2(isWellFormed(readText(folder.filePath(file))), qPrintable(file));
    }
}

bool TestSessionEnd::startWithEngine(const QString &display)
{
    if (!launch(display))
        return false;
    const bool engineUp = QTest::qWaitFor(
        [this] { return m_installed->enginePid() > 0 && isRunning(m_installed->enginePid()); }, kAnswerTimeoutMs);
    // What follows is about ending a running program: one that ended on its
    // own during the start is a fault of its own.
    if (m_quovi->process().state() != QProcess::Running) {
        qWarning("the program ended during its start: exit status %d, code %d", int(m_quovi->process().exitStatus()),
                 m_quovi->process().exitCode());
        return false;
    }
    return engineUp;
}

void TestSessionEnd::terminationSignalQuitsInOrder_data()
{
    QTest::addColumn<QList<int>>("signalsSent");
    QTest::addColumn<bool>("repeatedToTheEnd");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM} << false;
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP} << false;
    QTest::newRow("SIGINT") << QList<int>{SIGINT} << false;
    QTest::newRow("a second SIGTERM during the quit") << QList<int>{SIGTERM, SIGTERM} << false;
    QTest::newRow("SIGINT again and again until the end") << QList<int>{SIGINT} << true;
    QTest::newRow("SIGTERM again and again until the end") << QList<int>{SIGTERM} << true;
}

// A logout ends the session's programs with a signal: the program quits as
// when its mini window is closed, saving a first start's settings.
void TestSessionEnd::terminationSignalQuitsInOrder()
{
    QFETCH(QList<int>, signalsSent);
    QFETCH(bool, repeatedToTheEnd);
    QVERIFY(startWithEngine());
    const qint64 engine = m_installed->enginePid();
    const pid_t pid = pid_t(m_quovi->pid());
    for (int number : signalsSent)
        QCOMPARE(::kill(pid, number), 0);
    // A user pressing Ctrl+C again while the program quits: one signal
    // every few milliseconds reaches each stage of the quit, the end of the
    // process included. QProcess has not collected the process while it
    // says it runs, so the id is still the program's.
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    while (repeatedToTheEnd && m_quovi->process().state() == QProcess::Running && !deadline.hasExpired()) {
        QCOMPARE(::kill(pid, signalsSent.constLast()), 0);
        m_quovi->process().waitForFinished(2);
    }
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
    QVERIFY(firstStartSaved());
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains(100), kAnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(engine), kAnswerTimeoutMs);
    QVERIFY(!readText(log()).contains(QLatin1String("QThread: Destroyed while thread is still running")));
}

// A signal while the application object is still being built (held there:
// its X server does not answer yet) waits for the end of the start-up; the
// program then quits in order, and every settings file it leaves is whole.
void TestSessionEnd::terminationSignalDuringStartQuitsInOrder()
{
    PrivateDisplay display;
    QVERIFY(display.start());
    QVERIFY(display.stop());
    QVERIFY(launch(display.name()));
    const qint64 pid = m_quovi->pid();
    QVERIFY(pid > 0);
    QVERIFY2(QTest::qWaitFor([pid] { return catches(pid, SIGTERM); }, kAnswerTimeoutMs),
             "SIGTERM is not caught before the program has its display");

    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QVERIFY(display.resume());
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
    QVERIFY(firstStartSaved());
    QVERIFY(QFile::exists(userSettings()));
    verifySettingsWhole();
}

// logind announces the shut-down and waits for the program's hold on it,
// which the program releases once the settings are saved.
void TestSessionEnd::systemShutdownQuitsInOrder()
{
    MockLogind logind;
    QVERIFY2(logind.start(*m_bus), "python3-dbusmock's logind template did not start");
    QVERIFY(startWithEngine());
    QTRY_VERIFY_WITH_TIMEOUT(logind.inhibitors().contains(QLatin1String(kShutdownInhibitor)), kAnswerTimeoutMs);
    const qint64 engine = m_installed->enginePid();

    QVERIFY(logind.emitSignal(QStringLiteral("PrepareForShutdown"), true));
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
    QVERIFY(firstStartSaved());
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains(100), kAnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(engine), kAnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!logind.inhibitors().contains(QLatin1String(kShutdownInhibitor)), kAnswerTimeoutMs);
}

// The X server goes away under the program, as at the end of an X session:
// the settings are saved and the program ends without a crash.
void TestSessionEnd::lostDisplayEndsInOrder()
{
    PrivateDisplay display;
    QVERIFY(display.start());
    QVERIFY(startWithEngine(display.name()));
    const qint64 engine = m_installed->enginePid();

    QVERIFY(display.end());
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
    QVERIFY(firstStartSaved());
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(engine), kAnswerTimeoutMs);
}

void TestSessionEnd::lostDisplayDuringStartEndsInOrder_data()
{
    QTest::addColumn<int>("afterMs");
    const int moments = qEnvironmentVariableIsSet("QUOVI_LOST_DISPLAY_MOMENTS")
                            ? std::max(2, qEnvironmentVariableIntValue("QUOVI_LOST_DISPLAY_MOMENTS"))
                            : kLostDisplayMoments;
    for (int i = 0; i < moments; ++i) {
        const int afterMs = kStartSpanMs * i / (moments - 1);
        QTest::addRow("%d ms", afterMs) << afterMs;
    }
}

// A logout right after the login, with the program started at login: the
// X server goes at any moment of the start-up. The program ends by itself,
// neither by a signal nor hung, and leaves no broken settings file. Once
// it has connected to the display it ends as it does later (exit code 0);
// a display gone before that is a start that failed (exit code 1).
void TestSessionEnd::lostDisplayDuringStartEndsInOrder()
{
    QFETCH(int, afterMs);
    PrivateDisplay display;
    QVERIFY(display.start());
    QVERIFY(launch(display.name()));
    // The moment comes unless the program ends before it, which it must not.
    QVERIFY2(!m_quovi->process().waitForFinished(afterMs), "the program ended with its display still there");
    QVERIFY(display.end());

    const int code = m_quovi->waitForExit(kEndWithoutDisplayMs);
    const bool neverConnected = readText(log()).contains(QLatin1String("the display could not be reached: the start ends"));
    QVERIFY2(code == 0 || (code == 1 && neverConnected), qPrintable(QStringLiteral("exit code %1").arg(code)));
    verifySettingsWhole();
    const qint64 engine = m_installed->enginePid();
    QTRY_VERIFY_WITH_TIMEOUT(engine == 0 || !isRunning(engine), kAnswerTimeoutMs);
}

// No engine program beside the program: the user is told once where it was
// looked for and why it did not start, and the rest keeps working. A
// returning user's start, with the scan-to-apps hint offered beside the
// mini window as on every start.
void TestSessionEnd::missingEngineIsReportedOnce()
{
    QVERIFY(m_installed->make(false));
    m_quovi = std::make_unique<QuoviProcess>(m_installed->program());
    // The tour done, so that the mini window shows.
    PreseededSettings settings;
    QVERIFY(settings.write(m_quovi->userSettingsFolder(), m_quovi->allUsersSettingsFolder()));
    const QString capture = m_quovi->root() + QStringLiteral("/capture");
    m_quovi->useBus(m_bus->address());
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_MINIWINDOW_CAPTURE_DIR"), capture);
    m_quovi->process().setStandardErrorFile(log());
    m_quovi->start({});

    // The mini window and the popup bear the same title: the mini window is
    // told by the id its report gives, the hint by its role.
    const MiniWindowReport shown = MiniWindowReport::waitFor(
        capture,
        [](const MiniWindowReport &r) {
            return r.value(QStringLiteral("shown")) == QLatin1String("1")
                && r.value(QStringLiteral("window")).toULongLong() != 0;
        },
        kAnswerTimeoutMs);
    const QString mini = shown.value(QStringLiteral("window"));
    QVERIFY2(mini.toULongLong() != 0, qPrintable(readText(QDir(capture).filePath(QStringLiteral("mini-window.txt")))));
    const auto popups = [this, &mini] {
        QStringList windows = m_quovi->windowsExcept(kHintRole, 0);
        windows.removeAll(mini);
        return windows;
    };
    QTRY_COMPARE_WITH_TIMEOUT(popups().size(), 1, kAnswerTimeoutMs);
    const QString popup = popups().constFirst();
    QCOMPARE(m_quovi->waitForWindows(3, 0).size(), 3);
    const QString looked = QFileInfo(m_installed->program()).absolutePath() + QStringLiteral("/EngineHost");
    QCOMPARE(readText(log()).count(QStringLiteral("the engine program could not be started")), 1);
    QVERIFY2(readText(log()).contains(QStringLiteral("the engine program could not be started: ") + looked),
             qPrintable(readText(log())));
    QVERIFY(QuoviProcess::closeWindow(popup));
    QTRY_VERIFY_WITH_TIMEOUT(popups().isEmpty(), kAnswerTimeoutMs);

    // The mini window answers its buttons.
    const MiniWindowReport before = MiniWindowReport::waitFor(
        capture, [](const MiniWindowReport &r) { return !r.button(kPanelSwitch).isNull(); }, kAnswerTimeoutMs);
    const QString panel = before.value(QStringLiteral("panel"));
    QVERIFY(before.click(kPanelSwitch));
    const MiniWindowReport after = MiniWindowReport::waitFor(
        capture, [panel](const MiniWindowReport &r) { return r.value(QStringLiteral("panel")) != panel; },
        kAnswerTimeoutMs);
    QVERIFY(after.value(QStringLiteral("panel")) != panel);

    // Told once: no new try, no second popup.
    QCOMPARE(readText(log()).count(QStringLiteral("the engine program could not be started")), 1);
    QCOMPARE(m_quovi->windowsExcept(kHintRole, 0), QStringList{mini});
    QVERIFY(QuoviProcess::closeWindow(mini));
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"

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
#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <csignal>

namespace {

const QString kPanelSwitch = QStringLiteral("pbOpenHideOcrAndTrans");
const char kShutdownInhibitor[] = "shutdown/delay";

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
    void systemShutdownQuitsInOrder();
    void lostDisplayEndsInOrder();
    void missingEngineIsReportedOnce();

public slots:
    void engineCommand(const QDBusMessage &message);

private:
    // Starts the program with its engine on the test's bus; true once the
    // start-up is over (the engine is launched at its end).
    // display: another X display than the test's.
    bool startWithEngine(const QString &display = QString());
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

bool TestSessionEnd::startWithEngine(const QString &display)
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
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP};
    QTest::newRow("SIGINT") << QList<int>{SIGINT};
    QTest::newRow("a second SIGTERM during the quit") << QList<int>{SIGTERM, SIGTERM};
}

// A logout ends the session's programs with a signal: the program quits as
// when its mini window is closed, saving a first start's settings.
void TestSessionEnd::terminationSignalQuitsInOrder()
{
    QFETCH(QList<int>, signalsSent);
    QVERIFY(startWithEngine());
    const qint64 engine = m_installed->enginePid();
    for (int number : signalsSent)
        QCOMPARE(::kill(pid_t(m_quovi->pid()), number), 0);
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
    QVERIFY(firstStartSaved());
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains(100), kAnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(engine), kAnswerTimeoutMs);
    QVERIFY(!readText(log()).contains(QLatin1String("QThread: Destroyed while thread is still running")));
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
    QProcess xserver;
    xserver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xserver.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1280x800x24")});
    QVERIFY(xserver.waitForReadyRead(kAnswerTimeoutMs));
    const QString display = QStringLiteral(":") + QString::fromLatin1(xserver.readAllStandardOutput()).trimmed();
    const auto ended = qScopeGuard([&xserver] {
        xserver.kill();
        xserver.waitForFinished();
    });
    QVERIFY(startWithEngine(display));
    const qint64 engine = m_installed->enginePid();

    xserver.kill();
    QVERIFY(xserver.waitForFinished(kAnswerTimeoutMs));
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
    QVERIFY(firstStartSaved());
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(engine), kAnswerTimeoutMs);
}

// No engine program beside the program: the user is told once where it was
// looked for and why it did not start, and the rest keeps working.
void TestSessionEnd::missingEngineIsReportedOnce()
{
    QVERIFY(m_installed->make(false));
    m_quovi = std::make_unique<QuoviProcess>(m_installed->program());
    PreseededSettings settings;
    // The scan-to-apps hint answered earlier: with the hint up too, the
    // scripted click on the mini window's button is not reliable yet.
    settings.setUserValue(QStringLiteral("showScanToAppMsg"), QStringLiteral("value"), QStringLiteral("0"));
    QVERIFY(settings.write(m_quovi->userSettingsFolder(), m_quovi->allUsersSettingsFolder()));
    const QString capture = m_quovi->root() + QStringLiteral("/capture");
    m_quovi->useBus(m_bus->address());
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_MINIWINDOW_CAPTURE_DIR"), capture);
    m_quovi->process().setStandardErrorFile(log());
    m_quovi->start({});

    const QStringList windows = m_quovi->waitForWindows(2, kAnswerTimeoutMs);
    QString popup;
    for (const QString &window : windows) {
        if (QuoviProcess::windowName(window) == QLatin1String("Form"))
            popup = window;
    }
    QVERIFY2(!popup.isEmpty(), qPrintable(windows.join(QLatin1Char(' '))));
    const QString looked = QFileInfo(m_installed->program()).absolutePath() + QStringLiteral("/EngineHost");
    QCOMPARE(readText(log()).count(QStringLiteral("the engine program could not be started")), 1);
    QVERIFY2(readText(log()).contains(QStringLiteral("the engine program could not be started: ") + looked),
             qPrintable(readText(log())));
    QVERIFY(QuoviProcess::closeWindow(popup));
    // Counted without the scan-to-apps hint, which a first start offers.
    const auto shownButHint = [this] { return m_quovi->windowsExcept(QStringLiteral("ScanToAppMsgForm"), 0); };
    QTRY_COMPARE_WITH_TIMEOUT(shownButHint().size(), 1, kAnswerTimeoutMs);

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
    const QStringList shown = shownButHint();
    QCOMPARE(shown.size(), 1);
    QVERIFY(QuoviProcess::closeWindow(shown.constFirst()));
    QCOMPARE(m_quovi->waitForExit(kAnswerTimeoutMs), 0);
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"

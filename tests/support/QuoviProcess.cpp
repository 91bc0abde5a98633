/*
 * Starts the program in a temporary folder tree with an environment of its own and watches it from
 * outside, through its exit code, standard error and X windows. The constructor lays out the
 * folders, picks an engine port and writes the network settings. Later changes to the environment
 * only reach a program started after them, because start() hands the environment to the child.
 * Questions about windows are answered by running xdotool and xprop and reading what they print.
 */
#include "support/QuoviProcess.h"

#include "support/DesktopChanges.h"
#include "support/PreseededSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <algorithm>

QuoviProcess::QuoviProcess(const QString &program)
    : m_Root(m_Dir.path())
    , m_Program(program.isEmpty() ? qEnvironmentVariable("QUOVI_EXECUTABLE") : program)
    , m_Environment(QProcessEnvironment::systemEnvironment())
{
    for (const char *folder : {"home", "data", "shared", "runtime"})
        QDir(m_Root).mkpath(QLatin1String(folder));
    // The XDG rules want the runtime folder to be open to its owner alone (mode 0700), and
    // programs may refuse another one.
    QFile::setPermissions(m_Root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_Environment.insert(QStringLiteral("HOME"), m_Root + QStringLiteral("/home"));
    m_Environment.insert(QStringLiteral("XDG_DATA_HOME"), m_Root + QStringLiteral("/data"));
    m_Environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_Root + QStringLiteral("/shared"));
    m_Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_Root + QStringLiteral("/home/.config"));
    m_Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Root + QStringLiteral("/runtime"));
    // Debug lines on, as -l turns them on, for the tests that read them.
    m_Environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quovi.*.debug=true"));
    m_EnginePort = freePort();
    m_Environment.insert(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(m_EnginePort));
    // Has to come after XDG_DATA_DIRS is set: allUsersSettingsFolder() reads it from m_Environment
    // and would otherwise name a folder outside the temporary tree.
    PreseededSettings::writeNetSettings(allUsersSettingsFolder());
}

quint16 QuoviProcess::freePort()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port. The server closes when the function returns,
    // which frees the port for the program to listen on.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

QuoviProcess::~QuoviProcess()
{
    // The child has to be gone before m_Dir is destroyed, since that removes the folders the
    // program works in.
    if (m_Process.state() != QProcess::NotRunning) {
        m_Process.kill();
        m_Process.waitForFinished(5000);
    }
}

// Copies the environment as it is now; later changes to the other object are not seen here. The
// settings folders then lie in the other's tree, while root() still names this object's own
// folder.
void QuoviProcess::withEnvironmentOf(const QuoviProcess &other)
{
    m_Environment = other.m_Environment;
    m_EnginePort = other.m_EnginePort;
}

void QuoviProcess::useBus(const QString &address)
{
    setEnvironmentValue(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    setEnvironmentValue(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
}

void QuoviProcess::setEnvironmentValue(const QString &name, const QString &value)
{
    m_Environment.insert(name, value);
}

// Taken from the environment rather than from m_Root, so it stays right after withEnvironmentOf()
// or a changed XDG_DATA_HOME.
QString QuoviProcess::userSettingsFolder() const
{
    return m_Environment.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Quovi 7");
}

QString QuoviProcess::allUsersSettingsFolder() const
{
    return m_Environment.value(QStringLiteral("XDG_DATA_DIRS")) + QStringLiteral("/Quovi 7");
}

void QuoviProcess::start(const QStringList &arguments)
{
    m_Process.setProcessEnvironment(m_Environment);
    m_Process.start(m_Program, arguments);
    // Waits so that pid() and the window lookups have a running process to refer to once this
    // returns.
    m_Process.waitForStarted(10000);
}

// The program may have ended while the caller processed events: QProcess
// then already knows, and waitForFinished() answers false at once.
int QuoviProcess::waitForExit(int timeoutMs)
{
    if (m_Process.state() != QProcess::NotRunning && !m_Process.waitForFinished(timeoutMs)) {
        qWarning("the program did not end within %d ms; killing it", timeoutMs);
        // The kill is waited for as well, so the program no longer holds its port or its instance
        // lock when the caller goes on.
        m_Process.kill();
        m_Process.waitForFinished(5000);
        return -1;
    }
    if (m_Process.exitStatus() == QProcess::CrashExit) {
        qWarning("the program crashed (%s)", qPrintable(m_Process.errorString()));
        return -1;
    }
    return m_Process.exitCode();
}

QByteArray QuoviProcess::standardError()
{
    // Each read hands over only what arrived since the last one. Collecting it in m_StandardError
    // lets repeated calls return the whole text.
    m_StandardError += m_Process.readAllStandardError();
    return m_StandardError;
}

QStringList QuoviProcess::waitForWindows(int count, int timeoutMs)
{
    // Each look starts a process: looked again only when the desktop changed.
    DesktopChanges changes;
    QStringList windows;
    bool ended = false;
    bool firstLook = true;
    const bool done = QTest::qWaitFor(
        [&] {
            // An ended program has no process id: a search for pid 0 would
            // list windows of no program's.
            ended = m_Process.state() != QProcess::Running;
            if (ended)
                return true;
            // The first look goes ahead without a change, as the windows may have been there
            // before the watching began.
            if (!changes.take() && !firstLook)
                return false;
            firstLook = false;
            // Top-level windows only: under the window manager's frame at
            // most. Native child windows (a video view makes its ancestors
            // native) carry the program's pid too.
            windows = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--maxdepth"),
                                                      QStringLiteral("2"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--pid"), QString::number(pid())})
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return windows.size() >= count;
        },
        timeoutMs);
    // An ended program stops the wait at once, and windows found in an earlier look are discarded
    // here. After a timeout the last windows found are returned though they are too few: with a
    // count of 2 and one window up, the list holds that one.
    return done && ended ? QStringList() : windows;
}

// The wait is for one window of any role. If the only one up so far has the role to leave out, the
// wait is over and the result is empty.
QStringList QuoviProcess::windowsExcept(const QString &role, int timeoutMs)
{
    QStringList windows = waitForWindows(1, timeoutMs);
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [&role](const QString &window) { return windowRole(window) == role; }),
                  windows.end());
    return windows;
}

// True means that wmctrl passed the request on, not that the window is gone: the program may still
// ask or refuse. With -i the argument is taken as a window id instead of a title.
bool QuoviProcess::closeWindow(const QString &windowId)
{
    return QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), windowId}) == 0;
}

QString QuoviProcess::activeWindow()
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
}

QString QuoviProcess::windowName(const QString &windowId)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId}).trimmed();
}

QString QuoviProcess::windowRole(const QString &windowId)
{
    // xprop writes `WM_WINDOW_ROLE(STRING) = "role"`, or "not found."
    // without a role.
    static const QRegularExpression quoted(QStringLiteral("= \"(.*)\"$"));
    const QString line = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, QStringLiteral("WM_WINDOW_ROLE")})
                             .trimmed();
    // A line ending in = "hint" gives hint. Without a quoted role nothing matches, and the capture
    // of a failed match is empty.
    return quoted.match(line).captured(1);
}

// Blocks for up to 10 seconds and returns standard output alone. A tool that is missing or finds
// nothing gives an empty text, so callers see no window, title or role rather than an error.
QString QuoviProcess::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

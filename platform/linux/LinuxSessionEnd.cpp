#include "platform/linux/LinuxSessionEnd.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>

#include <X11/Xlib.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcSessionEnd, "quovi.platform.sessionend")

const int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

int s_pipe[2] = {-1, -1};
std::atomic<LinuxSessionEnd *> s_instance{nullptr};
// Set on the GUI thread once displayLost has been emitted.
bool s_displayLostEmitted = false;
QtMessageHandler s_previousHandler = nullptr;

// Qt's X connection, when it breaks, logs this and then calls exit(1) on
// the GUI thread; the static destructors that exit() runs hang or crash
// under the worker threads still running.
const char kXcbConnectionBroke[] = "The X11 connection broke";
// Qt ends a program whose display it could not open (none there, or gone
// while it connected) with this fatal message: abort() and a core dump for
// what is a start that failed.
const char kNoPlatform[] = "This application failed to start because no Qt platform plugin";
const char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
const char kStartEnds[] = "quovi.platform.sessionend: the display could not be reached: the start ends\n";

// The local display's socket, looked at from a signal handler; family 0
// when DISPLAY names none.
sockaddr_un s_displaySocket = {};
struct sigaction s_crashAction = {};
bool s_crashesWatched = false;

// Async-signal-safe.
[[noreturn]] void endStart()
{
    const ssize_t written = ::write(STDERR_FILENO, kStartEnds, sizeof kStartEnds - 1);
    Q_UNUSED(written)
    ::_exit(1);
}

// Async-signal-safe. A server that still runs takes the connection even
// when it answers nothing.
bool displayGone()
{
    if (s_displaySocket.sun_family != AF_UNIX)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool refused = ::connect(fd, reinterpret_cast<const sockaddr *>(&s_displaySocket), sizeof s_displaySocket) != 0
        && (errno == ECONNREFUSED || errno == ENOENT);
    ::close(fd);
    return refused;
}

// Qt reads the replies of its first requests to the X server without
// checking them, and crashes on the first one when the server went away
// just after the connection was made. Any other crash keeps the handling
// it had (the fault repeats once this returns).
void onCrashWhileConnecting(int number)
{
    const int saved = errno;
    if (displayGone())
        endStart();
    sigaction(number, &s_crashAction, nullptr);
    errno = saved;
}

// ":N", ":N.S", "unix:N": the socket of display N on this machine.
void findDisplaySocket()
{
    QByteArray display = qgetenv("DISPLAY");
    if (display.startsWith("unix:"))
        display.remove(0, 4);
    if (!display.startsWith(':'))
        return;
    const QByteArray number = display.mid(1).split('.').constFirst();
    bool isNumber = false;
    number.toUInt(&isNumber);
    if (!isNumber)
        return;
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    s_displaySocket.sun_family = AF_UNIX;
    std::strncpy(s_displaySocket.sun_path, path.constData(), sizeof s_displaySocket.sun_path - 1);
}

void watchCrashesWhileConnecting()
{
    if (s_crashesWatched)
        return;
    findDisplaySocket();
    struct sigaction action = {};
    action.sa_handler = onCrashWhileConnecting;
    sigemptyset(&action.sa_mask);
    s_crashesWatched = sigaction(SIGSEGV, &action, &s_crashAction) == 0;
}

void stopWatchingCrashes()
{
    if (s_crashesWatched)
        sigaction(SIGSEGV, &s_crashAction, nullptr);
    s_crashesWatched = false;
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_previousHandler)
        s_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg && message.startsWith(QLatin1String(kNoPlatform)))
        endStart();
    else if (type == QtWarningMsg && message.startsWith(QLatin1String(kXcbConnectionBroke)))
        LinuxSessionEnd::endWithoutDisplay();
}

// Only async-signal-safe calls: the number goes into the pipe. A full pipe
// drops it; the signals already in the pipe lead to the same quit.
void onSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    const ssize_t written = ::write(s_pipe[1], &byte, 1);
    Q_UNUSED(written)
    errno = saved;
}

// Xlib ends the process when its I/O error handler returns; this one does
// not return.
int onDisplayIoError(Display *)
{
    LinuxSessionEnd::endWithoutDisplay();
}

// Idempotent: the pipe and the handler stay until the watching object goes.
bool catchSignals()
{
    if (s_pipe[0] >= 0)
        return true;
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSessionEnd) << "termination signals end the program at once; no pipe:" << qt_error_string(errno);
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        sigaction(number, &action, nullptr);
    return true;
}

QString signalName(int number)
{
    switch (number) {
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGHUP: return QStringLiteral("SIGHUP");
    case SIGINT: return QStringLiteral("SIGINT");
    default: return QStringLiteral("signal %1").arg(number);
    }
}

} // namespace

SessionEnd *SessionEnd::create(QObject *parent)
{
    return new LinuxSessionEnd(parent);
}

bool SessionEnd::catchSignalsEarly()
{
    return catchSignals();
}

void SessionEnd::watchDisplayEarly()
{
    // The program draws nothing with OpenGL; Qt's GLX integration, which
    // every window goes through otherwise, crashes inside the GL library
    // when the X server goes away while a window is being made.
    if (!qEnvironmentVariableIsSet(kGlIntegration))
        qputenv(kGlIntegration, "none");
    // Xlib's own handler ends the process with exit(); Qt puts one of its
    // own in front once it connects, which warns first.
    XSetIOErrorHandler(onDisplayIoError);
    watchCrashesWhileConnecting();
    const QtMessageHandler previous = qInstallMessageHandler(onMessage);
    if (previous != onMessage)
        s_previousHandler = previous;
}

LinuxSessionEnd::LinuxSessionEnd(QObject *parent)
    : SessionEnd(parent)
{
}

LinuxSessionEnd::~LinuxSessionEnd()
{
    if (s_instance == this)
        s_instance = nullptr;
    // What is left of the quit runs to its end, with main's exit code: a
    // signal now has nothing left to ask for.
    if (m_notifier) {
        for (int number : kSignals)
            std::signal(number, SIG_IGN);
        ::close(s_pipe[0]);
        ::close(s_pipe[1]);
        s_pipe[0] = s_pipe[1] = -1;
    }
    if (m_display)
        XCloseDisplay(m_display);
}

bool LinuxSessionEnd::start()
{
    stopWatchingCrashes();
    s_instance = this;
    const bool signalsWatched = m_notifier || watchSignals();
    if (!m_display)
        watchDisplay();
    return signalsWatched;
}

// Signals caught before (catchSignalsEarly) wait in the pipe, which the
// notifier reports at the event loop's next turn.
bool LinuxSessionEnd::watchSignals()
{
    if (!catchSignals())
        return false;
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxSessionEnd::readSignals);
    return true;
}

// Qt's own X connection, when it breaks, ends the process with exit() on
// the GUI thread right after a warning: that warning (seen from the top of
// main on, watchDisplayEarly), and failing it a look at a connection of
// this object's own made at that exit, lead to the same end as Xlib's I/O
// error.
void LinuxSessionEnd::watchDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        qCWarning(lcSessionEnd) << "no connection to the display of its own; a lost display may end the program"
                                   " without saving";
        return;
    }
    XSetIOErrorHandler(onDisplayIoError);
    static bool atExitSet = false;
    if (!atExitSet)
        atExitSet = std::atexit(checkDisplayAtExit) == 0;
}

void LinuxSessionEnd::checkDisplayAtExit()
{
    LinuxSessionEnd *instance = s_instance;
    if (!instance || !instance->m_display || QThread::currentThread() != instance->thread())
        return;
    // On a lost display the I/O error handler runs and does not return.
    XSync(instance->m_display, False);
}

void LinuxSessionEnd::readSignals()
{
    char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(s_pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            const QString name = signalName(numbers[i]);
            qCInfo(lcSessionEnd).noquote() << name << "received: quitting";
            emit quitRequested(name);
        }
    }
}

void LinuxSessionEnd::endWithoutDisplay()
{
    LinuxSessionEnd *instance = s_instance;
    if (!instance) {
        // Before the watch starts nothing has been loaded that a save
        // would keep.
        qCWarning(lcSessionEnd) << "the display is gone during the start-up: ending";
        ::_exit(0);
    }
    if (QThread::currentThread() == instance->thread()) {
        if (!s_displayLostEmitted) {
            s_displayLostEmitted = true;
            qCWarning(lcSessionEnd) << "the display is gone: saving and ending";
            emit instance->displayLost();
        }
        ::_exit(0);
    }
    QMetaObject::invokeMethod(instance, [] { endWithoutDisplay(); }, Qt::QueuedConnection);
    for (;;)
        ::pause();
}

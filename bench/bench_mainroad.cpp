// The main road, measured on the X display and session bus of
// scripts/with-display (scripts/bench provides them), with the program
// started as a user starts it (settings of a returning user, the engine
// simulator beside it, its debug lines off) and scans written to its data
// port as the engine writes them:
//  - start-up: from starting the process to the mini window on screen,
//    against a minimal Qt widgets program showing one window (the floor);
//    target: at most 2 times the floor. The program's own marks
//    (StartupTrace) split it into phases;
//  - scan to typed: from a scan handed to the data connection to the first
//    key event in the focused window of another application; the program
//    waits 500 ms before it types each scan, by design, so the figure is
//    set against 500 ms plus a key event sent straight to that window;
//    target: at most 1.5 times that;
//  - flood then scan: the same time for a scan handed over right after
//    10,000 battery states (alternating between two pictures) were posted
//    as the engine posts them, one notification each or all in one,
//    against the lone scan's; target: at most 1.5 times that;
//  - memory: the idle program's resident memory with an empty history
//    against the floor's, target at most 1.5 times; and with 1,000 scans in
//    its history, target at most 1.5 times the image bytes the scans
//    brought in, on top of the empty program.
// Medians of several rounds where a figure is a time. The key times and
// the phase marks come from the program itself (its own monotonic clock,
// which is this one's).

#include "platform/linux/DBusNotifications.h"
#include "support/MiniWindowReport.h"
#include "support/PreseededSettings.h"
#include "support/QuoviProcess.h"
#include "support/TargetWindow.h"
#include "resources/QuoviResources.h"
#include "tools/EngineWire.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <cstdio>

namespace {

constexpr int StartRounds = 5;
constexpr int ScanRounds = 5;
constexpr int MemoryScans = 1000;
constexpr int StripWidth = 800;
constexpr int StripRows = 128;
constexpr qint64 DesignedPauseNs = 500 * 1000 * 1000;
constexpr int WaitMs = 60000;
constexpr double StartTarget = 2;
constexpr double ScanTarget = 1.5;
constexpr double MemoryTarget = 1.5;
constexpr double IdleMemoryTarget = 1.5;
constexpr int FloodSize = 10000;
constexpr double FloodTarget = 1.5;
// The start-up marks the program logs, in order, and the phase each ends.
const struct {
    const char *mark;
    const char *phase;
} Phases[] = {
    {"entry", "before the application object"},
    {"constructor", "constructor"},
    {"splash", "instance check and splash"},
    {"settings", "settings"},
    {"language", "wiring, style and language"},
};

qint64 nowNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A line of /proc/PID/status, such as "VmRSS:" or "Threads:": its number.
qint64 statusValue(qint64 pid, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return 0;
}

// The GStreamer plugins the process has loaded.
int gstreamerPlugins(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/gstreamer-1.0/"))
            plugins.insert(line.mid(line.indexOf('/')));
    }
    return plugins.size();
}

// The top-level windows of the display: viewable ones of a process, with
// the height asked for (0: any).
class ClientWindows
{
public:
    ClientWindows()
        : m_display(XOpenDisplay(nullptr))
    {
        // Windows come and go while they are looked at; such a request just
        // finds nothing.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    }
    ~ClientWindows()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isOpen() const { return m_display; }

    bool hasViewable(qint64 pid, int height)
    {
        const QList<Window> windows = topLevels(DefaultRootWindow(m_display), 4);
        for (Window window : windows) {

            XWindowAttributes attributes;
            if (windowPid(window) != pid || !XGetWindowAttributes(m_display, window, &attributes))
                continue;
            if (attributes.map_state == IsViewable && (height == 0 || attributes.height == height))
                return true;
        }
        return false;
    }

    // Waits until such a window is viewable; the time it was first seen, or
    // 0 when it was not in time.
    qint64 waitForViewable(qint64 pid, int height)
    {
        const QDeadlineTimer deadline(WaitMs);
        while (!deadline.hasExpired()) {
            if (hasViewable(pid, height))
                return nowNs();
            QThread::usleep(1000);
        }
        return 0;
    }

    // A key press and release of "x" to the window that has the focus.
    void typeKey()
    {
        const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym("x"));
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
    }

private:
    // The windows below parent down to depth levels: the window manager's
    // frames and the clients in them, and the windows it does not manage.
    QList<Window> topLevels(Window parent, int depth)
    {
        QList<Window> result;
        Window root;
        Window parentOfParent;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, parent, &root, &parentOfParent, &children, &count))
            return result;
        for (unsigned int i = 0; i < count; ++i) {
            result.append(children[i]);
            if (depth > 1)
                result += topLevels(children[i], depth - 1);
        }
        if (children)
            XFree(children);
        return result;
    }

    qint64 windowPid(Window window)
    {
        Atom type;
        int format;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        qint64 pid = -1;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data)
                == Success
            && data && count == 1)
            pid = qint64(*reinterpret_cast<const unsigned long *>(data));
        if (data)
            XFree(data);
        return pid;
    }

    Display *m_display;
};

// The program as a returning user starts it, its capture on, the engine
// simulator beside it doing nothing but report a connected pen (the scans
// come from the benchmark).
class Program
{
public:
    Program()
    {
        PreseededSettings settings;
        settings.write(m_quovi.userSettingsFolder(), m_quovi.allUsersSettingsFolder());
        m_quovi.setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_SCENARIO"), QStringLiteral("status 1"));
        m_quovi.setEnvironmentValue(QStringLiteral("QUOVI_MINIWINDOW_CAPTURE_DIR"), captureFolder());
        m_quovi.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                    QStringLiteral("*.debug=false\nquovi.app.startup.debug=true"));
        // Into a file: a full pipe would stop it.
        m_quovi.process().setStandardErrorFile(logFile());
        m_quovi.process().setStandardOutputFile(QProcess::nullDevice());
    }
    ~Program() { stop(); }

    // The start time.
    qint64 start()
    {
        const qint64 started = nowNs();
        m_quovi.start({});
        return started;
    }
    void stop()
    {
        if (m_quovi.process().state() == QProcess::NotRunning)
            return;
        for (const QString &window : m_quovi.waitForWindows(1, 0))
            QuoviProcess::closeWindow(window);
        if (m_quovi.waitForExit(30000) != 0)
            std::fprintf(stderr, "bench_mainroad: the program did not end cleanly\n");
    }
    qint64 pid() const { return m_quovi.pid(); }
    QString captureFolder() const { return m_quovi.root() + QStringLiteral("/capture"); }

    // The start-up marks logged so far, by name.
    QMap<QString, qint64> startupMarks() const
    {
        QMap<QString, qint64> marks;
        QFile log(logFile());
        if (!log.open(QIODevice::ReadOnly))
            return marks;
        const QRegularExpression mark(QStringLiteral("\\|phase (\\w+) (\\d+)$"));
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QRegularExpressionMatch match = mark.match(QString::fromUtf8(line));
            if (match.hasMatch())
                marks.insert(match.captured(1), match.captured(2).toLongLong());
        }
        return marks;
    }

    bool connectEngine()
    {
        m_engine.connectToHost(QHostAddress::LocalHost, m_quovi.enginePort());
        if (!m_engine.waitForConnected(WaitMs))
            return false;
        return send(EngineWire::namePacket("Quovi Pen"));
    }
    // Hands the bytes to the system; the time that is done.
    bool send(const QByteArray &bytes)
    {
        m_engine.write(bytes);
        while (m_engine.bytesToWrite() > 0) {
            if (!m_engine.waitForBytesWritten(WaitMs))
                return false;
        }
        return true;
    }

private:
    QString logFile() const { return m_quovi.root() + QStringLiteral("/quovi.log"); }

    QuoviProcess m_quovi;
    QTcpSocket m_engine;
};

QByteArray scan(const QString &text, int width)
{
    QByteArray pixels(width * StripRows, '\xff');
    for (int i = 0; i < pixels.size(); i += 7)
        pixels[i] = '\0';
    return EngineWire::rawImageMessage(width, StripRows, pixels, "ok ok ok")
        + EngineWire::processedImageMessage(width, StripRows, pixels, text);
}

// The floor program, started; its window is waited for.
class Floor
{
public:
    explicit Floor(const QString &program) { m_process.start(program, QStringList()); }
    ~Floor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

// The median time of each phase: from the mark before it (the start for
// the first) to its own mark; the last phase, "first show", ends when the
// window is on screen.
void printPhases(const QList<QMap<QString, qint64>> &rounds)
{
    std::printf("  phases (median ms):");
    QString previous = QStringLiteral("launch");
    for (const auto &phase : Phases) {
        QList<qint64> times;
        for (const QMap<QString, qint64> &marks : rounds)
            times.append(marks.value(QLatin1String(phase.mark)) - marks.value(previous));
        std::printf(" %s %.0f;", phase.phase, ms(median(times)));
        previous = QLatin1String(phase.mark);
    }
    QList<qint64> shown;
    for (const QMap<QString, qint64> &marks : rounds)
        shown.append(marks.value(QStringLiteral("shown")) - marks.value(previous));
    std::printf(" first show %.0f\n", ms(median(shown)));
}

bool measureStartUp(ClientWindows &windows, const QString &floorProgram)
{
    QList<qint64> floor;
    QList<qint64> program;
    QList<QMap<QString, qint64>> phases;
    for (int round = 0; round < StartRounds; ++round) {
        const qint64 floorStart = nowNs();
        const qint64 floorShown = [&] {
            Floor floorProcess(floorProgram);
            return windows.waitForViewable(floorProcess.pid(), 0);
        }();

        Program quovi;
        const qint64 started = quovi.start();
        // The mini window is the program's window that is 300 pixels high.
        const qint64 shown = windows.waitForViewable(quovi.pid(), 300);
        QMap<QString, qint64> marks = quovi.startupMarks();
        if (floorShown == 0 || shown == 0) {
            std::fprintf(stderr, "bench_mainroad: a window did not come up\n");
            return false;
        }
        if (marks.size() != int(std::size(Phases))) {
            std::fprintf(stderr, "bench_mainroad: the program logged %d of the start-up marks\n", int(marks.size()));
            return false;
        }
        marks.insert(QStringLiteral("launch"), started);
        marks.insert(QStringLiteral("shown"), shown);
        phases.append(marks);
        floor.append(floorShown - floorStart);
        program.append(shown - started);
    }
    const double ratio = double(median(program)) / double(median(floor));
    std::printf("start-up to the mini window: %.0f ms; one Qt window (floor): %.0f ms; ratio %.2f (target <= %.1f)\n",
                ms(median(program)), ms(median(floor)), ratio, StartTarget);
    printPhases(phases);
    return ratio <= StartTarget;
}

// Sends ScanRounds scans, each after `before` has run, and waits for each
// to be typed; the times from a scan handed over to its first typed key,
// and to its last (null: not wanted).
bool typeScans(Program &quovi, TargetWindow &target, const std::function<bool()> &before, QList<qint64> *typed,
               QList<qint64> *complete)
{
    for (int round = 0; round < ScanRounds; ++round) {
        const int keysBefore = target.keyTimes().size();
        const QString text = QStringLiteral("scan%1").arg(round);
        if ((before && !before()) || !quovi.send(scan(text, StripWidth)))
            return false;
        const qint64 sent = nowNs();
        const QDeadlineTimer deadline(WaitMs);
        while (!target.text().endsWith(text + QLatin1Char(' ')) && !deadline.hasExpired())
            QTest::qWait(2);
        const QList<qint64> keys = target.keyTimes();
        if (keys.size() == keysBefore || !target.text().endsWith(text + QLatin1Char(' '))) {
            std::fprintf(stderr, "bench_mainroad: scan %d was not typed (target text \"%s\")\n", round,
                         qPrintable(target.text()));
            return false;
        }
        typed->append(keys.at(keysBefore) - sent);
        if (complete)
            complete->append(keys.constLast() - sent);
    }
    return true;
}

// Posts FloodSize battery states, alternating between two pictures, as the
// engine posts its status codes: one notification each or all in one. True
// once the bus has passed them all on.
bool postFlood(bool oneNotification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    DBusNotifications engine(bus);
    SystemNotifications::Entries entries;
    for (int i = 0; i < FloodSize; ++i) {
        const SystemNotifications::Entry entry{QStringLiteral("status"), i % 2 == 0 ? 1000010 : 1000090};
        if (oneNotification)
            entries.append(entry);
        else if (!engine.post(QStringLiteral("Lintevale"), {entry}))
            return false;
    }
    if (oneNotification && !engine.post(QStringLiteral("Lintevale"), entries))
        return false;
    // The bus handles one connection's messages in order: its answer comes
    // after it has passed on every notification sent before the call.
    const QDBusMessage answer = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    return answer.type() == QDBusMessage::ReplyMessage;
}

// A scan right after a flood of status notifications, against a lone scan:
// the times to the first typed key.
bool measureFloodThenScan(Program &quovi, TargetWindow &target, qint64 lone, bool oneNotification)
{
    QList<qint64> typed;
    if (!typeScans(quovi, target, [oneNotification] { return postFlood(oneNotification); }, &typed, nullptr)) {
        std::fprintf(stderr, "bench_mainroad: the flood could not be posted or its scan was not typed\n");
        return false;
    }
    const double ratio = double(median(typed)) / double(lone);
    std::printf("scan to the first typed key after %d battery states %s: %.0f ms; a lone scan (floor): %.0f ms; "
                "ratio %.2f (target <= %.1f)\n",
                FloodSize, oneNotification ? "in one notification" : "in as many notifications", ms(median(typed)),
                ms(lone), ratio, FloodTarget);
    return ratio <= FloodTarget;
}

bool measureScanToTyped(ClientWindows &windows)
{
    Program quovi;
    quovi.start();
    TargetWindow target;
    if (!windows.waitForViewable(quovi.pid(), 300) || !target.start()) {
        std::fprintf(stderr, "bench_mainroad: the windows did not come up\n");
        return false;
    }
    const QDeadlineTimer focus(WaitMs);
    while (QuoviProcess::activeWindow().toULongLong() != target.windowId() && !focus.hasExpired())
        QThread::msleep(50);
    // The floor: a key event sent straight to the focused target.
    QList<qint64> direct;
    for (int round = 0; round < ScanRounds; ++round) {
        const int before = target.keyTimes().size();
        const qint64 sent = nowNs();
        windows.typeKey();
        const QDeadlineTimer deadline(WaitMs);
        while (target.keyTimes().size() == before && !deadline.hasExpired())
            QTest::qWait(2);
        if (target.keyTimes().size() == before) {
            std::fprintf(stderr, "bench_mainroad: the target gets no key events\n");
            return false;
        }
        direct.append(target.keyTimes().at(before) - sent);
    }
    // Typing needs the text panel closed.
    const QString capture = quovi.captureFolder();
    MiniWindowReport report = MiniWindowReport::waitFor(
        capture, [](const MiniWindowReport &r) { return !r.button(QStringLiteral("pbOpenHideOcrAndTrans")).isNull(); },
        WaitMs);
    if (report.value(QStringLiteral("panel")) == QLatin1String("open"))
        report.click(QStringLiteral("pbOpenHideOcrAndTrans"));
    report = MiniWindowReport::waitFor(
        capture, [](const MiniWindowReport &r) { return r.value(QStringLiteral("panel")) == QLatin1String("closed"); },
        WaitMs);
    if (report.value(QStringLiteral("panel")) != QLatin1String("closed") || !quovi.connectEngine()) {
        std::fprintf(stderr, "bench_mainroad: cannot close the text panel or reach the data port\n");
        return false;
    }
    QList<qint64> typed;
    QList<qint64> complete;
    if (!typeScans(quovi, target, {}, &typed, &complete))
        return false;
    const qint64 floor = DesignedPauseNs + median(direct);
    const double ratio = double(median(typed)) / double(floor);
    std::printf("scan to the first typed key: %.0f ms (whole line typed: %.0f ms); built-in pause 500 ms + direct key "
                "%.2f ms = %.0f ms; ratio %.2f (target <= %.1f)\n",
                ms(median(typed)), ms(median(complete)), ms(median(direct)), ms(floor), ratio, ScanTarget);
    bool floodsMet = true;
    for (const bool oneNotification : {false, true})
        floodsMet = measureFloodThenScan(quovi, target, median(typed), oneNotification) && floodsMet;
    return ratio <= ScanTarget && floodsMet;
}

// The idle program with an empty history against the floor, both settled.
// The program's resident memory, or 0 when it failed.
qint64 measureIdleMemory(ClientWindows &windows, const QString &floorProgram, Program &quovi, bool *met)
{
    const Floor floor(floorProgram);
    quovi.start();
    if (!windows.waitForViewable(quovi.pid(), 300) || !windows.waitForViewable(floor.pid(), 0)
        || !quovi.connectEngine()) {
        std::fprintf(stderr, "bench_mainroad: the program did not come up\n");
        return 0;
    }
    QThread::sleep(2);
    const qint64 idle = statusValue(quovi.pid(), "VmRSS:");
    const qint64 floorKb = statusValue(floor.pid(), "VmRSS:");
    const double ratio = double(idle) / double(floorKb);
    std::printf("idle resident memory, empty history: %.1f MB; one Qt window (floor): %.1f MB; ratio %.2f (target <= "
                "%.1f); %lld threads, %d GStreamer plugins loaded\n",
                double(idle) / 1024, double(floorKb) / 1024, ratio, IdleMemoryTarget,
                statusValue(quovi.pid(), "Threads:"), gstreamerPlugins(quovi.pid()));
    *met = ratio <= IdleMemoryTarget;
    return idle;
}

bool measureMemory(ClientWindows &windows, const QString &floorProgram)
{
    Program quovi;
    bool idleMet = false;
    const qint64 empty = measureIdleMemory(windows, floorProgram, quovi, &idleMet);
    if (empty == 0)
        return false;
    qint64 imageBytes = 0;
    for (int i = 0; i < MemoryScans; ++i) {
        const QByteArray message = scan(QStringLiteral("Line %1 of the memory check, a line of usual length").arg(i + 1),
                                        StripWidth);
        imageBytes += 2 * StripWidth * StripRows;
        if (!quovi.send(message))
            return false;
    }
    const QString counter = QStringLiteral("%1/%1").arg(MemoryScans);
    const MiniWindowReport report = MiniWindowReport::waitFor(
        quovi.captureFolder(), [&counter](const MiniWindowReport &r) { return r.value(QStringLiteral("counter")) == counter; },
        5 * WaitMs);
    if (report.value(QStringLiteral("counter")) != counter) {
        std::fprintf(stderr, "bench_mainroad: the history holds %s, not %d scans\n",
                     qPrintable(report.value(QStringLiteral("counter"))), MemoryScans);
        return false;
    }
    QThread::sleep(2);
    const qint64 full = statusValue(quovi.pid(), "VmRSS:");
    const double perScanKb = double(full - empty) / MemoryScans;
    const double imageKb = double(imageBytes) / 1024 / MemoryScans;
    const double ratio = double(full) / double(empty);
    std::printf("resident memory: empty history %.1f MB, %d scans %.1f MB, ratio %.2f; %.0f kB per scan for %.0f kB of "
                "image (%.2f times; target <= %.1f)\n",
                double(empty) / 1024, MemoryScans, double(full) / 1024, ratio, perScanKb, imageKb, perScanKb / imageKb,
                MemoryTarget);
    return idleMet && perScanKb / imageKb <= MemoryTarget;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuoviResources();
    ClientWindows windows;
    if (!windows.isOpen() || qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty()) {
        std::fprintf(stderr, "bench_mainroad: needs an X display and a session bus (scripts/with-display)\n");
        return 2;
    }
    qputenv("QUOVI_EXECUTABLE", QUOVI_PROGRAM);
    const QString floor = QStringLiteral(QUOVI_FLOOR_PROGRAM);
    const bool startUp = measureStartUp(windows, floor);
    const bool typed = measureScanToTyped(windows);
    const bool memory = measureMemory(windows, floor);
    return startUp && typed && memory ? 0 : 1;
}

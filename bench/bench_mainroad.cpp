// The main road, measured on the X display and session bus of
// scripts/with-display (scripts/bench provides them), with the program
// started as a user starts it (settings of a returning user, the engine
// simulator beside it) and scans written to its data port as the engine
// writes them:
//  - start-up: from starting the process to the mini window on screen,
//    against a minimal Qt widgets program showing one window (the floor);
//    target: at most 6 times the floor;
//  - scan to typed: from a scan handed to the data connection to the first
//    key event in the focused window of another application; the program
//    waits 500 ms before it types each scan, by design, so the figure is
//    set against 500 ms plus a key event sent straight to that window;
//    target: at most 1.5 times that;
//  - memory: the program's resident memory with 1,000 scans in its
//    history against an empty history; target: at most 1.5 times the
//    image bytes the scans brought in, on top of the empty program.
// Medians of several rounds where a figure is a time. The key times come
// from the target itself (its own monotonic clock, which is this one's).

#include "support/MiniWindowReport.h"
#include "support/PreseededSettings.h"
#include "support/QuoviProcess.h"
#include "support/TargetWindow.h"
#include "resources/QuoviResources.h"
#include "tools/EngineWire.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int StartRounds = 5;
constexpr int ScanRounds = 5;
constexpr int MemoryScans = 1000;
constexpr int StripWidth = 800;
constexpr int StripRows = 128;
constexpr qint64 DesignedPauseNs = 500 * 1000 * 1000;
constexpr int WaitMs = 60000;
constexpr double StartTarget = 6;
constexpr double ScanTarget = 1.5;
constexpr double MemoryTarget = 1.5;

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

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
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
        : m_port(freePort())
    {
        PreseededSettings settings;
        settings.write(m_quovi.userSettingsFolder(), m_quovi.allUsersSettingsFolder());
        m_quovi.setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_PORT"), QString::number(m_port));
        m_quovi.setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_SCENARIO"), QStringLiteral("status 1"));
        m_quovi.setEnvironmentValue(QStringLiteral("QUOVI_MINIWINDOW_CAPTURE_DIR"), captureFolder());
        // Nobody reads its log; a full pipe would stop it.
        m_quovi.process().setStandardErrorFile(QProcess::nullDevice());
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

    bool connectEngine()
    {
        m_engine.connectToHost(QHostAddress::LocalHost, m_port);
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

    qint64 residentKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
        }
        return 0;
    }

private:
    QuoviProcess m_quovi;
    quint16 m_port;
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

bool measureStartUp(ClientWindows &windows, const QString &floorProgram)
{
    QList<qint64> floor;
    QList<qint64> program;
    for (int round = 0; round < StartRounds; ++round) {
        QProcess floorProcess;
        const qint64 floorStart = nowNs();
        floorProcess.start(floorProgram, QStringList());
        const qint64 floorShown = windows.waitForViewable(floorProcess.processId(), 0);
        floorProcess.kill();
        floorProcess.waitForFinished();

        Program quovi;
        const qint64 started = quovi.start();
        // The mini window is the program's window that is 300 pixels high.
        const qint64 shown = windows.waitForViewable(quovi.pid(), 300);
        if (floorShown == 0 || shown == 0) {
            std::fprintf(stderr, "bench_mainroad: a window did not come up\n");
            return false;
        }
        floor.append(floorShown - floorStart);
        program.append(shown - started);
    }
    const double ratio = double(median(program)) / double(median(floor));
    std::printf("start-up to the mini window: %.0f ms; one Qt window (floor): %.0f ms; ratio %.2f (target <= %.1f)\n",
                ms(median(program)), ms(median(floor)), ratio, StartTarget);
    return ratio <= StartTarget;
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
    for (int round = 0; round < ScanRounds; ++round) {
        const int before = target.keyTimes().size();
        const QString text = QStringLiteral("scan%1").arg(round);
        if (!quovi.send(scan(text, StripWidth)))
            return false;
        const qint64 sent = nowNs();
        const QDeadlineTimer deadline(WaitMs);
        while (!target.text().endsWith(text + QLatin1Char(' ')) && !deadline.hasExpired())
            QTest::qWait(2);
        const QList<qint64> keys = target.keyTimes();
        if (keys.size() == before || !target.text().endsWith(text + QLatin1Char(' '))) {
            std::fprintf(stderr, "bench_mainroad: scan %d was not typed (target text \"%s\")\n", round,
                         qPrintable(target.text()));
            return false;
        }
        typed.append(keys.at(before) - sent);
        complete.append(keys.constLast() - sent);
    }
    const qint64 floor = DesignedPauseNs + median(direct);
    const double ratio = double(median(typed)) / double(floor);
    std::printf("scan to the first typed key: %.0f ms (whole line typed: %.0f ms); built-in pause 500 ms + direct key "
                "%.2f ms = %.0f ms; ratio %.2f (target <= %.1f)\n",
                ms(median(typed)), ms(median(complete)), ms(median(direct)), ms(floor), ratio, ScanTarget);
    return ratio <= ScanTarget;
}

bool measureMemory(ClientWindows &windows)
{
    Program quovi;
    quovi.start();
    if (!windows.waitForViewable(quovi.pid(), 300) || !quovi.connectEngine()) {
        std::fprintf(stderr, "bench_mainroad: the program did not come up\n");
        return false;
    }
    QThread::sleep(2);
    const qint64 empty = quovi.residentKb();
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
    const qint64 full = quovi.residentKb();
    const double perScanKb = double(full - empty) / MemoryScans;
    const double imageKb = double(imageBytes) / 1024 / MemoryScans;
    const double ratio = double(full) / double(empty);
    std::printf("resident memory: empty history %.1f MB, %d scans %.1f MB, ratio %.2f; %.0f kB per scan for %.0f kB of "
                "image (%.2f times; target <= %.1f)\n",
                double(empty) / 1024, MemoryScans, double(full) / 1024, ratio, perScanKb, imageKb, perScanKb / imageKb,
                MemoryTarget);
    return perScanKb / imageKb <= MemoryTarget;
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
    const bool startUp = measureStartUp(windows, QStringLiteral(QUOVI_FLOOR_PROGRAM));
    const bool typed = measureScanToTyped(windows);
    const bool memory = measureMemory(windows);
    return startUp && typed && memory ? 0 : 1;
}

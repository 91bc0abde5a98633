#pragma once

#include "engine/EngineCodes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

class CrashReporter;
class ErrorMessageForm;
class ScannerEngine;

// Starts the scanner engine program as a child process, watches it and
// restarts it when it ends. On the first start of an installation it runs
// the engine's self-test scan under a watchdog; every abnormal end goes to
// the engine error log of the settings, and crash reports go to the maker's
// service. After repeated quick exits in a row it gives up: error popup,
// then the application quits. No restarts while stopped (quitting, asleep).
// A program that cannot be started at all shows the error popup once and
// is not tried again until the next wake. While another program holds the
// data port, the engine is not started (it would send that program its
// scans); it starts once the engine link listens on the port. The engine's output goes to the
// log category "quovi.engine.output" at debug level, line by line.
// GUI thread only.
class EngineHostController : public QObject
{
    Q_OBJECT
public:
    // The times the supervisor works with; tests shorten them.
    struct Timings
    {
        int selfTestWatchdogMs = 60000;  // until the engine's first status, and for the test scan
        int testScanWatchdogMs = 10000;  // after the test scan started, plus this much per attempt
        qint64 quickExitMs = 4000;       // an exit up to this long after its start is quick
        qint64 firstStartAgeMs = 180000; // the first start counts as this long ago
    };

    // program: the engine program, a file name looked up in the program's
    // folder by init(), or an absolute path kept as it is.
    EngineHostController(const QString &program, XPID pid);
    // An engine still running gets a moment to end after its shut-down
    // command before it is killed.
    ~EngineHostController() override;

    void setTimings(const Timings &timings) { m_Timings = timings; }
    // The popup of the give-up path (not owned); without one the
    // application quits without it.
    void setErrorMessageForm(ErrorMessageForm *form) { m_ErrorMessageForm = form; }
    // The engine link the supervisor serves (not owned): its status codes,
    // the engine's process id and exits. Set before init(); without one
    // the engine is only started and watched.
    void setScannerEngine(ScannerEngine *engine) { m_Engine = engine; }
    // Where crash reports go (not owned); without one they stay in the
    // engine error log of the settings.
    void setCrashReporter(CrashReporter *reporter) { m_CrashReporter = reporter; }

    // Resolves the program and makes the connections, the engine link's
    // status signal among them. Once, before the first start.
    void init();
    // Starts the engine process with the application's process id, or
    // once the data port is ours when it is taken now.
    void start();

    void setWID(unsigned long long wid) { m_WID = wid; }
    // True when the last start lies less than `seconds` back.
    bool isEnginehostStartedRecently(int seconds) const;

    // The program as it is started; its full path after init().
    QString program() const { return m_Program; }

    // Restart at once when the process ends next, with no exit handling;
    // set by the application object before it shuts the engine down.
    bool m_RestartPending = false;

public slots:
    // Appends text to the engine error log; with send the whole log goes
    // out as a crash report and the log is emptied.
    void sendReport(const QString &text, bool send);
    // No restarts from now on (quitting, system shut-down).
    void stop();
    void handleOnSystemHibernate();
    void handleOnSystemResume();

    void started();
    void exit(int exitCode, QProcess::ExitStatus exitStatus);
    void error(QProcess::ProcessError error);
    void engineMessageRecived(EngineStatus status, long value);
    // The start put off while the data port was taken, if any.
    void startWhenPortOpened();
    void stopTimerHandler();
    void startTimerHandler(int ms);
    // The watchdog expired: the engine is killed.
    void kill();

signals:
    void stopTimer();
    void startTimer(int ms);
    // Never emitted: the process id goes to the engine link directly.
    void engineHostStarted(XPID processId);

private:
    // Passes the engine's complete lines of output on to the log; a line
    // longer than the limit is cut, so nothing piles up.
    void forwardOutput(QProcess::ProcessChannel channel);
    // The error popup, once per run: the engine program could not be
    // started, where it was looked for and why.
    void reportFailedStart();
    qint64 msecsSinceStart() const;
    void markSelfTestDone();
    void giveUp(int exitCode);

    XPID m_AppPid;
    unsigned long long m_WID = 0;
    QString m_Program;
    QProcess *m_Process;
    int m_MaxQuickExits = 3;
    bool m_Stopped = false;
    bool m_StartPending = false;
    // Time since the last start; a monotonic clock, so midnight and clock
    // changes play no part.
    QElapsedTimer m_StartTime;
    qint64 m_StartAgeMs = 0;
    bool m_FirstStart = true;
    QTimer m_StartTimeout;
    quint32 m_SelfTestStatus = 0;
    quint32 m_AwaitedStatus = 0;
    quint32 m_Attempts = 0;
    int m_QuickExits = 0;
    Timings m_Timings;
    ErrorMessageForm *m_ErrorMessageForm = nullptr;
    ScannerEngine *m_Engine = nullptr;
    CrashReporter *m_CrashReporter = nullptr;
    bool m_FailedStartShown = false;
    // Per output channel: the start of a line not yet ended, and whether
    // the rest of a line already logged cut is being skipped.
    struct OutputLine
    {
        QByteArray pending;
        bool skipping = false;
    };
    OutputLine m_Output;
    OutputLine m_Errors;
};

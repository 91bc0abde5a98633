/*
 * Runs the engine as a supervised QProcess whose signals drive the state: start() launches it,
 * started() either initializes the engine link or arms the self-test watchdog,
 * engineMessageRecived() moves the self-test on, and exit() restarts the process or gives up.
 * init() must come first, since it resolves the path and makes these connections. One timer,
 * m_StartTimeout, serves all watchdog stages; when it fires, kill() ends the process, and the
 * finished signal that follows leads back to exit(). m_Attempts, m_QuickExits and m_Stopped carry
 * decisions from one run to the next.
 */
#include "engine/EngineHostController.h"

#include "engine/CrashReporter.h"
#include "engine/ScannerEngine.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"
#include "widgets/BidiText.h"
#include "widgets/ErrorMessageForm.h"
#include "widgets/SystemErrorText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcEngineHost, "quovi.engine.enginehost")
// What the engine program writes may hold scanned text: debug level only.
Q_LOGGING_CATEGORY(lcEngineOutput, "quovi.engine.output", QtInfoMsg)

constexpr int kMaxOutputLine = 1000;

constexpr int kEngineEndWaitMs = 3000;

// The self-test status codes of the engine.
constexpr quint32 kFirstSelfTestStatus = 16;
constexpr quint32 kLastSelfTestStatus = 21;

// What the engine wrote so far on one channel, up to its first zero byte.
QString collectedOutput(QByteArray output)
{
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    return QString::fromLatin1(output);
}

QString errorPrefix(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return QStringLiteral("EngineHostController::error -> FailedToStart (file not found, resource error) ");
    case QProcess::Crashed: return QStringLiteral("EngineHostController::error -> Crashed ");
    case QProcess::Timedout: return QStringLiteral("EngineHostController::error -> Timedout");
    case QProcess::ReadError: return QStringLiteral("EngineHostController::error -> ReadError ");
    case QProcess::WriteError: return QStringLiteral("EngineHostController::error -> WriteError ");
    default: return QStringLiteral("EngineHostController::error -> UnknownError, stdout: ");
    }
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

EngineHostController::EngineHostController(const QString &program, XPID pid)
    : m_AppPid(pid)
    , m_Program(program)
    , m_Process(new QProcess(this))
{
    // Keeps elapsed() valid when isEnginehostStartedRecently() is asked before the first start().
    m_StartTime.start();
}

EngineHostController::~EngineHostController()
{
    // Cut off first: the waits below can emit finished, and exit() would then report, restart the
    // engine or quit the application in the middle of destruction.
    m_Process->disconnect(this);
    if (m_Process->state() == QProcess::NotRunning)
        return;
    // Each wait blocks for up to 3 s, so an engine that does not end by itself can hold the
    // destructor for about 6 s.
    if (!m_Process->waitForFinished(kEngineEndWaitMs)) {
        m_Process->kill();
        m_Process->waitForFinished(kEngineEndWaitMs);
    }
}

void EngineHostController::init()
{
    m_Program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(m_Program);
    qCDebug(lcEngineHost).noquote() << "Path =" << m_Program;

    connect(m_Process, &QProcess::started, this, &EngineHostController::started);
    connect(m_Process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &EngineHostController::exit);
    connect(m_Process, &QProcess::errorOccurred, this, &EngineHostController::error);
    connect(m_Process, &QProcess::readyReadStandardOutput, this,
            [this] { forwardOutput(QProcess::StandardOutput); });
    connect(m_Process, &QProcess::readyReadStandardError, this, [this] { forwardOutput(QProcess::StandardError); });
    if (m_Engine) {
        connect(m_Engine, &ScannerEngine::engineMessageRecived, this, &EngineHostController::engineMessageRecived);
        connect(m_Engine, &ScannerEngine::dataPortOpened, this, &EngineHostController::startWhenPortOpened);
    }
    // Sender and receiver are the same object, used on one thread, so these handlers run directly:
    // the watchdog has changed by the time emit returns.
    connect(this, &EngineHostController::stopTimer, this, &EngineHostController::stopTimerHandler);
    connect(this, &EngineHostController::startTimer, this, &EngineHostController::startTimerHandler);
    connect(&m_StartTimeout, &QTimer::timeout, this, &EngineHostController::kill);
    m_StartTimeout.setSingleShot(true);
}

void EngineHostController::start()
{
    // Asked at every start, restarts from exit() included. m_StartPending keeps the request for
    // startWhenPortOpened() and limits the log line to one per wait.
    if (m_Engine && m_Engine->isDataPortTaken()) {
        if (!m_StartPending)
            qCInfo(lcEngineHost) << "the engine starts once the data port is free for Quovi";
        m_StartPending = true;
        return;
    }
    m_StartPending = false;
    qCDebug(lcEngineHost) << "EngineHostController start!";
    // Returning here, before the clock and the counters are touched, leaves the age and attempt
    // count of the running process as they are.
    if (m_Process->state() != QProcess::NotRunning) {
        qCWarning(lcEngineHost) << "the engine is still running; not started again";
        return;
    }
    const QStringList arguments{QString::number(QCoreApplication::applicationPid())};
    const QFileInfo program(m_Program);
    m_Process->setWorkingDirectory(program.exists() ? program.absolutePath()
                                                    : QCoreApplication::applicationDirPath());
    // With the default of 180000 ms even an immediate exit of the first run counts as a slow one,
    // and isEnginehostStartedRecently(60) is false right after it starts (180 < 60 fails). Later
    // runs begin at age 0.
    m_StartAgeMs = m_FirstStart ? m_Timings.firstStartAgeMs : 0;
    m_FirstStart = false;
    m_StartTime.start();
    ++m_Attempts;
    m_SelfTestStatus = 0;
    m_AwaitedStatus = 0;
    m_Process->start(m_Program, arguments, QIODevice::ReadWrite);
}

void EngineHostController::startWhenPortOpened()
{
    // A start put off before stop() or sleep must not run while stopped; waking calls start()
    // itself.
    if (m_StartPending && !m_Stopped)
        start();
}

qint64 EngineHostController::msecsSinceStart() const
{
    return m_StartTime.elapsed() + m_StartAgeMs;
}

bool EngineHostController::isEnginehostStartedRecently(int seconds) const
{
    // Whole seconds are compared: for seconds = 3, an age of 2999 ms gives 2 and is recent, 3000
    // ms gives 3 and is not.
    return msecsSinceStart() / 1000 < seconds;
}

void EngineHostController::started()
{
    emit stopTimer();
    if (m_Engine)
        m_Engine->setEngineHostPid(m_Process->processId());
    if (ProgramObjects::getSettings()->isEngineHostSelfTestDone()) {
        m_AwaitedStatus = 0;
        if (m_Engine)
            m_Engine->initEnginehost();
        return;
    }
    // Only its being nonzero matters: engineMessageRecived() takes whichever status comes first as
    // the awaited one. If none comes within the watchdog time, 60 s by default, kill() ends the
    // engine.
    m_AwaitedStatus = kFirstSelfTestStatus;
    emit startTimer(m_Timings.selfTestWatchdogMs);
}

void EngineHostController::engineMessageRecived(EngineStatus status, long value)
{
    // The first status, whatever its code, shows that the engine answers, so the test scan is
    // requested once and the watchdog starts afresh for it. The same message then still passes
    // through the checks below.
    if (m_AwaitedStatus != 0) {
        emit stopTimer();
        m_AwaitedStatus = 0;
        ScannerEngine::sendEngineHostMessage(APP_ENGINE_EXECUTE_TEST_SCAN, 0);
        emit startTimer(m_Timings.selfTestWatchdogMs);
    }
    qCDebug(lcEngineHost) << "EngineStatus:" << status << ", value:" << value;
    const auto code = static_cast<quint32>(status);
    if (code < kFirstSelfTestStatus || code > kLastSelfTestStatus)
        return;
    m_SelfTestStatus = code;
    qCDebug(lcEngineHost) << "Satart to Succ -> EngineStatus:" << status << ", value:" << value;
    if (code == ENGINE_APP_TEST_SCAN_OCR_FINISHED_SUCCESSFULLY) {
        qCDebug(lcEngineHost) << "ENGINE_APP_TEST_SCAN_OCR_FINISHED_SUCCESSFULLY RECIVED!";
        emit stopTimer();
        qCDebug(lcEngineHost).noquote() << "m_StartTimeout: " << trueFalse(m_StartTimeout.isActive());
        if (m_Engine)
            m_Engine->initEnginehost();
        // The self-test is over: the count goes back to 0, and the stored flag makes later starts
        // go straight to initEnginehost() in started().
        m_Attempts = 0;
        markSelfTestDone();
    } else if (code == ENGINE_APP_TEST_SCAN_OCR_STARTED_SUCCESSFULLY) {
        qCDebug(lcEngineHost) << "ENGINE_APP_TEST_SCAN_OCR_STARTED_SUCCESSFULLY RECIVED!";
        emit stopTimer();
        // start() has already counted this run, so the first attempt gets 10000 + 10000 * 1 =
        // 20000 ms and a second one 30000 ms.
        emit startTimer(m_Timings.testScanWatchdogMs + m_Timings.testScanWatchdogMs * int(m_Attempts));
    }
}

void EngineHostController::markSelfTestDone()
{
    GlobalSettings *settings = ProgramObjects::getSettings();
    if (!settings->isEngineHostSelfTestDone())
        settings->setEngineHostSelfTestDone(true);
}

void EngineHostController::startTimerHandler(int ms)
{
    qCDebug(lcEngineHost) << "m_StartTimeout" << &m_StartTimeout;
    qCDebug(lcEngineHost) << "singleShot: " << ms;
    // Starting a running QTimer restarts it, so a new stage gets its full time and not what the
    // previous one left over.
    m_StartTimeout.setInterval(ms);
    m_StartTimeout.start();
}

void EngineHostController::stopTimerHandler()
{
    qCDebug(lcEngineHost) << "m_StartTimeout" << &m_StartTimeout;
    m_StartTimeout.stop();
    qCDebug(lcEngineHost).noquote() << "m_StartTimeout: " << trueFalse(m_StartTimeout.isActive());
}

void EngineHostController::kill()
{
    qCDebug(lcEngineHost) << "m_StartTimeout" << &m_StartTimeout;
    qCDebug(lcEngineHost) << sender() << " kill";
    stopTimerHandler();
    // start() counted this run and the timeout counts again, so a timeout in the very first run
    // reaches 2. The collected log is then sent and the self-test marked done although it failed,
    // which lets the next run skip it and serve scans.
    ++m_Attempts;
    if (m_Attempts == 2) {
        sendReport(QStringLiteral("The scanning engine had failed to complete demo scan."), true);
        markSelfTestDone();
    }
    // Only ends the process; the restart is left to exit(), which sees a killed engine as a crash
    // exit.
    m_Process->kill();
}

void EngineHostController::exit(int exitCode, QProcess::ExitStatus exitStatus)
{
    // The watchdog belongs to the run that has just ended; left active, it would kill the next
    // one.
    stopTimerHandler();
    // Comes before all other exit handling: a requested restart writes no log entry, leaves the
    // quick-exit count alone and happens even when m_Stopped is set, which start() does not look
    // at.
    if (m_RestartPending) {
        m_RestartPending = false;
        start();
        return;
    }
    const bool crashed = exitStatus == QProcess::CrashExit;
    if (exitCode != 0 || crashed) {
        sendReport(QStringLiteral("EngineHostController::exit -> exitCode:%1%2")
                       .arg(exitCode)
                       .arg(crashed ? QStringLiteral(" CrashExit") : QStringLiteral(" abnormal")),
                   false);
    }
    if (m_Engine)
        m_Engine->handleEngineHostExit();
    // An exit at most 4000 ms after the start raises the count, a longer run sets it back to 0;
    // the exit code plays no part. Counts 1 and 2 still restart the engine, 3 gives up. As the
    // first run counts as old, four immediate exits in a row give 0, 1, 2, 3, so the fourth one
    // ends the application.
    m_QuickExits = msecsSinceStart() > m_Timings.quickExitMs ? 0 : m_QuickExits + 1;
    if (m_Stopped) {
        qCDebug(lcEngineHost) << "exit state Set";
        return;
    }
    if (m_QuickExits < m_MaxQuickExits) {
        qCDebug(lcEngineHost) << "exit state not Set - restarting...";
        start();
        return;
    }
    giveUp(exitCode);
}

void EngineHostController::giveUp(int exitCode)
{
    qCDebug(lcEngineHost) << "stopping enginehost restarts";
    sendReport(QStringLiteral("EngineHostController::exit -> exitCode:%1 CrashExit, stopping enginehost restarts")
                   .arg(exitCode),
               true);
    if (m_ErrorMessageForm) {
        m_ErrorMessageForm->ShowMessage(QApplication::activeWindow(), tr("The application engine could not start"),
                                        tr("ENGINEHOST_PROBLEM_TYPE"), tr("ENGINEHOST_PROBLEM_EXPLAINATION"));
    }
    QCoreApplication::quit();
}

void EngineHostController::error(QProcess::ProcessError error)
{
    // Holds only what forwardOutput() has not taken yet, since reading empties the channel
    // buffers.
    const QString details = QStringLiteral(", stdout: ") + collectedOutput(m_Process->readAllStandardOutput())
        + QStringLiteral(", stderr: ") + collectedOutput(m_Process->readAllStandardError());
    sendReport(errorPrefix(error) + details, false);
    // QProcess emits no finished signal after FailedToStart, so exit() does not run and nothing
    // restarts the engine. After a crash finished does follow, and exit() adds its own entry and
    // decides about the restart.
    if (error == QProcess::FailedToStart)
        reportFailedStart();
}

void EngineHostController::forwardOutput(QProcess::ProcessChannel channel)
{
    const bool errors = channel == QProcess::StandardError;
    OutputLine &line = errors ? m_Errors : m_Output;
    // readAll() takes bytes from the current read channel only, so the channel has to be selected
    // first.
    m_Process->setReadChannel(channel);
    line.pending += m_Process->readAll();
    const char *name = errors ? "stderr:" : "stdout:";
    const auto log = [name](const QByteArray &text, bool cut) {
        qCDebug(lcEngineOutput).noquote() << name << QString::fromLocal8Bit(text.left(kMaxOutputLine)).trimmed()
                                          << (cut ? "[cut]" : "");
    };
    int start = 0;
    for (int end = line.pending.indexOf('\n'); end >= 0; end = line.pending.indexOf('\n', start)) {
        // While skipping, this is the tail of a line whose beginning was already logged; it is
        // dropped, and the next line is logged normally again.
        if (!line.skipping)
            log(line.pending.mid(start, end - start), end - start > kMaxOutputLine);
        line.skipping = false;
        start = end + 1;
    }
    line.pending.remove(0, start);
    // An unfinished line of 1500 bytes is logged once with its first 1000 bytes and the cut mark,
    // then the buffer is emptied and the rest is skipped up to the next line feed.
    if (line.pending.size() > kMaxOutputLine) {
        if (!line.skipping)
            log(line.pending, true);
        line.skipping = true;
        line.pending.clear();
    }
}

void EngineHostController::reportFailedStart()
{
    // Copied now, because the queued call below runs later, when the process may hold another
    // error.
    const QString error = m_Process->errorString();
    qCWarning(lcEngineHost).noquote() << "the engine program could not be started:" << m_Program << "-" << error;
    if (m_FailedStartShown || !m_ErrorMessageForm)
        return;
    m_FailedStartShown = true;
    // The form is not owned and may be deleted before the queued call runs; the QPointer then
    // reads as null.
    const QPointer<ErrorMessageForm> form = m_ErrorMessageForm;
    const QString program = m_Program;
    // Not inside the process's own signal: the popup runs an event loop.
    QMetaObject::invokeMethod(
        this,
        [form, program, error] {
            if (!form)
                return;
            const QString reason = systemErrorText(error);
            form->ShowMessage(QApplication::activeWindow(), program + QStringLiteral(": ") + reason,
                              tr("The scanning engine could not be started."),
                              tr("Quovi looked for it at %1: %2. No scans can arrive; everything else keeps working.")
                                  .arg(BidiText::isolated(program.toHtmlEscaped()),
                                       BidiText::isolated(reason.toHtmlEscaped())));
        },
        Qt::QueuedConnection);
}

void EngineHostController::sendReport(const QString &text, bool send)
{
    GlobalSettings *settings = ProgramObjects::getSettings();
    settings->writeEngineHostErrorMsg(text);
    if (!send)
        return;
    const QString log = settings->getEngineHostErrorMsgs();
    qCDebug(lcEngineHost).noquote() << "Sending CrashReport msg: " << log;
    if (m_CrashReporter)
        m_CrashReporter->sendCrashReport(log);
    settings->clearEngineHostErrorMsgs();
}

void EngineHostController::stop()
{
    qCDebug(lcEngineHost) << "EngineHostController::stop()";
    // Changes only the flag: a running engine goes on, and exit() reads the flag when the process
    // ends.
    m_Stopped = true;
}

void EngineHostController::handleOnSystemHibernate()
{
    qCDebug(lcEngineHost) << "EngineHostController::stop()";
    m_Stopped = true;
}

void EngineHostController::handleOnSystemResume()
{
    // Without this the next exit would not lead to a restart. If the engine survived the sleep,
    // start() only logs a warning and leaves it running.
    m_Stopped = false;
    start();
}

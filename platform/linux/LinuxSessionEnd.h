#pragma once

#include "platform/SessionEnd.h"

class QSocketNotifier;
struct _XDisplay;

// SIGTERM, SIGHUP and SIGINT through a self-pipe: the handler only writes
// the signal's number into a pipe, whose reading end the event loop watches.
// The display's loss through Xlib's I/O error handler, for the whole
// process, and through Qt's warning that its X connection broke, which Qt
// follows with exit() on the GUI thread (a check on a connection of its own
// at exit() backs that up). Once the watching object is gone the signals
// are ignored: the quit has saved, and ends with main's exit code.
class LinuxSessionEnd : public SessionEnd
{
    Q_OBJECT
public:
    explicit LinuxSessionEnd(QObject *parent = nullptr);
    // The signals get their default handling back.
    ~LinuxSessionEnd() override;

    bool start() override;

    // Emits displayLost once (on the GUI thread) and ends the process with
    // exit code 0. From another thread the GUI thread is asked to do it and
    // the calling thread waits for the end. Never returns.
    [[noreturn]] static void endWithoutDisplay();

private:
    bool watchSignals();
    void watchDisplay();
    void readSignals();
    static void checkDisplayAtExit();

    QSocketNotifier *m_notifier = nullptr;
    _XDisplay *m_display = nullptr;
};

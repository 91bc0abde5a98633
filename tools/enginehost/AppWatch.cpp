#include "tools/enginehost/AppWatch.h"

#include <cerrno>
#include <signal.h>

namespace {
constexpr int PollMs = 200;
}

AppWatch::AppWatch(qint64 pid, QObject *parent)
    : QObject(parent)
    , m_Pid(pid)
{
    connect(&m_Timer, &QTimer::timeout, this, &AppWatch::check);
    m_Timer.start(PollMs);
}

// A process of another user still answers, with EPERM.
void AppWatch::check()
{
    if (::kill(pid_t(m_Pid), 0) == 0 || errno != ESRCH)
        return;
    m_Timer.stop();
    emit gone();
}

/*
 * Repeats the lookup from a timer and passes each result on by signal; the thread that makes it
 * must run an event loop.
 */
#include "app/ForgroundMonitorWorker.h"

#include "app/MacUtils.h"

namespace {
constexpr int kPollMs = 1000;
}

ForgroundMonitorWorker::ForgroundMonitorWorker(QObject *receiver)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ForgroundMonitorWorker::work);
    connect(this, SIGNAL(onWindowHandleMac(void *)), receiver, SLOT(windowHandleRecivedMac(void *)));
    m_timer.start();
}

void ForgroundMonitorWorker::work()
{
    emit onWindowHandleMac(MacUtils::MacGetWindow());
}

/*
 * Runs the lookup worker in an event loop on a separate thread, which the destructor ends before
 * the object goes away.
 */
#include "app/ForgroundMonitor.h"

#include "app/ForgroundMonitorWorker.h"
#include "app/MacUtils.h"

ForgroundMonitor::ForgroundMonitor(QObject *parent)
    : QThread(parent)
{
}

ForgroundMonitor::~ForgroundMonitor()
{
    quit();
    wait();
}

void ForgroundMonitor::setWindowIds(const QList<unsigned long long> &ids)
{
    m_windowIds = ids;
}

void ForgroundMonitor::getDestWindowHandleMac(void **destination)
{
    if (destination)
        *destination = MacUtils::MacGetWindow();
}

void ForgroundMonitor::windowHandleRecivedMac(void *destination)
{
    m_lastDestination = destination;
}

void ForgroundMonitor::run()
{
    // Made here so its timer belongs to the new thread and fires inside exec().
    ForgroundMonitorWorker worker(this);
    exec();
}

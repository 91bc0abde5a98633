/*
 * Serves a scripted window list and logs activation requests, with one mutex over both so that
 * callers on different threads get whole copies.
 */
#include "FakeDesktopWindows.h"

#include <QMutexLocker>

QList<DesktopWindow> FakeDesktopWindows::normalWindowsFrontToBack()
{
    QMutexLocker lock(&m_mutex);
    return m_windows;
}

bool FakeDesktopWindows::activateProcess(qint64 pid)
{
    QMutexLocker lock(&m_mutex);
    // Logged before the search, so a request for a process without a window is recorded too,
    // although it returns false.
    m_activations.append(QStringLiteral("activate(%1)").arg(pid));
    for (const DesktopWindow &window : qAsConst(m_windows)) {
        if (window.pid == pid)
            return true;
    }
    return false;
}

void FakeDesktopWindows::setWindows(const QList<DesktopWindow> &frontToBack)
{
    QMutexLocker lock(&m_mutex);
    m_windows = frontToBack;
}

QStringList FakeDesktopWindows::activations() const
{
    QMutexLocker lock(&m_mutex);
    return m_activations;
}

void FakeDesktopWindows::clear()
{
    QMutexLocker lock(&m_mutex);
    m_windows.clear();
    m_activations.clear();
}

#pragma once

#include "platform/DesktopWindows.h"

#include <QMutex>
#include <QStringList>

// A desktop whose windows the test sets, frontmost first. A process can be
// activated while it has a window in the list; every request is recorded as
// "activate(PID)".
class FakeDesktopWindows : public DesktopWindows
{
public:
    QList<DesktopWindow> normalWindowsFrontToBack() override;
    bool activateProcess(qint64 pid) override;

    void setWindows(const QList<DesktopWindow> &frontToBack);
    QStringList activations() const;
    // Forgets the windows and the recorded activations.
    void clear();

private:
    mutable QMutex m_mutex;
    QList<DesktopWindow> m_windows;
    QStringList m_activations;
};

#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The window of the test target program (typingtarget/main.cpp), running
// as a process of its own so that it is "another application". Its text
// follows what it receives; the process ends with the object.
class TargetWindow
{
public:
    TargetWindow() = default;
    ~TargetWindow();
    TargetWindow(const TargetWindow &) = delete;
    TargetWindow &operator=(const TargetWindow &) = delete;

    // Starts the target with its options and waits until its window is on
    // screen; false when it did not come up.
    bool start(const QStringList &options = {});
    // Ends the target process and waits for it.
    void close();

    qint64 pid() const;
    quint64 windowId() const { return m_windowId; }
    // The target's text as last reported (reads pending reports first).
    QString text();
    // When each key press reached the target so far, on the monotonic clock
    // of QDeadlineTimer in nanoseconds (reads pending reports first).
    QList<qint64> keyTimes();

private:
    void readReports();

    QProcess m_process;
    quint64 m_windowId = 0;
    QString m_text;
    QList<qint64> m_keyTimes;
};

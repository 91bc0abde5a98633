#pragma once

#include <QMutex>
#include <QStringList>
#include <QWaitCondition>
#include <QtGlobal>

// Records every message of the Qt message log from every thread while it
// exists (one capture at a time); the messages are not printed.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The messages so far, each "category: message".
    QStringList lines() const;
    // How many lines so far contain the text.
    int count(const QString &text) const;
    // Waits until at least n lines contain the text; false after timeoutMs.
    bool waitFor(const QString &text, int n, int timeoutMs = 5000);
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    int countLocked(const QString &text) const;

    mutable QMutex m_mutex;
    QWaitCondition m_added;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

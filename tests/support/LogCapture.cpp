/*
 * Diverts Qt's process-wide message handler into a list of text lines that a test can read, count
 * or wait on. Messages arrive in the static handler on whichever thread logged them, reach the
 * live object through s_active and are appended under its m_mutex, which also wakes waitFor().
 * Where both mutexes are held, s_activeMutex is taken first and m_mutex second.
 */
#include "support/LogCapture.h"

#include <QDeadlineTimer>

namespace {
// Guards s_active, so a message logged on another thread while the capture
// goes away is dropped rather than written into a destroyed object.
QMutex s_activeMutex;
LogCapture *s_active = nullptr;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker locker(&s_activeMutex);
    Q_ASSERT(!s_active);
    s_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker locker(&s_activeMutex);
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "default");
    QMutexLocker activeLocker(&s_activeMutex);
    LogCapture *capture = s_active;
    if (!capture)
        return;
    QMutexLocker locker(&capture->m_mutex);
    capture->m_lines.append(category + QStringLiteral(": ") + message);
    capture->m_added.wakeAll();
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&m_mutex);
    return m_lines;
}

int LogCapture::count(const QString &text) const
{
    QMutexLocker locker(&m_mutex);
    return countLocked(text);
}

// The caller must hold m_mutex, which is not recursive. A line that contains the text twice still
// counts once.
int LogCapture::countLocked(const QString &text) const
{
    int n = 0;
    for (const QString &line : m_lines)
        n += line.contains(text) ? 1 : 0;
    return n;
}

bool LogCapture::waitFor(const QString &text, int n, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    // Counting before the first wait lets lines logged earlier satisfy the call. Any message wakes
    // the wait, so each round counts again, and the one deadline covers all rounds together.
    while (countLocked(text) < n) {
        if (!m_added.wait(&m_mutex, deadline))
            return countLocked(text) >= n;
    }
    return true;
}

void LogCapture::clear()
{
    QMutexLocker locker(&m_mutex);
    m_lines.clear();
}

/*
 * Turns each typing request into one log entry with its time in milliseconds. record() appends to
 * both lists under one lock, so the entry and the time at the same index belong together, and
 * clear() empties both and restarts the clock.
 */
#include "FakeTextTyper.h"

#include <QMutexLocker>

bool FakeTextTyper::typeText(const QString &text)
{
    QString entry;
    for (const QChar c : text) {
        // Characters are mapped one by one, so "a\r\n" is recorded as "a[Return][Return]".
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            entry += QLatin1String("[Return]");
        else if (c == QLatin1Char('\t'))
            entry += QLatin1String("[Tab]");
        else
            entry += c;
    }
    record(entry);
    return true;
}

bool FakeTextTyper::pressPasteShortcut()
{
    record(QStringLiteral("[Ctrl+V]"));
    return true;
}

void FakeTextTyper::record(const QString &entry)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(entry);
    m_callTimes.append(m_clock.elapsed());
}

QString FakeTextTyper::typed() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls.join(QString());
}

QStringList FakeTextTyper::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QList<qint64> FakeTextTyper::callTimes() const
{
    QMutexLocker lock(&m_mutex);
    return m_callTimes;
}

void FakeTextTyper::clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_callTimes.clear();
    m_clock.restart();
}

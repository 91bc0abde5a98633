/*
 * Runs the target program as a child process and follows it through the report lines on its
 * standard output. Reports are parsed only inside start(), text() and keyTimes(), so windowId()
 * gives the value parsed last.
 */
#include "TargetWindow.h"
#include "TestTimeouts.h"

#include <QDeadlineTimer>
#include <QtDebug>

TargetWindow::~TargetWindow()
{
    close();
}

bool TargetWindow::start(const QStringList &options)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(QUOVI_TYPING_TARGET), options);
    if (!m_process.waitForStarted())
        return false;
    QDeadlineTimer deadline(kAnswerTimeoutMs);
    // Waits in steps of at most 100 ms, so that a target that exits early ends the loop long
    // before the deadline.
    while (m_windowId == 0 && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        readReports();
    }
    if (m_windowId == 0)
        qWarning() << "the target window did not come up; process state" << m_process.state();
    return m_windowId != 0;
}

void TargetWindow::close()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

qint64 TargetWindow::pid() const
{
    return m_process.processId();
}

QString TargetWindow::text()
{
    readReports();
    return m_text;
}

QList<qint64> TargetWindow::keyTimes()
{
    readReports();
    return m_keyTimes;
}

void TargetWindow::readReports()
{
    // Takes whole lines only; a partly received one stays buffered for the next call.
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        // The text arrives percent-encoded, so "text a%0Ab" is one report line that holds two
        // lines of text.
        if (line.startsWith("window "))
            m_windowId = line.mid(7).toULongLong();
        else if (line.startsWith("text "))
            m_text = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(5)));
        else if (line.startsWith("key "))
            m_keyTimes.append(line.mid(4).toLongLong());
    }
}

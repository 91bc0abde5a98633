/*
 * Runs dbus-daemon as a child process and takes the bus address from the first line of its
 * standard output. Both connection() and environment() pass that address on, so start() has to
 * succeed before they are of use.
 */
#include "support/PrivateBus.h"

#include "support/TestTimeouts.h"

PrivateBus::~PrivateBus()
{
    // Qt keeps named connections in a process-wide registry, where they would outlive this object.
    // They are closed while the daemon still runs.
    for (const QString &name : qAsConst(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

bool PrivateBus::start()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // With --nofork the daemon stays the direct child of m_daemon, so terminate() in the
    // destructor reaches it.
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // The daemon complains on standard error about resource limits it may
    // not raise in a container; that is no failure.
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    m_daemon.start();
    if (!m_daemon.waitForReadyRead(kAnswerTimeoutMs))
        return false;
    m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
    return !m_address.isEmpty();
}

QDBusConnection PrivateBus::connection(const QString &name)
{
    // Asking again for a known name returns the connection already open, so the name is listed
    // once for closing.
    if (!m_connections.contains(name))
        m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

QProcessEnvironment PrivateBus::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    return env;
}

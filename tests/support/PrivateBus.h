#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A D-Bus daemon of the test's own. Notifications are broadcasts, and the
// tests of one run share the session bus, so a test that posts or observes
// notifications does it here, apart from the others. Child processes reach
// it through environment().
class PrivateBus
{
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Starts the daemon; false when it did not come up.
    bool start();
    QString address() const { return m_address; }
    // A connection of its own to this bus, by name (one per name).
    QDBusConnection connection(const QString &name);
    // The system environment with this bus as both the session and the
    // system bus.
    QProcessEnvironment environment() const;

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

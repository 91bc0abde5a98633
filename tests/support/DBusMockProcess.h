#pragma once

#include <QDBusConnection>
#include <QProcess>

class PrivateBus;

// One of python3-dbusmock's templates, run as the system service it
// imitates on a private bus (as its system bus).
class DBusMockProcess
{
public:
    DBusMockProcess() = default;
    ~DBusMockProcess();
    DBusMockProcess(const DBusMockProcess &) = delete;
    DBusMockProcess &operator=(const DBusMockProcess &) = delete;

    // Starts the template on the bus; true once the service's name is there.
    bool start(PrivateBus &bus, const QString &templateName, const QString &service);
    // Ends the mock; its name leaves the bus.
    void stop();
    // A connection of the test's own to the bus, for calls to the mock.
    QDBusConnection &connection() { return m_connection; }

private:
    QProcess m_mock;
    QDBusConnection m_connection{QString()};
};

/*
 * Runs a dbusmock template as a child process and waits until its service name is registered on
 * the private bus. The destructor ends the process.
 */
#include "support/DBusMockProcess.h"

#include "support/PrivateBus.h"
#include "support/TestTimeouts.h"

#include <QDBusConnectionInterface>
#include <QtTest>

DBusMockProcess::~DBusMockProcess()
{
    stop();
}

bool DBusMockProcess::start(PrivateBus &bus, const QString &templateName, const QString &service)
{
    // Set before the start, since a running process does not pick up a changed environment.
    m_mock.setProcessEnvironment(bus.environment());
    m_mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_mock.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                                      QStringLiteral("--system"), QStringLiteral("--template"),
                                                      templateName});
    m_connection = bus.connection(templateName + QStringLiteral(" mock"));
    const auto registered = [this, &service] {
        return m_connection.interface()->isServiceRegistered(service).value();
    };
    // An early exit ends the wait before the timeout; asking registered() again tells that from
    // success.
    return QTest::qWaitFor([&] { return registered() || m_mock.state() == QProcess::NotRunning; },
                           kAnswerTimeoutMs)
           && registered();
}

void DBusMockProcess::stop()
{
    m_mock.terminate();
    m_mock.waitForFinished();
}

/*
 * Runs python-dbusmock's logind template as a child process on a private bus and talks to it over
 * a connection of the test's own. A call to start() must come first: it gives the child the bus
 * addresses and opens the connection that emitSignal() and inhibitors() use. Those two block until
 * the mock answers or the call fails.
 */
#include "support/MockLogind.h"

#include "support/PrivateBus.h"
#include "support/TestTimeouts.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QtTest>

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

MockLogind::~MockLogind()
{
    m_mock.terminate();
    m_mock.waitForFinished();
}

bool MockLogind::start(PrivateBus &bus)
{
    // The environment has to be set before the start: --system makes the mock look for the system
    // bus, and DBUS_SYSTEM_BUS_ADDRESS leads it to the private one.
    m_mock.setProcessEnvironment(bus.environment());
    m_mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_mock.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                                      QStringLiteral("--system"), QStringLiteral("--template"),
                                                      QStringLiteral("logind")});
    m_connection = bus.connection(QStringLiteral("logind mock"));
    const auto registered = [this] { return m_connection.interface()->isServiceRegistered(kLogind).value(); };
    // An early exit of the child also ends the wait, so a missing Python module does not cost the
    // whole timeout. The name is then asked for once more, because an exit is no success.
    QTest::qWaitFor([&] { return registered() || m_mock.state() == QProcess::NotRunning; }, kAnswerTimeoutMs);
    return registered();
}

bool MockLogind::emitSignal(const QString &name, bool value)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kPath, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("EmitSignal"));
    // EmitSignal takes the interface, the signal's name, the D-Bus signature of its arguments ("b"
    // is one boolean) and the list of arguments.
    call << kManager << name << QStringLiteral("b") << QVariantList{value};
    return m_connection.call(call).type() == QDBusMessage::ReplyMessage;
}

QStringList MockLogind::inhibitors()
{
    const QDBusMessage reply =
        m_connection.call(QDBusMessage::createMethodCall(kLogind, kPath, kManager, QStringLiteral("ListInhibitors")));
    // A failed call gives the error text as the only entry, so a comparison in a test shows the
    // reason.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {reply.errorMessage()};
    QStringList found;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        // The fields must be read in the order and with the types of the reply's structure, four
        // strings and two unsigned integers, though only two are kept: "sleep" and "delay" become
        // "sleep/delay".
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        found.append(what + QLatin1Char('/') + mode);
    }
    list.endArray();
    found.sort();
    return found;
}

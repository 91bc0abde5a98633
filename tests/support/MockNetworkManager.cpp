/*
 * Puts python-dbusmock's NetworkManager template on a private bus and changes its connectivity by
 * a D-Bus call over the mock's own connection, so start() has to succeed before setConnectivity()
 * is used.
 */
#include "support/MockNetworkManager.h"

#include <QDBusMessage>

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");

} // namespace

bool MockNetworkManager::start(PrivateBus &bus)
{
    return m_mock.start(bus, QStringLiteral("networkmanager"), kService);
}

bool MockNetworkManager::setConnectivity(Connectivity connectivity)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop"),
                                                       QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("SetConnectivity"));
    // The enum goes out as a plain D-Bus unsigned integer: Limited is sent as 3.
    call << uint(connectivity);
    return m_mock.connection().call(call).type() == QDBusMessage::ReplyMessage;
}

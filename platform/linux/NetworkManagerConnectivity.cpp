/*
 * Follows NetworkManager's view of the internet connection and reduces it to online or offline.
 * start() subscribes to property changes, reads the current value once and then watches for the
 * service leaving the bus; from then on setConnectivity() reports changes through onlineChanged().
 * If start() returns false, or once lost() has been emitted, the subscription is gone and the
 * caller needs another way to tell the state.
 */
#include "platform/linux/NetworkManagerConnectivity.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcConnectivity, "quovi.platform.connectivity")

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kConnectivity = QStringLiteral("Connectivity");

// NM_CONNECTIVITY_FULL: the host reaches the internet.
constexpr uint kFull = 4;

// NetworkManager answers at once; a bus that hangs must not hold up start-up.
const int kCallTimeoutMs = 5000;

} // namespace

NetworkConnectivity *NetworkConnectivity::create(QObject *parent)
{
    return new NetworkManagerConnectivity(QDBusConnection::systemBus(), parent);
}

NetworkManagerConnectivity::NetworkManagerConnectivity(const QDBusConnection &bus, QObject *parent)
    : NetworkConnectivity(parent)
    , m_bus(bus)
{
}

bool NetworkManagerConnectivity::start()
{
    if (!m_bus.isConnected()) {
        qCInfo(lcConnectivity) << "no system bus, the internet is probed instead:" << m_bus.lastError().message();
        return false;
    }
    // Watching first: a change between the read and the watch is not lost.
    if (!m_bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                       SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)))) {
        qCInfo(lcConnectivity) << "NetworkManager's changes cannot be watched, the internet is probed instead";
        return false;
    }
    // The service name is passed as the first argument too, because NetworkManager's main
    // interface has the same name as its bus service.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    call << kService << kConnectivity;
    const QDBusReply<QDBusVariant> reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid()) {
        // Undoes the subscription, so that a failed start() leaves nothing behind that could still
        // emit onlineChanged().
        m_bus.disconnect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                         SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
        qCInfo(lcConnectivity) << "NetworkManager is not available, the internet is probed instead:"
                               << reply.error().message();
        return false;
    }
    // NetworkManager sends no property change when it stops or crashes, so its name on the bus is
    // watched as well.
    m_watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &NetworkManagerConnectivity::handleServiceGone);
    // Sets the first state without emitting onlineChanged(); the caller reads it with isOnline()
    // after start(). A change that arrived during the blocking call is delivered later by the
    // event loop and corrects this value.
    m_online = reply.value().variant().toUInt() == kFull;
    qCInfo(lcConnectivity) << "the internet state comes from NetworkManager:" << (m_online ? "online" : "offline");
    return true;
}

void NetworkManagerConnectivity::handlePropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                         const QStringList &)
{
    // The signal covers every interface of the object and carries only the properties that
    // changed, so both the interface and the key are checked. Without the key check, a change of
    // some other property would read as 0, which is offline.
    const auto connectivity = changed.constFind(kConnectivity);
    if (interface == kService && connectivity != changed.constEnd())
        setConnectivity(connectivity->toUInt());
}

void NetworkManagerConnectivity::setConnectivity(uint connectivity)
{
    const bool online = connectivity == kFull;
    // Different values can mean the same state: going from 4 to 3 emits onlineChanged(false),
    // going on from 3 to 2 emits nothing.
    if (online == m_online)
        return;
    m_online = online;
    emit onlineChanged(online);
}

void NetworkManagerConnectivity::handleServiceGone()
{
    m_bus.disconnect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
    // This runs inside a signal of the watcher itself, so the watcher must not be deleted before
    // control is back in the event loop.
    m_watcher->deleteLater();
    m_watcher = nullptr;
    qCInfo(lcConnectivity) << "NetworkManager went away, the internet is probed instead";
    emit lost();
}

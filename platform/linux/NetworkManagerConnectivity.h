#pragma once

#include "platform/NetworkConnectivity.h"

#include <QDBusConnection>
#include <QVariantMap>

class QDBusServiceWatcher;

// NetworkManager's Connectivity property on the system bus and its
// PropertiesChanged signal: "full" (4) is online, every other value
// (unknown, none, portal, limited) offline.
class NetworkManagerConnectivity : public NetworkConnectivity
{
    Q_OBJECT
public:
    explicit NetworkManagerConnectivity(const QDBusConnection &bus, QObject *parent = nullptr);

    bool start() override;
    bool isOnline() const override { return m_online; }

private slots:
    void handlePropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void setConnectivity(uint connectivity);
    void handleServiceGone();

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_online = false;
};

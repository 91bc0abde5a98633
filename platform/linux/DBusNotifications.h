#pragma once

#include "platform/SystemNotifications.h"

#include <QDBusConnection>
#include <QSet>

class QDBusMessage;

// System notifications as D-Bus signals on one bus (the session bus in the
// program): object path kObjectPath, interface kInterface, member = the
// notification name, one argument of type a{sv} whose entries keep the
// sender's order. Numbers go out as int32 when they fit, else as int64; any
// D-Bus integer type is read, and entries of other types are left out.
class DBusNotifications : public SystemNotifications
{
    Q_OBJECT
public:
    static const char kObjectPath[];
    static const char kInterface[];

    explicit DBusNotifications(const QDBusConnection &bus, QObject *parent = nullptr);

    bool post(const QString &name, const Entries &entries) override;
    bool observe(const QString &name) override;

private slots:
    void handleSignal(const QDBusMessage &message);

private:
    bool checkBus();
    bool awaitBus();

    QDBusConnection m_bus;
    QSet<QString> m_observed;
    bool m_busMissingLogged = false;
};

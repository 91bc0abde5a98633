#pragma once

#include "platform/SystemPower.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

// Sleep, wake and shut-down through systemd-logind on the system bus: its
// PrepareForSleep and PrepareForShutdown signals, a "delay" sleep inhibitor
// held from start() and again after every wake, whose release lets a
// pending sleep go ahead, and a "delay" shut-down inhibitor held from
// start() until allowShutdown().
class LogindPower : public SystemPower
{
    Q_OBJECT
public:
    explicit LogindPower(const QDBusConnection &bus, QObject *parent = nullptr);

    bool start() override;
    void allowSleep() override;
    void allowShutdown() override;

private slots:
    void handlePrepareForSleep(bool goingToSleep);
    void handlePrepareForShutdown(bool goingDown);

private:
    bool takeInhibitor(const QString &what, QDBusUnixFileDescriptor *inhibitor, QString *error);
    bool watchSignals(bool on);

    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_inhibitor;
    QDBusUnixFileDescriptor m_shutdownInhibitor;
    bool m_started = false;
};

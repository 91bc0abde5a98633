#pragma once

#include "platform/SystemPower.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

// Sleep and wake through systemd-logind on the system bus: its
// PrepareForSleep signal, and a "delay" sleep inhibitor held from start()
// and again after every wake, whose release lets a pending sleep go ahead.
class LogindPower : public SystemPower
{
    Q_OBJECT
public:
    explicit LogindPower(const QDBusConnection &bus, QObject *parent = nullptr);

    bool start() override;
    void allowSleep() override;

private slots:
    void handlePrepareForSleep(bool goingToSleep);

private:
    bool takeInhibitor(QString *error);
    bool watchSignal(bool on);

    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_inhibitor;
    bool m_started = false;
};

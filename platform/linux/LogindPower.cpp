#include "platform/linux/LogindPower.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPower, "quovi.platform.power")

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

// logind answers at once; a bus that hangs must not hold up start-up.
const int kCallTimeoutMs = 5000;

} // namespace

SystemPower *SystemPower::create(QObject *parent)
{
    return new LogindPower(QDBusConnection::systemBus(), parent);
}

LogindPower::LogindPower(const QDBusConnection &bus, QObject *parent)
    : SystemPower(parent)
    , m_bus(bus)
{
}

bool LogindPower::start()
{
    if (m_started)
        return true;
    if (!m_bus.isConnected()) {
        qCWarning(lcPower) << "no system bus, sleep and wake are not handled:" << m_bus.lastError().message();
        return false;
    }
    QString error;
    if (!watchSignal(true) || !takeInhibitor(&error)) {
        watchSignal(false);
        qCWarning(lcPower) << "logind is not available, sleep and wake are not handled:" << error;
        return false;
    }
    m_started = true;
    return true;
}

void LogindPower::allowSleep()
{
    m_inhibitor = QDBusUnixFileDescriptor();
}

void LogindPower::handlePrepareForSleep(bool goingToSleep)
{
    if (goingToSleep) {
        emit aboutToSleep();
        return;
    }
    QString error;
    if (!m_inhibitor.isValid() && !takeInhibitor(&error))
        qCWarning(lcPower) << "after wake the next sleep cannot be held back:" << error;
    emit resumed();
}

bool LogindPower::takeInhibitor(QString *error)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Quovi")
         << QStringLiteral("Shutting the scanner engine down") << QStringLiteral("delay");
    const QDBusReply<QDBusUnixFileDescriptor> reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid()) {
        *error = reply.error().message();
        return false;
    }
    m_inhibitor = reply.value();
    return true;
}

bool LogindPower::watchSignal(bool on)
{
    if (on)
        return m_bus.connect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"),
                             this, SLOT(handlePrepareForSleep(bool)));
    return m_bus.disconnect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"),
                            this, SLOT(handlePrepareForSleep(bool)));
}

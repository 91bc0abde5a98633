/*
 * Turns logind's sleep and shut-down signals into the signals of SystemPower and holds both events
 * back with inhibitor locks. A lock is a file descriptor that logind hands out, and it lasts as
 * long as the descriptor stays open. start() subscribes and takes the locks; after aboutToSleep()
 * or aboutToShutDown() the owner does its work and then calls allowSleep() or allowShutdown() to
 * let the system go on.
 */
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
    // The signals are watched before the lock is taken, so no announcement can fall between the
    // two. If either step fails, both subscriptions are undone and m_started stays false, so
    // start() can be tried again.
    if (!watchSignals(true) || !takeInhibitor(QStringLiteral("sleep"), &m_inhibitor, &error)) {
        watchSignals(false);
        qCWarning(lcPower) << "logind is not available, sleep and wake are not handled:" << error;
        return false;
    }
    // Failing to get this lock is only logged: sleep and wake still work, and aboutToShutDown() is
    // still emitted, but the shut-down does not wait for it.
    if (!takeInhibitor(QStringLiteral("shutdown"), &m_shutdownInhibitor, &error))
        qCWarning(lcPower) << "a shut-down cannot be held back until the settings are saved:" << error;
    m_started = true;
    return true;
}

void LogindPower::allowSleep()
{
    // Assigning an empty descriptor closes the held one, which is what releases the lock.
    m_inhibitor = QDBusUnixFileDescriptor();
}

void LogindPower::allowShutdown()
{
    m_shutdownInhibitor = QDBusUnixFileDescriptor();
}

// A shut-down that logind cancels again (false) needs nothing: the program
// is quitting already.
void LogindPower::handlePrepareForShutdown(bool goingDown)
{
    if (goingDown)
        emit aboutToShutDown();
}

void LogindPower::handlePrepareForSleep(bool goingToSleep)
{
    if (goingToSleep) {
        emit aboutToSleep();
        return;
    }
    QString error;
    // The lock is still held if allowSleep() was not called before the wake; then no second one is
    // taken. It is renewed before resumed(), so that work started by that signal is already
    // covered against the next sleep.
    if (!m_inhibitor.isValid() && !takeInhibitor(QStringLiteral("sleep"), &m_inhibitor, &error))
        qCWarning(lcPower) << "after wake the next sleep cannot be held back:" << error;
    emit resumed();
}

bool LogindPower::takeInhibitor(const QString &what, QDBusUnixFileDescriptor *inhibitor, QString *error)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
    const QString why = what == QLatin1String("sleep") ? QStringLiteral("Shutting the scanner engine down")
                                                       : QStringLiteral("Saving the settings");
    call << what << QStringLiteral("Quovi") << why << QStringLiteral("delay");
    // Blocks the calling thread for up to 5 seconds. *inhibitor is written only on success, so a
    // failed call leaves the caller's descriptor as it was.
    const QDBusReply<QDBusUnixFileDescriptor> reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid()) {
        *error = reply.error().message();
        return false;
    }
    *inhibitor = reply.value();
    return true;
}

bool LogindPower::watchSignals(bool on)
{
    if (on)
        return m_bus.connect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this,
                             SLOT(handlePrepareForSleep(bool)))
            && m_bus.connect(kService, kPath, kManager, QStringLiteral("PrepareForShutdown"), this,
                             SLOT(handlePrepareForShutdown(bool)));
    // Also runs after a subscription that only half succeeded; disconnecting a signal that was not
    // connected just returns false.
    m_bus.disconnect(kService, kPath, kManager, QStringLiteral("PrepareForShutdown"), this,
                     SLOT(handlePrepareForShutdown(bool)));
    return m_bus.disconnect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this,
                            SLOT(handlePrepareForSleep(bool)));
}

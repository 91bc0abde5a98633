/*
 * Broadcasts named lists of numbers as D-Bus signals and turns matching incoming signals back into
 * such lists. Sending checks the name and the bus, then packs the entries into one dictionary
 * argument. Observing makes the same checks, connects a slot for that member name and then waits
 * for one round trip to the bus. Arriving signals reach that slot, which checks their signature,
 * unpacks the numbers and emits them under the member name. Both directions share one connection
 * and one object path and interface, so a process also hears its own posts for names it observes.
 */
#include "platform/linux/DBusNotifications.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcNotifications, "quovi.platform.notifications")

// The bus daemon answers at once; a bus that hangs must not hold up start-up.
const int kBusCallTimeoutMs = 5000;

// D-Bus member names: ASCII letters, digits and "_", not starting with a
// digit, at most 255 characters.
bool isMemberName(const QString &name)
{
    // The emptiness test has to come first, since at(0) needs a character to look at.
    if (name.isEmpty() || name.size() > 255 || name.at(0).isDigit())
        return false;
    for (const QChar c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('_');
        if (!allowed)
            return false;
    }
    return true;
}

// Picks the narrowest of two wire types: 2147483647 still goes out as int32, while 2147483648 goes
// out as int64.
QVariant wireNumber(qint64 value)
{
    if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max())
        return QVariant(static_cast<qint32>(value));
    return QVariant(static_cast<qlonglong>(value));
}

// Accepts integer types only; a bool, double or string returns false and leaves *number untouched.
bool readNumber(const QVariant &value, qint64 *number)
{
    switch (value.userType()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        *number = value.toLongLong();
        return true;
    case QMetaType::ULongLong:
        *number = static_cast<qint64>(value.toULongLong());
        return true;
    default:
        return false;
    }
}

} // namespace

const char DBusNotifications::kObjectPath[] = "/org/quovi/Notifications";
const char DBusNotifications::kInterface[] = "org.quovi.Notifications";

SystemNotifications *SystemNotifications::create(QObject *parent)
{
    return new DBusNotifications(QDBusConnection::sessionBus(), parent);
}

DBusNotifications::DBusNotifications(const QDBusConnection &bus, QObject *parent)
    : SystemNotifications(parent)
    , m_bus(bus)
{
}

bool DBusNotifications::post(const QString &name, const Entries &entries)
{
    if (!isMemberName(name)) {
        qCWarning(lcNotifications) << "cannot post a notification named" << name;
        return false;
    }
    if (!checkBus())
        return false;
    QDBusArgument dictionary;
    // The map is written by hand because a QMap would sort the entries by key and lose the
    // sender's order. Declaring the values as QDBusVariant gives the signature a{sv}, the only one
    // handleSignal accepts.
    dictionary.beginMap(QMetaType::QString, qMetaTypeId<QDBusVariant>());
    for (const Entry &entry : entries) {
        dictionary.beginMapEntry();
        dictionary << entry.key << QDBusVariant(wireNumber(entry.value));
        dictionary.endMapEntry();
    }
    dictionary.endMap();
    QDBusMessage message = QDBusMessage::createSignal(QLatin1String(kObjectPath), QLatin1String(kInterface), name);
    message << QVariant::fromValue(dictionary);
    // Success means that the message was handed to the connection, not that any program received
    // it.
    if (!m_bus.send(message)) {
        qCWarning(lcNotifications) << "posting" << name << "failed:" << m_bus.lastError().message();
        return false;
    }
    return true;
}

bool DBusNotifications::observe(const QString &name)
{
    // A name already connected returns here, so the slot is not connected to it again.
    if (m_observed.contains(name))
        return true;
    if (!isMemberName(name)) {
        qCWarning(lcNotifications) << "cannot observe a notification named" << name;
        return false;
    }
    if (!checkBus())
        return false;
    // The empty service name matches signals from any sender, so only path, interface and member
    // select what arrives.
    if (!m_bus.connect(QString(), QLatin1String(kObjectPath), QLatin1String(kInterface), name,
                       this, SLOT(handleSignal(QDBusMessage)))) {
        qCWarning(lcNotifications) << "observing" << name << "failed:" << m_bus.lastError().message();
        return false;
    }
    m_observed.insert(name);
    return awaitBus();
}

void DBusNotifications::handleSignal(const QDBusMessage &message)
{
    // The exact signature guarantees a single dictionary argument, so taking the first argument
    // and reading string and variant pairs below cannot meet another shape.
    if (message.signature() != QLatin1String("a{sv}")) {
        qCWarning(lcNotifications) << "dropping notification" << message.member()
                                   << "with arguments" << message.signature();
        return;
    }
    const QDBusArgument dictionary = message.arguments().constFirst().value<QDBusArgument>();
    Entries entries;
    dictionary.beginMap();
    while (!dictionary.atEnd()) {
        Entry entry;
        QDBusVariant value;
        dictionary.beginMapEntry();
        dictionary >> entry.key >> value;
        dictionary.endMapEntry();
        // A value that is not an integer costs only its own entry; the others are still delivered,
        // in order.
        if (readNumber(value.variant(), &entry.value))
            entries.append(entry);
        else
            qCWarning(lcNotifications) << "notification" << message.member() << "entry" << entry.key
                                       << "is not a number; left out";
    }
    dictionary.endMap();
    emit received(message.member(), entries);
}

// The match rule goes out without waiting for the bus to apply it, so a
// notification another program posts right after observe() could pass it
// by. The bus handles one connection's messages in order: once it answers a
// call sent after the rule, the rule is in force.
bool DBusNotifications::awaitBus()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                             QStringLiteral("/org/freedesktop/DBus"),
                                                             QStringLiteral("org.freedesktop.DBus"),
                                                             QStringLiteral("GetId"));
    // Blocks the calling thread without running its event loop, for at most five seconds. The
    // returned id is ignored; only the fact of a reply matters.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kBusCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qCWarning(lcNotifications) << "the bus did not confirm the subscription:" << reply.errorMessage();
    return false;
}

bool DBusNotifications::checkBus()
{
    if (m_bus.isConnected())
        return true;
    // The warning appears once per object, however often post or observe is called without a bus.
    if (!m_busMissingLogged) {
        qCWarning(lcNotifications) << "no session bus, system notifications are off:" << m_bus.lastError().message();
        m_busMissingLogged = true;
    }
    return false;
}

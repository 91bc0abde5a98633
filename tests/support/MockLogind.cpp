#include "support/MockLogind.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

bool MockLogind::start(PrivateBus &bus)
{
    return m_mock.start(bus, QStringLiteral("logind"), kLogind);
}

bool MockLogind::emitSignal(const QString &name, bool value)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kPath, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("EmitSignal"));
    call << kManager << name << QStringLiteral("b") << QVariantList{value};
    return m_mock.connection().call(call).type() == QDBusMessage::ReplyMessage;
}

QStringList MockLogind::inhibitors()
{
    const QDBusMessage reply =
        m_mock.connection().call(QDBusMessage::createMethodCall(kLogind, kPath, kManager, QStringLiteral("ListInhibitors")));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {reply.errorMessage()};
    QStringList found;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        found.append(what + QLatin1Char('/') + mode);
    }
    list.endArray();
    found.sort();
    return found;
}

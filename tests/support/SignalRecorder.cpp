/*
 * Connects signals to slot ids that no declared slot has, and turns each call arriving at one of
 * them into a name, an argument list and a text line. A signal's position in m_watched is its slot
 * id less QObject's method count, so entries must keep their places once connected. The three
 * result lists grow together, and clear() empties them without ending the watching.
 */
#include "support/SignalRecorder.h"

#include <QMetaMethod>
#include <QMetaType>

SignalRecorder::SignalRecorder(QObject *parent)
    : QObject(parent)
{
}

bool SignalRecorder::watch(const QObject *sender, const char *signal)
{
    QByteArray signature(signal);
    if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '9')
        signature.remove(0, 1); // SIGNAL() adds a code digit in front
    const QByteArray normalized = QMetaObject::normalizedSignature(signature.constData());
    const int index = sender->metaObject()->indexOfSignal(normalized.constData());
    if (index < 0)
        return false;
    const QMetaMethod method = sender->metaObject()->method(index);
    // The entry appended next gets the current size as its index: the first signal is connected to
    // methodCount() + 0, the second to methodCount() + 1.
    const int slotId = QObject::staticMetaObject.methodCount() + m_watched.size();
    m_watched.append(Watched{sender, method});
    // A direct connection runs qt_metacall inside the emission, which keeps the order across
    // signals and the argument pointers valid.
    return QMetaObject::connect(sender, index, this, slotId, Qt::DirectConnection);
}

void SignalRecorder::watchAll(const QObject *sender)
{
    const QMetaObject *meta = sender->metaObject();
    // Starting past QObject's own methods leaves out destroyed() and objectNameChanged().
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            watch(sender, method.methodSignature().constData());
    }
}

QStringList SignalRecorder::names() const
{
    return m_names;
}

void SignalRecorder::clear()
{
    m_lines.clear();
    m_names.clear();
    m_arguments.clear();
}

// Every watched signal is connected to a slot id of its own past QObject's
// methods; this object declares no slots, so those ids land here.
int SignalRecorder::qt_metacall(QMetaObject::Call call, int id, void **args)
{
    // QObject handles its own ids and returns others lowered by its method count, which is the
    // index into m_watched.
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id >= m_watched.size())
        return id;
    const QMetaMethod &method = m_watched.at(id).method;
    QVariantList values;
    QStringList shown;
    for (int i = 0; i < method.parameterCount(); ++i) {
        int type = method.parameterType(i);
        QByteArray typeName = method.parameterTypes().at(i);
        if (type == QMetaType::UnknownType && typeName.endsWith('&')) {
            // a non-const reference argument points at the referenced value
            typeName.chop(1);
            type = QMetaType::type(typeName.constData());
        }
        // args[0] is the place for a return value, so parameter i is found at args[i + 1].
        QVariant value = type == QMetaType::UnknownType ? QVariant() : QVariant(type, args[i + 1]);
        values.append(value);
        shown.append(value.canConvert<QString>() ? value.toString() : QString::fromLatin1(method.parameterTypes().at(i)));
    }
    const QString name = QString::fromLatin1(method.name());
    m_names.append(name);
    m_arguments.append(values);
    m_lines.append(name + QLatin1Char('(') + shown.join(QStringLiteral(", ")) + QLatin1Char(')'));
    return -1;
}

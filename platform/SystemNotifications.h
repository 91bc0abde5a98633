#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// System-wide notifications between programs of the desktop session: a
// named broadcast that carries a small dictionary of numbers. Every program
// that observes the name receives it; nobody answers. Posting while nobody
// observes is not an error.
class SystemNotifications : public QObject
{
    Q_OBJECT
public:
    // One entry of a notification's dictionary. The entries of a
    // notification keep the order in which the sender listed them.
    struct Entry
    {
        QString key;
        qint64 value = 0;
    };
    using Entries = QVector<Entry>;

    using QObject::QObject;

    // The platform's implementation, on the desktop session's message bus.
    static SystemNotifications *create(QObject *parent = nullptr);

    // Broadcasts the notification `name` with `entries`. False (with a log
    // line) when the name cannot be used or the system refused the message.
    virtual bool post(const QString &name, const Entries &entries) = 0;

    // Delivers through received() every notification named `name` that is
    // posted after this returns, whoever posts it, this process included.
    // False (with a log line) when the system offers no notifications.
    virtual bool observe(const QString &name) = 0;

signals:
    // A notification that is observed has arrived, on the thread of this
    // object, with its entries in the sender's order.
    void received(const QString &name, const SystemNotifications::Entries &entries);
};

Q_DECLARE_TYPEINFO(SystemNotifications::Entry, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(SystemNotifications::Entries)

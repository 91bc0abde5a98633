#pragma once

#include "platform/SystemNotifications.h"

#include <QStringList>

// System notifications that stay in the process: posts are recorded as
// "Name{key: value, ...}" lines, and deliver() plays an incoming one.
class RecordingNotifications : public SystemNotifications
{
    Q_OBJECT
public:
    using SystemNotifications::SystemNotifications;

    bool post(const QString &name, const Entries &entries) override;
    bool observe(const QString &name) override;

    // Emits received() when `name` is observed; returns whether it was.
    bool deliver(const QString &name, const Entries &entries);

    // The values of every recorded post named `name`, in order.
    QList<qint64> postedValues(const QString &name) const;

    static QString format(const QString &name, const Entries &entries);

    QStringList posted() const { return m_posted; }
    QStringList observed() const { return m_observed; }
    void clear();

signals:
    // Each post as it is recorded, for sequences across several objects.
    void postRecorded(const QString &line);

private:
    QStringList m_posted;
    QList<QPair<QString, Entries>> m_posts;
    QStringList m_observed;
};

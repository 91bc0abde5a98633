/*
 * Keeps each post twice, as a formatted line and as a name with its entries, so a test can compare
 * text or pick out values. The observed names decide what deliver() passes on, and clear() leaves
 * them in place.
 */
#include "support/RecordingNotifications.h"

bool RecordingNotifications::post(const QString &name, const Entries &entries)
{
    m_posted.append(format(name, entries));
    m_posts.append(qMakePair(name, entries));
    // Comes after both lists are updated, so a directly connected slot already finds this post in
    // them.
    emit postRecorded(m_posted.constLast());
    return true;
}

bool RecordingNotifications::observe(const QString &name)
{
    if (!m_observed.contains(name))
        m_observed.append(name);
    return true;
}

bool RecordingNotifications::deliver(const QString &name, const Entries &entries)
{
    if (!m_observed.contains(name))
        return false;
    emit received(name, entries);
    return true;
}

QList<qint64> RecordingNotifications::postedValues(const QString &name) const
{
    QList<qint64> values;
    for (const auto &post : m_posts) {
        if (post.first != name)
            continue;
        for (const Entry &entry : post.second)
            values.append(entry.value);
    }
    return values;
}

QString RecordingNotifications::format(const QString &name, const Entries &entries)
{
    QStringList shown;
    // Entries a=1 and b=2 under the name N give N{a: 1, b: 2}; no entries give N{}.
    for (const Entry &entry : entries)
        shown.append(entry.key + QStringLiteral(": ") + QString::number(entry.value));
    return name + QLatin1Char('{') + shown.join(QStringLiteral(", ")) + QLatin1Char('}');
}

void RecordingNotifications::clear()
{
    m_posted.clear();
    m_posts.clear();
}

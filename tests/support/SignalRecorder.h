#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Records the emissions of chosen signals of one or more objects in the order
// they happen, as "name(arg1, arg2)" lines, so a test can compare a whole
// sequence across several signals with one expected list.
// Not a Q_OBJECT: like QSignalSpy it answers the slot ids it connects to
// in its own qt_metacall.
class SignalRecorder : public QObject
{
public:
    explicit SignalRecorder(QObject *parent = nullptr);

    // Records every emission of the signal (a SIGNAL() text or a plain
    // normalized signature such as "textReady(QString)") of sender.
    bool watch(const QObject *sender, const char *signal);
    // Records every signal the sender declares (its own class and bases
    // below QObject).
    void watchAll(const QObject *sender);

    QStringList names() const;
    QStringList lines() const { return m_lines; }
    QList<QVariantList> arguments() const { return m_arguments; }
    void clear();

private:
    int qt_metacall(QMetaObject::Call call, int id, void **args) override;

    struct Watched {
        const QObject *sender;
        QMetaMethod method;
    };
    QList<Watched> m_watched;
    QStringList m_lines;
    QStringList m_names;
    QList<QVariantList> m_arguments;
};

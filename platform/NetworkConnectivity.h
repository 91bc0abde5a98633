#pragma once

#include <QObject>

// The desktop's own judgement whether the internet is reachable, where the
// system keeps one (it checks on its own schedule, so the program need not
// send anything to find out).
class NetworkConnectivity : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The platform's implementation.
    static NetworkConnectivity *create(QObject *parent = nullptr);

    // Reads the current state and starts watching it. False (with one log
    // line) when the system keeps no such state; nothing is signalled then.
    virtual bool start() = 0;
    // The state last read or signalled; false before a successful start().
    virtual bool isOnline() const = 0;

signals:
    // The internet became reachable (true) or unreachable (false); only on
    // a change.
    void onlineChanged(bool online);
    // The system stopped keeping the state (its service went away); nothing
    // more is signalled.
    void lost();
};

#pragma once

#include "platform/SystemNotifications.h"

#include <QList>
#include <QObject>

class ScenarioPlayer;

// The simulator's notification side: posts status codes to the app in the
// "Lintevale" notification and answers the app's commands from the
// "EngineHost" notification as the engine does. Scenario commands:
//   status CODE [CODE...]   one notification holding these codes in order
//   await CODE              wait until the app has sent this command (each
//                           await takes one arrival, earlier ones count)
// Answers:
//   113 self-test scan      status 21, then status 19
//   101 disconnect scanner  status 2
//   100 shut down           exit with code 0
//   170 serial number       serialNumberRequested()
// Every command that arrives is written to standard output as
// "EngineHost: command CODE".
class EngineStatusLink : public QObject
{
    Q_OBJECT
public:
    EngineStatusLink(SystemNotifications &notifications, ScenarioPlayer &player, QObject *parent = nullptr);

signals:
    void serialNumberRequested();

private:
    void handleCommands(const QString &name, const SystemNotifications::Entries &entries);
    void answer(qint64 command);
    void post(const QList<qint64> &codes);
    void status(const QString &argument);
    void await(const QString &argument);
    // Ends a pending await when its command has arrived.
    void checkAwaited();

    SystemNotifications &m_Notifications;
    ScenarioPlayer &m_Player;
    // Commands that arrived and no await has taken yet.
    QList<qint64> m_Arrived;
    qint64 m_Awaited = 0;
    bool m_Awaiting = false;
};

#pragma once

#include "platform/LoopbackPeerCheck.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class ConnectionAcceptor;
class SessionBase;

// The listening side of the scanner engine's data connections: one Session
// per accepted connection, announced when it starts and when it ends.
// Only processes of this user may connect; connections are taken and their
// owner told on a thread of their own (ConnectionAcceptor), the sessions
// live on this object's thread. At most MaxSessions connections live at a
// time, so descriptors never run out: a new one closes the idlest of those
// that have not brought a unit yet, and is itself refused when every open
// one has. A connection that has brought a unit (the engine's) is never
// closed for a newcomer.
class Connection : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 EnginePort = 8000;
    // The engine needs one or two.
    static constexpr int MaxSessions = 32;
    // The port the app listens on for the engine: EnginePort, unless
    // QUOVI_ENGINE_PORT names another one (the engine simulator reads the
    // same variable), so that tests and demonstrations run the app and the
    // simulator on a port of their own.
    static quint16 enginePort();

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // Listens on 127.0.0.1 at the port (0: any free port). On failure the
    // server is closed and false returned; errorString() says why.
    bool init(quint16 port = EnginePort);
    bool isListening() const { return m_Port != 0; }
    // The port listened on; 0 when not listening.
    quint16 serverPort() const { return m_Port; }
    QString errorString() const { return m_Error; }
    // Replaces the platform's check of who is at the other end.
    void setPeerCheck(std::unique_ptr<LoopbackPeerCheck> check);
    // How long a connection may stay silent in the middle of a unit before
    // it is closed; for connections accepted from now on.
    void setStallTimeout(int milliseconds);

signals:
    void sessionCreated(SessionBase *session);
    void sessionDeleted(SessionBase *session);

public slots:
    // Makes the session of a connection the acceptor let through.
    void didAcceptNewSocket(qintptr socketDescriptor);
    void closeSession(SessionBase *session);

private:
    // Closes a connection that has brought nothing when all places are
    // taken; false when there is none to close.
    bool makeRoom();
    // The acceptor, its thread started.
    ConnectionAcceptor *acceptor();

    QThread m_AcceptThread;
    ConnectionAcceptor *m_Acceptor;
    QList<SessionBase *> m_Sessions;
    int m_StallTimeoutMs;
    quint16 m_Port = 0;
    QString m_Error;
};

#pragma once

#include "platform/LoopbackPeerCheck.h"

#include <QList>
#include <QTcpServer>

#include <memory>

class SessionBase;

// The listening side of the scanner engine's data connections: one Session
// per accepted connection, announced when it starts and when it ends.
// Only processes of this user may connect. At most MaxSessions connections
// live at a time: a new one closes the one that has been idle longest, so
// descriptors never run out and the newest connection always gets through.
class Connection : public QTcpServer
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
    // server is closed and false returned.
    bool init(quint16 port = EnginePort);
    // Replaces the platform's check of who is at the other end.
    void setPeerCheck(std::unique_ptr<LoopbackPeerCheck> check);
    // How long a connection may stay silent in the middle of a unit before
    // it is closed; for connections accepted from now on.
    void setStallTimeout(int milliseconds);

signals:
    void sessionCreated(SessionBase *session);
    void sessionDeleted(SessionBase *session);

public slots:
    void didAcceptNewSocket();
    void closeSession(SessionBase *session);

private:
    void makeRoom();
    void acceptFailed();

    QList<SessionBase *> m_Sessions;
    std::unique_ptr<LoopbackPeerCheck> m_PeerCheck;
    int m_StallTimeoutMs;
};

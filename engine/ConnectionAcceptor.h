#pragma once

#include "platform/LoopbackPeerCheck.h"

#include <QTcpServer>

#include <memory>

// The accepting side of the engine's data port. Lives on a thread of its
// own that does nothing else, so a connection is taken and its owner looked
// up the moment it arrives, however busy the GUI thread is: a peer of this
// user that writes and closes at once is still known as this user's. Only
// connections of this user are handed on (accepted); the others are closed
// here with a log line saying why.
class ConnectionAcceptor : public QTcpServer
{
    Q_OBJECT
public:
    explicit ConnectionAcceptor(QObject *parent = nullptr);

    void setPeerCheck(std::unique_ptr<LoopbackPeerCheck> check);

signals:
    // A connection of this user; the receiver owns the descriptor.
    void accepted(qintptr socketDescriptor);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void acceptFailed();

    std::unique_ptr<LoopbackPeerCheck> m_PeerCheck;
};

#pragma once

#include <memory>

class QTcpSocket;

// Tells who holds the other end of an accepted loopback TCP connection.
class LoopbackPeerCheck
{
public:
    virtual ~LoopbackPeerCheck() = default;

    // The platform's implementation.
    static std::unique_ptr<LoopbackPeerCheck> create();

    // True when the socket at the other end of this connected loopback
    // socket belongs to a process of the user this process runs as; false
    // for another user, and when the other end cannot be found.
    virtual bool isSameUser(const QTcpSocket &socket) const = 0;
};

#pragma once

#include <QString>

#include <memory>

// Tells who holds the other end of an accepted loopback TCP connection.
// Safe to use from any thread.
class LoopbackPeerCheck
{
public:
    virtual ~LoopbackPeerCheck() = default;

    // The platform's implementation.
    static std::unique_ptr<LoopbackPeerCheck> create();

    // True when the socket at the other end of this connected loopback
    // socket (its descriptor) belongs to a process of the user this process runs as. False
    // for another user, and whenever the owner cannot be established (the
    // other end is gone, or was closed and has no owner any more), whatever
    // user this process runs as; `why`, when given, then says which.
    virtual bool isSameUser(qintptr socketDescriptor, QString *why = nullptr) const = 0;
};

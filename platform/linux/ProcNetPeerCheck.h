#pragma once

#include "platform/LoopbackPeerCheck.h"

#include <QStringList>

class QHostAddress;

// Finds the owner of a TCP socket in the kernel's socket tables
// (/proc/net/tcp and /proc/net/tcp6), whose rows give each socket's local
// and remote end and the uid that owns it.
class ProcNetPeerCheck : public LoopbackPeerCheck
{
public:
    explicit ProcNetPeerCheck(const QStringList &tables = {QStringLiteral("/proc/net/tcp"),
                                                           QStringLiteral("/proc/net/tcp6")});

    bool isSameUser(const QTcpSocket &socket) const override;

    // The uid owning the socket whose own end is local and whose other end
    // is remote; -1 when no table holds it.
    qint64 ownerOf(const QHostAddress &localAddress, quint16 localPort,
                   const QHostAddress &remoteAddress, quint16 remotePort) const;

private:
    QStringList m_Tables;
};

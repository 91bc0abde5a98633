#pragma once

#include "platform/LoopbackPeerCheck.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class QHostAddress;

// Finds the owner of a TCP socket in the kernel's socket tables
// (/proc/net/tcp and /proc/net/tcp6), whose rows give each socket's local
// and remote end, the uid that owns it and its inode. A socket that its
// program has already closed lives on in the tables without an inode and
// with uid 0, so such a row names no owner.
class ProcNetPeerCheck : public LoopbackPeerCheck
{
public:
    explicit ProcNetPeerCheck(const QStringList &tables = {QStringLiteral("/proc/net/tcp"),
                                                           QStringLiteral("/proc/net/tcp6")});

    struct Owner {
        enum Status { Owned, Orphaned, Missing, Unreadable };
        Status status;
        // The owning uid when Owned, else -1.
        qint64 uid;
    };

    bool isSameUser(qintptr socketDescriptor, QString *why = nullptr) const override;

    // The owner of the socket whose own end is local and whose other end is
    // remote.
    Owner ownerOf(const QHostAddress &localAddress, quint16 localPort, const QHostAddress &remoteAddress,
                  quint16 remotePort) const;

private:
    static Owner ownerOfRow(const QList<QByteArray> &columns);
    static QString refusal(const Owner &owner);

    QStringList m_Tables;
};

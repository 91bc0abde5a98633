/*
 * Decides whether the program at the other end of a connected socket runs under the same user as
 * this process. isSameUser() asks the socket for both of its ends, ownerOf() finds the peer's row
 * in the kernel's socket tables, and ownerOfRow() reads the owner from it. Whatever cannot be
 * determined counts as a refusal, and refusal() puts the reason into words.
 */
#include "platform/linux/ProcNetPeerCheck.h"

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The kernel prints an address as its 32-bit words as they lie in memory,
// each as a host-order number in hex, then ":" and the port in hex.
QByteArray tableEndpoint(const QHostAddress &address, quint16 port, bool wide)
{
    QByteArray raw;
    if (wide) {
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        const Q_IPV6ADDR v6 = isV4 ? QHostAddress(QStringLiteral("::ffff:") + QHostAddress(v4).toString()).toIPv6Address()
                                   : address.toIPv6Address();
        raw = QByteArray(reinterpret_cast<const char *>(v6.c), 16);
    } else {
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        // A real IPv6 address has no narrow form; the empty result matches no row.
        if (!isV4)
            return QByteArray();
        raw.resize(4);
        qToBigEndian(v4, raw.data());
    }
    QByteArray text;
    // Reads each word in the machine's own byte order, as the kernel does when it prints it;
    // converting it first would break the match on little-endian machines.
    for (int i = 0; i < raw.size(); i += 4)
        text += QByteArray::number(qFromUnaligned<quint32>(raw.constData() + i), 16).rightJustified(8, '0');
    text += ':' + QByteArray::number(port, 16).rightJustified(4, '0');
    return text.toUpper();
}

struct Endpoint {
    QHostAddress address;
    quint16 port = 0;
};

// One end of a connected socket; a null address when it cannot be told.
Endpoint endpointOf(int descriptor, bool peer)
{
    // Large enough for either address family, which is not known before the call.
    sockaddr_storage storage {};
    socklen_t length = sizeof storage;
    auto *address = reinterpret_cast<sockaddr *>(&storage);
    if ((peer ? ::getpeername(descriptor, address, &length) : ::getsockname(descriptor, address, &length)) != 0)
        return {};
    if (storage.ss_family == AF_INET)
        return {QHostAddress(address), qFromBigEndian(reinterpret_cast<const sockaddr_in *>(address)->sin_port)};
    if (storage.ss_family == AF_INET6)
        return {QHostAddress(address), qFromBigEndian(reinterpret_cast<const sockaddr_in6 *>(address)->sin6_port)};
    return {};
}

} // namespace

ProcNetPeerCheck::ProcNetPeerCheck(const QStringList &tables)
    : m_Tables(tables)
{
}

bool ProcNetPeerCheck::isSameUser(qintptr socketDescriptor, QString *why) const
{
    const Endpoint peer = endpointOf(int(socketDescriptor), true);
    const Endpoint local = endpointOf(int(socketDescriptor), false);
    // The ends are passed swapped: in the peer's own row, its address is the local one and ours is
    // the remote one. In the order seen from here, the lookup would find this process's own socket
    // and its uid would match.
    const Owner owner = peer.address.isNull() || local.address.isNull()
        ? Owner{Owner::Missing, -1}
        : ownerOf(peer.address, peer.port, local.address, local.port);
    if (owner.status == Owner::Owned && owner.uid == qint64(::getuid()))
        return true;
    if (why)
        *why = refusal(owner);
    return false;
}

QString ProcNetPeerCheck::refusal(const Owner &owner)
{
    switch (owner.status) {
    // isSameUser() has accepted an equal uid before this, so the uid here is a different one.
    case Owner::Owned: return QStringLiteral("it belongs to another user (uid %1)").arg(owner.uid);
    case Owner::Orphaned: return QStringLiteral("its program closed it before it could be checked, so its owner is unknown");
    case Owner::Missing: return QStringLiteral("it is gone from the kernel's socket tables");
    case Owner::Unreadable: return QStringLiteral("the kernel's socket tables cannot be read");
    }
    return QString();
}

ProcNetPeerCheck::Owner ProcNetPeerCheck::ownerOf(const QHostAddress &localAddress, quint16 localPort,
                                 const QHostAddress &remoteAddress, quint16 remotePort) const
{
    // Both forms are built once, indexed by "wide", so each row needs only comparisons.
    const QByteArray local[2] = {tableEndpoint(localAddress, localPort, false),
                                 tableEndpoint(localAddress, localPort, true)};
    const QByteArray remote[2] = {tableEndpoint(remoteAddress, remotePort, false),
                                  tableEndpoint(remoteAddress, remotePort, true)};
    bool readable = false;
    for (const QString &path : m_Tables) {
        QFile table(path);
        // A table may be absent, for example without IPv6. Only when none can be opened is the
        // result Unreadable instead of Missing.
        if (!table.open(QIODevice::ReadOnly))
            continue;
        readable = true;
        table.readLine(); // column titles
        while (!table.atEnd()) {
            const QList<QByteArray> columns = table.readLine().simplified().split(' ');
            // The inode, the last column needed, is at index 9, so shorter rows are of no use.
            if (columns.size() < 10)
                continue;
            // An IPv4 address has 8 hex digits before the colon, an IPv6 address 32.
            const int wide = columns.at(1).indexOf(':') > 8 ? 1 : 0;
            if (columns.at(1) == local[wide] && columns.at(2) == remote[wide])
                return ownerOfRow(columns);
        }
    }
    return {readable ? Owner::Missing : Owner::Unreadable, -1};
}

ProcNetPeerCheck::Owner ProcNetPeerCheck::ownerOfRow(const QList<QByteArray> &columns)
{
    bool uidRead = false;
    const qint64 uid = columns.at(7).toLongLong(&uidRead);
    // Inode 0 means that no program holds the socket any more. The kernel can then print uid 0,
    // which would pass for root, so this is decided before the uid is used.
    if (columns.at(9) == "0")
        return {Owner::Orphaned, -1};
    return uidRead ? Owner{Owner::Owned, uid} : Owner{Owner::Unreadable, -1};
}

std::unique_ptr<LoopbackPeerCheck> LoopbackPeerCheck::create()
{
    // Uses the constructor's default tables; other paths can be given to it directly.
    return std::make_unique<ProcNetPeerCheck>();
}

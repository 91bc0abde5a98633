#include "platform/linux/ProcNetPeerCheck.h"

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <QtEndian>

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
        if (!isV4)
            return QByteArray();
        raw.resize(4);
        qToBigEndian(v4, raw.data());
    }
    QByteArray text;
    for (int i = 0; i < raw.size(); i += 4)
        text += QByteArray::number(qFromUnaligned<quint32>(raw.constData() + i), 16).rightJustified(8, '0');
    text += ':' + QByteArray::number(port, 16).rightJustified(4, '0');
    return text.toUpper();
}

} // namespace

ProcNetPeerCheck::ProcNetPeerCheck(const QStringList &tables)
    : m_Tables(tables)
{
}

bool ProcNetPeerCheck::isSameUser(const QTcpSocket &socket) const
{
    const qint64 owner = ownerOf(socket.peerAddress(), socket.peerPort(), socket.localAddress(), socket.localPort());
    return owner >= 0 && owner == qint64(::getuid());
}

qint64 ProcNetPeerCheck::ownerOf(const QHostAddress &localAddress, quint16 localPort,
                                 const QHostAddress &remoteAddress, quint16 remotePort) const
{
    const QByteArray local[2] = {tableEndpoint(localAddress, localPort, false),
                                 tableEndpoint(localAddress, localPort, true)};
    const QByteArray remote[2] = {tableEndpoint(remoteAddress, remotePort, false),
                                  tableEndpoint(remoteAddress, remotePort, true)};
    for (const QString &path : m_Tables) {
        QFile table(path);
        if (!table.open(QIODevice::ReadOnly))
            continue;
        table.readLine(); // column titles
        while (!table.atEnd()) {
            const QList<QByteArray> columns = table.readLine().simplified().split(' ');
            if (columns.size() < 8)
                continue;
            const int wide = columns.at(1).indexOf(':') > 8 ? 1 : 0;
            if (columns.at(1) == local[wide] && columns.at(2) == remote[wide]) {
                bool ok = false;
                const qint64 uid = columns.at(7).toLongLong(&ok);
                return ok ? uid : -1;
            }
        }
    }
    return -1;
}

std::unique_ptr<LoopbackPeerCheck> LoopbackPeerCheck::create()
{
    return std::make_unique<ProcNetPeerCheck>();
}

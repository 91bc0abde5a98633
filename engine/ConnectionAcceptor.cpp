/*
 * Screens connections to a listening socket by asking m_PeerCheck whether this user owns the other
 * end. A match leaves as a bare descriptor through the accepted signal; no QTcpSocket is made for
 * it. A refusal is logged and closed on the spot. When accepting itself fails, a one-shot timer
 * resumes it.
 */
#include "engine/ConnectionAcceptor.h"

#include "engine/DataChannelLog.h"

#include <QTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A failed accept (out of descriptors, say) pauses the server; it accepts
// again after this pause rather than spinning on a socket it cannot take.
const int AcceptRetryMs = 1000;

quint16 peerPort(qintptr socketDescriptor)
{
    sockaddr_storage storage {};
    socklen_t length = sizeof storage;
    if (::getpeername(int(socketDescriptor), reinterpret_cast<sockaddr *>(&storage), &length) != 0)
        return 0;
    return storage.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6 *>(&storage)->sin6_port)
                                         : ntohs(reinterpret_cast<const sockaddr_in *>(&storage)->sin_port);
}

} // namespace

ConnectionAcceptor::ConnectionAcceptor(QObject *parent)
    : QTcpServer(parent)
    , m_PeerCheck(LoopbackPeerCheck::create())
{
    connect(this, &QTcpServer::acceptError, this, &ConnectionAcceptor::acceptFailed);
}

// The check must not be null: incomingConnection() calls through it for every connection.
void ConnectionAcceptor::setPeerCheck(std::unique_ptr<LoopbackPeerCheck> check)
{
    m_PeerCheck = std::move(check);
}

void ConnectionAcceptor::incomingConnection(qintptr socketDescriptor)
{
    QString why;
    if (m_PeerCheck->isSameUser(socketDescriptor, &why)) {
        // From here on nothing in this class closes the descriptor, so a receiver must be
        // connected.
        emit accepted(socketDescriptor);
        return;
    }
    // Logged before the close, since peerPort() needs the descriptor still open.
    qCWarning(lcDataChannel).noquote()
        << QStringLiteral("refused a data connection from port %1: %2").arg(peerPort(socketDescriptor)).arg(why);
    ::close(int(socketDescriptor));
}

void ConnectionAcceptor::acceptFailed()
{
    qCWarning(lcDataChannel) << "cannot accept a data connection:" << errorString();
    QTimer::singleShot(AcceptRetryMs, this, &QTcpServer::resumeAccepting);
}

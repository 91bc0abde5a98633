#include "engine/Connection.h"

#include "engine/DataChannelLog.h"
#include "engine/Session.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// A failed accept (out of descriptors, say) pauses the server; it accepts
// again after this pause rather than spinning on a socket it cannot take.
const int AcceptRetryMs = 1000;

} // namespace

Connection::Connection(QObject *parent)
    : QTcpServer(parent)
    , m_PeerCheck(LoopbackPeerCheck::create())
    , m_StallTimeoutMs(SessionBase::DefaultStallTimeoutMs)
{
    connect(this, &QTcpServer::acceptError, this, &Connection::acceptFailed);
}

Connection::~Connection()
{
    close();
}

quint16 Connection::enginePort()
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("QUOVI_ENGINE_PORT", &ok);
    return ok && port > 0 && port <= 0xFFFF ? quint16(port) : EnginePort;
}

bool Connection::init(quint16 port)
{
    connect(this, &QTcpServer::newConnection, this, &Connection::didAcceptNewSocket, Qt::UniqueConnection);
    if (listen(QHostAddress::LocalHost, port))
        return true;
    // The caller decides how to report it (the engine link retries quietly).
    qCDebug(lcDataChannel) << "cannot listen for the engine on port" << port << ":" << errorString();
    close();
    return false;
}

void Connection::setPeerCheck(std::unique_ptr<LoopbackPeerCheck> check)
{
    m_PeerCheck = std::move(check);
}

void Connection::setStallTimeout(int milliseconds)
{
    m_StallTimeoutMs = milliseconds;
}

// Runs right after the accept, before the event loop takes up anything
// else, so that the peer is looked up while it still holds its socket.
void Connection::didAcceptNewSocket()
{
    QTcpSocket *socket = nextPendingConnection();
    if (!socket)
        return;
    QString why;
    if (!m_PeerCheck->isSameUser(*socket, &why)) {
        qCWarning(lcDataChannel).noquote()
            << QStringLiteral("refused a data connection from port %1: %2").arg(socket->peerPort()).arg(why);
        socket->abort();
        socket->deleteLater();
        return;
    }
    makeRoom();
    auto *session = new Session(this, socket);
    session->setStallTimeout(m_StallTimeoutMs);
    connect(session, &SessionBase::sessionEnded, this, &Connection::closeSession);
    m_Sessions.append(session);
    emit sessionCreated(session);
}

void Connection::closeSession(SessionBase *session)
{
    disconnect(session, &SessionBase::sessionEnded, this, &Connection::closeSession);
    m_Sessions.removeOne(session);
    emit sessionDeleted(session);
    session->deleteLater();
}

void Connection::makeRoom()
{
    if (m_Sessions.size() < MaxSessions)
        return;
    SessionBase *idlest = m_Sessions.constFirst();
    for (SessionBase *session : qAsConst(m_Sessions)) {
        if (session->idleTime() > idlest->idleTime())
            idlest = session;
    }
    qCWarning(lcDataChannel) << "closed the data connection idle for" << idlest->idleTime() / 1000 << "s: more than"
                             << MaxSessions << "are open";
    idlest->closeConnection();
}

void Connection::acceptFailed()
{
    qCWarning(lcDataChannel) << "cannot accept a data connection:" << errorString();
    QTimer::singleShot(AcceptRetryMs, this, &QTcpServer::resumeAccepting);
}

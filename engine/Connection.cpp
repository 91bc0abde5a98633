#include "engine/Connection.h"

#include "engine/DataChannelLog.h"
#include "engine/Session.h"

#include <QTcpSocket>

Connection::Connection(QObject *parent)
    : QTcpServer(parent)
    , m_PeerCheck(LoopbackPeerCheck::create())
{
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

void Connection::didAcceptNewSocket()
{
    QTcpSocket *socket = nextPendingConnection();
    if (!socket)
        return;
    if (!m_PeerCheck->isSameUser(*socket)) {
        qCWarning(lcDataChannel) << "closed a data connection from port" << socket->peerPort()
                                 << "held by another user or an unknown process";
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto *session = new Session(this, socket);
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

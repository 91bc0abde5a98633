/*
 * Takes engine connections on one thread and keeps their sessions on another. init and
 * setPeerCheck start the accept thread and run their work there while the caller waits. Each
 * accepted descriptor reaches didAcceptNewSocket, which makes room, wraps it in a socket and
 * Session, lists it and announces it. closeSession undoes this once the session reports its end.
 */
#include "engine/Connection.h"

#include "engine/ConnectionAcceptor.h"
#include "engine/DataChannelLog.h"
#include "engine/Session.h"

#include <QTcpSocket>

#include <unistd.h>

Connection::Connection(QObject *parent)
    : QObject(parent)
    , m_Acceptor(new ConnectionAcceptor)
    , m_StallTimeoutMs(SessionBase::DefaultStallTimeoutMs)
{
    qRegisterMetaType<qintptr>("qintptr");
    m_AcceptThread.setObjectName(QStringLiteral("engine data port"));
    m_Acceptor->moveToThread(&m_AcceptThread);
    connect(&m_AcceptThread, &QThread::finished, m_Acceptor, &QObject::deleteLater);
    connect(m_Acceptor, &ConnectionAcceptor::accepted, this, &Connection::didAcceptNewSocket);
}

// A thread that never started emits no finished, so the acceptor is deleted here; otherwise
// finished triggers its deleteLater. The wait is needed because a QThread must not be destroyed
// while running.
Connection::~Connection()
{
    if (!m_AcceptThread.isRunning()) {
        delete m_Acceptor;
        return;
    }
    m_AcceptThread.quit();
    m_AcceptThread.wait();
}

// The thread starts on first use: the program's engine object is made before
// the application object, and an event loop cannot run without one.
ConnectionAcceptor *Connection::acceptor()
{
    if (!m_AcceptThread.isRunning())
        m_AcceptThread.start();
    return m_Acceptor;
}

quint16 Connection::enginePort()
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("QUOVI_ENGINE_PORT", &ok);
    // Unset, non-numeric or out-of-range values fall back: 9000 is used, but 0 or 70000 gives
    // 8000.
    return ok && port > 0 && port <= 0xFFFF ? quint16(port) : EnginePort;
}

bool Connection::init(quint16 port)
{
    ConnectionAcceptor *acceptor = this->acceptor();
    // Waits until the lambda has run on the accept thread, so the members it writes can be read
    // afterwards without a lock. Calling this from the accept thread itself would deadlock.
    QMetaObject::invokeMethod(
        acceptor,
        [this, acceptor, port] {
            if (acceptor->listen(QHostAddress::LocalHost, port)) {
                m_Port = acceptor->serverPort();
                return;
            }
            m_Error = acceptor->errorString();
            acceptor->close();
        },
        Qt::BlockingQueuedConnection);
    if (m_Port != 0)
        return true;
    // The caller decides how to report it (the engine link retries quietly).
    qCDebug(lcDataChannel) << "cannot listen for the engine on port" << port << ":" << m_Error;
    return false;
}

void Connection::setPeerCheck(std::unique_ptr<LoopbackPeerCheck> check)
{
    ConnectionAcceptor *acceptor = this->acceptor();
    QMetaObject::invokeMethod(
        acceptor, [acceptor, &check] { acceptor->setPeerCheck(std::move(check)); }, Qt::BlockingQueuedConnection);
}

void Connection::setStallTimeout(int milliseconds)
{
    m_StallTimeoutMs = milliseconds;
}

void Connection::didAcceptNewSocket(qintptr socketDescriptor)
{
    if (!makeRoom()) {
        qCWarning(lcDataChannel) << "refused a data connection: all" << m_Sessions.size()
                                 << "open ones have brought data";
        ::close(int(socketDescriptor));
        return;
    }
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        qCWarning(lcDataChannel) << "cannot take a data connection:" << socket->errorString();
        delete socket;
        ::close(int(socketDescriptor));
        return;
    }
    auto *session = new Session(this, socket);
    session->setStallTimeout(m_StallTimeoutMs);
    connect(session, &SessionBase::sessionEnded, this, &Connection::closeSession);
    // Listed before it is announced, so a receiver of sessionCreated that calls closeSession finds
    // it in the list.
    m_Sessions.append(session);
    emit sessionCreated(session);
}

void Connection::closeSession(SessionBase *session)
{
    disconnect(session, &SessionBase::sessionEnded, this, &Connection::closeSession);
    m_Sessions.removeOne(session);
    emit sessionDeleted(session);
    // Deferred, because this may be running inside a signal of the session itself.
    session->deleteLater();
}

bool Connection::makeRoom()
{
    if (m_Sessions.size() < MaxSessions)
        return true;
    SessionBase *idlest = nullptr;
    for (SessionBase *session : qAsConst(m_Sessions)) {
        // Of two sessions without a unit, idle for 4 s and 9 s, the second is picked; a tie keeps
        // the earlier one.
        if (!session->hasBroughtUnit() && (!idlest || session->idleTime() > idlest->idleTime()))
            idlest = session;
    }
    if (!idlest)
        return false;
    qCWarning(lcDataChannel) << "closed the data connection idle for" << idlest->idleTime() / 1000
                             << "s that has brought nothing: more than" << MaxSessions << "are open";
    // Closed only after the loop, since closeSession takes entries out of the list being walked.
    idlest->closeConnection();
    return true;
}

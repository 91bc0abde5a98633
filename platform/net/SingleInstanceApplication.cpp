/*
 * Lets one instance per user and id run, with a lock file to decide which and a local socket to
 * reach it. isRunning(), which sendMessage() calls itself, either takes the lock and starts the
 * server or marks this instance as a later one; only a later one sends. A message travels as a
 * serialised QString, is acknowledged, and is then handed on as a signal before the window comes
 * forward. Lock and socket paths derive from the same id, so both sides find each other without
 * further agreement.
 */
#include "platform/net/SingleInstanceApplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcSingleInstance, "quovi.platform.singleinstance")

// Answer of the running instance to every message.
const QByteArray kAcknowledge = QByteArrayLiteral("ACK");

// The user's own runtime folder (XDG_RUNTIME_DIR, or a private fall-back
// Qt makes), so each user has their own instance.
QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

QString baseName(const QString &id)
{
    // Hashing turns an id of any length and characters into 16 hex digits, which fit a file name
    // and keep the socket path short.
    const QByteArray hash = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("quovi-") + QString::fromLatin1(hash);
}

} // namespace

SingleInstanceApplication::SingleInstanceApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_Id(id)
{
    const QString base = runtimeFolder() + QLatin1Char('/') + baseName(id);
    m_SocketPath = base + QStringLiteral(".socket");
    m_Lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Only a lock whose process is gone is stale, never an old one.
    m_Lock->setStaleLockTime(0);
}

SingleInstanceApplication::~SingleInstanceApplication()
{
    // The lock is released after this, when m_Lock is destroyed.
    if (m_Server)
        m_Server->close();
}

void SingleInstanceApplication::releaseInstance()
{
    if (m_Server) {
        // The socket goes before the lock: once the lock is free, a new instance may put its own
        // socket at the same path, which closing here afterwards could remove.
        m_Server->close();
        delete m_Server;
        m_Server = nullptr;
    }
    if (m_Lock->isLocked())
        m_Lock->unlock();
}

bool SingleInstanceApplication::isRunning()
{
    // The first answer stands for the life of the object, even after releaseInstance() or when the
    // other instance has ended.
    if (m_Decided)
        return m_OtherRuns;
    m_Decided = true;
    m_OtherRuns = !m_Lock->tryLock(0);
    if (!m_OtherRuns)
        listen();
    return m_OtherRuns;
}

void SingleInstanceApplication::listen()
{
    // The lock is ours, so a socket file left there belongs to an instance
    // that died.
    QLocalServer::removeServer(m_SocketPath);
    m_Server = new QLocalServer(this);
    m_Server->setSocketOptions(QLocalServer::UserAccessOption);
    // On failure the lock is still held, so this stays the running instance, but later ones get no
    // answer.
    if (!m_Server->listen(m_SocketPath)) {
        qCWarning(lcSingleInstance) << "cannot listen for later instances:" << m_Server->errorString();
        return;
    }
    connect(m_Server, &QLocalServer::newConnection, this, &SingleInstanceApplication::receiveConnection);
}

void SingleInstanceApplication::receiveConnection()
{
    // Several connections may be waiting by the time the signal is handled, so the queue is
    // emptied.
    while (QLocalSocket *socket = m_Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // Data that came in before the connect above would not trigger readyRead again.
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void SingleInstanceApplication::readMessage(QLocalSocket *socket)
{
    QDataStream stream(socket);
    stream.startTransaction();
    QString message;
    stream >> message;
    // An incomplete message is rolled back and read anew when more arrives. "hi" takes 8 bytes, 4
    // for the length and 4 of UTF-16; with 6 there, nothing is consumed.
    if (!stream.commitTransaction())
        return;
    // Answered before the signal, since a slot that runs long would let the sender's wait expire.
    socket->write(kAcknowledge);
    socket->flush();
    emit messageReceived(message);
    if (m_ActivateOnMessage)
        activateWindow();
}

bool SingleInstanceApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (!isRunning())
        return false;
    // One deadline covers connecting, writing and the answer: of 5000 ms, a connect that takes
    // 2000 leaves 3000 for the rest.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_SocketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << message;
    socket.write(data);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    // The answer may come in pieces, such as "AC" and then "K".
    while (answer.size() < kAcknowledge.size()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        answer += socket.readAll();
    }
    return answer.startsWith(kAcknowledge);
}

void SingleInstanceApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_ActivationWindow = window;
    m_ActivateOnMessage = activateOnMessage;
}

void SingleInstanceApplication::activateWindow()
{
    // The QPointer is null once the window has been destroyed.
    QWidget *window = m_ActivationWindow;
    if (!window)
        return;
    // Only the minimised flag is cleared, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

/*
 * Plays the engine's side of a local TCP connection to the app, driven by commands registered with
 * the scenario player. A command starts a socket operation and notes in m_Waiting what would
 * complete it; the matching socket signal clears that state and calls the player's next().
 * Commands with nothing to wait for call next() at once. Each path has to lead to one such call,
 * since a missing one stalls the scenario and an extra one skips ahead.
 */
#include "tools/enginehost/EngineDataLink.h"

#include "tools/EngineWire.h"
#include "tools/enginehost/ScenarioPlayer.h"
#include "tools/enginehost/StripRenderer.h"

#include <QHostAddress>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int RetryMs = 100;

struct ScanOptions {
    QByteArray verdict;
    bool flagged = false;
    QString text;
};

// "verdict=A,B,C" and "flagged" may stand before the text.
ScanOptions parseScan(const QString &argument)
{
    // "verdict=A,B flagged Hello there" gives the verdict "A B", the flag set and the text "Hello
    // there". The first word that is no option ends the search, so a later "flagged" belongs to
    // the text.
    ScanOptions options;
    QStringList words = argument.split(QLatin1Char(' '));
    while (!words.isEmpty()) {
        // A reference into the list, so the word must not be used after removeFirst.
        const QString &word = words.constFirst();
        if (word.startsWith(QLatin1String("verdict=")))
            options.verdict = word.mid(8).replace(QLatin1Char(','), QLatin1Char(' ')).toUtf8();
        else if (word == QLatin1String("flagged"))
            options.flagged = true;
        else
            break;
        words.removeFirst();
    }
    options.text = words.join(QLatin1Char(' '));
    return options;
}

} // namespace

EngineDataLink::EngineDataLink(quint16 port, ScenarioPlayer &player, QObject *parent)
    : QObject(parent)
    , m_Port(port)
    , m_Player(player)
{
    connect(&m_Socket, &QTcpSocket::connected, this, &EngineDataLink::onConnected);
    connect(&m_Socket, &QTcpSocket::errorOccurred, this, &EngineDataLink::onError);
    connect(&m_Socket, &QTcpSocket::bytesWritten, this, &EngineDataLink::onBytesWritten);
    connect(&m_Socket, &QTcpSocket::disconnected, this, &EngineDataLink::onDisconnected);

    player.addCommand(QStringLiteral("connect"), [this](const QString &) { connectToApp(); });
    player.addCommand(QStringLiteral("disconnect"), [this](const QString &) { disconnectFromApp(); });
    player.addCommand(QStringLiteral("name"), [this](const QString &text) { send(EngineWire::namePacket(text.toLatin1())); });
    player.addCommand(QStringLiteral("serial"), [this](const QString &text) {
        // Kept even when there is no connection, so that writeSerialNumber can send it later.
        m_SerialNumber = text.toLatin1();
        send(EngineWire::serialPacket(m_SerialNumber));
    });
    player.addCommand(QStringLiteral("scan"), [this](const QString &argument) { scan(argument); });
    player.addCommand(QStringLiteral("click"), [this](const QString &) { send(EngineWire::clickMessages()); });
}

void EngineDataLink::connectToApp()
{
    if (m_Socket.state() == QAbstractSocket::ConnectedState) {
        m_Player.next();
        return;
    }
    // Set before the abort, which may report a disconnection at once; onDisconnected ignores it in
    // this state.
    m_Waiting = Waiting::Connection;
    m_Socket.abort();
    m_Socket.connectToHost(QHostAddress::LocalHost, m_Port);
}

void EngineDataLink::disconnectFromApp()
{
    if (m_Socket.state() == QAbstractSocket::UnconnectedState) {
        m_Player.next();
        return;
    }
    // Set first, because the socket may disconnect within the next call when no data is pending.
    m_Waiting = Waiting::Disconnection;
    m_Socket.disconnectFromHost();
}

void EngineDataLink::scan(const QString &argument)
{
    const ScanOptions options = parseScan(argument);
    const QImage raw = StripRenderer::render(options.text, true);
    const QImage processed = StripRenderer::render(options.text, false);
    // The length is given because the bytes contain zeros, which would otherwise end the string.
    const QByteArray bits = options.flagged ? QByteArray("\0\0\0\1", 4) : QByteArray(4, '\0');
    // Both messages go out in one send, so the command completes once and not twice.
    send(EngineWire::rawImageMessage(raw.width(), raw.height(), StripRenderer::pixels(raw), options.verdict)
         + EngineWire::processedImageMessage(processed.width(), processed.height(),
                                             StripRenderer::pixels(processed), options.text, bits));
}

// Unlike send, this leaves m_Waiting and the player alone, so it can be called outside the
// scenario's commands.
void EngineDataLink::writeSerialNumber()
{
    if (m_Socket.state() != QAbstractSocket::ConnectedState) {
        std::fprintf(stderr, "EngineHost: not connected; no serial number sent\n");
        return;
    }
    m_Socket.write(EngineWire::serialPacket(m_SerialNumber));
}

void EngineDataLink::send(const QByteArray &bytes)
{
    if (m_Socket.state() != QAbstractSocket::ConnectedState) {
        std::fprintf(stderr, "EngineHost: not connected; nothing sent\n");
        // Goes on without sending, since no bytesWritten signal would come to complete the
        // command.
        m_Player.next();
        return;
    }
    m_Waiting = Waiting::Written;
    m_Socket.write(bytes);
}

void EngineDataLink::onConnected()
{
    if (m_Waiting != Waiting::Connection)
        return;
    // Cleared before next(), so that a state set by a following command is not overwritten.
    m_Waiting = Waiting::Nothing;
    m_Player.next();
}

void EngineDataLink::onError(QAbstractSocket::SocketError error)
{
    if (m_Waiting == Waiting::Connection) {
        if (!m_RetryTold) {
            m_RetryTold = true;
            std::fprintf(stderr, "EngineHost: no app listens yet; trying again\n");
        }
        // Tries again after 100 ms, without limit, for as long as attempts fail. The message above
        // is printed for the first failure alone.
        QTimer::singleShot(RetryMs, this, [this] {
            m_Socket.abort();
            m_Socket.connectToHost(QHostAddress::LocalHost, m_Port);
        });
        return;
    }
    if (error != QAbstractSocket::RemoteHostClosedError)
        std::fprintf(stderr, "EngineHost: data connection: %s\n", qPrintable(m_Socket.errorString()));
}

void EngineDataLink::onBytesWritten()
{
    // The signal may report part of the data, so the command completes when the socket's buffer is
    // empty.
    if (m_Waiting != Waiting::Written || m_Socket.bytesToWrite() > 0)
        return;
    m_Waiting = Waiting::Nothing;
    m_Player.next();
}

// The app may close the connection at any time: a command waiting for it
// goes on.
void EngineDataLink::onDisconnected()
{
    // While a connection is awaited, onError's retries are in charge, and going on here would run
    // the next command too early.
    if (m_Waiting == Waiting::Nothing || m_Waiting == Waiting::Connection)
        return;
    m_Waiting = Waiting::Nothing;
    m_Player.next();
}

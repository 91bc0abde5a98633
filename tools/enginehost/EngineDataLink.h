#pragma once

#include <QObject>
#include <QTcpSocket>

class ScenarioPlayer;

// The simulator's data side: one TCP connection to the app on 127.0.0.1,
// over which it writes what the scenario's data commands ask for:
//   connect                 connect, retrying until the app listens (the
//                           first retry says so on standard error)
//   name TEXT               scanner-name packet
//   serial TEXT             serial-number packet
//   scan [verdict=A,B,C] [flagged] TEXT
//                           raw-image then processed-image message of TEXT
//   click                   the two click messages
//   disconnect              close the connection
// A writing command is done once its bytes are handed to the system.
// Outside the scenario, writeSerialNumber() answers the app's request for
// the serial-number packet.
class EngineDataLink : public QObject
{
    Q_OBJECT
public:
    EngineDataLink(quint16 port, ScenarioPlayer &player, QObject *parent = nullptr);

    // Writes a serial-number packet with the scenario's last serial (or a
    // made-up one) without holding up the scenario.
    void writeSerialNumber();

private:
    void connectToApp();
    void disconnectFromApp();
    void scan(const QString &argument);
    void send(const QByteArray &bytes);
    void onConnected();
    void onError(QAbstractSocket::SocketError error);
    void onBytesWritten();
    void onDisconnected();

    enum class Waiting { Nothing, Connection, Written, Disconnection };

    quint16 m_Port;
    ScenarioPlayer &m_Player;
    QTcpSocket m_Socket;
    Waiting m_Waiting = Waiting::Nothing;
    bool m_RetryTold = false;
    QByteArray m_SerialNumber = QByteArrayLiteral("QP-0000001");
};

#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// An application object of which one instance runs per user and id. The
// first instance to ask isRunning() holds a lock file and listens on a local
// socket, both in the user's runtime folder; later instances find the lock
// held and send it a message. The running instance answers every message,
// emits messageReceived and brings its activation window forward. A lock
// or socket left behind by an instance that died is taken over.
class SingleInstanceApplication : public QApplication
{
    Q_OBJECT
public:
    SingleInstanceApplication(const QString &id, int &argc, char **argv);
    ~SingleInstanceApplication() override;

    QString id() const { return m_Id; }

    // True when another instance with this id runs for this user. The first
    // call decides: when none runs, this instance takes the lock and listens.
    bool isRunning();
    // Sends the message to the running instance and waits up to timeoutMs
    // for its answer; true when it was answered. False when this instance is
    // the running one or none answered.
    bool sendMessage(const QString &message, int timeoutMs = 5000);
    // Gives up being the running instance (lock and socket), so that a new
    // start while this one ends runs at once instead of asking it.
    void releaseInstance();

    // The window that a message brings forward (not owned); null for none.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_ActivationWindow; }

public slots:
    // Restores the activation window if minimised, raises and activates it.
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void listen();
    void receiveConnection();
    void readMessage(QLocalSocket *socket);

    QString m_Id;
    QString m_SocketPath;
    std::unique_ptr<QLockFile> m_Lock;
    QLocalServer *m_Server = nullptr;
    bool m_Decided = false;
    bool m_OtherRuns = false;
    QPointer<QWidget> m_ActivationWindow;
    bool m_ActivateOnMessage = false;
};

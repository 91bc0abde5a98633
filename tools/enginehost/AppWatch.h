#pragma once

#include <QObject>
#include <QTimer>

// Tells when the process of a given id is gone.
class AppWatch : public QObject
{
    Q_OBJECT
public:
    explicit AppWatch(qint64 pid, QObject *parent = nullptr);

signals:
    void gone();

private:
    void check();

    qint64 m_Pid;
    QTimer m_Timer;
};

#pragma once

#include <QObject>
#include <QString>

// The program's client of the maker's registrar service, and the source of
// this computer's machine id. One instance, made by the application object,
// on the GUI thread.
class PcInfoManager : public QObject
{
    Q_OBJECT
public:
    explicit PcInfoManager(QObject *parent = nullptr);

    // A stable identifier of this computer: the same text on every run.
    QString getMachineId() const;

signals:
    void helpReqResultReady(QString msg, bool isError);
    void statisticsSent();
    void crashReportSent();
    void updateReqResultReady(QString msg, bool isError);
};

#pragma once

#include <QObject>
#include <QString>

class NetReport;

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

public slots:
    // Queues one crash report with info as its description on the global
    // thread pool and returns at once; crashReportSent follows, error or
    // not. Nothing is queued without a settings object.
    virtual void sendCrashReport(const QString &info);
    void getCrashReportResponse(NetReport *sender);

signals:
    void helpReqResultReady(QString msg, bool isError);
    void statisticsSent();
    void crashReportSent();
    void updateReqResultReady(QString msg, bool isError);
};

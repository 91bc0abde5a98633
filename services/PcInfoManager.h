#pragma once

#include "settings/ScanStatistic.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class NetReport;
class ProcessedImageData;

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
    // The registrar's release information; this build has no release
    // request yet, so each call reports an error at once.
    void sendUpdateRequest(QString productVersion, QString os, QString product, QString token);
    // The scan counters for the maker's statistics service; this build has
    // no statistics request yet, so nothing is sent and the counters stay.
    void sendStatistics(QList<ScanStatistic> statistics);

public:
    // A support request; this build has no support request yet, so each
    // call reports an error at once through helpReqResultReady.
    void sendHelpRequest(const QString &name, const QString &email, const QString &country, const QString &message,
                         QSharedPointer<ProcessedImageData> item);

signals:
    void helpReqResultReady(QString msg, bool isError);
    void statisticsSent();
    void crashReportSent();
    void updateReqResultReady(QString msg, bool isError);
};

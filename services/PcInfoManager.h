#pragma once

#include "engine/CrashReporter.h"
#include "settings/ScanStatistic.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class HostHardware;
class NetReport;
class ProcessedImageData;

// The program's client of the maker's registrar service, the source of this
// computer's machine id, and the description of the computer, the program
// and the scanner sent with the requests. One instance, made by the
// application object, on the GUI thread. Each send operation queues its
// request on the global thread pool and returns at once; the result comes
// back as one of the signals, on the GUI thread.
class PcInfoManager : public QObject, public CrashReporter
{
    Q_OBJECT
public:
    // The processor facts come from the platform's hardware description.
    explicit PcInfoManager(QObject *parent = nullptr);
    // The processor facts are read once, from hardware.
    explicit PcInfoManager(const HostHardware &hardware, QObject *parent = nullptr);

    // A stable identifier of this computer: the same text on every run.
    QString getMachineId() const;

    // The system's product name, version and build joined without
    // separator.
    QString getOsVersion() const;
    int getWordSize() const { return 0; }
    // The processor's model name (the system has no processor type number).
    QString getProcessorType() const { return m_ProcessorType; }
    // The processor count, at least 1.
    int getNumberOfProcessors() const { return m_ProcessorCount > 1 ? m_ProcessorCount : 1; }
    // One XML document each, without line breaks.
    QString getMachineXml() const;
    QString getSoftwareXml() const;
    QString getHardwareXml() const;
    // The three documents one after the other, without their declarations.
    QString getInfo() const;
    // Scanner, system, processor and program as flat elements, values
    // unescaped.
    QString getPcInfoParts() const;

signals:
    void helpReqResultReady(QString msg, bool isError);
    void statisticsSent();
    void crashReportSent();
    // msg is the whole reply envelope as XML text; isError is set when that
    // envelope is a fault.
    void updateReqResultReady(QString msg, bool isError);

public slots:
    // Queues one crash report with info as its description; crashReportSent
    // follows, error or not. Nothing is queued without a settings object.
    void sendCrashReport(const QString &info) override;
    void getCrashReportResponse(NetReport *sender);
    void getStatisticsResponse(NetReport *sender);
    void getHelpResponse(NetReport *sender);
    // Queues one support request; with an item whose raw image can be
    // encoded, that image follows it. Any engine error log is appended to
    // msg. Result: helpReqResultReady.
    void sendHelpRequest(const QString &name, const QString &email, const QString &country, const QString &msg,
                         QSharedPointer<ProcessedImageData> data);
    // Queues the scan counters; statisticsSent follows only on success.
    void sendStatistics(QList<ScanStatistic> stats);
    // Queues a release-information request. Result: updateReqResultReady.
    void sendUpdateRequest(QString productVersion, QString os, QString product, QString token);
    void getUpdateResponse(NetReport *sender);

private:
    void start(NetReport *request, void (PcInfoManager::*resultSlot)(NetReport *));
    QString scanInfo(const QList<ScanStatistic> &stats) const;
    QString sayOutLoud() const;

    QString m_ProcessorType;
    int m_ProcessorCount = 0;
};

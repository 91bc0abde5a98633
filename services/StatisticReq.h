#pragma once

#include "services/NetReport.h"

// The registrar request "sendScanStats": the scan-counter text.
class StatisticReq : public NetReport
{
    Q_OBJECT
public:
    explicit StatisticReq(const QString &scanInfo);

    void setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message) override;

private:
    QString m_ScanInfo;
};

/*
 * Supplies the scan-counter text as the single argument of its registrar method, and adds nothing
 * when no registrar is configured.
 */
#include "services/StatisticReq.h"

StatisticReq::StatisticReq(const QString &scanInfo)
    : NetReport(nullptr, 0, 0)
    , m_ScanInfo(scanInfo)
{
}

void StatisticReq::setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message)
{
    if (setRegistrar(path, transport, message, QStringLiteral("sendScanStats")))
        message.addMethodArgument(QStringLiteral("scanInfo"), m_ScanInfo);
}

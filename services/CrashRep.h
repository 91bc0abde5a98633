/*
 * Describes a crash report as a NetReport that supplies only its own arguments; running, sending
 * and reading the reply come from the base class.
 */
#pragma once

#include "services/NetReport.h"

#include <QStringList>

// The registrar request "SendCrashReport": seven texts, each
// percent-encoded.
class CrashRep : public NetReport
{
    Q_OBJECT
public:
    CrashRep(const QString &activationCode, const QString &userName, const QString &email,
             const QString &scannerName, const QString &osVersion, const QString &appVersion,
             const QString &crashDescription);

    void setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message) override;

private:
    // Kept in the order of the constructor's parameters, which setNetReportRequest relies on when
    // it names them.
    QStringList m_Texts;
};

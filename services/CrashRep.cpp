/*
 * Packs the seven crash texts into one list and writes them as named arguments of the registrar
 * request; sending is left to NetReport.
 */
#include "services/CrashRep.h"

#include <QUrl>

CrashRep::CrashRep(const QString &activationCode, const QString &userName, const QString &email,
                   const QString &scannerName, const QString &osVersion, const QString &appVersion,
                   const QString &crashDescription)
    : NetReport(nullptr, 0, 0)
    , m_Texts{activationCode, userName, email, scannerName, osVersion, appVersion, crashDescription}
{
}

void CrashRep::setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message)
{
    // Without a configured registrar the path stays unset, and exchange answers an empty path with
    // a fault.
    if (!setRegistrar(path, transport, message, QStringLiteral("SendCrashReport")))
        return;
    static const char *const names[] = {"ActivationCode", "UserName", "Email", "ScannerName",
                                        "OSVersion",      "AppVersion", "CrashDescription"};
    // Names and texts are paired by position. The encoded text is pure ASCII ("a b" becomes
    // "a%20b"), so fromLatin1 loses nothing.
    for (int i = 0; i < m_Texts.size(); ++i) {
        message.addMethodArgument(QLatin1String(names[i]),
                                  QString::fromLatin1(QUrl::toPercentEncoding(m_Texts.at(i))));
    }
}

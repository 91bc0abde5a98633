#pragma once

#include "services/NetReport.h"

// The registrar request "GetReleaseVersionInfo". Its message is the whole
// reply envelope as XML text, which the update dialog reads; the error flag
// is set when that envelope is a fault (the service's, or one standing for
// a transport failure, a time-out or an unreadable reply).
class UpdateReq : public NetReport
{
    Q_OBJECT
public:
    // Takes the four texts of the sender's sendUpdateRequest, so that the
    // sender hands on what it was given; the request itself sends no product
    // version and an empty token.
    UpdateReq(const QString &productVersion, const QString &os, const QString &product, const QString &token);

    void run() override;
    void setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message) override;

private:
    // The info argument: an empty registration of this program version.
    void setInfo();

    QString m_Os;
    QString m_Product;
    QString m_Info;
};

#pragma once

#include "services/NetReport.h"

#include <QSharedPointer>

class ProcessedImageData;

// The registrar request "RequsetSupport", followed, when the item has a raw
// image and the support request brought no fault, by "UploadImage" of that
// image within the same hold of the lock. The message is the return value
// of the first, then that of the second.
class HelpReq : public NetReport
{
    Q_OBJECT
public:
    // info closes the details text; item may be null. Made on the GUI
    // thread: the item's raw image is encoded here.
    HelpReq(const QString &info, const QString &name, const QString &email, const QString &country,
            const QString &description, QSharedPointer<ProcessedImageData> item);

    void run() override;
    void setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message) override;
    void setNetReportRequestImage(QString &path, SoapHttpTransport &transport, SoapMessage &message);

    // The "requset" argument: the user's data and description, then info.
    QString details() const;

private:
    QString m_Info;
    QString m_Name;
    QString m_Email;
    QString m_Country;
    QString m_Description;
    QString m_Image;
    int m_ImageWidth = 0;
    int m_ImageHeight = 0;
    bool m_HasImage = false;
};

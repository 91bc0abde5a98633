/*
 * Sends a support request and, where there is a picture, a second request that uploads it. The
 * constructor takes everything needed from the item, so run works on copies held by the request
 * and does not touch the item. Both replies pass through getNetReportResponse, which appends to
 * the same message.
 */
#include "services/HelpReq.h"

#include "engine/ProcessedImageData.h"
#include "platform/net/SoapHttpTransport.h"

namespace {
// A description holding "]]>" would end its CDATA section early and leave
// the details unreadable; the split keeps the text as written.
QString asCData(QString text)
{
    // "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>": the first section reads "a]]", the second
    // ">b", and a parser joins them to the original text.
    text.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + text + QStringLiteral("]]>");
}
} // namespace

HelpReq::HelpReq(const QString &info, const QString &name, const QString &email, const QString &country,
                 const QString &description, QSharedPointer<ProcessedImageData> item)
    : NetReport(nullptr, 0, 0)
    , m_Info(info)
    , m_Name(name)
    , m_Email(email)
    , m_Country(country)
    , m_Description(description)
{
    if (!item)
        return;
    m_Image = item->get_RawImageStr();
    // m_HasImage stays false here, so run sends the support request alone.
    if (m_Image.isEmpty())
        return;
    m_ImageWidth = item->get_RawImageW();
    m_ImageHeight = item->get_RawImageH();
    m_HasImage = true;
}

void HelpReq::run()
{
    runExclusive([this] {
        SoapHttpTransport transport;
        exchangeRequest(transport);
        // m_IsError was set by the first exchange if its reply was a fault; the picture is then
        // not sent.
        if (m_IsError || !m_HasImage)
            return;
        SoapMessage image;
        // The transport is used again, so setRegistrar has to replace the action of the first
        // request with that of "UploadImage".
        setNetReportRequestImage(m_Path, transport, image);
        getNetReportResponse(exchange(m_Path, transport, image));
    });
}

void HelpReq::setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message)
{
    if (setRegistrar(path, transport, message, QStringLiteral("RequsetSupport")))
        message.addMethodArgument(QStringLiteral("requset"), details());
}

void HelpReq::setNetReportRequestImage(QString &path, SoapHttpTransport &transport, SoapMessage &message)
{
    if (!setRegistrar(path, transport, message, QStringLiteral("UploadImage")))
        return;
    message.addMethodArgument(QStringLiteral("image"), m_Image);
    message.addMethodArgument(QStringLiteral("Width"), m_ImageWidth);
    message.addMethodArgument(QStringLiteral("Height"), m_ImageHeight);
}

// The three-argument arg() fills all places in one pass, so a "%2" typed in the name stays as
// typed. m_Info is joined unescaped and has to be well-formed XML content itself.
QString HelpReq::details() const
{
    // The user's texts are escaped so that a "<" or "&" in them keeps the
    // details readable XML.
    return QStringLiteral("<Details><UserData><Name>%1</Name><Email>%2</Email><Country>%3</Country>")
               .arg(m_Name.toHtmlEscaped(), m_Email.toHtmlEscaped(), m_Country.toHtmlEscaped())
        + QStringLiteral("<Description>") + asCData(m_Description) + QStringLiteral("</Description></UserData>")
        + m_Info + QStringLiteral("</Details>");
}

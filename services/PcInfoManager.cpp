/*
 * Describes the computer, the program and the scanner as XML text, and queues the support,
 * scan-counter, crash and update requests to the registrar. A send operation gathers its data on
 * the calling thread, wraps it in a request object and passes it to start(), which puts it on the
 * thread pool. When the run has ended, the matching response slot turns the outcome into a signal
 * and deletes the request.
 */
#include "services/PcInfoManager.h"

#include "platform/HostHardware.h"
#include "platform/SystemInfo.h"
#include "services/CrashRep.h"
#include "services/HelpReq.h"
#include "services/StatisticReq.h"
#include "services/UpdateReq.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QThreadPool>
#include <QXmlStreamWriter>

namespace {

// Writes one XML document into a string: declaration, the root element and
// the children the caller writes, without line breaks.
class XmlDocument
{
public:
    explicit XmlDocument(const QString &root)
        : m_writer(&m_text)
    {
        m_writer.setAutoFormatting(false);
        m_writer.writeStartDocument();
        m_writer.writeStartElement(root);
    }

    void add(const QString &name, const QString &text) { m_writer.writeTextElement(name, text); }
    void addCData(const QString &name, const QString &text)
    {
        m_writer.writeStartElement(name);
        // A CDATA section carries the text unescaped. The writer has no single call for an element
        // holding one, hence the start and end around it.
        m_writer.writeCDATA(text);
        m_writer.writeEndElement();
    }

    // Ends the root element; the writer's end of document would add a line
    // break.
    QString text()
    {
        // Call this once, after the last child: it closes the root, and a later add would write
        // outside it.
        m_writer.writeEndElement();
        return m_text;
    }

private:
    // Declared before the writer, so that it outlives the writer pointing to it.
    QString m_text;
    QXmlStreamWriter m_writer;
};

// Dereferences without a check: a settings object must exist before a caller gets here.
const GlobalSettings &settings()
{
    return *ProgramObjects::getSettings();
}

} // namespace

// The hardware description is read while the delegated constructor runs; the members keep the
// values, not the reference.
PcInfoManager::PcInfoManager(QObject *parent)
    : PcInfoManager(*HostHardware::create(), parent)
{
}

PcInfoManager::PcInfoManager(const HostHardware &hardware, QObject *parent)
    : QObject(parent)
    , m_ProcessorType(hardware.processorName())
    , m_ProcessorCount(hardware.processorCount())
{
    // A queued connection stores the signal's argument by its registered type, so the pointer type
    // must be known before the first request is started.
    qRegisterMetaType<NetReport *>("NetReport*");
}

QString PcInfoManager::getMachineId() const
{
    // The system's machine id (/etc/machine-id) is not handed out as it
    // is: a hash of it identifies the computer just as well.
    QByteArray id = QSysInfo::machineUniqueId();
    // Without a system id the host name stands in, and then the identifier holds only as long as
    // that name does.
    if (id.isEmpty())
        id = QSysInfo::machineHostName().toUtf8();
    // The prefix is part of the hashed text, so changing it, or the length kept, changes every
    // identifier. SHA-256 gives 64 hex digits, of which the first 32 (128 bits) are kept.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayLiteral("Quovi 7:") + id, QCryptographicHash::Sha256).toHex().left(32));
}

// ---- descriptions ---------------------------------------------------------

QString PcInfoManager::getOsVersion() const
{
    const SystemInfo &system = SystemInfo::instance();
    return system.productName() + system.productVersion() + system.buildVersion();
}

QString PcInfoManager::getMachineXml() const
{
    XmlDocument document(QStringLiteral("Machine"));
    document.add(QStringLiteral("OSVersion"), getOsVersion());
    document.add(QStringLiteral("WordSize"), QString::number(getWordSize()));
    document.add(QStringLiteral("ProcessorType"), getProcessorType());
    document.add(QStringLiteral("NumOfProcessors"), QString::number(getNumberOfProcessors()));
    return document.text();
}

QString PcInfoManager::getSoftwareXml() const
{
    // Fetched once, so that id and name belong to the same language.
    const EngineLanguageMeta language = settings().getSelectedEngineLanguage();
    XmlDocument document(QStringLiteral("Software"));
    document.add(QStringLiteral("ProductVersion"), settings().getPackageVersion());
    document.add(QStringLiteral("LanguageID"), language.id);
    document.add(QStringLiteral("LanguageName"), language.name);
    document.add(QStringLiteral("SerialNumber"), QString());
    document.add(QStringLiteral("SayOutLoud"), sayOutLoud());
    document.addCData(QStringLiteral("Log"), QStringLiteral("N/A"));
    document.addCData(QStringLiteral("ErrorLog"), QStringLiteral("N/A"));
    return document.text();
}

QString PcInfoManager::getHardwareXml() const
{
    XmlDocument document(QStringLiteral("Hardware"));
    document.add(QStringLiteral("ScannerVersion"), QStringLiteral("???"));
    document.add(QStringLiteral("ScannerDriverVersion"), QStringLiteral("???"));
    return document.text();
}

QString PcInfoManager::getInfo() const
{
    // The three documents start with the same declaration.
    const QString machine = getMachineXml();
    // The search gives the start of the closing mark, and 2 more steps pass it: for a declaration
    // of 21 characters it finds 19, and the cut starts at 21. One length serves all three texts
    // because each comes from XmlDocument.
    const int declarationLength = machine.indexOf(QLatin1String("?>")) + 2;
    return machine.mid(declarationLength) + getSoftwareXml().mid(declarationLength)
        + getHardwareXml().mid(declarationLength);
}

QString PcInfoManager::getPcInfoParts() const
{
    return QStringLiteral("<ScannerName>") + settings().getStatisticsScannerName()
        + QStringLiteral("</ScannerName><OSVersion>") + getOsVersion() + QStringLiteral("</OSVersion><WordSize>")
        + QString::number(getWordSize()) + QStringLiteral("</WordSize><ProcessorType>") + getProcessorType()
        + QStringLiteral("</ProcessorType><NumOfProcessors>") + QString::number(getNumberOfProcessors())
        + QStringLiteral("</NumOfProcessors><ProductVersion>") + settings().getPackageVersion()
        + QStringLiteral("</ProductVersion>");
}

// The stray "</software>" is part of the text the scan-counter service reads.
QString PcInfoManager::scanInfo(const QList<ScanStatistic> &stats) const
{
    QString text = QStringLiteral("<scanInfo>") + getPcInfoParts() + QStringLiteral("<LanguageID>")
        + settings().getSelectedEngineLanguage().id + QStringLiteral("</LanguageID><SayOutLoud>") + sayOutLoud()
        + QStringLiteral("</SayOutLoud></software><scans>");
    for (const ScanStatistic &stat : stats) {
        // The markers skip %4, but the five-text form of arg fills them in ascending order, so the
        // fourth text goes to %5 and the fifth to %6. A spoken scan with a count of 3 gets tts 1
        // and the content 3.
        text += QStringLiteral("<scan langFrom=\"%1\" langTo=\"%2\" type=\"%3\" tts=\"%5\">%6</scan>")
                    .arg(stat.langFrom, stat.langTo, stat.type,
                         stat.isSayAloud ? QStringLiteral("1") : QStringLiteral("0"), QString::number(stat.count));
    }
    return text + QStringLiteral("</scans></scanInfo>");
}

QString PcInfoManager::sayOutLoud() const
{
    return settings().ttsEnabled() ? QStringLiteral("True") : QStringLiteral("False");
}

// ---- requests ---------------------------------------------------------------

void PcInfoManager::start(NetReport *request, void (PcInfoManager::*resultSlot)(NetReport *))
{
    // Connected before the start, since a short run could otherwise announce ready with nobody
    // listening.
    connect(request, &NetReport::ready, this, resultSlot);
    // The pool would otherwise delete the request when run() returns, while the response slot
    // still has to read it and delete it.
    request->setAutoDelete(false);
    QThreadPool::globalInstance()->start(request, 0);
}

void PcInfoManager::sendCrashReport(const QString &info)
{
    const GlobalSettings *globalSettings = ProgramObjects::getSettings();
    if (!globalSettings)
        return;
    start(new CrashRep(QString(), globalSettings->getUserName(), QString(), globalSettings->getStatisticsScannerName(),
                       getOsVersion(), globalSettings->getPackageVersion(), info),
          &PcInfoManager::getCrashReportResponse);
}

void PcInfoManager::getCrashReportResponse(NetReport *sender)
{
    qCDebug(lcRegistrar) << "getCrashReportResponse()";
    qCDebug(lcRegistrar).noquote() << "getCrashReportResponse()-isError:"
                                   << (sender->isError() ? QStringLiteral("true") : QStringLiteral("false"));
    emit crashReportSent();
    delete sender;
}

void PcInfoManager::getStatisticsResponse(NetReport *sender)
{
    // A failure sends no signal, but the request is deleted either way.
    if (!sender->isError())
        emit statisticsSent();
    delete sender;
}

void PcInfoManager::getHelpResponse(NetReport *sender)
{
    // The message and the flag are read from the request, so the delete has to come after the
    // signal.
    emit helpReqResultReady(sender->msg(), sender->isError());
    delete sender;
}

void PcInfoManager::sendHelpRequest(const QString &name, const QString &email, const QString &country,
                                    const QString &msg, QSharedPointer<ProcessedImageData> data)
{
    QString description = msg;
    const QString engineErrors = settings().getEngineHostErrorMsgs();
    if (!engineErrors.isEmpty())
        description += QStringLiteral("\nEngineHost Errors:") + engineErrors;
    // getInfo() runs here, on the caller's thread, so the request carries the settings as they are
    // now, not as they are when the pool gets to it.
    start(new HelpReq(getInfo(), name, email, country, description, data), &PcInfoManager::getHelpResponse);
}

void PcInfoManager::sendStatistics(QList<ScanStatistic> stats)
{
    start(new StatisticReq(scanInfo(stats)), &PcInfoManager::getStatisticsResponse);
}

void PcInfoManager::sendUpdateRequest(QString productVersion, QString os, QString product, QString token)
{
    start(new UpdateReq(productVersion, os, product, token), &PcInfoManager::getUpdateResponse);
}

void PcInfoManager::getUpdateResponse(NetReport *sender)
{
    emit updateReqResultReady(sender->msg(), sender->isError());
    delete sender;
}

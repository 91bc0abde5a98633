#include "services/PcInfoManager.h"

#include "app/MacUtils.h"
#include "app/QApp.h"
#include "services/CrashRep.h"
#include "settings/GlobalSettings.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QThreadPool>

namespace {
Q_LOGGING_CATEGORY(lcRegistrar, "quovi.registrar")
}

PcInfoManager::PcInfoManager(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<NetReport *>("NetReport*");
}

QString PcInfoManager::getMachineId() const
{
    // The system's machine id (/etc/machine-id) is not handed out as it
    // is: a hash of it identifies the computer just as well.
    QByteArray id = QSysInfo::machineUniqueId();
    if (id.isEmpty())
        id = QSysInfo::machineHostName().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayLiteral("Quovi 7:") + id, QCryptographicHash::Sha256).toHex().left(32));
}

void PcInfoManager::sendCrashReport(const QString &info)
{
    const GlobalSettings *settings = QApp::getSettings();
    if (!settings)
        return;
    auto *report = new CrashRep(QString(), settings->getUserName(), QString(), settings->getStatisticsScannerName(),
                                MacUtils::getOSProductVersion(), settings->getPackageVersion(), info);
    connect(report, &NetReport::ready, this, &PcInfoManager::getCrashReportResponse);
    report->setAutoDelete(false);
    QThreadPool::globalInstance()->start(report, 0);
}

void PcInfoManager::getCrashReportResponse(NetReport *sender)
{
    qCDebug(lcRegistrar) << "getCrashReportResponse()";
    qCDebug(lcRegistrar).noquote() << "getCrashReportResponse()-isError:"
                                   << (sender->isError() ? QStringLiteral("true") : QStringLiteral("false"));
    emit crashReportSent();
    delete sender;
}

void PcInfoManager::sendUpdateRequest(QString, QString, QString, QString)
{
    qCWarning(lcRegistrar) << "release information requests are not available in this build";
    emit updateReqResultReady(QString(), true);
}

void PcInfoManager::sendStatistics(QList<ScanStatistic> statistics)
{
    qCDebug(lcRegistrar) << "scan counters not sent, statistics requests are not available in this build:"
                         << statistics.size();
}

void PcInfoManager::sendHelpRequest(const QString &, const QString &, const QString &, const QString &,
                                    QSharedPointer<ProcessedImageData>)
{
    qCWarning(lcRegistrar) << "support requests are not available in this build";
    emit helpReqResultReady(QString(), true);
}

#include "services/PcInfoManager.h"

#include <QCryptographicHash>
#include <QSysInfo>

PcInfoManager::PcInfoManager(QObject *parent)
    : QObject(parent)
{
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

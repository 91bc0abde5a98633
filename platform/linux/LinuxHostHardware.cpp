#include "platform/linux/LinuxHostHardware.h"

#include <QFile>
#include <QSysInfo>

#include <unistd.h>

std::unique_ptr<HostHardware> HostHardware::create()
{
    return std::make_unique<LinuxHostHardware>();
}

LinuxHostHardware::LinuxHostHardware(const QString &cpuInfoFile)
    : m_cpuInfoFile(cpuInfoFile)
{
}

QString LinuxHostHardware::modelName(const QByteArray &cpuInfo)
{
    // x86 names the model per processor; ARM kernels name it once, older
    // ones as "Processor", MIPS as "cpu model".
    const QList<QByteArray> lines = cpuInfo.split('\n');
    for (const char *key : {"model name", "Processor", "cpu model"}) {
        for (const QByteArray &line : lines) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed() == key)
                return QString::fromUtf8(line.mid(colon + 1).simplified());
        }
    }
    return QString();
}

QString LinuxHostHardware::processorName() const
{
    QFile file(m_cpuInfoFile);
    // The kernel reports the file's size as 0, so it is read to its end.
    const QString name = file.open(QIODevice::ReadOnly) ? modelName(file.readAll()) : QString();
    return name.isEmpty() ? QSysInfo::currentCpuArchitecture() : name;
}

int LinuxHostHardware::processorCount() const
{
    const long count = sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 ? int(count) : 0;
}

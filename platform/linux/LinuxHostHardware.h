#pragma once

#include "platform/HostHardware.h"

#include <QByteArray>

// The processor model from the kernel's processor list (/proc/cpuinfo: the
// first "model name", else "Processor" or "cpu model" line), the count from
// sysconf (configured processors).
class LinuxHostHardware : public HostHardware
{
public:
    explicit LinuxHostHardware(const QString &cpuInfoFile = QStringLiteral("/proc/cpuinfo"));

    QString processorName() const override;
    int processorCount() const override;

    // The model named by a processor list; empty when it names none.
    static QString modelName(const QByteArray &cpuInfo);

private:
    QString m_cpuInfoFile;
};

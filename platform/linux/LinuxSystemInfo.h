#pragma once

#include "platform/SystemInfo.h"

#include <QHash>
#include <QStringList>

// The system from os-release (the first readable of the given files; NAME,
// VERSION_ID and BUILD_ID), the locale from the environment (LC_ALL, then
// LC_MESSAGES, then LANG, without codeset and modifier; Qt's system locale
// when none is set).
class LinuxSystemInfo : public SystemInfo
{
public:
    explicit LinuxSystemInfo(const QStringList &osReleaseFiles = {QStringLiteral("/etc/os-release"),
                                                                  QStringLiteral("/usr/lib/os-release")});

    QString productName() const override;
    QString productVersion() const override;
    QString buildVersion() const override;
    QString localeName() const override;

    // The variables of an os-release text; values lose their shell quoting.
    static QHash<QString, QString> parseOsRelease(const QByteArray &text);

private:
    QString osReleaseValue(const QString &key) const;

    QStringList m_osReleaseFiles;
};

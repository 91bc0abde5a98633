/*
 * Returns the four strings given at construction, whatever system the tests run on. The
 * constructor's parameters share one type, so a swapped pair still compiles: keep to product name,
 * product version, build version, locale name.
 */
#pragma once

#include "platform/SystemInfo.h"

// A system with fixed answers.
class FakeSystemInfo : public SystemInfo
{
public:
    FakeSystemInfo(const QString &productName, const QString &productVersion, const QString &buildVersion,
                   const QString &localeName)
        : m_productName(productName)
        , m_productVersion(productVersion)
        , m_buildVersion(buildVersion)
        , m_localeName(localeName)
    {
    }

    QString productName() const override { return m_productName; }
    QString productVersion() const override { return m_productVersion; }
    QString buildVersion() const override { return m_buildVersion; }
    QString localeName() const override { return m_localeName; }

private:
    QString m_productName;
    QString m_productVersion;
    QString m_buildVersion;
    QString m_localeName;
};

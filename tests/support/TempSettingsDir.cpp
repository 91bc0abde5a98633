/*
 * Creates both folders in the constructor and derives the paths from the temporary root, whose
 * QTemporaryDir removes the whole tree on destruction.
 */
#include "support/TempSettingsDir.h"

#include <QDir>

TempSettingsDir::TempSettingsDir()
{
    if (m_root.isValid()) {
        QDir root(m_root.path());
        root.mkdir(QStringLiteral("user"));
        root.mkdir(QStringLiteral("allusers"));
    }
}

QString TempSettingsDir::userPath() const
{
    return m_root.filePath(QStringLiteral("user"));
}

QString TempSettingsDir::allUsersPath() const
{
    return m_root.filePath(QStringLiteral("allusers"));
}

QString TempSettingsDir::userFile(const QString &baseName) const
{
    // The base name "UserSettings" gives user/UserSettings.xml under the root.
    return userPath() + QLatin1Char('/') + baseName + QStringLiteral(".xml");
}

QString TempSettingsDir::allUsersFile(const QString &baseName) const
{
    return allUsersPath() + QLatin1Char('/') + baseName + QStringLiteral(".xml");
}

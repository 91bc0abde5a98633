#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary pair of settings folders, the user's and the all-users one,
// both existing and empty at first, removed with the object.
class TempSettingsDir
{
public:
    TempSettingsDir();

    bool isValid() const { return m_root.isValid(); }
    // Folder paths without a trailing separator.
    QString userPath() const;
    QString allUsersPath() const;
    // The path of a settings file of that base name in a folder:
    // folder + "/" + baseName + ".xml".
    QString userFile(const QString &baseName) const;
    QString allUsersFile(const QString &baseName) const;

private:
    QTemporaryDir m_root;
};

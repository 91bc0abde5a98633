#pragma once

#include <QFileDevice>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// Checks an installation against a validation list (XML, root
// "validation"): every "folders/folder" must exist and be usable by the
// current user and readable by others; every "files/file" must exist, and
// a missing one is fetched from the maker's download depot (a setting, over
// HTTPS only). Paths may start with "./" (the executable's folder) and name
// USER_APPDATA, COMMON_APPDATA and APP_DIR as whole components. Every
// failure is collected, not reported. Blocks its thread while fetching.
class InstallChk : public QObject
{
    Q_OBJECT
public:
    explicit InstallChk(QObject *parent = nullptr);

    // True when every folder and every file of the list passed; a second
    // call adds the list's entries again. The flag is not used.
    bool validate(const QString &validationFile, bool isFix);
    // The error texts, those of the folders first, each list in its order.
    QStringList getErrors() const;

private:
    // A path and its error text (empty while the entry is fine).
    using Entry = QSharedPointer<QPair<QString, QString>>;

    void readList(const QString &validationFile);
    void resolvePaths();
    bool checkFolders();
    bool checkFolder(const Entry &entry);
    // Adds the missing bits of wanted; when that fails, gives the parent
    // folders (upwards as far as needed) their owner's access and tries
    // once more.
    bool givePermissions(const QString &path, QFileDevice::Permissions wanted);
    bool applyPermissions(const QString &path, QFileDevice::Permissions wanted);
    bool checkFiles();
    bool fetchFile(const Entry &entry);
    bool writeFile(const Entry &entry, const QByteArray &data);

    // No write access for group and others: program files that anyone may
    // replace would run anyone's code.
    QFileDevice::Permissions m_folderPermissions;
    QFileDevice::Permissions m_filePermissions;
    QList<Entry> m_files;
    QList<Entry> m_folders;
};

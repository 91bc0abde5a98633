#pragma once

#include <QFileDevice>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QXmlStreamReader;

// The settings files on disk: for each file it chooses between the copy in
// its folder and the built-in resource, keeps damaged copies aside, and
// writes the files of the user folder, the user's service settings (for
// the user alone) and the all-users network file, each only when its text
// changed and never half-written.
//
// What the files hold is the content's business: the store hands it the
// texts it reads and asks it for the texts it writes. A file of a folder is
// folder + "/" + base name + ".xml". Belongs to its owner's thread; reading
// may run on a worker thread while that thread waits.
class SettingsFileStore : public QObject
{
    Q_OBJECT

public:
    struct Content
    {
        // Applies a text; false when the reader stopped on an error, with
        // what came before the error applied.
        std::function<bool(QXmlStreamReader &)> read;
        // Applies the part of a damaged file before its damage as a whole
        // read of the file would.
        std::function<void(QXmlStreamReader &)> readDamaged;
        // Called after a file's built-in text (named by its resource path)
        // was applied in place of a copy on disk.
        std::function<void(const QString &resourcePath)> builtInRead;
        // The whole text of the file of that base name.
        std::function<QString(const QString &baseName)> text;
    };

    explicit SettingsFileStore(Content content, QObject *parent = nullptr);

    static QString filePath(const QString &folder, const QString &baseName);
    // The text of a built-in resource (the empty path gives the empty
    // text); *ok false when it cannot be read.
    static QString resourceText(const QString &resourcePath, bool *ok);
    // The highest "ver" of a root Settings element in the text; 0 without.
    static void readXmlVersion(QXmlStreamReader &reader, int &version);

    // Loads one file: the copy in folder unless forced, absent, unreadable,
    // or (with checkVersion) older than the built-in resource. False when
    // the resource cannot be read or the text finally chosen is empty.
    bool read(bool forceDefaults, const QString &folder, const QString &baseName, const QString &resourcePath,
              bool checkVersion);
    // The network file as it reads now counts as loaded: a save writes it
    // only when its text differs.
    void rememberNetworkSettings();
    // The service settings of the user folder, which have no built-in copy.
    void readServiceSettings(const QString &userFolder);
    // Emits settingsDamaged, once, when damaged files were kept aside.
    void reportDamagedFiles();

    // Writes the files of the user folder and, when it changed, the network
    // file of the all-users folder; false when a file was not written.
    bool save(const QString &userFolder, const QString &allUsersFolder);
    // Tries a write into the user folder; false, with settingsNotSaved,
    // when it fails.
    bool checkUserFolderWritable(const QString &userFolder);

signals:
    // Files of the user's settings could not be written (their paths, or
    // the user folder's, and the system's reason); choicesLost when one of
    // them holds the user's choices. Emitted once per store.
    void settingsNotSaved(QString path, QString reason, bool choicesLost);
    // Damaged files (their paths) were kept aside as NAME.xml.damaged.
    void settingsDamaged(QString paths);

private:
    // Keeps a damaged copy aside; with apply, what could be read of it
    // (text) before the damage goes over the built-in text.
    void readDamagedCopy(const QString &path, const QByteArray &bytes, const QString &text, bool apply);
    // The damaged file's bytes beside it as NAME.xml.damaged; false (logged)
    // when they could not be kept.
    bool keepDamagedCopy(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions);
    bool writeUserFiles(const QString &userFolder);
    bool saveNetworkSettings(const QString &allUsersFolder);
    // Writes the file unless it already holds bytes; false (logged) with
    // the system's reason in *error when the write failed.
    bool saveUserFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                      QString *error);
    // Makes the user folder when missing; false (the user told) when it
    // cannot be made.
    bool makeUserFolder(const QString &userFolder);
    void reportNotSaved(const QString &path, const QString &reason, bool choicesLost);
    void reportFolderNotWritable(const QString &userFolder, const QString &reason);

    const Content m_Content;
    bool m_NotSavedReported = false;
    bool m_DamagedReported = false;
    // The damaged files kept aside while loading.
    QStringList m_DamagedFiles;
    // The service settings file exists but what it held is not all in
    // memory (it could not be read, or it was damaged and could not be
    // kept aside): it is never replaced then.
    bool m_KeepServiceFile = false;
    // The network settings as loaded, in the writer's form.
    QString m_LoadedNetworkText;
};

#include "settings/SettingsFileStore.h"
#include "settings/SettingsLog.h"

#include "platform/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtDebug>

#include <cerrno>

namespace {
const QString SERVICE_SETTINGS = QStringLiteral("ServiceSettings");
const QString NET_SETTINGS = QStringLiteral("NetSettings");
// Only the user may read the file that holds service credentials, and its
// damaged copy.
const QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's bytes as they are; false when it does not open.
bool readBytes(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// A settings file's text: its bytes as UTF-8 up to the first zero byte.
QString textOf(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), zero >= 0 ? zero : bytes.size());
}

// What one reading of a text, to its end or its first error, tells of it.
struct TextCheck {
    bool wellFormed = false;
    // Of the last settings element read.
    int version = 0;
};

TextCheck checkText(const QString &text)
{
    QXmlStreamReader reader(text);
    TextCheck check;
    SettingsFileStore::readXmlVersion(reader, check.version);
    check.wellFormed = !reader.hasError();
    return check;
}

int textVersion(const QString &text)
{
    return checkText(text).version;
}

// Makes the all-users folder when missing; why it cannot be written, or
// empty when it can.
QString allUsersFolderFault(const QString &folder)
{
    if (folder.isEmpty())
        return QStringLiteral("no machine-wide data folder was found");
    if (!QDir().mkpath(folder))
        return qt_error_string(errno);
    if (!QFileInfo(folder).isWritable())
        return qt_error_string(EACCES);
    return QString();
}
} // namespace

SettingsFileStore::SettingsFileStore(Content content, QObject *parent)
    : QObject(parent)
    , m_Content(std::move(content))
{
}

QString SettingsFileStore::filePath(const QString &folder, const QString &baseName)
{
    return folder + QLatin1Char('/') + baseName + QStringLiteral(".xml");
}

QString SettingsFileStore::resourceText(const QString &resourcePath, bool *ok)
{
    QByteArray bytes;
    *ok = resourcePath.isEmpty() || readBytes(resourcePath, &bytes);
    return textOf(bytes);
}

void SettingsFileStore::readXmlVersion(QXmlStreamReader &reader, int &version)
{
    version = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Settings")
            && reader.attributes().hasAttribute(QLatin1String("ver")))
            version = reader.attributes().value(QLatin1String("ver")).toInt();
    }
    if (!reader.hasError())
        reader.clear();
}

// A user copy that is empty or not well-formed is set aside for the
// built-in text of this one file, so a single damaged file neither stops
// the loading nor makes the next save replace the user's other files; what
// could still be read of it before the damage is kept.
bool SettingsFileStore::read(bool forceDefaults, const QString &folder, const QString &baseName,
                             const QString &resourcePath, bool checkVersion)
{
    bool resourceOk = false;
    const QString defaultText = resourceText(resourcePath, &resourceOk);
    if (!resourceOk)
        return false;
    QDir().mkpath(folder);

    const QString path = filePath(folder, baseName);
    QByteArray bytes;
    const bool userCopy = !forceDefaults && readBytes(path, &bytes);
    QString chosen = textOf(bytes);
    // The settings catalogue is large: its text is read once for both.
    const TextCheck user = userCopy ? checkText(chosen) : TextCheck();
    const bool damaged = userCopy && (chosen.isEmpty() || !user.wellFormed);
    const QString damagedText = damaged ? chosen : QString();
    bool fromDefaults = !userCopy || damaged;
    if (userCopy && !fromDefaults && checkVersion && user.version < textVersion(defaultText))
        fromDefaults = true;
    if (fromDefaults)
        chosen = defaultText;

    if (chosen.isEmpty())
        qCDebug(lcSettings) << "error in xml";
    QXmlStreamReader reader(chosen);
    m_Content.read(reader);

    if (fromDefaults)
        m_Content.builtInRead(resourcePath);
    if (damaged)
        readDamagedCopy(path, bytes, damagedText,
                        !checkVersion || user.version >= textVersion(defaultText));
    return !chosen.isEmpty();
}

// The damaged copy stays beside the file as ".damaged" (the newest only),
// since the next save replaces the file. Its elements before the damage are
// applied over the built-in values when it is current (apply).
void SettingsFileStore::readDamagedCopy(const QString &path, const QByteArray &bytes, const QString &text,
                                        bool apply)
{
    if (bytes.isEmpty()) {
        qCWarning(lcSettings).noquote() << "empty settings file, using the built-in one:" << path;
        return;
    }
    const QString aside = path + QStringLiteral(".damaged");
    keepDamagedCopy(path, bytes, QFile::permissions(path));
    if (!apply) {
        qCWarning(lcSettings).noquote() << "damaged settings file of an older version, using the built-in one:"
                                        << path << "(kept as" << aside + QLatin1Char(')');
        return;
    }
    QXmlStreamReader reader(text);
    m_Content.readDamaged(reader);
    qCWarning(lcSettings).noquote() << "damaged settings file at line" << reader.lineNumber()
                                    << "- the values before it are kept, the rest are built-in:" << path
                                    << "(kept as" << aside + QLatin1Char(')');
}

// The bytes as they are, so that nothing of the damaged file is lost to a
// decoding; the newest damaged copy only.
bool SettingsFileStore::keepDamagedCopy(const QString &path, const QByteArray &bytes,
                                        QFileDevice::Permissions permissions)
{
    const QString aside = path + QStringLiteral(".damaged");
    QString error;
    if (!SafeFileWriter::write(aside, bytes, permissions, &error)) {
        qCWarning(lcSettings).noquote() << "cannot keep the damaged settings file as" << aside << "-" << error;
        return false;
    }
    m_DamagedFiles.append(path);
    return true;
}

void SettingsFileStore::reportDamagedFiles()
{
    if (m_DamagedFiles.isEmpty() || m_DamagedReported)
        return;
    m_DamagedReported = true;
    emit settingsDamaged(m_DamagedFiles.join(QStringLiteral(", ")));
}

void SettingsFileStore::rememberNetworkSettings()
{
    m_LoadedNetworkText = m_Content.text(NET_SETTINGS);
}

// A damaged file keeps the values before the damage, and the file itself
// is kept aside (for the user alone) before a save can replace it with
// fewer values.
void SettingsFileStore::readServiceSettings(const QString &userFolder)
{
    const QString path = filePath(userFolder, SERVICE_SETTINGS);
    QByteArray bytes;
    if (!readBytes(path, &bytes)) {
        m_KeepServiceFile = QFileInfo::exists(path);
        if (m_KeepServiceFile)
            qCWarning(lcSettings).noquote() << "service settings cannot be read; the file is left as it is:" << path;
        return;
    }
    const QFileDevice::Permissions ownerOnly = OWNER_ONLY | QFileDevice::ReadUser | QFileDevice::WriteUser;
    if (QFile::permissions(path) & ~ownerOnly) {
        qCWarning(lcSettings).noquote() << "service settings were readable by others; restricting to the user:" << path;
        QFile::setPermissions(path, OWNER_ONLY);
    }
    const QString text = textOf(bytes);
    QXmlStreamReader reader(text);
    if (m_Content.read(reader) || bytes.isEmpty())
        return;
    m_KeepServiceFile = !keepDamagedCopy(path, bytes, OWNER_ONLY);
    qCWarning(lcSettings).noquote() << "damaged service settings file at line" << reader.lineNumber()
                                    << "- the values before it are kept:" << path
                                    << (m_KeepServiceFile ? QStringLiteral("(the file is left as it is)")
                                                          : QStringLiteral("(kept as %1.damaged)").arg(path));
}

bool SettingsFileStore::save(const QString &userFolder, const QString &allUsersFolder)
{
    bool allWritten = writeUserFiles(userFolder);
    allWritten = saveNetworkSettings(allUsersFolder) && allWritten;
    qCDebug(lcSettings) << "saveSettings: SETTINGS_FILE_NETWORK";
    return allWritten;
}

// Every file is tried; the user is told once of all that failed in this
// save, and whether the choices are lost or only a file kept its old copy.
bool SettingsFileStore::writeUserFiles(const QString &userFolder)
{
    if (!makeUserFolder(userFolder))
        return false;
    struct Target {
        QString baseName;
        const char *logLine;
        QFileDevice::Permissions permissions;
        bool holdsChoices;
    };
    // The catalogue is rebuilt from the built-in one at every start and the
    // program changes no service setting: neither holds the user's choices.
    const Target userFiles[] = {
        {QStringLiteral("SettingsQuovi"), "saveSettings: SETTINGS_FILE_USER", {}, false},
        {QStringLiteral("UserSettings"), "saveSettings: SETTINGS_FILE_USERSETTINGS", {}, true},
        {QStringLiteral("LanguageSetting"), "saveSettings: SETTINGS_FILE_LANGUAGE", {}, true},
        {SERVICE_SETTINGS, nullptr, OWNER_ONLY, false},
    };
    QStringList failed;
    QStringList reasons;
    bool choicesLost = false;
    for (const Target &target : userFiles) {
        const QString path = filePath(userFolder, target.baseName);
        if (target.baseName == SERVICE_SETTINGS && m_KeepServiceFile) {
            qCWarning(lcSettings).noquote() << "service settings not saved, so that none of the file's values is lost:"
                                            << path;
            continue;
        }
        QString error;
        if (!saveUserFile(path, m_Content.text(target.baseName).toUtf8(), target.permissions, &error)) {
            failed.append(path);
            if (!reasons.contains(error))
                reasons.append(error);
            choicesLost = choicesLost || target.holdsChoices;
        }
        if (target.logLine)
            qCDebug(lcSettings) << target.logLine;
    }
    if (!failed.isEmpty())
        reportNotSaved(failed.join(QStringLiteral(", ")), reasons.join(QStringLiteral("; ")), choicesLost);
    return failed.isEmpty();
}

// The all-users folder is usually the administrator's: a user's program
// writes it only to keep values that changed, and only where it may. A
// folder it may not write is no failure of the user's, so it is only
// logged; a write that fails in a folder it may write is a failed save.
bool SettingsFileStore::saveNetworkSettings(const QString &allUsersFolder)
{
    const QString network = m_Content.text(NET_SETTINGS);
    if (network == m_LoadedNetworkText)
        return true;
    const QString folderFault = allUsersFolderFault(allUsersFolder);
    if (!folderFault.isEmpty()) {
        qCWarning(lcSettings).noquote() << "network settings not saved: the all-users folder cannot be written:"
                                        << allUsersFolder << "-" << folderFault;
        return true;
    }
    const QString path = filePath(allUsersFolder, NET_SETTINGS);
    QString error;
    if (SafeFileWriter::write(path, network.toUtf8(), {}, &error))
        return true;
    qCInfo(lcSettings).noquote() << "the all-users settings are not written:" << path << "-" << error;
    return false;
}

void SettingsFileStore::reportNotSaved(const QString &path, const QString &reason, bool choicesLost)
{
    if (m_NotSavedReported)
        return;
    m_NotSavedReported = true;
    emit settingsNotSaved(path, reason, choicesLost);
}

void SettingsFileStore::reportFolderNotWritable(const QString &userFolder, const QString &reason)
{
    qCWarning(lcSettings).noquote() << "cannot write" << userFolder << "-" << reason;
    reportNotSaved(userFolder, reason, true);
}

bool SettingsFileStore::makeUserFolder(const QString &userFolder)
{
    if (QDir().mkpath(userFolder))
        return true;
    reportFolderNotWritable(userFolder, qt_error_string(errno));
    return false;
}

// A file of the user folder, which the caller has made, written as UTF-8,
// the encoding the files are read in. A file that already holds the bytes
// is left alone: the large catalogue seldom changes, and a save that writes
// nothing cannot fail on a full disk.
bool SettingsFileStore::saveUserFile(const QString &path, const QByteArray &bytes,
                                     QFileDevice::Permissions permissions, QString *error)
{
    QByteArray current;
    if (readBytes(path, &current) && current == bytes)
        return true;
    if (SafeFileWriter::write(path, bytes, permissions, error))
        return true;
    qCWarning(lcSettings).noquote() << "cannot write" << path << "-" << *error;
    return false;
}

bool SettingsFileStore::checkUserFolderWritable(const QString &userFolder)
{
    if (!makeUserFolder(userFolder))
        return false;
    QTemporaryFile probe(QDir(userFolder).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush()) {
        reportFolderNotWritable(userFolder, probe.errorString());
        return false;
    }
    return true;
}

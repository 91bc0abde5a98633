// Settings folders, loading and saving of the settings files.
#include "settings/GlobalSettings.h"
#include "settings/SettingsLog.h"

#include "platform/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <cerrno>

QString GlobalSettings::s_AllUsersSettingsPath;
QString GlobalSettings::s_UserSettingsPath;
QString GlobalSettings::s_ApplicationPath;

namespace {
const QString FOLDER_NAME = QStringLiteral("Quovi 7");
const QString COLOR_MAP_RESOURCE = QStringLiteral(":/ColorMapper.xml");
const QString SERVICE_SETTINGS = QStringLiteral("ServiceSettings");
// Only the user may read the file that holds service credentials, and its
// damaged copy.
const QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString filePath(const QString &folder, const QString &baseName)
{
    return folder + QLatin1Char('/') + baseName + QStringLiteral(".xml");
}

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

bool readText(const QString &path, QString *text)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return false;
    *text = textOf(bytes);
    return true;
}

int textVersion(const QString &text)
{
    QXmlStreamReader reader(text);
    int version = 0;
    GlobalSettings::readXmlVersion(reader, version);
    return version;
}

// True for a text that reads as XML to its end.
bool isWellFormed(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The load-phase text of each file (translated in this class's context).
const char *loadPhase(const QString &baseName)
{
    static const QHash<QString, const char *> phases{
        {QStringLiteral("SettingsQuovi"), QT_TRANSLATE_NOOP("GlobalSettings", "settings")},
        {QStringLiteral("UserSettings"), QT_TRANSLATE_NOOP("GlobalSettings", "user settings")},
        {QStringLiteral("LanguageSetting"), QT_TRANSLATE_NOOP("GlobalSettings", "languages")},
        {QStringLiteral("Package"), QT_TRANSLATE_NOOP("GlobalSettings", "package data")},
        {QStringLiteral("NetSettings"), QT_TRANSLATE_NOOP("GlobalSettings", "network settings")},
    };
    return phases.value(baseName, nullptr);
}
} // namespace

// Without arguments the folders are the XDG data home's "Quovi 7" folder
// for the user and the first machine-wide XDG data folder's for all users.
void GlobalSettings::setDirectories(const QString &allUsersFolder, const QString &userFolder)
{
    s_AllUsersSettingsPath = allUsersFolder;
    s_UserSettingsPath = userFolder;
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &location : locations)
        qCDebug(lcSettings).noquote() << "QStandardPaths: " + location;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userFolder.isEmpty() && !dataHome.isEmpty())
        s_UserSettingsPath = dataHome + QLatin1Char('/') + FOLDER_NAME + QLatin1Char('/');
    if (allUsersFolder.isEmpty()) {
        for (const QString &location : locations) {
            if (location != dataHome) {
                s_AllUsersSettingsPath = location + QLatin1Char('/') + FOLDER_NAME + QLatin1Char('/');
                break;
            }
        }
    }
    qCDebug(lcSettings).noquote() << "m_ApplicationPath: " + s_ApplicationPath;
    qCDebug(lcSettings).noquote() << "m_UserSettingsPath: " + s_UserSettingsPath;
    qCDebug(lcSettings).noquote() << "m_AllUsersSettingsPath: " + s_AllUsersSettingsPath;
    if (!s_AllUsersSettingsPath.isEmpty())
        QDir().mkpath(s_AllUsersSettingsPath);
    if (!s_UserSettingsPath.isEmpty())
        QDir().mkpath(s_UserSettingsPath);
}

void GlobalSettings::initPackage()
{
    const QString resource = QStringLiteral(":/Package.xml");
    const QString package = QStringLiteral("Package");
    if (!readSettings(false, s_ApplicationPath, package, resource, false))
        readSettings(true, s_ApplicationPath, package, resource, false);
}

bool GlobalSettings::init(bool forceDefaults)
{
    buildSeparators();
    announceLoadPhase(QT_TR_NOOP("application settings"));
    struct File {
        bool forced;
        const QString &folder;
        QString baseName;
        QString resource;
        bool checkVersion;
    };
    const File files[] = {
        {true, s_AllUsersSettingsPath, COLOR_MAP_RESOURCE, COLOR_MAP_RESOURCE, false},
        {forceDefaults, s_UserSettingsPath, QStringLiteral("SettingsQuovi"), QStringLiteral(":/SettingsQuovi.xml"), true},
        {forceDefaults, s_UserSettingsPath, QStringLiteral("UserSettings"), QStringLiteral(":/UserSettings.xml"), true},
        {forceDefaults, s_UserSettingsPath, QStringLiteral("LanguageSetting"), QStringLiteral(":/Language.xml"), false},
        {forceDefaults, s_ApplicationPath, QStringLiteral("Package"), QStringLiteral(":/Package.xml"), false},
        {forceDefaults, s_AllUsersSettingsPath, QStringLiteral("NetSettings"), QStringLiteral(":/NetSettings.xml"),
         false},
    };
    for (const File &file : files) {
        if (!readSettings(file.forced, file.folder, file.baseName, file.resource, file.checkVersion))
            return false;
    }
    m_LoadedNetworkText = settingsText(QStringLiteral("NetSettings"));
    // The service settings have no built-in copy to force: they are the
    // user's own, so a rebuilt settings object keeps them too.
    readServiceSettings();
    return true;
}

bool GlobalSettings::isValidSettings() const
{
    return m_Catalogue.translationLanguageCount() >= 3 && m_Catalogue.engineLanguageCount() >= 3
        && m_PreferredEngineLanguages.size() >= 3 && m_PreferredTranslationLanguages.size() >= 3;
}

QString GlobalSettings::readResourceText(const QString &resourcePath, bool *ok) const
{
    QString text;
    *ok = resourcePath.isEmpty() || readText(resourcePath, &text);
    return text;
}

// A user copy that is empty or not well-formed is set aside for the
// built-in text of this one file, so a single damaged file neither stops
// the loading nor makes the next save replace the user's other files; what
// could still be read of it before the damage is kept.
bool GlobalSettings::readSettings(bool forceDefaults, const QString &folder, const QString &baseName,
                                  const QString &resourcePath, bool checkVersion)
{
    if (const char *phase = loadPhase(baseName))
        announceLoadPhase(phase);
    bool resourceOk = false;
    const QString defaultText = readResourceText(resourcePath, &resourceOk);
    if (!resourceOk)
        return false;
    QDir().mkpath(folder);

    const QString path = filePath(folder, baseName);
    QByteArray bytes;
    const bool userCopy = !forceDefaults && readBytes(path, &bytes);
    QString chosen = textOf(bytes);
    const bool damaged = userCopy && (chosen.isEmpty() || !isWellFormed(chosen));
    const QString damagedText = damaged ? chosen : QString();
    bool fromDefaults = !userCopy || damaged;
    if (userCopy && !fromDefaults && checkVersion && textVersion(chosen) < textVersion(defaultText))
        fromDefaults = true;
    if (fromDefaults)
        chosen = defaultText;

    if (chosen.isEmpty())
        qCDebug(lcSettings) << "error in xml";
    QXmlStreamReader reader(chosen);
    readXml(reader);

    if (fromDefaults && resourcePath == QLatin1String(":/UserSettings.xml"))
        applyFirstRunLanguages();
    if (fromDefaults && resourcePath == QLatin1String(":/Language.xml")) {
        m_Locale = getSystemLocal();
        qCDebug(lcSettings).noquote() << "sysLocale =  " + m_Locale.name();
    }
    if (damaged)
        readDamagedCopy(path, bytes, damagedText,
                        !checkVersion || textVersion(damagedText) >= textVersion(defaultText));
    return !chosen.isEmpty();
}

// The damaged copy stays beside the file as ".damaged" (the newest only),
// since the next save replaces the file. Its elements before the damage are
// applied over the built-in values when it is current (apply).
void GlobalSettings::readDamagedCopy(const QString &path, const QByteArray &bytes, const QString &text, bool apply)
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
    readXml(reader);
    // As a whole read would: the file's last three.
    while (m_PreferredEngineLanguages.size() > 3)
        m_PreferredEngineLanguages.removeFirst();
    qCWarning(lcSettings).noquote() << "damaged settings file at line" << reader.lineNumber()
                                         << "- the values before it are kept, the rest are built-in:" << path
                                         << "(kept as" << aside + QLatin1Char(')');
}

// The bytes as they are, so that nothing of the damaged file is lost to a
// decoding; the newest damaged copy only.
bool GlobalSettings::keepDamagedCopy(const QString &path, const QByteArray &bytes,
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

void GlobalSettings::reportDamagedFiles()
{
    if (m_DamagedFiles.isEmpty() || m_DamagedReported)
        return;
    m_DamagedReported = true;
    emit settingsDamaged(m_DamagedFiles.join(QStringLiteral(", ")));
}

void GlobalSettings::applyFirstRunLanguages()
{
    const EngineLanguageMeta engineLanguage = getEngineLanguageFromLocale(getSystemLocal());
    setPreferredLanguage(engineLanguage);
    const bool english = engineLanguage.shortName.toLower() == QLatin1String("en");
    LanguageMeta translation = m_Catalogue.translationLanguage(english ? QStringLiteral("de") : QStringLiteral("en"));
    setPreferredTranslationLanguage(translation);
}

// The service settings have no built-in copy: a damaged file keeps the
// values before the damage, and the file itself is kept aside (for the
// user alone) before a save can replace it with fewer values.
void GlobalSettings::readServiceSettings()
{
    const QString path = filePath(s_UserSettingsPath, SERVICE_SETTINGS);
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
    if (readXml(reader) || bytes.isEmpty())
        return;
    m_KeepServiceFile = !keepDamagedCopy(path, bytes, OWNER_ONLY);
    qCWarning(lcSettings).noquote() << "damaged service settings file at line" << reader.lineNumber()
                                    << "- the values before it are kept:" << path
                                    << (m_KeepServiceFile ? QStringLiteral("(the file is left as it is)")
                                                          : QStringLiteral("(kept as %1.damaged)").arg(path));
}

void GlobalSettings::readXmlVersion(QXmlStreamReader &reader, int &version)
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

void GlobalSettings::saveSettings()
{
    const bool allWritten = writeSettingsFiles();
    QCoreApplication::processEvents();
    if (!allWritten)
        qCDebug(lcSettings) << "error Writing file";
}

bool GlobalSettings::writeSettingsFiles()
{
    m_IsFirstStart = false;
    bool allWritten = writeUserFiles();
    allWritten = saveNetworkSettings() && allWritten;
    qCDebug(lcSettings) << "saveSettings: SETTINGS_FILE_NETWORK";
    return allWritten;
}

// Every file is tried; the user is told once of all that failed in this
// save, and whether the choices are lost or only a file kept its old copy.
bool GlobalSettings::writeUserFiles()
{
    if (!makeUserFolder())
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
        if (target.baseName == SERVICE_SETTINGS && m_KeepServiceFile) {
            qCWarning(lcSettings).noquote() << "service settings not saved, so that none of the file's values is lost:"
                                            << filePath(s_UserSettingsPath, SERVICE_SETTINGS);
            continue;
        }
        QString error;
        if (!saveUserFile(target.baseName, settingsText(target.baseName).toUtf8(), target.permissions, &error)) {
            failed.append(filePath(s_UserSettingsPath, target.baseName));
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

QString GlobalSettings::settingsText(const QString &baseName)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writeXml(writer, baseName);
    return text;
}

// The all-users folder is usually the administrator's: a user's program
// writes it only to keep values that changed, and only where it may. A
// folder it may not write is no failure of the user's, so it is only
// logged; a write that fails in a folder it may write is a failed save.
bool GlobalSettings::saveNetworkSettings()
{
    const QString network = settingsText(QStringLiteral("NetSettings"));
    if (network == m_LoadedNetworkText)
        return true;
    const QString folderFault = allUsersFolderFault();
    if (!folderFault.isEmpty()) {
        qCWarning(lcSettings).noquote() << "network settings not saved: the all-users folder cannot be written:"
                                        << s_AllUsersSettingsPath << "-" << folderFault;
        return true;
    }
    const QString path = filePath(s_AllUsersSettingsPath, QStringLiteral("NetSettings"));
    QString error;
    if (SafeFileWriter::write(path, network.toUtf8(), {}, &error))
        return true;
    qCInfo(lcSettings).noquote() << "the all-users settings are not written:" << path << "-" << error;
    return false;
}

// Makes the all-users folder when missing; why it cannot be written, or
// empty when it can.
QString GlobalSettings::allUsersFolderFault()
{
    if (s_AllUsersSettingsPath.isEmpty())
        return QStringLiteral("no machine-wide data folder was found");
    if (!QDir().mkpath(s_AllUsersSettingsPath))
        return qt_error_string(errno);
    if (!QFileInfo(s_AllUsersSettingsPath).isWritable())
        return qt_error_string(EACCES);
    return QString();
}

void GlobalSettings::reportNotSaved(const QString &path, const QString &reason, bool choicesLost)
{
    if (m_NotSavedReported)
        return;
    m_NotSavedReported = true;
    emit settingsNotSaved(path, reason, choicesLost);
}

void GlobalSettings::reportFolderNotWritable(const QString &reason)
{
    qCWarning(lcSettings).noquote() << "cannot write" << s_UserSettingsPath << "-" << reason;
    reportNotSaved(s_UserSettingsPath, reason, true);
}

bool GlobalSettings::makeUserFolder()
{
    if (QDir().mkpath(s_UserSettingsPath))
        return true;
    reportFolderNotWritable(qt_error_string(errno));
    return false;
}

// A file of the user folder, which the caller has made, written as UTF-8,
// the encoding the files are read in. A file that already holds the bytes
// is left alone: the large catalogue seldom changes, and a save that writes
// nothing cannot fail on a full disk.
bool GlobalSettings::saveUserFile(const QString &baseName, const QByteArray &bytes,
                                  QFileDevice::Permissions permissions, QString *error)
{
    const QString path = filePath(s_UserSettingsPath, baseName);
    QByteArray current;
    if (readBytes(path, &current) && current == bytes)
        return true;
    if (SafeFileWriter::write(path, bytes, permissions, error))
        return true;
    qCWarning(lcSettings).noquote() << "cannot write" << path << "-" << *error;
    return false;
}

bool GlobalSettings::checkUserFolderWritable()
{
    if (!makeUserFolder())
        return false;
    QTemporaryFile probe(QDir(s_UserSettingsPath).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush()) {
        reportFolderNotWritable(probe.errorString());
        return false;
    }
    return true;
}

// Settings folders, and the settings files as this object loads and saves
// them through its file store.
#include "settings/GlobalSettings.h"
#include "settings/SettingsFileStore.h"
#include "settings/SettingsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

// Settles the settings folders, loads the settings files in a fixed order and saves them again.
// The folder paths are static, so all settings objects share them, and setDirectories has to run
// before init, which looks for the files there. Reading and writing go through m_FileStore, while
// this object supplies what depends on its values: first-run defaults, the reading of damaged text
// and the text to save.
QString GlobalSettings::s_AllUsersSettingsPath;
QString GlobalSettings::s_UserSettingsPath;
// setDirectories only logs this path and does not derive it, so it must be set before initPackage
// and init look for the package file there.
QString GlobalSettings::s_ApplicationPath;

namespace {
const QString FOLDER_NAME = QStringLiteral("Quovi 7");
const QString COLOR_MAP_RESOURCE = QStringLiteral(":/ColorMapper.xml");

// The load-phase text of each file (translated in this class's context).
const char *loadPhase(const QString &baseName)
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the literals for translation and
    // leaves them unchanged, so the returned pointers stay valid for the whole run.
    static const QHash<QString, const char *> phases{
        {QStringLiteral("SettingsQuovi"), QT_TRANSLATE_NOOP("GlobalSettings", "settings")},
        {QStringLiteral("UserSettings"), QT_TRANSLATE_NOOP("GlobalSettings", "user settings")},
        {QStringLiteral("LanguageSetting"), QT_TRANSLATE_NOOP("GlobalSettings", "languages")},
        {QStringLiteral("Package"), QT_TRANSLATE_NOOP("GlobalSettings", "package data")},
        {QStringLiteral("NetSettings"), QT_TRANSLATE_NOOP("GlobalSettings", "network settings")},
    };
    // A name outside the table gives null, which readSettings takes as no phase to announce.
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
    // A folder passed in is kept exactly as given; only a discovered one gets the subfolder and
    // closing slash. Without a writable data location the path stays empty and no folder is
    // created below.
    if (userFolder.isEmpty() && !dataHome.isEmpty())
        s_UserSettingsPath = dataHome + QLatin1Char('/') + FOLDER_NAME + QLatin1Char('/');
    if (allUsersFolder.isEmpty()) {
        // The list includes the user's own data folder, which must not serve all users. With
        // /home/u/.local/share as dataHome, followed by /usr/local/share and /usr/share, the
        // result is "/usr/local/share/Quovi 7/".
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
    // The first try may settle on the copy in the program folder; if that text turns out
    // unreadable, the second try forces the built-in resource.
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
    // The colour map is forced, so its folder goes unused. Its base name is the resource path,
    // which loadPhase does not list, so it loads under the phase announced above.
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
        // The first failure ends the loading: values from earlier files stay applied, while later
        // files and the service settings are not read.
        if (!readSettings(file.forced, file.folder, file.baseName, file.resource, file.checkVersion))
            return false;
    }
    m_FileStore->rememberNetworkSettings();
    // The service settings have no built-in copy to force: they are the
    // user's own, so a rebuilt settings object keeps them too.
    m_FileStore->readServiceSettings(s_UserSettingsPath);
    return true;
}

bool GlobalSettings::isValidSettings() const
{
    // Only the counts matter here, not what the entries hold, and more than three also pass.
    return m_Catalogue.translationLanguageCount() >= 3 && m_Catalogue.engineLanguageCount() >= 3
        && m_PreferredEngineLanguages.size() >= 3 && m_PreferredTranslationLanguages.size() >= 3;
}

bool GlobalSettings::readSettings(bool forceDefaults, const QString &folder, const QString &baseName,
                                  const QString &resourcePath, bool checkVersion)
{
    if (const char *phase = loadPhase(baseName))
        announceLoadPhase(phase);
    return m_FileStore->read(forceDefaults, folder, baseName, resourcePath, checkVersion);
}

void GlobalSettings::reportDamagedFiles()
{
    m_FileStore->reportDamagedFiles();
}

void GlobalSettings::applyBuiltInDefaults(const QString &resourcePath)
{
    if (resourcePath == QLatin1String(":/UserSettings.xml"))
        applyFirstRunLanguages();
    if (resourcePath == QLatin1String(":/Language.xml")) {
        // Assigned directly rather than through setLocale, so localeChanged is not emitted here.
        m_Locale = getSystemLocal();
        qCDebug(lcSettings).noquote() << "sysLocale =  " + m_Locale.name();
    }
}

void GlobalSettings::applyFirstRunLanguages()
{
    const EngineLanguageMeta engineLanguage = getEngineLanguageFromLocale(getSystemLocal());
    setPreferredLanguage(engineLanguage);
    // The translation target must differ from the OCR language: short name "EN" gives "de", while
    // "FR" gives "en".
    const bool english = engineLanguage.shortName.toLower() == QLatin1String("en");
    LanguageMeta translation = m_Catalogue.translationLanguage(english ? QStringLiteral("de") : QStringLiteral("en"));
    setPreferredTranslationLanguage(translation);
}

// What a whole read would leave: the file's last three preferred OCR
// languages, also when the reader stopped at the damage.
void GlobalSettings::readDamagedXml(QXmlStreamReader &reader)
{
    readXml(reader);
    // Entries leave from the front, so the latest stay: a, b, c, d, e becomes c, d, e. A list of
    // three or fewer is left alone.
    while (m_PreferredEngineLanguages.size() > 3)
        m_PreferredEngineLanguages.removeFirst();
}

void GlobalSettings::readXmlVersion(QXmlStreamReader &reader, int &version)
{
    SettingsFileStore::readXmlVersion(reader, version);
}

void GlobalSettings::saveSettings()
{
    const bool allWritten = writeSettingsFiles();
    // Pending events run here, so other slots may change settings before this returns; a caller
    // that cannot allow that uses writeSettingsFiles.
    QCoreApplication::processEvents();
    if (!allWritten)
        qCDebug(lcSettings) << "error Writing file";
}

bool GlobalSettings::writeSettingsFiles()
{
    // Cleared before the save, so text produced during it already sees false. It stays false even
    // when a file could not be written.
    m_IsFirstStart = false;
    return m_FileStore->save(s_UserSettingsPath, s_AllUsersSettingsPath);
}

QString GlobalSettings::settingsText(const QString &baseName)
{
    QString text;
    // The writer fills a string in memory, so building the text touches no file.
    QXmlStreamWriter writer(&text);
    writeXml(writer, baseName);
    return text;
}

bool GlobalSettings::checkUserFolderWritable()
{
    return m_FileStore->checkUserFolderWritable(s_UserSettingsPath);
}

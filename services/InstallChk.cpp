/*
 * Repairs an installation while checking it: missing folders are created, missing permission bits
 * added and missing files downloaded. validate runs the steps in a fixed order: readList fills two
 * lists, resolvePaths rewrites their paths in place, then the folders are handled before the
 * files. Entries are shared pointers, so the steps work on the same path and error text, and
 * getErrors gathers the texts afterwards.
 */
#include "services/InstallChk.h"

#include "platform/SystemInfo.h"
#include "platform/net/WebRequests.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
Q_LOGGING_CATEGORY(lcInstallChk, "quovi.services.installcheck")

const QString kFolderElement = QStringLiteral("validation/folders/folder");
const QString kFileElement = QStringLiteral("validation/files/file");
// Passed with each download, so the limit applies per missing file and not to the whole list.
constexpr int kFetchTimeoutMs = 10000;
// The depot keeps the files of each product, version and platform apart.
const QString kDepotProduct = QStringLiteral("Quovi 7");

// The Owner bits belong to the account that owns the file, the User bits to the account running
// the program. The two can differ, so both are asked for.
constexpr QFileDevice::Permissions kUsable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions kReadable =
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Used for parent folders only: they get what is needed to reach the child, and nothing is opened
// to group or others.
constexpr QFileDevice::Permissions kOwnerAccess = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// resolvePath puts a variable's value in as one piece and adds a "/" after it, so a separator at
// its end would be doubled.
QString withoutTrailingSeparator(QString path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

// Splits at both kinds of slash, replaces components that name a variable and joins the rest with
// "/". With APP_DIR as "/opt/q", "APP_DIR\bin//x" gives "/opt/q/bin/x": the empty component
// between the two slashes is dropped.
QString resolvePath(QString path, const QHash<QString, QString> &variables)
{
    path = path.trimmed();
    if (path.startsWith(QLatin1String("./")) || path.startsWith(QLatin1String(".\\")))
        path = GlobalSettings::s_ApplicationPath + QLatin1Char('/') + path.mid(2);
    QStringList parts;
    const QStringList components = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString &component : components) {
        // A component that is no variable stands for itself. A variable with an empty value drops
        // out like an empty component.
        const QString part = variables.value(component, component);
        if (!part.isEmpty())
            parts << part;
    }
    QString result = parts.join(QLatin1Char('/'));
    // Splitting lost the leading "/" of an absolute path, so it is put back; "data/x" becomes
    // "/data/x" too. A path that begins with a symbol such as "~" or "$" is left without one.
    if (!result.isEmpty() && !result.startsWith(QLatin1Char('/')) && !result.at(0).isSymbol())
        result.prepend(QLatin1Char('/'));
    // Nothing is left of a path made only of separators, such as "/", so the trimmed input is
    // returned instead.
    return result.isEmpty() ? path : result;
}
} // namespace

InstallChk::InstallChk(QObject *parent)
    : QObject(parent)
    , m_folderPermissions(kUsable | kReadable)
    , m_filePermissions(kUsable | kReadable)
{
}

bool InstallChk::validate(const QString &validationFile, bool)
{
    readList(validationFile);
    resolvePaths();
    // Folders go first because a downloaded file needs its folder to exist. Both results are
    // stored before they are combined; joining the calls with && would skip the files, and their
    // errors, after a failed folder.
    const bool foldersPassed = checkFolders();
    const bool filesPassed = checkFiles();
    return foldersPassed && filesPassed;
}

QStringList InstallChk::getErrors() const
{
    QStringList errors;
    for (const QList<Entry> *entries : {&m_folders, &m_files}) {
        for (const Entry &entry : *entries) {
            if (!entry->second.isEmpty())
                errors << entry->second;
        }
    }
    return errors;
}

// Keeps the names of the open elements as a stack and compares the joined stack with the two
// wanted paths, so a "file" element elsewhere in the document is ignored. A list that cannot be
// opened adds no entries.
void InstallChk::readList(const QString &validationFile)
{
    QFile file(validationFile);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        data = file.readAll();
    QXmlStreamReader reader(data);
    QStringList elementPath;
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            elementPath.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        elementPath << reader.name().toString();
        const QString joined = elementPath.join(QLatin1Char('/'));
        if (joined != kFolderElement && joined != kFileElement)
            continue;
        const Entry entry = Entry::create(reader.readElementText(QXmlStreamReader::IncludeChildElements), QString());
        // readElementText has already consumed the end tag, so the loop will not see it and the
        // name must be removed here. Otherwise the next sibling would be read as
        // "validation/files/file/file" and missed.
        elementPath.removeLast();
        (joined == kFolderElement ? m_folders : m_files).append(entry);
    }
}

void InstallChk::resolvePaths()
{
    const QHash<QString, QString> variables{
        {QStringLiteral("USER_APPDATA"), withoutTrailingSeparator(GlobalSettings::s_UserSettingsPath)},
        {QStringLiteral("COMMON_APPDATA"), withoutTrailingSeparator(GlobalSettings::s_AllUsersSettingsPath)},
        {QStringLiteral("APP_DIR"), withoutTrailingSeparator(GlobalSettings::s_ApplicationPath)},
    };
    for (QList<Entry> *entries : {&m_folders, &m_files}) {
        // Changes the pair behind the shared pointer, so the list itself needs no change.
        for (const Entry &entry : qAsConst(*entries))
            entry->first = resolvePath(entry->first, variables);
    }
}

bool InstallChk::checkFolders()
{
    bool allPassed = true;
    for (const Entry &entry : qAsConst(m_folders)) {
        // The second attempt runs only when the first failed.
        const bool passed = checkFolder(entry) || checkFolder(entry);
        qCDebug(lcInstallChk).noquote() << "isError for: " + entry->first + QLatin1String(": ")
                + QLatin1String(passed ? "false" : "true");
        allPassed = allPassed && passed;
    }
    return allPassed;
}

bool InstallChk::checkFolder(const Entry &entry)
{
    const QString path = QFileInfo(entry->first).absoluteFilePath();
    if (!QFileInfo(path).isDir()) {
        qCDebug(lcInstallChk).noquote() << "directory not exists: " + path;
        // mkpath creates missing parent folders as well.
        if (!QDir().mkpath(path)) {
            qCWarning(lcInstallChk).noquote() << "Cound not create directory: " + path;
            entry->second = tr("Cound not create directory: ") + path;
            return false;
        }
    }
    if (!givePermissions(path, m_folderPermissions))
        return false;
    // Removes the text a failed first attempt may have left, so that getErrors does not report a
    // folder that passed in the end.
    entry->second.clear();
    return true;
}

// For "/a/b/c" a failure at c leads to b, and a failure there to a; on the way back each level is
// tried once more. The climb ends at the first folder that accepts the bits, or with false at the
// root.
bool InstallChk::givePermissions(const QString &path, QFileDevice::Permissions wanted)
{
    qCDebug(lcInstallChk).noquote() << "setFolderPermissions: " + path;
    if (applyPermissions(path, wanted))
        return true;
    QDir parent(path);
    if (parent.isRoot() || !parent.cdUp())
        return false;
    return givePermissions(parent.absolutePath(), kOwnerAccess) && applyPermissions(path, wanted);
}

bool InstallChk::applyPermissions(const QString &path, QFileDevice::Permissions wanted)
{
    if (!QFileInfo::exists(path))
        return false;
    qCDebug(lcInstallChk) << "trying setFolderPermissions:";
    const QFileDevice::Permissions current = QFile::permissions(path);
    // Bits already present need no change, so a folder that belongs to another account can pass
    // when its bits suffice.
    if ((current & wanted) == wanted) {
        qCDebug(lcInstallChk) << "setFolderPermissions OK";
        return true;
    }
    // Bits are added, never removed: a folder at 0700 becomes 0755, and one at 0775 keeps its
    // group write bit.
    if (QFile::setPermissions(path, current | wanted))
        return true;
    qCWarning(lcInstallChk) << "setFolderPermissions failed";
    return false;
}

bool InstallChk::checkFiles()
{
    bool allPassed = true;
    for (const Entry &entry : qAsConst(m_files)) {
        qCDebug(lcInstallChk).noquote() << "checking file " + entry->first;
        // A file that exists passes as it is; its content and permissions are not looked at.
        const bool passed = QFileInfo::exists(entry->first) || fetchFile(entry);
        allPassed = allPassed && passed;
    }
    return allPassed;
}

// The depot is reached over TLS with the peer's certificate checked, which
// vouches for the file's origin and its integrity on the way; a depot that
// is not set or not an https address gives nothing.
bool InstallChk::fetchFile(const Entry &entry)
{
    QUrl address(ProgramObjects::getSettings()->getServiceSetting(ServiceSetting::DownloadDepotAddress));
    std::unique_ptr<NetworkTaskResult> result;
    if (address.scheme() != QLatin1String("https")) {
        result = std::make_unique<NetworkTaskResult>(true, QByteArray(),
                                                     QStringLiteral("no https download depot address is set"));
    } else {
        const QString depotPath = address.path().isEmpty() ? QStringLiteral("/") : address.path();
        // The product name follows the path directly, so the setting's path has to end in "/":
        // "/depot/" gives "/depot/Quovi 7/", then version, platform and file name. The local
        // folder is not part of the address, so entries with equal file names fetch the same depot
        // file. DecodedMode keeps a "%" in a name literal.
        address.setPath(depotPath + kDepotProduct + QLatin1Char('/') + ProgramObjects::getSettings()->getPackageVersion()
                            + QLatin1Char('/') + SystemInfo::platformName() + QLatin1Char('/') + QFileInfo(entry->first).fileName(),
                        QUrl::DecodedMode);
        result = WebRequests::get(QNetworkRequest(address), kFetchTimeoutMs);
    }
    if (result->isError) {
        entry->second = tr("Could not find file: ") + entry->first;
        qCWarning(lcInstallChk).noquote() << "InstallChk: " + result->errorText;
        return false;
    }
    return writeFile(entry, result->data);
}

bool InstallChk::writeFile(const Entry &entry, const QByteArray &data)
{
    const QString &path = entry->first;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcInstallChk).noquote() << "Could not WriteOnly to file: " + path;
        return false;
    }
    const bool written = file.write(data) == data.size();
    // Closing flushes the buffer, and a full disk may show only then. The error is therefore
    // tested after close, along with the count of bytes written.
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        entry->second = tr("Could not write to file: ") + path;
        return false;
    }
    qCDebug(lcInstallChk).noquote() << "file created: " + path;
    qCDebug(lcInstallChk).noquote() << path + QLatin1String(" set as exec");
    // Sets exactly these bits, 0755, where folders only gain bits. A failure here fails the entry
    // although its data is written.
    if (!QFile::setPermissions(path, m_filePermissions)) {
        qCWarning(lcInstallChk).noquote() << path + QLatin1String(" set as exec failed!");
        return false;
    }
    return true;
}

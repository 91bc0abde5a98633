/*
 * Answers questions about the system from two sources, and reads them afresh on each call because
 * nothing is cached. Name, version and build go through osReleaseValue(), which parses a whole
 * file into a hash and picks one key, while the locale comes from environment variables. An absent
 * value comes back as an empty string, not as an error.
 */
#include "platform/linux/LinuxSystemInfo.h"

#include <QFile>
#include <QLocale>

namespace {

// One shell word of the os-release format: double quotes allow the escapes
// \" \\ \$ \`, single quotes take everything literally.
QString unquoted(const QByteArray &value)
{
    QByteArray out;
    char quote = 0;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                out += c;
        } else if (c == '\\' && i + 1 < value.size()) {
            // Drops the backslash and takes the next character as it is, so an escaped quote does
            // not end the word: "a\"b" gives a"b.
            out += value.at(++i);
        } else if (c == quote) {
            quote = 0;
        } else if (!quote && (c == '"' || c == '\'')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

std::unique_ptr<SystemInfo> SystemInfo::create()
{
    return std::make_unique<LinuxSystemInfo>();
}

QString SystemInfo::platformName()
{
    return QStringLiteral("linux");
}

LinuxSystemInfo::LinuxSystemInfo(const QStringList &osReleaseFiles)
    : m_osReleaseFiles(osReleaseFiles)
{
}

QHash<QString, QString> LinuxSystemInfo::parseOsRelease(const QByteArray &text)
{
    QHash<QString, QString> values;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const int equals = line.indexOf('=');
        // Skips comments, lines without "=" (-1) and lines with nothing before it (0).
        if (line.startsWith('#') || equals <= 0)
            continue;
        // Cuts at the first "=", so a value may contain more of them. A later line with the same
        // key replaces the earlier one.
        values.insert(QString::fromUtf8(line.left(equals)), unquoted(line.mid(equals + 1)));
    }
    return values;
}

QString LinuxSystemInfo::osReleaseValue(const QString &key) const
{
    // The first file that opens decides, even if it lacks the key; later files are not asked then.
    for (const QString &path : m_osReleaseFiles) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return parseOsRelease(file.readAll()).value(key);
    }
    return QString();
}

QString LinuxSystemInfo::productName() const
{
    return osReleaseValue(QStringLiteral("NAME"));
}

QString LinuxSystemInfo::productVersion() const
{
    return osReleaseValue(QStringLiteral("VERSION_ID"));
}

QString LinuxSystemInfo::buildVersion() const
{
    return osReleaseValue(QStringLiteral("BUILD_ID"));
}

QString LinuxSystemInfo::localeName() const
{
    // An empty variable counts as unset. "de_DE.UTF-8@euro" gives "de_DE", and the second cut is
    // for values like "ca_ES@valencia" that have no codeset.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    }
    return QLocale::system().name();
}

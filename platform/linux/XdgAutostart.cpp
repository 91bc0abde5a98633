/*
 * Turns start at login on and off by writing or removing a desktop entry in the user's autostart
 * folder. The object keeps nothing but the executable's path: the file is read again for each
 * query, and counts as enabled only when one of its lines equals the Exec line that would be
 * written now. Writing and checking thus share one quoting, and an entry left from another path
 * counts as off.
 */
#include "platform/linux/XdgAutostart.h"

#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>

Q_LOGGING_CATEGORY(lcAutostart, "quovi.platform.autostart")

namespace {

// An Exec argument quoted by the desktop entry rules: inside double quotes
// '"', '`', '$' and '\' take a backslash, and then every backslash of the
// value is doubled again by the rule for string values.
QByteArray quotedArgument(const QString &argument)
{
    QByteArray quoted = "\"";
    for (const char c : argument.toUtf8()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // This doubles the backslashes added in the loop too: a$b becomes a\$b there and a\\$b here,
    // and a single backslash ends up as four.
    return quoted.replace("\\", "\\\\");
}

} // namespace

std::unique_ptr<Autostart> Autostart::create(const QString &executablePath)
{
    return std::make_unique<XdgAutostart>(executablePath);
}

XdgAutostart::XdgAutostart(const QString &executablePath)
    : m_executablePath(QFileInfo(executablePath).absoluteFilePath())
{
}

QString XdgAutostart::entryPath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is treated like an unset one.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/autostart/quovi.desktop");
}

QByteArray XdgAutostart::execLine() const
{
    return "Exec=" + quotedArgument(m_executablePath);
}

QByteArray XdgAutostart::entryText() const
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quovi\n"
           + execLine() + "\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool XdgAutostart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool namesUs = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line == "Hidden=true")
            return false;
        // No early return on a match, since a Hidden=true further down still disables the entry.
        if (line == execLine())
            namesUs = true;
    }
    return namesUs;
}

void XdgAutostart::setEnabled(bool enabled)
{
    // An entry for another executable counts as disabled, so turning on overwrites it and turning
    // off leaves it alone.
    if (enabled == isEnabled())
        return;
    const QString path = entryPath();
    if (!enabled) {
        if (!QFile::remove(path))
            qCWarning(lcAutostart) << "cannot remove the autostart entry" << path;
        return;
    }
    qCDebug(lcAutostart) << "Path =" << m_executablePath;
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        error = qt_error_string(errno);
    else
        SafeFileWriter::write(path, entryText(), {}, &error);
    if (!error.isEmpty())
        qCWarning(lcAutostart) << "cannot write the autostart entry" << path << error;
}

/*
 * Produces the settings files a test run starts from: UserSettings.xml and NetSettings.xml are
 * edited copies of the built-in resources, while ServiceSettings.xml is put together from the
 * values set here. The setters only collect values in memory, so they must be called before
 * write(). Values are escaped when they are placed in the text, which keeps a quote or an angle
 * bracket from breaking the XML.
 */
#include "support/PreseededSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// A short write counts as failure. The comparison uses the UTF-8 size, since an accented letter is
// one QChar but two bytes. Empty permissions leave those the file was created with.
bool writeFile(const QString &path, const QString &text, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return !permissions || file.setPermissions(permissions);
}

QString element(const QString &name, const QString &value)
{
    return QStringLiteral(" <%1 value=\"%2\"/>\n").arg(name, value.toHtmlEscaped());
}

} // namespace

void PreseededSettings::setUserValue(const QString &element, const QString &attribute, const QString &value)
{
    m_userValues.insert({element, attribute}, value);
}

void PreseededSettings::setService(ServiceSetting setting, const QString &value)
{
    m_services.insert(setting, value);
}

// Gives an empty string when the built-in resource cannot be opened, which write() takes as
// failure.
QString PreseededSettings::userSettings() const
{
    QFile resource(QStringLiteral(":/UserSettings.xml"));
    if (!resource.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(resource.readAll());
    QMap<QPair<QString, QString>, QString> values{
        {{QStringLiteral("isTourCompleated"), QStringLiteral("value")}, QStringLiteral("1")},
        {{QStringLiteral("isFirstStart"), QStringLiteral("value")}, QStringLiteral("0")},
        {{QStringLiteral("sendStatistics"), QStringLiteral("value")}, QStringLiteral("0")},
        {{QStringLiteral("autoUpdate"), QStringLiteral("value")}, QStringLiteral("0")},
        {{QStringLiteral("ShowUpdate"), QStringLiteral("value")}, QStringLiteral("0")},
        {{QStringLiteral("isEngineHostSelfTestDone"), QStringLiteral("value")}, QStringLiteral("1")},
    };
    // Inserted after the defaults, and insert() replaces the value of an equal key, so the test's
    // choice wins: setting "value" of "autoUpdate" to "1" overrides the "0" above.
    for (auto it = m_userValues.constBegin(); it != m_userValues.constEnd(); ++it)
        values.insert(it.key(), it.value());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString &name = it.key().first;
        const QString &attribute = it.key().second;
        // Matches only a self-closing element that has this one attribute and no other. Such an
        // element gets the new value in place; when there is none, a new element is added before
        // the closing Settings tag.
        const QRegularExpression existing(QStringLiteral("<%1 %2=\"[^\"]*\"/>").arg(name, attribute));
        const QString replacement = QStringLiteral("<%1 %2=\"%3\"/>").arg(name, attribute, it.value().toHtmlEscaped());
        if (text.contains(existing))
            text.replace(existing, replacement);
        else
            text.replace(QStringLiteral("</Settings>"), QLatin1Char(' ') + replacement + QStringLiteral("\n</Settings>"));
    }
    return text;
}

bool PreseededSettings::write(const QString &userFolder, const QString &allUsersFolder) const
{
    // The text is made first, so an unreadable resource fails the call before any folder is
    // created.
    const QString user = userSettings();
    if (user.isEmpty() || !QDir().mkpath(userFolder) || !QDir().mkpath(allUsersFolder))
        return false;
    if (!writeFile(userFolder + QStringLiteral("/UserSettings.xml"), user))
        return false;
    QString services = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n");
    // The enum's number is the index into serviceSettingNames(), so the two must keep the same
    // order. A service that was not set gets no element at all.
    for (auto it = m_services.constBegin(); it != m_services.constEnd(); ++it)
        services += element(serviceSettingNames().at(int(it.key())), it.value());
    services += QStringLiteral("</Settings>\n");
    // Only the owner may read or write this file, since it can hold credentials.
    if (!writeFile(userFolder + QStringLiteral("/ServiceSettings.xml"), services,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    return writeNetSettings(allUsersFolder, m_internetProbe);
}

// Makes the folder itself because it is also called without write(), as QuoviProcess does in its
// constructor. Only the probe address changes; the other network settings stay as built in.
bool PreseededSettings::writeNetSettings(const QString &allUsersFolder, const QString &probe)
{
    QFile net(QStringLiteral(":/NetSettings.xml"));
    if (!net.open(QIODevice::ReadOnly) || !QDir().mkpath(allUsersFolder))
        return false;
    QString netText = QString::fromUtf8(net.readAll());
    netText.replace(QRegularExpression(QStringLiteral("<InternetMonitorDestination value=\"[^\"]*\"/>")),
                    QStringLiteral("<InternetMonitorDestination value=\"%1\"/>").arg(probe.toHtmlEscaped()));
    return writeFile(allUsersFolder + QStringLiteral("/NetSettings.xml"), netText);
}

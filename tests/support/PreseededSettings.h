#pragma once

#include "settings/ServiceSetting.h"

#include <QMap>
#include <QPair>
#include <QString>

// The settings files of a returning user, written before the program
// starts: the built-in user settings with the tour completed, no first
// start, the engine's self-test done, statistics and update checks off,
// and no service address (so nothing leaves 127.0.0.1) unless one is set
// here. The scan-to-apps hint keeps its built-in default: it is offered on
// start, as it is to every user who has not turned it off.
class PreseededSettings
{
public:
    // Sets an attribute of an element of UserSettings.xml, e.g.
    // ("SelectedScanSeparator", "selectedValue", "Space").
    void setUserValue(const QString &element, const QString &attribute, const QString &value);
    // A service address or credential (ServiceSettings.xml, user folder).
    void setService(ServiceSetting setting, const QString &value);
    // The address the internet monitor probes (NetSettings.xml, all-users
    // folder); empty by default, which means offline.
    void setInternetProbe(const QString &address) { m_internetProbe = address; }

    // Writes the files into the two folders, making them as needed.
    bool write(const QString &userFolder, const QString &allUsersFolder) const;
    // The built-in NetSettings.xml with this probe address (empty: offline,
    // so the program probes nothing) in the all-users folder.
    static bool writeNetSettings(const QString &allUsersFolder, const QString &probe = QString());

private:
    QString userSettings() const;

    QMap<QPair<QString, QString>, QString> m_userValues;
    QMap<ServiceSetting, QString> m_services;
    QString m_internetProbe;
};

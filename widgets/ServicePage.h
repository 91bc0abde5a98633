#pragma once

#include "settings/ServiceSetting.h"

#include <QCoreApplication>
#include <QUrl>

class GlobalSettings;

// The maker's help centre and support request page, opened in the web
// browser from the settings window and from the mini window's help menu.
// GUI thread only.
class ServicePage
{
    Q_DECLARE_TR_FUNCTIONS(ServicePage)

public:
    // Where a page's setting leads: the setting as stored when it names a
    // page; a setting naming only a site (no path) leads to the page's usual
    // path on that site. Empty for an empty setting. page is
    // HelpCentreAddress or SupportRequestAddress.
    static QUrl address(ServiceSetting page, const QString &setting);
    // Opens the page that its setting in settings (may be null) names. With
    // no address configured, or when the desktop cannot open it, nothing
    // opens and the program's popup tells the user what is missing and who
    // can mend it. False when nothing opened.
    static bool open(ServiceSetting page, GlobalSettings *settings);
};

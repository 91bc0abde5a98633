/*
 * Turns a stored web address into a URL and hands it to the desktop, with a popup when that fails.
 * open() reads the setting and lets address() complete it, then passes the result to LinkOpener.
 * Both failure paths log a warning, call tellUser() and return false, so a caller needs no message
 * of its own.
 */
#include "widgets/ServicePage.h"

#include "platform/LinkOpener.h"
#include "settings/GlobalSettings.h"
#include "widgets/ColourTokens.h"
#include "widgets/ErrorMessageForm.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcServicePage, "quovi.widgets.servicepage")

QString usualPath(ServiceSetting page)
{
    return page == ServiceSetting::SupportRequestAddress ? QStringLiteral("/en-us/conversation/new/2")
                                                         : QStringLiteral("/support/QuoviGlide7");
}

// In the program's own popup, not modal: the message waits for the user
// without holding up the windows that asked, and goes once read.
void tellUser(GlobalSettings *settings, const QString &what, const QString &why)
{
    // Nobody keeps a pointer to the popup, so hiding it must also delete it. deleteLater() waits
    // until the hide event has been handled.
    auto *popup = new ErrorMessageForm;
    QObject::connect(popup, &QCloseableWidget::windowHideEvent, popup, &QObject::deleteLater);
    if (settings)
        applyColourTokens(popup, settings->getColorMap());
    popup->ShowNotice(what, why);
}

} // namespace

QUrl ServicePage::address(ServiceSetting page, const QString &setting)
{
    const QString stored = setting.trimmed();
    // A setting of blanks alone counts as not configured.
    if (stored.isEmpty())
        return QUrl();
    QUrl url(stored);
    // A lone "/" counts as no path: a bare site for HelpCentreAddress gets "/support/QuoviGlide7",
    // while a setting with a longer path stays as it is.
    if (url.path().isEmpty() || url.path() == QLatin1String("/"))
        url.setPath(usualPath(page));
    return url;
}

bool ServicePage::open(ServiceSetting page, GlobalSettings *settings)
{
    const bool support = page == ServiceSetting::SupportRequestAddress;
    // Null settings give an empty string, and so end in the branch for a missing address.
    const QUrl url = address(page, settings ? settings->getServiceSetting(page) : QString());
    if (url.isEmpty()) {
        qCWarning(lcServicePage) << "no address is configured for the" << (support ? "support page" : "help centre");
        tellUser(settings,
                 support ? tr("The support page cannot be opened yet.")
                         : tr("The help centre cannot be opened yet."),
                 tr("Its web address has not been set on this computer. Whoever installed Quovi here, "
                    "usually your administrator, can add it to Quovi's service settings."));
        return false;
    }
    if (!LinkOpener::instance().open(url)) {
        qCWarning(lcServicePage) << "the desktop could not open the" << (support ? "support page" : "help centre");
        tellUser(settings, tr("The page could not be opened."),
                 tr("No web browser opened it. Check that a web browser is installed and set as the "
                    "default one, then try again."));
        return false;
    }
    return true;
}

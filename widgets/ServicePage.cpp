#include "widgets/ServicePage.h"

#include "platform/LinkOpener.h"
#include "settings/GlobalSettings.h"

#include <QLoggingCategory>
#include <QMessageBox>

namespace {

Q_LOGGING_CATEGORY(lcServicePage, "quovi.widgets.servicepage")

QString usualPath(ServiceSetting page)
{
    return page == ServiceSetting::SupportRequestAddress ? QStringLiteral("/en-us/conversation/new/2")
                                                         : QStringLiteral("/support/QuoviGlide7");
}

// Not modal: the message waits for the user without holding up the windows
// that asked.
void tellUser(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, QString(), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
}

} // namespace

QUrl ServicePage::address(ServiceSetting page, const QString &setting)
{
    const QString stored = setting.trimmed();
    if (stored.isEmpty())
        return QUrl();
    QUrl url(stored);
    if (url.path().isEmpty() || url.path() == QLatin1String("/"))
        url.setPath(usualPath(page));
    return url;
}

bool ServicePage::open(ServiceSetting page, const GlobalSettings *settings)
{
    const bool support = page == ServiceSetting::SupportRequestAddress;
    const QUrl url = address(page, settings ? settings->getServiceSetting(page) : QString());
    if (url.isEmpty()) {
        qCWarning(lcServicePage) << "no address is configured for the" << (support ? "support page" : "help centre");
        tellUser(support ? tr("No address is set for the support page.")
                         : tr("No address is set for the help centre."));
        return false;
    }
    if (!LinkOpener::instance().open(url)) {
        qCWarning(lcServicePage) << "the desktop could not open the" << (support ? "support page" : "help centre");
        tellUser(tr("The web browser could not open the page."));
        return false;
    }
    return true;
}

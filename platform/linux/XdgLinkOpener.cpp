#include "platform/linux/XdgLinkOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinkOpener, "quovi.platform.links")

std::unique_ptr<LinkOpener> LinkOpener::create()
{
    return std::make_unique<XdgLinkOpener>();
}

bool XdgLinkOpener::open(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // The query may carry a token: name the link without it.
    qCWarning(lcLinkOpener) << "no application opens"
                            << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    return false;
}

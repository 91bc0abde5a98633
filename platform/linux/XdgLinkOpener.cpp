#include "platform/linux/XdgLinkOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinkOpener, "quovi.platform.links")

namespace {
LinkOpener *s_installed = nullptr;
}

LinkOpener &LinkOpener::instance()
{
    static XdgLinkOpener platformOpener;
    return s_installed ? *s_installed : platformOpener;
}

void LinkOpener::setInstance(LinkOpener *opener)
{
    s_installed = opener;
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

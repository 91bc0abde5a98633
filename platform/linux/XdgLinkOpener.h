#pragma once

#include "platform/LinkOpener.h"

// Opens links through the desktop's own handler (xdg-open on X11).
class XdgLinkOpener : public LinkOpener
{
public:
    bool open(const QUrl &url) override;
};

#pragma once

#include "platform/PlatformObject.h"

#include <QUrl>

#include <memory>

// Hands web addresses and local files to the desktop's default application
// (browser, video player, PDF viewer).
class LinkOpener : public PlatformObject<LinkOpener>
{
public:
    virtual ~LinkOpener() = default;

    // The platform's implementation.
    static std::unique_ptr<LinkOpener> create();

    // Opens url; false when the desktop has no application for it.
    virtual bool open(const QUrl &url) = 0;
};

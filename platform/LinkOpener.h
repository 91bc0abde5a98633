#pragma once

#include <QUrl>

// Hands web addresses and local files to the desktop's default application
// (browser, video player, PDF viewer).
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;

    // The opener in use: the platform's own unless a test installed another.
    static LinkOpener &instance();
    // Installs opener in place of the platform's (nullptr restores it). The
    // caller keeps ownership and removes it before it dies.
    static void setInstance(LinkOpener *opener);

    // Opens url; false when the desktop has no application for it.
    virtual bool open(const QUrl &url) = 0;
};

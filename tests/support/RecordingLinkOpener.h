#pragma once

#include "platform/LinkOpener.h"

#include <QList>

// Records the links it is asked to open, so no test starts a browser.
class RecordingLinkOpener : public LinkOpener
{
public:
    bool open(const QUrl &url) override
    {
        m_opened.append(url);
        return true;
    }

    const QList<QUrl> &opened() const { return m_opened; }

private:
    QList<QUrl> m_opened;
};

#pragma once

#include "platform/Compositing.h"
#include "platform/linux/X11Connection.h"

class QSocketNotifier;

// The owner of the selection _NET_WM_CM_S<screen>, which a compositing
// manager holds while it runs, watched through XFixes selection events on a
// connection of its own. Not on X11 (the offscreen platform) it reports a
// compositor that never stops; where the X server cannot be asked, none.
class X11Compositing : public Compositing
{
public:
    X11Compositing();
    ~X11Compositing() override;

    bool isRunning() const override;

private:
    void watch();
    void readEvents();
    bool ownerPresent();

    std::unique_ptr<X11Connection> m_x;
    QSocketNotifier *m_notifier = nullptr;
    unsigned long m_selection = 0;
    int m_eventBase = 0;
    bool m_running = true;
};

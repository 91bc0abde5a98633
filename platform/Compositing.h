#pragma once

#include "platform/PlatformObject.h"

#include <QObject>

#include <memory>

// Whether the desktop blends translucent windows with what lies under them.
// Without a compositing manager the transparent pixels of a translucent
// window show black, so such a window needs a shape of what it paints.
// Used on the GUI thread only.
class Compositing : public QObject, public PlatformObject<Compositing>
{
    Q_OBJECT
public:
    ~Compositing() override = default;

    // The platform's implementation.
    static std::unique_ptr<Compositing> create();

    // True while a compositing manager runs on the program's screen, and on
    // platforms that blend translucent windows by themselves (offscreen).
    virtual bool isRunning() const = 0;

signals:
    // A compositing manager started (true) or stopped (false).
    void runningChanged(bool running);
};

#pragma once

#include "platform/PlatformObject.h"

#include <QPoint>

#include <memory>
#include <optional>

// Where the display has a top-level window of the program now. A toolkit
// learns a window's position from notifications that can arrive while the
// window manager is still placing the window, and then keeps a place the
// window never shows at. Used on the GUI thread only.
class WindowPosition : public PlatformObject<WindowPosition>
{
public:
    virtual ~WindowPosition() = default;

    // The platform's implementation.
    static std::unique_ptr<WindowPosition> create();

    // The window's top-left corner on the screen; none where the display
    // cannot be asked (offscreen) or does not know the window.
    virtual std::optional<QPoint> onScreen(quint64 windowId) = 0;
};

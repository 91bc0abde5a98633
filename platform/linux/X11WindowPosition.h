#pragma once

#include "platform/WindowPosition.h"
#include "platform/linux/X11Connection.h"

// Asks the X server, on a connection of its own, where a window's origin
// lies in the root window's coordinates.
class X11WindowPosition : public WindowPosition
{
public:
    std::optional<QPoint> onScreen(quint64 windowId) override;

private:
    std::unique_ptr<X11Connection> m_x;
};

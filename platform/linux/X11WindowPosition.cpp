/*
 * Finds a window's place on the screen by asking the X server to translate its origin, over a
 * connection opened at the first query and kept.
 */
#include "platform/linux/X11WindowPosition.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

std::optional<QPoint> X11WindowPosition::onScreen(quint64 windowId)
{
    // Under another platform plugin windowId does not name an X window.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    if (!m_x)
        m_x = std::make_unique<X11Connection>();
    if (!m_x->isOpen())
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(m_x->display(), windowId, m_x->root(), 0, 0, &x, &y, &child))
        return std::nullopt;
    return QPoint(x, y);
}

std::unique_ptr<WindowPosition> WindowPosition::create()
{
    return std::make_unique<X11WindowPosition>();
}

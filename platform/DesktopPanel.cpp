/*
 * Measures the top panel as the gap between the primary screen's full and available areas.
 */
#include "platform/DesktopPanel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

int DesktopPanel::topHeight()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen)
        return 0;
    // Subtracting the screen's own top matters when it is offset: 1107 - 1080 gives 27.
    return screen->availableGeometry().top() - screen->geometry().top();
}

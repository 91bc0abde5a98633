#pragma once

#include <QPoint>

// A window that follows the mouse cursor while it is shown: the application
// object passes it the cursor's global position every 100 ms.
class ICursorWatcher
{
public:
    virtual ~ICursorWatcher() = default;
    virtual void checkCursor(QPoint position) = 0;
};

#pragma once

#include "platform/PlatformObject.h"

#include <memory>

class QWidget;

// What the window manager must know about a window that floats above other
// applications' windows beside them, such as the mini window.
class FloatingWindowHints : public PlatformObject<FloatingWindowHints>
{
public:
    virtual ~FloatingWindowHints() = default;

    // The platform's implementation.
    static std::unique_ptr<FloatingWindowHints> create();

    // Keeps the top-level window out of the taskbar and the pager; called
    // whenever the window is shown. Does nothing on a desktop without these
    // notions (or without a window manager).
    virtual void keepOutOfTaskbar(QWidget *window) = 0;
};

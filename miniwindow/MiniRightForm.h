#pragma once

#include "miniwindow/MiniInterface.h"

// The mini window's view docked to the right screen edge.
class MiniRightForm : public MiniInterface
{
    Q_OBJECT
public:
    explicit MiniRightForm(QWidget *parent = nullptr);

    int getInterfaceLayoutDirection() override { return 1; }
};

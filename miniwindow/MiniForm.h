#pragma once

#include "miniwindow/MiniInterface.h"

// The mini window's view docked to the left screen edge.
class MiniForm : public MiniInterface
{
    Q_OBJECT
public:
    explicit MiniForm(QWidget *parent = nullptr);

    int getInterfaceLayoutDirection() override { return 0; }
};

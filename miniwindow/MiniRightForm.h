#pragma once

#include "miniwindow/MiniInterface.h"

#include <memory>

namespace Ui {
class MiniRightForm;
}

// The side form of the mini window docked to the right screen edge: the
// mirror image of the left one.
class MiniRightForm : public MiniInterface
{
    Q_OBJECT
public:
    explicit MiniRightForm(QWidget *parent = nullptr);
    ~MiniRightForm() override;

    MiniUiRef *setupUiRef() override;
    int getInterfaceLayoutDirection() override { return 1; }
    void setLayoutStyle() override;

private:
    std::unique_ptr<Ui::MiniRightForm> ui;
};

#pragma once

#include "widgets/BorderlessWindow.h"

#include <memory>

namespace Ui {
class ScanToAppMsgForm;
}

// The hint about scanning into other applications, with its "Don't show
// again" box. The mini window owns it, decides when it shows and keeps the
// box's state in the settings; the hint writes no setting itself.
class ScanToAppMsgForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit ScanToAppMsgForm(QWidget *parent = nullptr);
    ~ScanToAppMsgForm() override;

    // Shows the hint so that its arrow points at point (global coordinates)
    // and returns at once: the hint blocks no other window and stays until
    // "Got it", its close button or hide(). parent is not used.
    void showPopup(QWidget *parent, QPoint point);
    bool isDontShowAgainChecked() const;
    void setDontShowCB(bool checked);

    int onButtonClick(QWidget *button) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ScanToAppMsgForm> ui;
};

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
    // and runs it application-modally; returns 1 after "Got it", 2 after the
    // close button or any other hiding. parent is not used.
    int showPopup(QWidget *parent, QPoint point);
    bool isDontShowAgainChecked() const;
    void setDontShowCB(bool checked);

    int onButtonClick(QWidget *button) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ScanToAppMsgForm> ui;
};

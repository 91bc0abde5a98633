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

    // Shows the hint above point (global coordinates), its arrow pointing at
    // it, and returns at once: the hint blocks no other window and stays
    // until "Got it", its close button or hide(). The hint keeps within the
    // work area of point's screen. parent is not used.
    void showPopup(QWidget *parent, QPoint point);
    // The point the hint was last shown at; null before the first showing.
    QPoint anchor() const;
    bool isDontShowAgainChecked() const;
    void setDontShowCB(bool checked);

    int onButtonClick(QWidget *button) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Puts the arrow's tip at x in the hint's coordinates (kept within the
    // hint) and shapes the window to the box and the arrow.
    void pointArrowAt(int x);

    std::unique_ptr<Ui::ScanToAppMsgForm> ui;
    QPoint m_anchor;
};

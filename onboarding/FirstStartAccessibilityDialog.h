#pragma once

#include <QDialog>

// Asks the user, on the first start, to let the program type into other
// applications; its button opens the system's accessibility settings.
// Stays on top, application-modal.
class FirstStartAccessibilityDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FirstStartAccessibilityDialog(QWidget *parent = nullptr);

signals:
    // The dialog was closed or hidden.
    void onClose();

protected:
    void hideEvent(QHideEvent *event) override;
};

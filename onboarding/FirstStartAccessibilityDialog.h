#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FirstStartAccessibilityDialog;
}

// The first-start guide to the permission the program needs for typing
// into other applications; its button opens the system's settings page for
// it. Stays on top, application-modal; run by the application object.
class FirstStartAccessibilityDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FirstStartAccessibilityDialog(QWidget *parent = nullptr);
    ~FirstStartAccessibilityDialog() override;

signals:
    // Declared for the application object's timer handling; the dialog
    // itself never emits it.
    void onClose();

private slots:
    // Opens the accessibility settings; the dialog stays open.
    void on_pushButton_clicked();

private:
    std::unique_ptr<Ui::FirstStartAccessibilityDialog> ui;
};

/*
 * Shows the permission guide as an application-modal dialog on top, whose button opens the
 * system's settings pane.
 */
#include "onboarding/FirstStartAccessibilityDialog.h"

#include "ui_FirstStartAccessibilityDialog.h"

#include "app/MacUtils.h"

FirstStartAccessibilityDialog::FirstStartAccessibilityDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FirstStartAccessibilityDialog>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
}

FirstStartAccessibilityDialog::~FirstStartAccessibilityDialog() = default;

// setupUi connects this slot by its name, so rename button and slot together.
void FirstStartAccessibilityDialog::on_pushButton_clicked()
{
    MacUtils::openAccessibilityPreferencePane();
}

#include "services/AutoUpdate.h"

#include "ui_AutoUpdate.h"

AutoUpdate::AutoUpdate(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AutoUpdate>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    ui->checkBox->hide();
}

AutoUpdate::~AutoUpdate() = default;

bool AutoUpdate::isAutoUpdateChecked() const
{
    return ui->checkBox->isChecked();
}

void AutoUpdate::setUpdateCheckbox(bool checked)
{
    ui->checkBox->setChecked(checked);
}

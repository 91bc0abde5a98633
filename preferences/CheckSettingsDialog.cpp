#include "preferences/CheckSettingsDialog.h"

CheckSettingsDialog::CheckSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckSettingsDialog"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
}

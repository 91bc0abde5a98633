#include "onboarding/BarcodeDialog.h"

BarcodeDialog::BarcodeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BarcodeDialog"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
}

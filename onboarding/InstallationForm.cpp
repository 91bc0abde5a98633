#include "onboarding/InstallationForm.h"

InstallationForm::InstallationForm(QWidget *parent)
    : BorderlessWindow(parent)
{
    setObjectName(QStringLiteral("InstallationForm"));
}

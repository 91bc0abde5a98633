#include "onboarding/ContactUsForm.h"

ContactUsForm::ContactUsForm(QWidget *parent)
    : BorderlessWindow(parent)
{
    setObjectName(QStringLiteral("ContactUsForm"));
}

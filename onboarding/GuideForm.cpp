#include "onboarding/GuideForm.h"

GuideForm::GuideForm(QWidget *parent)
    : QCloseableWidget(parent)
{
    setObjectName(QStringLiteral("GuideForm"));
}

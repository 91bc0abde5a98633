#include "preferences/LanguageSelectionForm.h"

LanguageSelectionForm::LanguageSelectionForm(QWidget *parent)
    : BorderlessWindow(parent)
{
    setObjectName(QStringLiteral("LanguageSelectionForm"));
}

#include "preferences/PreferencesForm.h"

PreferencesForm::PreferencesForm(QWidget *parent)
    : QCloseableWidget(parent)
{
    setObjectName(QStringLiteral("PreferencesForm"));
}

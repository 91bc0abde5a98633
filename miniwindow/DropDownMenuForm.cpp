#include "miniwindow/DropDownMenuForm.h"

DropDownMenuForm::DropDownMenuForm(QWidget *parent)
    : QCloseableWidget(parent)
{
    setObjectName(QStringLiteral("DropDownMenuForm"));
}

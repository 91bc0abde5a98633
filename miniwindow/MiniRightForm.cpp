#include "miniwindow/MiniRightForm.h"

MiniRightForm::MiniRightForm(QWidget *parent)
    : MiniInterface(parent)
{
    setObjectName(QStringLiteral("MiniRightForm"));
    m_PopupDirection = Qt::RightToLeft;
    setLayoutDirection(Qt::RightToLeft);
}

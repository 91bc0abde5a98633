#include "miniwindow/MiniForm.h"

MiniForm::MiniForm(QWidget *parent)
    : MiniInterface(parent)
{
    setObjectName(QStringLiteral("MiniForm"));
    m_PopupDirection = Qt::LeftToRight;
}

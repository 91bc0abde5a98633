#include "miniwindow/MiniInterface.h"

#include "miniwindow/MiniMasterForm.h"

MiniInterface::MiniInterface(QWidget *parent)
    : QCloseableWidget(parent)
{
}

void MiniInterface::setController(MiniMasterForm *ctl)
{
    m_Controller = ctl;
}

MiniMasterForm *MiniInterface::controller() const
{
    return m_Controller;
}

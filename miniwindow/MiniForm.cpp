#include "miniwindow/MiniForm.h"

#include "miniwindow/MiniUiRef.h"
#include "miniwindow/SideFormStyles.h"
#include "ui_MiniForm.h"

#include <QGuiApplication>

MiniForm::MiniForm(QWidget *parent)
    : MiniInterface(parent)
{
    setPopupDir(Qt::LeftToRight);
    setupUiRefrence();
    setLayoutStyle();
}

MiniForm::~MiniForm() = default;

MiniUiRef *MiniForm::setupUiRef()
{
    ui = std::make_unique<Ui::MiniForm>();
    ui->setupUi(this);
    MiniUiRef *ref = makeMiniUiRef(*ui);
    ref->layoutWidget1 = ui->layoutWidget1;
    ref->layoutWidget2 = ui->layoutWidget2;
    ref->widget1 = ui->widget1;
    return ref;
}

void MiniForm::setLayoutStyle()
{
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        ui->frameSmall->setStyleSheet(SideFormStyles::rightStrip());
    else
        ui->pbOpenHideOcrAndTrans->setStyleSheet(SideFormStyles::panelSwitch(QString()));
}

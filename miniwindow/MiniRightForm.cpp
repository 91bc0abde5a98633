#include "miniwindow/MiniRightForm.h"

#include "app/QApp.h"
#include "miniwindow/MiniUiRef.h"
#include "miniwindow/SideFormStyles.h"
#include "widgets/Repolish.h"
#include "settings/GlobalSettings.h"
#include "ui_MiniRightForm.h"

#include <QGuiApplication>

MiniRightForm::MiniRightForm(QWidget *parent)
    : MiniInterface(parent)
{
    setPopupDir(Qt::RightToLeft);
    setupUiRefrence();
    setLayoutStyle();
    setLayoutDirection(Qt::RightToLeft);
    // The header stands against the docking edge whatever the direction of
    // its words.
    ui->lblActionHeader->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    ui->lblFromToLang_2->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
}

MiniRightForm::~MiniRightForm() = default;

MiniUiRef *MiniRightForm::setupUiRef()
{
    ui = std::make_unique<Ui::MiniRightForm>();
    ui->setupUi(this);
    return makeMiniUiRef(*ui);
}

// The blocks open to the left: their teal edge is on the left in every
// language.
void MiniRightForm::setLayoutStyle()
{
    setStyleSheetIfChanged(ui->endOCRFrameTriangle, SideFormStyles::blockEnd(QStringLiteral("RTL")));
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        setStyleSheetIfChanged(ui->pbShowTranslation, SideFormStyles::plainTranslationArrow());
        setStyleSheetIfChanged(ui->frameSmall, SideFormStyles::rightStrip());
    } else {
        // The colours go in before the text is set: Qt parses a sheet as it
        // is set and warns about every token it finds.
        setStyleSheetIfChanged(ui->pbShowTranslation, GlobalSettings::applyColorMap(
            SideFormStyles::mirroredTranslationArrow(), QApp::getSettings()->getColorMap()));
        setStyleSheetIfChanged(ui->pbOpenHideOcrAndTrans, SideFormStyles::panelSwitch(QStringLiteral("RTL/")));
    }
}

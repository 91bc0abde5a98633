#include "onboarding/ScanToAppMsgForm.h"

#include "ui_ScanToAppMsgForm.h"

namespace {

const int kResultOk = 1;
const int kResultClosed = 2;

} // namespace

ScanToAppMsgForm::ScanToAppMsgForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::ScanToAppMsgForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setLayoutDirection(Qt::LeftToRight);
    setButtons({ui->pushButtonClose, ui->pushButtonOk});
    // Only the box and its arrow are the hint: the transparent rest of the
    // window would show black without a compositor and take the clicks meant
    // for the mini window under it.
    setMask(QRegion(ui->frame_3->geometry()) + QRegion(ui->pushButton_4->geometry()));
}

ScanToAppMsgForm::~ScanToAppMsgForm() = default;

void ScanToAppMsgForm::showPopup(QWidget * /*parent*/, QPoint point)
{
    move(point.x() - width() / 2, point.y() - height() + ui->pushButton_4->height() / 2);
    show();
}

bool ScanToAppMsgForm::isDontShowAgainChecked() const
{
    return ui->dontShowAgainCB->isChecked();
}

void ScanToAppMsgForm::setDontShowCB(bool checked)
{
    ui->dontShowAgainCB->setChecked(checked);
}

int ScanToAppMsgForm::onButtonClick(QWidget *button)
{
    if (button == ui->pushButtonClose)
        return kResultClosed;
    if (button == ui->pushButtonOk)
        return kResultOk;
    return 0;
}

// Other change events are not passed on: the hint keeps its locale and
// left-to-right layout whatever the interface language.
void ScanToAppMsgForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

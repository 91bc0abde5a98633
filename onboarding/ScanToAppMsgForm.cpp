#include "onboarding/ScanToAppMsgForm.h"

#include "ui_ScanToAppMsgForm.h"

#include "widgets/DirectionalPlacement.h"
#include "widgets/PaintedShape.h"
#include "widgets/ParagraphDirection.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const int kResultOk = 1;
const int kResultClosed = 2;

} // namespace

ScanToAppMsgForm::ScanToAppMsgForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::ScanToAppMsgForm>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Its title is the program's name, as every window's: the role tells
    // it from the mini window to the window manager and to scripts.
    setWindowRole(QStringLiteral("scan-to-apps-hint"));
    setButtons({ui->pushButtonClose, ui->pushButtonOk});
    // The box's contents follow the interface's direction; the arrow, outside
    // the box, follows the point it shows.
    new DirectionalPlacement(ui->frame_3);
    new ParagraphDirection(this);
    // Only the box and its arrow are the hint: the transparent rest of the
    // window would also take the clicks meant for the mini window under it.
    shape()->setKeep(PaintedShape::Keep::Always);
    pointArrowAt(width() / 2);
}

ScanToAppMsgForm::~ScanToAppMsgForm() = default;

void ScanToAppMsgForm::showPopup(QWidget * /*parent*/, QPoint point)
{
    m_anchor = point;
    QPoint topLeft(point.x() - width() / 2, point.y() - height() + ui->pushButton_4->height() / 2);
    // The box stays on the screen; near an edge its arrow moves off its
    // middle instead, so it still points at the point.
    if (const QScreen *screen = QGuiApplication::screenAt(point)) {
        const QRect work = screen->availableGeometry();
        topLeft.setX(qBound(work.left(), topLeft.x(), work.left() + work.width() - width()));
    }
    move(topLeft);
    pointArrowAt(point.x() - topLeft.x());
    show();
}

QPoint ScanToAppMsgForm::anchor() const
{
    return m_anchor;
}

// The arrow's picture is centred on its button, its tip in the middle.
void ScanToAppMsgForm::pointArrowAt(int x)
{
    QWidget *arrow = ui->pushButton_4;
    arrow->move(qBound(0, x - arrow->width() / 2, width() - arrow->width()), arrow->y());
    shape()->reshape();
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

// Other change events are not passed on: the hint keeps its locale. A
// change of direction mirrors the box's contents by itself.
void ScanToAppMsgForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

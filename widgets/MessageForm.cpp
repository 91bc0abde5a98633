#include "widgets/MessageForm.h"

#include "engine/ProcessedImageData.h"
#include "widgets/ParagraphDirection.h"
#include "widgets/Repolish.h"

#include "ui_MessageForm.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const int kTtsErrorTimeoutMs = 4000;
const int kPostponeMs = 2000;
// The popup's bottom row lies this far below the top of the side form, less
// one.
const int kOverlap = 25;

// Scan-tip text keys by scan-quality result.
const char *const kScanTipKeys[] = {
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::OK"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::SLOW_BAD"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::JERKY_BAD"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::TEXTOUT_BAD"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::SLOW_JERKY_BAD"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::SLOW_TEXTOUT_BAD"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::JERKY_TEXTOUT_BAD"),
    QT_TRANSLATE_NOOP("MessageForm", "enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD"),
};

// The popup's end caps by layout direction: the accent bar and the rounded
// corners of the leading cap face the start of the reading direction.
QString capSheet(const char *image, bool rightToLeft)
{
    return QStringLiteral("background-image:url(:/Images/MessageForm/Images/MessageForm/%1%2.png);\n"
                          "background-repeat: none;\n")
        .arg(QLatin1String(image), rightToLeft ? QStringLiteral("-RTL") : QString());
}

} // namespace

MessageForm::MessageForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::MessageForm>())
{
    ui->setupUi(this);
    m_Paragraphs = new ParagraphDirection(this);
    showCaps();
    m_HideTimer.setSingleShot(true);
    connect(&m_HideTimer, &QTimer::timeout, this, &MessageForm::hideOnTimeout);
}

MessageForm::~MessageForm() = default;

void MessageForm::setSideForm(const SideForm &sideForm)
{
    m_SideForm = sideForm;
}

void MessageForm::show(QSharedPointer<ProcessedImageData> item, WidgetSide side, int timeoutMs)
{
    m_TipItem = item;
    if (!item)
        return;
    m_TtsError.clear();
    const int result = int(item->get_ScanCorrection());
    const bool known = result >= 0 && result < int(sizeof(kScanTipKeys) / sizeof(kScanTipKeys[0]));
    showMessage(known ? tr(kScanTipKeys[result]) : QString(), side, timeoutMs);
}

// Every press of a read-aloud button that fails reports its cause; the
// popup tells a cause once, not again while it still tells it.
void MessageForm::showTtsError(WidgetSide side, const QString &text)
{
    if (isVisible() && text == m_TtsError)
        return;
    m_TtsError = text;
    showMessage(text, side, kTtsErrorTimeoutMs);
}

void MessageForm::showMessage(const QString &text, WidgetSide side, int timeoutMs)
{
    const QWidget *sideForm = m_SideForm ? m_SideForm() : nullptr;
    if (!sideForm)
        return;
    resize(0, 0);
    ui->lblMessage->setText(text);
    m_Paragraphs->apply();
    // The text sits in layouts of the middle frame, which would only pass its
    // new size up to the window at their next posted layout pass: the popup
    // would be placed by the width of the text shown before.
    ui->frame->layout()->activate();
    const int sideFormY = sideForm->y();
    adjustSize();

    const int y = sideFormY - height() + kOverlap;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (side == WIDGET_SIDE_LEFT)
        move(0, y);
    else if (side == WIDGET_SIDE_RIGHT && screen)
        move(screen->availableGeometry().width() - width(), y);

    if (!sideForm->isVisible())
        return;
    if (timeoutMs > 0)
        m_HideTimer.start(timeoutMs);
    else
        m_HideTimer.stop();
    QWidget::show();
}

void MessageForm::hideOnTimeout()
{
    if (testAttribute(Qt::WA_UnderMouse)) {
        m_HideTimer.start(kPostponeMs);
        return;
    }
    hide();
}

void MessageForm::on_pushButton_clicked()
{
    if (m_TipItem)
        emit scanningTipsRequested();
}

void MessageForm::showCaps()
{
    setStyleSheetIfChanged(ui->label_2, capSheet("BG-left", isRightToLeft()));
    setStyleSheetIfChanged(ui->label_3, capSheet("BG-right", isRightToLeft()));
}

void MessageForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        showCaps();
    handleFormChangeEvent(event, [this]() { ui->retranslateUi(this); });
}

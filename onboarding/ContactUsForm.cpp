#include "onboarding/ContactUsForm.h"

#include "ui_ContactUsForm.h"

#include "widgets/DirectionalPlacement.h"
#include "widgets/ParagraphDirection.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace {

const int kResultClose = 1;
const int kResultCancel = 2;

} // namespace

ContactUsForm::ContactUsForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::ContactUsForm>())
{
    ui->setupUi(this);
    setHeader(ui->labelContactHeader);
    ui->txtContactName->installEventFilter(this);
    ui->txtContactMessage->installEventFilter(this);
    setButtons({ui->pbCancel, ui->pbOk, ui->pbClose});
    // The form places its widgets by position; right to left the close
    // button goes to the header's left end, clear of its right-aligned title.
    new DirectionalPlacement(this);
    new ParagraphDirection(this);
}

ContactUsForm::~ContactUsForm() = default;

void ContactUsForm::showModal()
{
    showModal(nullptr, nullptr);
}

void ContactUsForm::onShow()
{
    BorderlessWindow::onShow();
    ui->lblContactAlert->clear();
    ui->pbOk->setText(tr("Submit"));
}

void ContactUsForm::onHide()
{
    BorderlessWindow::onHide();
    m_succeeded = false;
}

int ContactUsForm::onButtonClick(QWidget *button)
{
    if (button == ui->pbCancel || button == ui->pbClose)
        return kResultCancel;
    if (button != ui->pbOk)
        return 0;
    if (m_succeeded)
        return kResultClose;
    checkAndSend();
    return 0;
}

// Entries count as given when not empty: blanks are content and nothing is
// trimmed.
void ContactUsForm::checkAndSend()
{
    const QString name = ui->txtContactName->text();
    const QString email = ui->txtContactMail->text();
    const QString message = ui->txtContactMessage->toPlainText();
    if (name.isEmpty() || email.isEmpty() || message.isEmpty()) {
        ui->lblContactAlert->setText(tr("All fields required ..."));
        return;
    }
    // What a mail system takes: one "@", a local part before it, a domain of
    // dotted parts after it, no blanks.
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    if (!address.match(email).hasMatch()) {
        ui->lblContactAlert->setText(tr("Vaild email required ..."));
        return;
    }
    setEnabled(false);
    ui->lblContactAlert->setText(tr("Sending ..."));
    emit sendHelpRequest(name, email, message, ui->cbxContactSendImage->checkState() == Qt::Checked);
}

void ContactUsForm::helpReqResultReady(QString /*msg*/, bool isError)
{
    setEnabled(true);
    ui->pbOk->setEnabled(true);
    m_succeeded = !isError;
    if (isError) {
        ui->lblContactAlert->setText(tr("ERROR_MSG ..."));
        return;
    }
    ui->lblContactAlert->setText(tr("SUCCESS MSG ..."));
    ui->pbOk->setText(tr("Close"));
}

bool ContactUsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txtContactMessage && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        focusNextChild();
        event->accept();
        return true;
    }
    return BorderlessWindow::eventFilter(watched, event);
}

void ContactUsForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    BorderlessWindow::changeEvent(event);
}

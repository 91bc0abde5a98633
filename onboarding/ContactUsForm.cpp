#include "onboarding/ContactUsForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

ContactUsForm::ContactUsForm(QWidget *parent)
    : BorderlessWindow(parent)
    , m_Name(new QLineEdit(this))
    , m_Email(new QLineEdit(this))
    , m_Message(new QPlainTextEdit(this))
    , m_AttachScan(new QCheckBox(tr("Attach the last scan"), this))
    , m_Result(new QLabel(this))
{
    setObjectName(QStringLiteral("ContactUsForm"));
    auto *form = new QFormLayout(this);
    form->addRow(tr("Name:"), m_Name);
    form->addRow(tr("E-mail:"), m_Email);
    form->addRow(tr("Description:"), m_Message);
    form->addRow(m_AttachScan);
    auto *send = new QPushButton(tr("Send"), this);
    form->addRow(send, m_Result);
    connect(send, &QPushButton::clicked, this, &ContactUsForm::send);
}

void ContactUsForm::showModal()
{
    showModal(nullptr, nullptr);
}

void ContactUsForm::send()
{
    const QString name = m_Name->text().trimmed();
    const QString email = m_Email->text().trimmed();
    const QString message = m_Message->toPlainText().trimmed();
    if (name.isEmpty() || email.isEmpty() || message.isEmpty()) {
        m_Result->setText(tr("Please fill in all fields."));
        return;
    }
    m_Result->clear();
    emit sendHelpRequest(name, email, message, m_AttachScan->isChecked());
}

void ContactUsForm::helpReqResultReady(QString msg, bool isError)
{
    m_Result->setText(isError ? tr("The request could not be sent: %1").arg(msg) : tr("Thank you. Your request was sent."));
}

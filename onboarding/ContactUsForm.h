#pragma once

#include "widgets/BorderlessWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The support request form: name, e-mail, a description and whether the
// last scan goes with it. Created by the application object; nothing in the
// program opens it.
class ContactUsForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit ContactUsForm(QWidget *parent = nullptr);

    using BorderlessWindow::showModal;

signals:
    void sendHelpRequest(QString name, QString email, QString message, bool imageNeeded);

public slots:
    // Centred, application-modal; returns when the form is hidden.
    void showModal();
    // Shows the outcome of the request.
    void helpReqResultReady(QString msg, bool isError);

private:
    void send();

    QLineEdit *m_Name;
    QLineEdit *m_Email;
    QPlainTextEdit *m_Message;
    QCheckBox *m_AttachScan;
    QLabel *m_Result;
};

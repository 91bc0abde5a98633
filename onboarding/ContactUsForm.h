#pragma once

#include "widgets/BorderlessWindow.h"

#include <memory>

namespace Ui {
class ContactUsForm;
}

// The support request form: name, e-mail, a description and whether the
// last scan goes with it. It checks the entries, announces the request by
// sendHelpRequest and shows the result it is given. Created by the
// application object; nothing in the program opens it.
//
// States: editing (enabled, "Submit"), sending (disabled until the
// result), succeeded ("Close" ends the form with result 1). Hiding starts
// the next showing in editing; the entries survive.
class ContactUsForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit ContactUsForm(QWidget *parent = nullptr);
    ~ContactUsForm() override;

    using BorderlessWindow::showModal;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // 2 for "Cancel" and the close picture; for "Submit" the checks and the
    // sending (0, the form stays), for "Close" after a success 1.
    int onButtonClick(QWidget *button) override;
    void onHide() override;
    void onShow() override;

signals:
    void sendHelpRequest(QString name, QString email, QString message, bool imageNeeded);

public slots:
    // Centred, application-modal; returns when the form is hidden.
    void showModal();
    // The request has ended: the form is enabled again and shows the
    // outcome; msg is not shown.
    void helpReqResultReady(QString msg, bool isError);

protected:
    void changeEvent(QEvent *event) override;

private:
    void checkAndSend();

    std::unique_ptr<Ui::ContactUsForm> ui;
    bool m_succeeded = false;
};

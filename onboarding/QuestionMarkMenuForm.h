#pragma once

#include "settings/SettingsTypes.h"

#include <QWidget>

#include <memory>

namespace Ui {
class QuestionMarkMenuForm;
}

// The mini window's help menu: four entries under an arrow. The mini
// window owns it, makes it a child of the attached side form, and shows and
// hides it; each entry hides it.
class QuestionMarkMenuForm : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionMarkMenuForm(QWidget *parent = nullptr);
    ~QuestionMarkMenuForm() override;

    // Puts the arrow at the top left (side 0), top right (side 1) or top
    // centre (any other value).
    void setSide(WidgetSide side);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // Opens the help centre in the browser.
    void on_pbFindAnswers_clicked();
    // The settings window's scanner search and connection page.
    void on_pbConnectScanner_clicked();
    // The quick-start tour, through the settings window.
    void on_pbTour_clicked();
    // Opens the support request page and hands on the contact-support
    // usage event (no scan attached).
    void on_pbContactSupport_clicked();

private:
    std::unique_ptr<Ui::QuestionMarkMenuForm> ui;
};

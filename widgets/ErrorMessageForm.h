#pragma once

#include "widgets/BorderlessWindow.h"

#include <memory>

namespace Ui {
class ErrorMessageForm;
}

// The program's modal error popup: a top and a bottom text, a details box
// behind "Show Details", and "Okay". Dragged by its coloured header.
class ErrorMessageForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit ErrorMessageForm(QWidget *parent = nullptr);
    ~ErrorMessageForm() override;

    // Fills the texts (top and bottom may be rich text, details are plain)
    // and runs the popup modally over parent, or over the whole application
    // when parent is null. Returns when the popup is hidden.
    void ShowMessage(QWidget *parent, const QString &details, const QString &topText, const QString &bottomText);
    // Shows the two texts without details and without holding up any other
    // window, centred on the primary screen; "Okay" or the close button
    // hides the popup.
    void ShowNotice(const QString &topText, const QString &bottomText);
    // Lays the popup out for the current state of the details box.
    void setWindowSize();

    int onButtonClick(QWidget *button) override;
    // The buttons' texts in the new language; the texts of a shown message
    // are the caller's.
    void onLanguageChange() override;

private:
    int m_CollapsedHeight = 0;
    std::unique_ptr<Ui::ErrorMessageForm> ui;
};

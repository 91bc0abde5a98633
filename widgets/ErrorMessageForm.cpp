/*
 * Fills a designer form with an error or a notice and recomputes its height whenever the details
 * box opens or closes. The constructor measures the frame with the box hidden, and setWindowSize()
 * derives both states from that height. Button clicks arrive through the base class's filter at
 * onButtonClick(), whose non-zero codes end the popup, while the details button changes the layout
 * and returns 0.
 */
#include "widgets/ErrorMessageForm.h"

#include "ui_ErrorMessageForm.h"

#include "widgets/DirectionalPlacement.h"
#include "widgets/ParagraphDirection.h"

#include <QStyle>

namespace {

const int kCollapsedFrameHeight = 380;
const int kTopTextWidth = 270;
const int kResultOk = 1;
const int kResultClosed = 2;

} // namespace

ErrorMessageForm::ErrorMessageForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::ErrorMessageForm>())
{
    ui->setupUi(this);
    setHeader(ui->lblErrorHeader);
    ui->plainTextEdit->hide();
    ui->frame->setFixedHeight(kCollapsedFrameHeight);
    ui->lblTopText->setMinimumWidth(kTopTextWidth);
    ui->lblTopText->setMaximumWidth(kTopTextWidth);
    ui->lblTopText->adjustSize();
    ui->plainTextEdit->setReadOnly(true);
    ui->frame->adjustSize();
    setButtons({ui->pbOk, ui->pbShowDetails, ui->pbErrorClose});
    // Measured while the details box is hidden; setWindowSize() in the next line already depends
    // on it.
    m_CollapsedHeight = ui->frame->height();
    setWindowSize();
    // Taken after the first layout, so the placement's left-to-right design
    // is the one setWindowSize() makes, and both mirror alike.
    new DirectionalPlacement(this);
    new ParagraphDirection(this);
}

// Defined here, where the generated Ui class is complete, as unique_ptr needs for deleting it.
ErrorMessageForm::~ErrorMessageForm() = default;

void ErrorMessageForm::ShowMessage(QWidget *parent, const QString &details, const QString &topText,
                                   const QString &bottomText)
{
    ui->plainTextEdit->setPlainText(details);
    ui->lblTopText->setText(topText);
    ui->lblBottomText->setText(bottomText);
    showModal(nullptr, parent);
}

void ErrorMessageForm::ShowNotice(const QString &topText, const QString &bottomText)
{
    ui->plainTextEdit->clear();
    ui->plainTextEdit->hide();
    ui->pbShowDetails->hide();
    // The height is settled before the popup is centred below, since centring uses the present
    // size.
    setWindowSize();
    ui->lblTopText->setText(topText);
    ui->lblBottomText->setText(bottomText);
    show();
    moveToScreenCentre();
}

void ErrorMessageForm::setWindowSize()
{
    // The details box keeps its place from the form; the line and the
    // buttons move below it when it shows.
    if (!ui->plainTextEdit->isHidden()) {
        // With a collapsed height of 380 and a box 200 high the frame becomes 380 + 200 - 20 = 560
        // high, which puts the line at y 486 and the buttons at y 510.
        ui->frame->setFixedHeight(m_CollapsedHeight + ui->plainTextEdit->height() - 20);
        ui->pbShowDetails->setText(tr("Hide Details"));
    } else {
        ui->frame->setFixedHeight(m_CollapsedHeight);
        ui->pbShowDetails->setText(tr("Show Details"));
    }
    const int height = ui->frame->height();
    // The places are left-to-right ones, mirrored for a right-to-left
    // interface the way the form's other placed widgets are.
    const auto place = [this](QWidget *widget, const QRect &leftToRight) {
        // In a frame 600 wide, x 450 with width 120 mirrors to 30, so the two buttons trade
        // places.
        widget->setGeometry(QStyle::visualRect(ui->frame->layoutDirection(), ui->frame->rect(), leftToRight));
    };
    place(ui->lblLine, QRect(1, height - 74, 598, 2));
    place(ui->pbShowDetails, QRect(30, height - 50, 120, 30));
    place(ui->pbOk, QRect(450, height - 50, 120, 30));
    setFixedHeight(height);
}

int ErrorMessageForm::onButtonClick(QWidget *button)
{
    if (button == ui->pbOk)
        return kResultOk;
    if (button == ui->pbErrorClose)
        return kResultClosed;
    if (button == ui->pbShowDetails) {
        // isHidden() tells whether the box itself was hidden, whatever the state of the popup, so
        // this toggles it reliably.
        ui->plainTextEdit->setVisible(ui->plainTextEdit->isHidden());
        setWindowSize();
    }
    return 0;
}

void ErrorMessageForm::onLanguageChange()
{
    ui->pbOk->setText(tr("Okay"));
    // Sets the details button's text too, choosing "Hide Details" or "Show Details" by the box's
    // state.
    setWindowSize();
}

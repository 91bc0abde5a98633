/*
 * Sends each click in the help menu to what serves it: web pages through ServicePage, the scanner
 * page and the tour through the settings window that QApp holds. Every click slot also hides the
 * menu. The form keeps no state beyond its widgets, so the slots may run in any order.
 */
#include "onboarding/QuestionMarkMenuForm.h"

#include "ui_QuestionMarkMenuForm.h"

#include "app/QApp.h"
#include "preferences/PreferencesForm.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"
#include "widgets/ServicePage.h"
#include "widgets/TrPair.h"

namespace {

// The %1 takes the horizontal word, so side 0 ends in "top left". The selector names ArrowFrame,
// so the picture does not spread to its child widgets.
const QString kArrowStyle = QStringLiteral(
    "QWidget#ArrowFrame{background-image:url(:/Images/notificationAndtooltip/Images/notificationAndtooltip/"
    "top_treangle.png);background-repeat:none;background-position: top %1;}");

// Null when there is no application object; the callers test the result, and the click then just
// hides the menu.
PreferencesForm *preferencesWindow()
{
    QApp *app = QApp::getInstance();
    return app ? app->getPreferencesForm() : nullptr;
}

} // namespace

QuestionMarkMenuForm::QuestionMarkMenuForm(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::QuestionMarkMenuForm>())
{
    ui->setupUi(this);
}

QuestionMarkMenuForm::~QuestionMarkMenuForm() = default;

void QuestionMarkMenuForm::setSide(WidgetSide side)
{
    QString position = QStringLiteral("center");
    if (side == WIDGET_SIDE_LEFT)
        position = QStringLiteral("left");
    else if (side == WIDGET_SIDE_RIGHT)
        position = QStringLiteral("right");
    ui->ArrowFrame->setStyleSheet(kArrowStyle.arg(position));
}

void QuestionMarkMenuForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        // Setting a different locale raises LocaleChange again; the second pass sets an equal one,
        // which Qt ignores, so it ends there.
        setLocale(QLocale(QLocale::system().name()));
    } else if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        TrPair::TranslateGlobal();
    }
    QWidget::changeEvent(event);
}

void QuestionMarkMenuForm::on_pbFindAnswers_clicked()
{
    ServicePage::open(ServiceSetting::HelpCentreAddress, QApp::getSettings());
    hide();
}

void QuestionMarkMenuForm::on_pbConnectScanner_clicked()
{
    hide();
    if (PreferencesForm *preferences = preferencesWindow())
        preferences->ChangeScanner();
}

void QuestionMarkMenuForm::on_pbTour_clicked()
{
    hide();
    if (PreferencesForm *preferences = preferencesWindow())
        preferences->TakeTour();
}

void QuestionMarkMenuForm::on_pbContactSupport_clicked()
{
    hide();
    ServicePage::open(ServiceSetting::SupportRequestAddress, QApp::getSettings());
    Statistics *statistics = Statistics::getInstance();
    statistics->sendStatistics(statistics->createContactSupportEvent(false), QStringLiteral("ui"),
                               QStringLiteral("contact_support"));
}

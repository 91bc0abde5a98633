/*
 * Drives everything the mini window's help button and help balloons say. Event filters turn
 * tooltip events into texts in one shared balloon, and a single-shot timer takes the balloon away
 * again. The alert is worked out afresh from the shown item and the internet status, and its
 * result picks the button's picture and whether the button gives advice or opens the help menu.
 * Help mode shows a set of separate balloons at once, until a repeating poll finds the cursor off
 * the button. Wishes that concern other windows leave as signals. Call attach() before anything
 * that touches the form's widgets, since most methods use the form without checking it.
 */
#include "miniwindow/MiniHelpPresenter.h"

#include "app/InternetStatus.h"
#include "app/QApp.h"
#include "app/TypingFailures.h"
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniScannerIndicators.h"
#include "miniwindow/MiniUiRef.h"
#include "onboarding/QuestionMarkMenuForm.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"
#include "widgets/QMousePushButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>

namespace {

// Also the pause before another try when the cursor rests on the balloon.
constexpr int kBalloonMs = 2000;
// Long enough to read a sentence that was not asked for.
constexpr int kFailureBalloonMs = 8000;
constexpr int kTooltipSize = 9;
constexpr int kHintSize = 10;
constexpr int kHelpModePollMs = 500;

// The context must equal the one in the QT_TRANSLATE_NOOP marks below; under another context the
// lookup finds nothing and returns the key itself.
QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

QString alertStyle(const char *picture)
{
    return QStringLiteral("background-image:url(:/Images/widget/Images/widget/%1);background-repeat:no-repeat;"
                          "background-position: center center;border:none;")
        .arg(QLatin1String(picture));
}

// One row of showTooltip. The text is still the untranslated key; it is translated only when the
// row is shown.
struct Tooltip
{
    const char *text;
    QWidget *anchor;
    BalloonPosition position;
    int size;
    bool clearsGuide; // also: the event is consumed
};

} // namespace

MiniHelpPresenter::MiniHelpPresenter(const MiniScannerIndicators &indicators, InternetStatus &internetStatus,
                                     const QSharedPointer<ProcessedImageData> &shownItem, QObject *parent)
    : QObject(parent)
    , m_indicators(indicators)
    , m_internetStatus(internetStatus)
    , m_shownItem(shownItem)
    , m_questionMarkMenu(new QuestionMarkMenuForm())
{
    // Only set up here: checkHelpMode uses m_uiRef unchecked, so the poll may not run before
    // attach has set it.
    m_helpModeTimer.setInterval(kHelpModePollMs);
    connect(&m_helpModeTimer, &QTimer::timeout, this, &MiniHelpPresenter::checkHelpMode);
    m_balloonTimer.setSingleShot(true);
    // Passing false lets a balloon under the cursor outlive its time.
    connect(&m_balloonTimer, &QTimer::timeout, this, [this]() { hideBalloon(false); });
    m_questionMarkMenu->hide();
}

MiniHelpPresenter::~MiniHelpPresenter()
{
    // The menu is created without a parent, and moveMenuToForm may never have given it one, so it
    // is deleted here.
    delete m_questionMarkMenu.data();
}

// Switches to another side form. The help menu stays with its former parent until moveMenuToForm
// is called, which relies on the form and side set here.
void MiniHelpPresenter::attach(MiniInterface *form, WidgetSide side)
{
    m_helpModeTimer.stop();
    m_ui = form;
    m_uiRef = form->uiRef();
    m_side = side;
    m_helpModeTimer.start();
}

void MiniHelpPresenter::moveMenuToForm()
{
    // setParent also hides the widget, so a menu open on the former form does not come up open on
    // the new one.
    m_questionMarkMenu->setParent(m_ui);
    m_questionMarkMenu->setSide(m_side);
    m_ui->addPopup(m_questionMarkMenu);
}

// Presses are only observed and go on to their widget; a tooltip event is consumed when
// showTooltip says so.
bool MiniHelpPresenter::filterFormEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (m_questionMarkMenu->isVisible() && !m_questionMarkMenu->underMouse())
            m_questionMarkMenu->hide();
        // With no scanner connected, a press on the header leads to the scanner choice in the
        // preferences.
        QApp *app = QApp::getInstance();
        if (watched == m_uiRef->lblActionHeader && !m_indicators.connected() && app)
            app->getPreferencesForm()->ChangeScanner();
        return false;
    }
    if (event->type() != QEvent::ToolTip)
        return false;
    return showTooltip(watched, false);
}

bool MiniHelpPresenter::filterOwnButtonEvent(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    return showTooltip(watched, true);
}

// The tooltip of a watched widget, first matching row wins; ownRowsOnly
// limits the rows to those of the buttons the side form watches itself.
// Returns whether the tooltip event is consumed.
bool MiniHelpPresenter::showTooltip(QObject *watched, bool ownRowsOnly)
{
    MiniUiRef &ui = *m_uiRef;
    // Towards the middle of the screen: the form docked left answers 0, so its balloons open to
    // the right.
    const BalloonPosition inward = m_ui->getInterfaceLayoutDirection() == 1 ? LeftOf : RightOf;
    Tooltip tip{nullptr, nullptr, Below, kTooltipSize, true};
    if (watched == ui.pbCopyOcr) {
        tip = {QT_TRANSLATE_NOOP("QObject", "COPY_TOOLTIP_MSG"), ui.pbCopyOcr, Below, kTooltipSize, true};
    } else if (watched == ui.pbDeleteOcr) {
        tip = {QT_TRANSLATE_NOOP("QObject", "DELETE_TOOLTIP_MSG"), ui.pbDeleteOcr, Below, kTooltipSize, true};
    } else if (watched == ui.pbShowTranslation && !ui.pbShowTranslation->isEnabled()) {
        tip = {QT_TRANSLATE_NOOP("QObject", "TRANSLATION_DISABLED_TOOLTIP_MSG"), ui.pbShowTranslation, Below,
               kTooltipSize, true};
    } else if (ownRowsOnly) {
        // An enabled pbShowTranslation gets this far too, as its row asks for a disabled button;
        // it has no text in either mode.
        return false;
    } else if (watched == ui.lblActionHeader) {
        tip = {m_indicators.connected() ? QT_TRANSLATE_NOOP("QObject", "Scan Mode")
                                        : QT_TRANSLATE_NOOP("QObject", "DISCONNECTED_TOOLTIP_MSG"),
               ui.lblActionHeader, inward, kTooltipSize, true};
    } else if (watched == ui.pbMinimize) {
        tip = {QT_TRANSLATE_NOOP("QObject", "Minimize"), ui.pbMinimize, Below, kTooltipSize, true};
    } else if (watched == ui.pbOpenHideOcrAndTrans) {
        // One button with two texts, split at half its height: at a height of 60, y = 29 tells of
        // other apps and y = 30 of the app itself.
        const QPoint cursor = ui.pbOpenHideOcrAndTrans->mapFromGlobal(QCursor::pos());
        if (cursor.y() < ui.pbOpenHideOcrAndTrans->height() / 2)
            tip = {QT_TRANSLATE_NOOP("QObject", "Scan to other apps. Scanned\nor translated text is typed in"),
                   ui.externalToolTipPoint, inward, kTooltipSize, true};
        else
            tip = {QT_TRANSLATE_NOOP("QObject", "Quovi App"), ui.internalToolTipPoint, inward, kTooltipSize, true};
    } else if (watched == ui.pbQuickStartModeShowPopUp) {
        tip = {QT_TRANSLATE_NOOP("QObject", "Settings"), ui.pbQuickStartModeShowPopUp, Below, kHintSize, false};
    } else if (watched == ui.pbBattery && m_indicators.batteryPercentage() > 0) {
        // A level of 0 or less does not match this row and ends in the last branch, without a
        // balloon.
        tip = {QT_TRANSLATE_NOOP("QObject", "Battery"), ui.pbBattery, Above, kHintSize, false};
    } else if (watched == ui.pbAlert && !m_isHelpActivated) {
        // The troubleshooting words only while something is wrong; the
        // plain help button opens the help menu.
        tip = {m_isAlertActivated ? QT_TRANSLATE_NOOP("QObject", "TROUBLESHOOTING_TOOLTIP_MSG")
                                  : QT_TRANSLATE_NOOP("QObject", "Help and support"),
               ui.pbAlert, Above, kHintSize, false};
    } else {
        // In help mode the help button itself ends here, so its tooltip does not join the balloons
        // already up.
        return false;
    }
    // With the guide off, guideClicked emits nothing until setGuideEnabled or showAlertAdvice
    // turns it on again.
    if (tip.clearsGuide)
        m_isGuideEnabled = false;
    showBalloon(tip.anchor, trObject(tip.text), tip.size, tip.position, kBalloonMs);
    return tip.clearsGuide;
}

// Replaces whatever the shared balloon showed. A time of 0 leaves it up until something hides it.
void MiniHelpPresenter::showBalloon(QWidget *controlToBind, const QString &text, int size, BalloonPosition position,
                                    int time)
{
    BalloonWidget *balloon = m_uiRef->frameBalloon;
    // Needed for a time of 0: without it, the countdown of the previous text would still run and
    // take the lasting balloon away.
    m_balloonTimer.stop();
    balloon->hide();
    balloon->setText(text);
    balloon->show(controlToBind, position, size);
    if (time > 0)
        m_balloonTimer.start(time);
}

void MiniHelpPresenter::tellTypingFailure(int cause, bool panelShown)
{
    if (!m_uiRef || !panelShown) {
        // Only one cause is kept; a later failure replaces one not yet told.
        m_untoldTypingFailure = cause;
        return;
    }
    m_untoldTypingFailure = -1;
    showBalloon(m_uiRef->pbAlert, TypingFailures::userText(TypingFailure(cause)), kTooltipSize, Below,
                kFailureBalloonMs);
}

void MiniHelpPresenter::tellUntoldTypingFailure(bool panelShown)
{
    // -1 means nothing is waiting, so 0 is a valid cause. With the panel still hidden, the cause
    // is simply stored again.
    if (m_untoldTypingFailure >= 0)
        tellTypingFailure(m_untoldTypingFailure, panelShown);
}

void MiniHelpPresenter::hideBalloon(bool isInstant)
{
    BalloonWidget *balloon = m_uiRef->frameBalloon;
    // Tries again every 2 seconds until the cursor has left the balloon.
    if (!isInstant && balloon->underMouse())
        m_balloonTimer.start(kBalloonMs);
    else
        balloon->hide();
}

bool MiniHelpPresenter::scanError() const
{
    return m_shownItem && m_shownItem->get_ScanCorrection() != enumValidationResultStatus::OK;
}

// The alert lives on the attached form; before the first attach there is
// nothing to show, and attaching evaluates it.
void MiniHelpPresenter::setAlert()
{
    if (!m_uiRef)
        return;
    // Either reason is enough. setAlertActivated paints only the error picture, so the plain one
    // must be put back here when neither holds.
    const bool raised = scanError() || m_internetStatus.getStatus(nullptr);
    setAlertActivated(raised);
    if (!raised)
        showHelpPicture();
}

void MiniHelpPresenter::newItemShown()
{
    // Makes the next evaluation count as a change. After two poor scans in a row the alert is
    // already active, yet the second one beeps and advises again.
    m_alertRefresh = true;
    setAlert();
}

void MiniHelpPresenter::setAlertActivated(bool active)
{
    if (m_alertRefresh || active != m_isAlertActivated) {
        // Set before alertClicked, which reads it: with the old value a fresh alert would open the
        // help menu instead of giving advice.
        m_isAlertActivated = active;
        m_alertRefresh = false;
        if (active) {
            QApplication::beep();
            alertClicked();
        } else {
            m_uiRef->frameBalloon->hide();
        }
    }
    if (m_isAlertActivated) {
        // Runs on every evaluation, not just on a change, so the balloon follows the features
        // missing now. The beep is not repeated, nor is the popup for a poor scan.
        if (m_internetStatus.getStatus(nullptr))
            alertClicked();
        m_uiRef->pbAlert->setStyleSheet(alertStyle("error.png"));
    }
    QApp::HandleStyleChange(m_uiRef->pbAlert);
}

void MiniHelpPresenter::alertClicked()
{
    if (m_isAlertActivated) {
        m_questionMarkMenu->hide();
        showAlertAdvice();
        return;
    }
    showHelpMenu();
}

// Under the help button: its left edge 5 px further out on the left form,
// its right edge 5 px further out on the right form.
void MiniHelpPresenter::showHelpMenu()
{
    const QPushButton *help = m_uiRef->pbAlert;
    // In the form's coordinates, as the menu is the form's child. With a button at 220, 30 wide,
    // and a menu 200 wide, the right form gives x = 220 + 30 - 200 + 5 = 55, so the menu ends at
    // 255, 5 beyond the button's 250.
    const int helpX = help->mapTo(m_ui, QPoint(0, 0)).x();
    const int x = m_side == WIDGET_SIDE_RIGHT ? helpX + help->width() - m_questionMarkMenu->width() + 5 : helpX - 5;
    const QWidget *holder = help->parentWidget();
    const int y = holder->mapTo(m_ui, QPoint(0, holder->height())).y();
    m_questionMarkMenu->move(x, y);
    // Sent before the help menu shows, so that the two menus do not stand open together.
    emit dropDownHideWanted();
    m_questionMarkMenu->show();
    m_questionMarkMenu->raise();
}

// A missing online feature is told in the balloon, which stays; a poor
// scan opens the scan-tip popup for the shown item beside the window.
void MiniHelpPresenter::showAlertAdvice()
{
    QMutexLocker locker(&m_alertLock);
    // The guide belongs to a poor scan, so it stays off while an online feature is the trouble.
    m_isGuideEnabled = !m_internetStatus.getStatus(nullptr);
    emit headerRefreshWanted();
    if (!m_isAlertActivated)
        return;
    // The online trouble goes first: if the scan is poor as well, only the balloon is shown. An
    // empty reason leaves the balloon as it is.
    if (m_internetStatus.getStatus(nullptr)) {
        const QString reason = missingFeaturesText();
        if (!reason.isEmpty())
            showBalloon(m_uiRef->pbAlert, reason, kTooltipSize, Below, 0);
    } else if (m_shownItem)
        emit scanAdviceWanted(m_shownItem, m_side);
}

// What the alert's balloon tells: which switched-on feature cannot work now,
// one line each; empty when none is missing.
QString MiniHelpPresenter::missingFeaturesText()
{
    // Only these two features have a sentence; if others alone are missing, the result is empty.
    const Features missing = m_internetStatus.getMissingFeatures();
    QStringList lines;
    if (missing.testFlag(FEATURE_TRANSLATION))
        lines << trObject(QT_TRANSLATE_NOOP("QObject", "Translation needs an internet connection."));
    if (missing.testFlag(FEATURE_TTS_TEXT))
        lines << trObject(QT_TRANSLATE_NOOP("QObject", "Reading aloud needs an internet connection."));
    return lines.join(QStringLiteral("<br>"));
}

void MiniHelpPresenter::guideClicked()
{
    QMutexLocker locker(&m_alertLock);
    if (m_isAlertActivated && m_internetStatus.getStatus(nullptr))
        setAlert();
    // Read after setAlert, because a renewed alert sets the flag anew in showAlertAdvice.
    if (m_isGuideEnabled && m_shownItem)
        emit guideWanted(m_shownItem);
}

void MiniHelpPresenter::setGuideEnabled(bool isEnabled)
{
    m_isGuideEnabled = isEnabled;
    emit headerRefreshWanted();
}

// Both menus close first in either case; unchecked therefore just closes, and checked asks for the
// drop-down again below its button.
void MiniHelpPresenter::dropDownClicked(bool checked, Qt::LayoutDirection direction)
{
    m_questionMarkMenu->hide();
    emit dropDownHideWanted();
    if (checked)
        emit dropDownWanted(m_uiRef->pbQuickStartModeShowPopUp, direction);
}

// The hint is shown without a modal run of its own: the caller (show() on
// start-up among others) goes on at once. It counts as offered from the
// moment it shows, so a show() before the answer does not offer it again,
// and from then on its box holds the user's answer until the settings are
// saved.
void MiniHelpPresenter::offerScanToAppHint(bool panelShown)
{
    if (!panelShown || m_scanToAppShown)
        return;
    // The setting says "show" and the box says "don't show", hence the negation. A user who
    // declined earlier is caught by the next test, before the hint counts as shown.
    m_scanToAppForm.setDontShowCB(!QApp::getSettings()->getShowScanToAppMsg());
    if (m_scanToAppForm.isDontShowAgainChecked())
        return;
    // The hint stands above the window; a window near the top makes room.
    if (m_ui->y() < m_scanToAppForm.height())
        emit roomAboveWanted(m_scanToAppForm.height());
    const QPushButton *modeSwitch = m_uiRef->pbOpenHideOcrAndTrans;
    const int width = modeSwitch->width();
    // The hint points at one third of the button's width on the right form and two thirds on the
    // left: 30 or 60 for a width of 90.
    const int x = m_ui->getInterfaceLayoutDirection() == 1 ? width / 3 : width * 2 / 3;
    m_scanToAppShown = true;
    m_scanToAppForm.showPopup(m_ui, modeSwitch->mapToGlobal(QPoint(x, 0)));
}

void MiniHelpPresenter::hideScanToAppHint()
{
    // The hint still counts as shown, so hiding it does not bring a new offer.
    m_scanToAppForm.hide();
}

bool MiniHelpPresenter::isDontShowExternalAppChecked() const
{
    // Until the hint has been shown its box holds no answer, so the saved setting speaks for it.
    if (!m_scanToAppShown)
        return !QApp::getSettings()->getShowScanToAppMsg();
    return m_scanToAppForm.isDontShowAgainChecked();
}

void MiniHelpPresenter::showHelpPicture()
{
    m_uiRef->pbAlert->setStyleSheet(alertStyle(m_isHelpActivated ? "help-activated.png" : "help.png"));
    QApp::HandleStyleChange(m_uiRef->pbAlert);
}

// Goes through setAlert so that a raised alert keeps its error picture; the help-mode picture
// appears only when nothing is wrong.
void MiniHelpPresenter::setHelpActivated(bool active)
{
    m_isHelpActivated = active;
    setAlert();
}

void MiniHelpPresenter::showToolTips()
{
    // Gives up instead of waiting when a switch of the help mode is already under way.
    if (!m_helpModeLock.tryLock())
        return;
    MiniUiRef &ui = *m_uiRef;
    setHelpActivated(true);
    const BalloonPosition inward = m_ui->getInterfaceLayoutDirection() == 1 ? LeftOf : RightOf;
    const struct {
        BalloonWidget *balloon;
        const char *text;
        QWidget *anchor;
        BalloonPosition position;
    } balloons[] = {
        {ui.frameBalloonSettings, QT_TRANSLATE_NOOP("QObject", "Settings"), ui.pbQuickStartModeShowPopUp, Below},
        {ui.frameBalloonActionText, QT_TRANSLATE_NOOP("QObject", "Scan Mode"), ui.lblActionHeader, inward},
        {ui.frameBalloonMinimize, QT_TRANSLATE_NOOP("QObject", "Minimize"), ui.pbMinimize, Above},
        {ui.frameBalloonBattery, QT_TRANSLATE_NOOP("QObject", "Battery"), ui.pbBattery, Above},
        {ui.frameBalloonExternal,
         QT_TRANSLATE_NOOP("QObject", "Scan to other apps. Scanned\nor translated text is typed in"),
         ui.externalToolTipPoint, inward},
        {ui.frameBalloonInternal, QT_TRANSLATE_NOOP("QObject", "Quovi App"), ui.internalToolTipPoint, inward},
    };
    for (const auto &entry : balloons) {
        // Same rule as for the single tooltip: no balloon without a level above 0.
        if (entry.balloon == ui.frameBalloonBattery && m_indicators.batteryPercentage() <= 0)
            continue;
        entry.balloon->setText(trObject(entry.text));
        // These balloons have no timer; they stay until hideToolTips.
        entry.balloon->show(entry.anchor, entry.position, 10);
    }
    emit repaintWanted();
    m_helpModeLock.unlock();
}

void MiniHelpPresenter::hideToolTips()
{
    if (!m_helpModeLock.tryLock())
        return;
    MiniUiRef &ui = *m_uiRef;
    setHelpActivated(false);
    // The battery balloon may never have been shown; hiding a hidden widget does nothing.
    for (BalloonWidget *balloon : {ui.frameBalloonSettings, ui.frameBalloonActionText, ui.frameBalloonMinimize,
                                   ui.frameBalloonBattery, ui.frameBalloonExternal, ui.frameBalloonInternal})
        balloon->hide();
    m_helpModeLock.unlock();
    emit repaintWanted();
}

void MiniHelpPresenter::checkHelpMode()
{
    QPushButton *help = m_uiRef->pbAlert;
    // Global, like the cursor position. Help mode ends at the first poll that finds the cursor
    // outside, so up to about half a second after it left.
    const QRect area(help->mapToGlobal(QPoint(0, 0)), help->size());
    if (m_isHelpActivated && !area.contains(QCursor::pos()))
        hideToolTips();
}

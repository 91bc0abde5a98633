// Which of the application's top-level windows is visible: the mini window
// (one of its side forms), the tour or the settings window, with the popups
// on top. Every slot that shows one of them makes it the window a second
// start of the program brings forward.

#include "app/QApp.h"

#include "app/AppWindows.h"
#include "app/AppWiring.h"
#include "app/ChoiceDialogs.h"
#include "app/ForgroundMonitor.h"
#include "app/ICursorWatcher.h"
#include "engine/OcrEngineIterator.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/FirstStartAccessibilityDialog.h"
#include "onboarding/TourForm.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "services/PcInfoManager.h"
#include "services/UpdateHelper.h"
#include "services/UpdateManager.h"
#include "settings/GlobalSettings.h"
#include "widgets/ErrorMessageForm.h"
#include "widgets/MessageForm.h"

#include <QCloseEvent>
#include <QCursor>

namespace {

constexpr int kMessageFormTimeoutMs = 4000;
constexpr int kAccessibilityDialogTimeoutMs = 70000;

// A window made on first use needs no hiding before it is made.
void hideIfMade(QWidget *window)
{
    if (window)
        window->hide();
}

} // namespace

ErrorMessageForm *QApp::getErrorMsgForm() const
{
    return m_Windows->errorMessageForm();
}

MiniMasterForm *QApp::getMiniMasterForm() const
{
    return m_Windows->miniMasterForm();
}

TourForm *QApp::getTourForm()
{
    return m_Windows->tourForm();
}

MessageForm *QApp::getMessageForm() const
{
    return m_Windows->messageForm();
}

PreferencesForm *QApp::getPreferencesForm()
{
    return m_Windows->preferencesForm();
}

LanguageSelectionForm *QApp::getLanguageSelectionForm() const
{
    return m_Windows->languageSelectionForm();
}

CheckSettingsDialog *QApp::getCheckSettingsDialog()
{
    return m_Windows->choiceDialogs().checkSettingsDialog();
}

MiniForm *QApp::getMiniForm() const
{
    return m_Windows->miniForm();
}

MiniRightForm *QApp::getMiniRightForm()
{
    return m_Windows->miniRightForm();
}

DropDownMenuForm *QApp::getDropDownMenu(WidgetSide side) const
{
    return m_Windows->dropDownMenu(side);
}

GuideForm *QApp::getGuideForm() const
{
    return m_Windows->guideForm();
}

ContactUsForm *QApp::getContactUsForm() const
{
    return m_Windows->contactUsForm();
}

FirstStartAccessibilityDialog *QApp::getFirstStartAccessibilityDialog() const
{
    return m_Windows->madeAccessibilityDialog();
}

AutoUpdate *QApp::getAutoUpdate() const
{
    return m_Windows->autoUpdate();
}

void QApp::setUpMiniRightForm(MiniRightForm *right)
{
    m_Wiring->hookWindow(right);
    m_Wiring->connectMiniRightForm(right);
    styleMadeWindow(right);
    keepPickerClearOfSideForms();
    // The language change of a switch reaches the windows that existed when
    // it was made; the form, and the help menu that moves into it once it
    // is docked, take it after that move. A start docked right makes the
    // form between the start-up switch and its delivery.
    if (m_InterfaceDirection)
        postEvent(right, new QEvent(QEvent::LanguageChange));
    if (m_ForgroundMonitor->isRunning())
        tellOwnWindows();
}

void QApp::keepPickerClearOfSideForms()
{
    QList<QWidget *> sideForms{getMiniForm()};
    if (MiniRightForm *right = m_Windows->madeMiniRightForm())
        sideForms.append(right);
    getLanguageSelectionForm()->setWindowsToKeepClear(sideForms);
}

void QApp::setUpPreferencesForm(PreferencesForm *preferences)
{
    m_Wiring->hookWindow(preferences);
    styleMadeWindow(preferences);
    if (!m_WindowsFilled)
        return;
    fillPreferencesForm(preferences);
    if (!m_AlwaysOnConnected)
        return;
    m_Wiring->connectPreferencesForm(preferences);
    m_Wiring->catchUpPreferencesForm(preferences);
    // The window lays itself out for the language when it changes, which
    // for a window made after the switch has not happened.
    if (m_InterfaceDirection) {
        QEvent change(QEvent::LanguageChange);
        sendEvent(preferences, &change);
    }
    if (m_ForgroundMonitor->isRunning())
        tellOwnWindows();
}

void QApp::setUpTourForm(TourForm *tour)
{
    m_Wiring->hookWindow(tour);
    styleMadeWindow(tour);
    if (!m_WindowsFilled)
        return;
    fillTourForm(tour);
    if (!m_AlwaysOnConnected)
        return;
    m_Wiring->connectTourForm(tour);
    m_Wiring->catchUpTourForm(tour);
}

void QApp::makeActivationWindow(QWidget *window)
{
    setActivationWindow(window, true);
}

MiniInterface *QApp::attachedSideForm()
{
    if (getMiniMasterForm()->getSide() == WIDGET_SIDE_RIGHT)
        return getMiniRightForm();
    return getMiniForm();
}

void QApp::showTourWindow()
{
    TourForm *tour = getTourForm();
    tour->show();
    makeActivationWindow(tour);
    getSettings()->setIsTourCompleated(true);
}

void QApp::hideMainWindows()
{
    hideIfMade(m_Windows->madePreferencesForm());
    getMiniMasterForm()->hide();
}

void QApp::showMiniForm()
{
    hideIfMade(m_Windows->madePreferencesForm());
    if (getSettings()->getIsTourCompleated()) {
        hideIfMade(m_Windows->madeTourForm());
        getMiniMasterForm()->show();
        makeActivationWindow(attachedSideForm());
        return;
    }
    getMiniMasterForm()->hide();
    showTourWindow();
}

void QApp::showMiniFormWithControls()
{
    if (!getSettings()->getIsTourCompleated()) {
        hideMainWindows();
        showTourWindow();
        return;
    }
    getMiniMasterForm()->setIsOCRControlsVisable(true);
    getMiniMasterForm()->show();
    makeActivationWindow(attachedSideForm());
}

void QApp::showTour()
{
    hideMainWindows();
    showTourWindow();
}

void QApp::showConnectOnlyOnTour()
{
    getTourForm()->setOneTimeConnectOnly();
    showTour();
}

void QApp::showPreferences()
{
    getMiniMasterForm()->hide();
    hideIfMade(m_Windows->madeTourForm());
    PreferencesForm *preferences = getPreferencesForm();
    preferences->show();
    makeActivationWindow(preferences);
}

void QApp::showPreferencesScanningTips()
{
    getMiniMasterForm()->hide();
    hideIfMade(m_Windows->madeTourForm());
    getDropDownMenu(WIDGET_SIDE_LEFT)->hide();
    getDropDownMenu(WIDGET_SIDE_RIGHT)->hide();
    PreferencesForm *preferences = getPreferencesForm();
    preferences->showSanningTips();
    preferences->show();
    makeActivationWindow(preferences);
}

void QApp::showMessageForm(QSharedPointer<ProcessedImageData> item, WidgetSide side)
{
    getMessageForm()->show(item, side, kMessageFormTimeoutMs);
}

void QApp::showMessageFormTtsError(WidgetSide side, QString text)
{
    getMessageForm()->showTtsError(side, text);
}

void QApp::showDataPortTaken(quint16 port, const QString &reason)
{
    getErrorMsgForm()->ShowMessage(nullptr, reason, tr("Scans cannot be received"),
                                    tr("Another program holds port %1 on this computer, where Quovi receives the scans "
                                       "from the scanner engine. Quovi keeps trying; close that program to receive "
                                       "scans.")
                                        .arg(port));
}

void QApp::setMiniFormSide(WidgetSide side)
{
    switch (side) {
    case WIDGET_SIDE_RIGHT:
        getMiniMasterForm()->setUI(getMiniRightForm(), WIDGET_SIDE_RIGHT);
        getMiniForm()->hide();
        break;
    case WIDGET_SIDE_LEFT:
        getMiniMasterForm()->setUI(getMiniForm(), WIDGET_SIDE_LEFT);
        hideIfMade(m_Windows->madeMiniRightForm());
        break;
    default:
        return;
    }
    m_Wiring->routePopupTo(side);
}

void QApp::handleCloseEvent(QWidget *form, QCloseEvent *event)
{
    if (form == getMiniForm() || form == m_Windows->madeMiniRightForm()) {
        exit(0);
        return;
    }
    event->accept();
    showMiniForm();
}

void QApp::setCursorWatcher(ICursorWatcher *watcher)
{
    if (!m_CursorWatchers.contains(watcher))
        m_CursorWatchers.append(watcher);
}

void QApp::onTime()
{
    const QPoint position = QCursor::pos();
    for (ICursorWatcher *watcher : qAsConst(m_CursorWatchers))
        watcher->checkCursor(position);
}

void QApp::helpRequestWasAsked(QString name, QString email, QString message, bool imageNeeded)
{
    QSharedPointer<ProcessedImageData> item;
    if (imageNeeded) {
        OcrEngineIterator *history = getScannerEngine()->getOcrEngineIterator();
        int index = -1;
        history->getCurrentIndex(index);
        if (index >= 0)
            history->getOcrTextAT(index, &item);
    }
    getPcInfoManager()->sendHelpRequest(name, email, QString(), message, item);
}

void QApp::checkAutoUpdate()
{
    m_UpdateManager->checkForUpdate();
}

void QApp::updateReady(QString filePath)
{
    UpdateHelper::askToInstall(filePath);
}

void QApp::runAccessibilityDialog()
{
    FirstStartAccessibilityDialog *dialog = m_Windows->accessibilityDialog();
    handleFirstStartAccessibilityDialogHidden();
    m_AccessibilityDialogTimer = new QTimer(dialog);
    m_AccessibilityDialogTimer->setInterval(kAccessibilityDialogTimeoutMs);
    connect(m_AccessibilityDialogTimer, &QTimer::timeout, this, &QApp::hideFirstStartAccessibilityDialog);
    connect(dialog, &FirstStartAccessibilityDialog::onClose, this, &QApp::handleFirstStartAccessibilityDialogHidden,
            Qt::UniqueConnection);
    m_AccessibilityDialogTimer->start();
    dialog->exec();
}

void QApp::hideFirstStartAccessibilityDialog()
{
    if (FirstStartAccessibilityDialog *dialog = m_Windows->madeAccessibilityDialog())
        dialog->close();
}

void QApp::handleFirstStartAccessibilityDialogHidden()
{
    if (!m_AccessibilityDialogTimer)
        return;
    m_AccessibilityDialogTimer->stop();
    delete m_AccessibilityDialogTimer;
}

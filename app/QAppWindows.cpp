// Which of the application's top-level windows is visible: the mini window
// (one of its side forms), the tour or the settings window, with the popups
// on top. Every slot that shows one of them makes it the window a second
// start of the program brings forward.

#include "app/QApp.h"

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

} // namespace

void QApp::makeActivationWindow(QWidget *window)
{
    setActivationWindow(window, true);
}

MiniInterface *QApp::attachedSideForm() const
{
    if (m_MiniMasterForm->getSide() == WIDGET_SIDE_RIGHT)
        return m_MiniRightForm.get();
    return m_MiniForm.get();
}

void QApp::showTourWindow()
{
    m_TourForm->show();
    makeActivationWindow(m_TourForm.get());
    getSettings()->setIsTourCompleated(true);
}

void QApp::hideMainWindows()
{
    m_PreferencesForm->hide();
    m_MiniMasterForm->hide();
}

void QApp::showMiniForm()
{
    m_PreferencesForm->hide();
    if (getSettings()->getIsTourCompleated()) {
        m_TourForm->hide();
        m_MiniMasterForm->show();
        makeActivationWindow(attachedSideForm());
        return;
    }
    m_MiniMasterForm->hide();
    showTourWindow();
}

void QApp::showMiniFormWithControls()
{
    if (!getSettings()->getIsTourCompleated()) {
        hideMainWindows();
        showTourWindow();
        return;
    }
    m_MiniMasterForm->setIsOCRControlsVisable(true);
    m_MiniMasterForm->show();
    makeActivationWindow(attachedSideForm());
}

void QApp::showTour()
{
    hideMainWindows();
    showTourWindow();
}

void QApp::showConnectOnlyOnTour()
{
    m_TourForm->setOneTimeConnectOnly();
    showTour();
}

void QApp::showPreferences()
{
    m_MiniMasterForm->hide();
    m_TourForm->hide();
    m_PreferencesForm->show();
    makeActivationWindow(m_PreferencesForm.get());
}

void QApp::showPreferencesScanningTips()
{
    m_MiniMasterForm->hide();
    m_TourForm->hide();
    m_LeftDropDownMenu->hide();
    m_RightDropDownMenu->hide();
    m_PreferencesForm->showSanningTips();
    m_PreferencesForm->show();
    makeActivationWindow(m_PreferencesForm.get());
}

void QApp::showMessageForm(QSharedPointer<ProcessedImageData> item, WidgetSide side)
{
    m_MessageForm->show(item, side, kMessageFormTimeoutMs);
}

void QApp::showMessageFormTtsError(WidgetSide side, QString text)
{
    m_MessageForm->showTtsError(side, text);
}

void QApp::showDataPortTaken(quint16 port, const QString &reason)
{
    m_ErrorMessageForm->ShowMessage(nullptr, reason, tr("Scans cannot be received"),
                                    tr("Another program holds port %1 on this computer, where Quovi receives the scans "
                                       "from the scanner engine. Quovi keeps trying; close that program to receive "
                                       "scans.")
                                        .arg(port));
}

void QApp::setMiniFormSide(WidgetSide side)
{
    switch (side) {
    case WIDGET_SIDE_RIGHT:
        m_MiniMasterForm->setUI(m_MiniRightForm.get(), WIDGET_SIDE_RIGHT);
        m_MiniForm->hide();
        break;
    case WIDGET_SIDE_LEFT:
        m_MiniMasterForm->setUI(m_MiniForm.get(), WIDGET_SIDE_LEFT);
        m_MiniRightForm->hide();
        break;
    default:
        return;
    }
    routePopupTo(side);
}

void QApp::handleCloseEvent(QWidget *form, QCloseEvent *event)
{
    if (form == m_MiniForm.get() || form == m_MiniRightForm.get()) {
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
    if (!m_FirstStartAccessibilityDialog)
        m_FirstStartAccessibilityDialog = std::make_unique<FirstStartAccessibilityDialog>();
    handleFirstStartAccessibilityDialogHidden();
    m_AccessibilityDialogTimer = new QTimer(m_FirstStartAccessibilityDialog.get());
    m_AccessibilityDialogTimer->setInterval(kAccessibilityDialogTimeoutMs);
    connect(m_AccessibilityDialogTimer, &QTimer::timeout, this, &QApp::hideFirstStartAccessibilityDialog);
    connect(m_FirstStartAccessibilityDialog.get(), &FirstStartAccessibilityDialog::onClose, this,
            &QApp::handleFirstStartAccessibilityDialogHidden, Qt::UniqueConnection);
    m_AccessibilityDialogTimer->start();
    m_FirstStartAccessibilityDialog->exec();
}

void QApp::hideFirstStartAccessibilityDialog()
{
    if (m_FirstStartAccessibilityDialog)
        m_FirstStartAccessibilityDialog->close();
}

void QApp::handleFirstStartAccessibilityDialogHidden()
{
    if (!m_AccessibilityDialogTimer)
        return;
    m_AccessibilityDialogTimer->stop();
    delete m_AccessibilityDialogTimer;
}

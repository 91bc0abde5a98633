// The mini window's help layer, kept by MiniHelpPresenter; the controller's
// slots and operations of its names forward to it.

#include "miniwindow/MiniMasterForm.h"

// The presenter's requests leave through the controller's own signals,
// which the application object wires by signature.
void MiniMasterForm::connectHelp()
{
    connect(&m_help, &MiniHelpPresenter::scanAdviceWanted, this, &MiniMasterForm::messageFormRequested);
    // showGuide also exists as a slot without arguments, so qOverload has to pick the one that
    // takes an item; the bare name would be ambiguous and not compile.
    connect(&m_help, &MiniHelpPresenter::guideWanted, this,
            qOverload<QSharedPointer<ProcessedImageData>>(&MiniMasterForm::showGuide));
    connect(&m_help, &MiniHelpPresenter::dropDownWanted, this, &MiniMasterForm::showPopup);
    connect(&m_help, &MiniHelpPresenter::dropDownHideWanted, this, &MiniMasterForm::hidePopup);
    connect(&m_help, &MiniHelpPresenter::roomAboveWanted, this, &MiniMasterForm::moveWindow);
    // setActionText hands the current translation switch to the indicators, so a refresh asked for
    // by the presenter shows the same header as one started by a switch.
    connect(&m_help, &MiniHelpPresenter::headerRefreshWanted, this, &MiniMasterForm::setActionText);
    connect(&m_help, &MiniHelpPresenter::repaintWanted, this, &MiniMasterForm::repaintMini);
}

bool MiniMasterForm::OnGeneralEventFilter(QObject *watched, QEvent *event)
{
    return m_help.filterFormEvent(watched, event);
}

// Qt calls this for objects that have this form installed as their filter; a true answer from the
// presenter stops the event before it reaches the watched object.
bool MiniMasterForm::eventFilter(QObject *watched, QEvent *event)
{
    return m_help.filterOwnButtonEvent(watched, event);
}

void MiniMasterForm::showBalloon(QWidget *controlToBind, QString text, int size, BalloonPosition position,
                                 int time)
{
    // The presenter takes the position before the time, as this slot does, but both size and time
    // are plain ints, so swapping them would compile unnoticed.
    m_help.showBalloon(controlToBind, text, size, position, time);
}

void MiniMasterForm::hideBalloon(bool isInstant)
{
    m_help.hideBalloon(isInstant);
}

void MiniMasterForm::showTypingFailure(int cause)
{
    // The presenter does not hold the window mode, so whether the panel is the current mode is
    // worked out here at the moment of the call.
    m_help.tellTypingFailure(cause, m_mode == OCR_WINDOW_PANEL);
}

bool MiniMasterForm::getIsScanError() const
{
    return m_help.scanError();
}

// Called after each change of the translation or read-aloud switches, so the presenter can judge
// the alert against the new state.
void MiniMasterForm::setAlert()
{
    m_help.setAlert();
}

void MiniMasterForm::setIsAlertActivated(bool active)
{
    m_help.setAlertActivated(active);
}

// The checked state of the button is ignored; the presenter decides by its own state what a click
// does.
void MiniMasterForm::on_pbAlert_clicked(bool)
{
    m_help.alertClicked();
}

// This is the click's way in; the overload taking an item is the way out, reached when the
// presenter emits guideWanted.
void MiniMasterForm::showGuide()
{
    m_help.guideClicked();
}

void MiniMasterForm::setIsGuideEnabled(bool isEnabled)
{
    m_help.setGuideEnabled(isEnabled);
}

void MiniMasterForm::pbQuickStartModeShowPopUp_clicked(bool checked, Qt::LayoutDirection direction)
{
    m_help.dropDownClicked(checked, direction);
}

void MiniMasterForm::on_pbShowInfo_clicked()
{
    emit scanningTipsRequested();
}

void MiniMasterForm::showScanToAppPopup()
{
    // Both conditions must hold: a hidden window, or one in another mode than the panel, passes
    // false.
    m_help.offerScanToAppHint(m_isVisible && m_mode == OCR_WINDOW_PANEL);
}

bool MiniMasterForm::isDontShowExternalAppChecked() const
{
    return m_help.isDontShowExternalAppChecked();
}

void MiniMasterForm::setIsHelpActivated(bool active)
{
    m_help.setHelpActivated(active);
}

void MiniMasterForm::showToolTips()
{
    m_help.showToolTips();
}

void MiniMasterForm::hideToolTips()
{
    m_help.hideToolTips();
}

void MiniMasterForm::onTimer()
{
    m_help.checkHelpMode();
}

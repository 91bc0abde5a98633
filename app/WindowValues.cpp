#include "app/WindowValues.h"

#include "miniwindow/MiniMasterForm.h"
#include "onboarding/BarcodeDialog.h"
#include "preferences/CheckSettingsDialog.h"
#include "services/AutoUpdate.h"
#include "services/Statistics.h"

WindowValues::WindowValues(AutoUpdate *autoUpdate, CheckSettingsDialog *checkSettings, BarcodeDialog *barcode,
                           MiniMasterForm *miniWindow)
    : m_AutoUpdate(autoUpdate)
    , m_CheckSettings(checkSettings)
    , m_Barcode(barcode)
    , m_MiniWindow(miniWindow)
{
}

void WindowValues::setShowUpdate(bool checked)
{
    m_AutoUpdate->setUpdateCheckbox(checked);
}

bool WindowValues::showUpdate() const
{
    return m_AutoUpdate->isAutoUpdateChecked();
}

void WindowValues::setCheckSettingsDontShowAgain(bool dontShowAgain)
{
    m_CheckSettings->setDontShowAgainCBStatus(dontShowAgain);
}

bool WindowValues::checkSettingsDontShowAgain() const
{
    return m_CheckSettings->getDontShowAgainCBStatus();
}

void WindowValues::setBarcodeDontShowAgain(bool dontShowAgain)
{
    m_Barcode->setDontShowAgainStatus(dontShowAgain);
}

bool WindowValues::barcodeDontShowAgain() const
{
    return m_Barcode->getDontShowAgainStatus();
}

void WindowValues::setFirstVersion(const QString &version)
{
    Statistics::getInstance()->setFirstVersion(version);
}

QString WindowValues::firstVersion() const
{
    return Statistics::getInstance()->getFirstVersion();
}

void WindowValues::setShouldSendStat(bool send)
{
    Statistics::getInstance()->setShouldSendStat(send);
}

bool WindowValues::isDontShowExternalAppChecked() const
{
    return m_MiniWindow->isDontShowExternalAppChecked();
}

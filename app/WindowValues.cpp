#include "app/WindowValues.h"

#include "app/QApp.h"
#include "onboarding/BarcodeDialog.h"
#include "preferences/CheckSettingsDialog.h"
#include "services/AutoUpdate.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"

WindowValues::WindowValues(AutoUpdate *autoUpdate, CheckSettingsDialog *checkSettings, BarcodeDialog *barcode)
    : m_AutoUpdate(autoUpdate)
    , m_CheckSettings(checkSettings)
    , m_Barcode(barcode)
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
    // The mini window's hint box starts from the loaded value; until the
    // box exists the loaded value is kept as it is.
    return !QApp::getSettings()->getShowScanToAppMsg();
}

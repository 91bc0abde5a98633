/*
 * Makes each dialog on its first request and returns the same pointer afterwards, still owned by
 * this object. The getters and setters of the two choices work whether or not the dialog exists,
 * and they do not create it.
 */
#include "app/ChoiceDialogs.h"

#include "onboarding/BarcodeDialog.h"
#include "preferences/CheckSettingsDialog.h"

ChoiceDialogs::ChoiceDialogs(std::function<void()> hideMiniWindow)
    : m_HideMiniWindow(std::move(hideMiniWindow))
{
}

// Defined here because destroying the unique_ptr members needs the complete dialog types, which
// the header only declares.
ChoiceDialogs::~ChoiceDialogs() = default;

BarcodeDialog *ChoiceDialogs::barcodeDialog()
{
    if (!m_BarcodeDialog) {
        m_BarcodeDialog = std::make_unique<BarcodeDialog>();
        m_BarcodeDialog->setDontShowAgainStatus(m_BarcodeDontShowAgain);
    }
    return m_BarcodeDialog.get();
}

CheckSettingsDialog *ChoiceDialogs::checkSettingsDialog()
{
    if (!m_CheckSettingsDialog) {
        m_CheckSettingsDialog = std::make_unique<CheckSettingsDialog>();
        m_CheckSettingsDialog->setDontShowAgainCBStatus(m_CheckSettingsDontShowAgain);
        m_CheckSettingsDialog->setMiniWindowHider(m_HideMiniWindow);
    }
    return m_CheckSettingsDialog.get();
}

bool ChoiceDialogs::barcodeDontShowAgain() const
{
    // The held flag changes only through the setter, so once the dialog exists its own box is the
    // current answer.
    return m_BarcodeDialog ? m_BarcodeDialog->getDontShowAgainStatus() : m_BarcodeDontShowAgain;
}

void ChoiceDialogs::setBarcodeDontShowAgain(bool dontShowAgain)
{
    m_BarcodeDontShowAgain = dontShowAgain;
    if (m_BarcodeDialog)
        m_BarcodeDialog->setDontShowAgainStatus(dontShowAgain);
}

bool ChoiceDialogs::checkSettingsDontShowAgain() const
{
    return m_CheckSettingsDialog ? m_CheckSettingsDialog->getDontShowAgainCBStatus() : m_CheckSettingsDontShowAgain;
}

void ChoiceDialogs::setCheckSettingsDontShowAgain(bool dontShowAgain)
{
    m_CheckSettingsDontShowAgain = dontShowAgain;
    if (m_CheckSettingsDialog)
        m_CheckSettingsDialog->setDontShowAgainCBStatus(dontShowAgain);
}

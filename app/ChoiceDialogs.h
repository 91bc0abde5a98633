#pragma once

#include <functional>
#include <memory>

class BarcodeDialog;
class CheckSettingsDialog;

// The two dialogs with a "Don't show again" box: the settings check and the
// barcode dialog. Most starts show neither, so each is made when first asked
// for; until then the choice the settings files give is held here and
// handed to the dialog as it is made.
class ChoiceDialogs
{
public:
    // hideMiniWindow: how the settings check hides the mini window before
    // it opens the settings window.
    explicit ChoiceDialogs(std::function<void()> hideMiniWindow);
    ~ChoiceDialogs();

    BarcodeDialog *barcodeDialog();
    CheckSettingsDialog *checkSettingsDialog();

    // The dialog's own choice once it is made, the one held until then.
    bool barcodeDontShowAgain() const;
    void setBarcodeDontShowAgain(bool dontShowAgain);
    bool checkSettingsDontShowAgain() const;
    void setCheckSettingsDontShowAgain(bool dontShowAgain);

private:
    std::function<void()> m_HideMiniWindow;
    std::unique_ptr<BarcodeDialog> m_BarcodeDialog;
    std::unique_ptr<CheckSettingsDialog> m_CheckSettingsDialog;
    bool m_BarcodeDontShowAgain = false;
    bool m_CheckSettingsDontShowAgain = false;
};

#pragma once

#include "settings/ISettingsWindowValues.h"

class AutoUpdate;
class ChoiceDialogs;
class MiniMasterForm;

// The settings values that the application's windows and the statistics
// builder hold themselves, handed between them and the settings files.
class WindowValues : public ISettingsWindowValues
{
public:
    // None of them is owned; all outlive this object.
    WindowValues(AutoUpdate *autoUpdate, ChoiceDialogs *dialogs, MiniMasterForm *miniWindow);

    void setShowUpdate(bool checked) override;
    bool showUpdate() const override;
    void setCheckSettingsDontShowAgain(bool dontShowAgain) override;
    bool checkSettingsDontShowAgain() const override;
    void setBarcodeDontShowAgain(bool dontShowAgain) override;
    bool barcodeDontShowAgain() const override;
    void setFirstVersion(const QString &version) override;
    QString firstVersion() const override;
    void setShouldSendStat(bool send) override;
    bool isDontShowExternalAppChecked() const override;

private:
    AutoUpdate *m_AutoUpdate;
    ChoiceDialogs *m_Dialogs;
    MiniMasterForm *m_MiniWindow;
};

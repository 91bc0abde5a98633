#pragma once

#include <QString>

// Values of the user settings file that windows and the statistics builder
// hold themselves. The application object installs the implementation
// (GlobalSettings::setWindowValues) before the settings are loaded; the
// settings reader hands values over on the settings object's thread, the
// writer reads them back on save.
class ISettingsWindowValues
{
public:
    virtual ~ISettingsWindowValues() = default;

    // "ShowUpdate": the automatic-update check boxes of the update dialog
    // and of the preferences window.
    virtual void setShowUpdate(bool checked) = 0;
    virtual bool showUpdate() const = 0;

    // "showSettingsDialog", inverted: the don't-show-again box of the
    // "Having trouble scanning?" dialog.
    virtual void setCheckSettingsDontShowAgain(bool dontShowAgain) = 0;
    virtual bool checkSettingsDontShowAgain() const = 0;

    // "ShowBarcodeDialog", inverted: the don't-show-again box of the
    // barcode dialog.
    virtual void setBarcodeDontShowAgain(bool dontShowAgain) = 0;
    virtual bool barcodeDontShowAgain() const = 0;

    // "FirstVersion": the version the statistics builder keeps to recognise
    // an update.
    virtual void setFirstVersion(const QString &version) = 0;
    virtual QString firstVersion() const = 0;

    // "sendStatistics": the statistics builder's send-allowed flag.
    virtual void setShouldSendStat(bool send) = 0;

    // "showScanToAppMsg", inverted: the mini window's don't-show box of the
    // scan-into-other-applications hint.
    virtual bool isDontShowExternalAppChecked() const = 0;
};

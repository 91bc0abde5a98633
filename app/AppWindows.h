#pragma once

#include "settings/SettingsTypes.h"

#include <QList>
#include <QObject>

#include <memory>

class AutoUpdate;
class ChoiceDialogs;
class ContactUsForm;
class DropDownMenuForm;
class ErrorMessageForm;
class FirstStartAccessibilityDialog;
class GuideForm;
class InstallationForm;
class LanguageSelectionForm;
class MessageForm;
class MiniForm;
class MiniMasterForm;
class MiniRightForm;
class PreferencesForm;
class QCloseableWidget;
class ScannerEngine;
class SplashForm;
class TourForm;

// The application's long-lived windows, all top level. Those most starts
// show are made at construction, in a fixed order; the right side form,
// the tour, the settings window, the accessibility guide and the two
// dialogs of ChoiceDialogs are made when first asked for; the right side
// form, the tour and the settings window announce it so that their
// connections are made then. The windows go in the order their users need
// (see closeDown).
class AppWindows : public QObject
{
    Q_OBJECT
public:
    // The engine link (not owned) is the tour's when it is made.
    explicit AppWindows(ScannerEngine *engine);
    ~AppWindows() override;

    AutoUpdate *autoUpdate() const { return m_AutoUpdate.get(); }
    // The settings check and the barcode dialog, made when first asked for.
    ChoiceDialogs &choiceDialogs() { return *m_ChoiceDialogs; }
    SplashForm *splashForm() const { return m_SplashForm.get(); }
    MessageForm *messageForm() const { return m_MessageForm.get(); }
    // The drop-down menu serving the side form of that side.
    DropDownMenuForm *dropDownMenu(WidgetSide side) const;
    ContactUsForm *contactUsForm() const { return m_ContactUsForm.get(); }
    GuideForm *guideForm() const { return m_GuideForm.get(); }
    InstallationForm *installationForm() const { return m_InstallationForm.get(); }
    ErrorMessageForm *errorMessageForm() const { return m_ErrorMessageForm.get(); }
    LanguageSelectionForm *languageSelectionForm() const { return m_LanguageSelectionForm.get(); }
    // Null after closeDown.
    MiniMasterForm *miniMasterForm() const { return m_MiniMasterForm.get(); }
    // The left side form, made at start: it is also the receiver of the
    // speech errors, whichever side is docked.
    MiniForm *miniForm() const { return m_MiniForm.get(); }
    // Made on the first call, which emits miniRightFormMade.
    MiniRightForm *miniRightForm();
    // Null until miniRightForm made it.
    MiniRightForm *madeMiniRightForm() const { return m_MiniRightForm.get(); }

    // Made on the first call, which emits preferencesFormMade.
    PreferencesForm *preferencesForm();
    // Null until preferencesForm made it.
    PreferencesForm *madePreferencesForm() const { return m_PreferencesForm.get(); }
    // Made on the first call, which emits tourFormMade.
    TourForm *tourForm();
    // Null until tourForm made it.
    TourForm *madeTourForm() const { return m_TourForm.get(); }
    // Made on the first call.
    FirstStartAccessibilityDialog *accessibilityDialog();
    // Null until accessibilityDialog made it.
    FirstStartAccessibilityDialog *madeAccessibilityDialog() const { return m_AccessibilityDialog.get(); }

    // The windows whose close the application object decides on, in this
    // order: splash window, installation form, left and right side forms,
    // right and left drop-down menus, settings window, tour, support form,
    // scanning-tip dialog, error popup, language picker, scan-tip popup;
    // those not made yet are left out.
    QList<QCloseableWidget *> hookedWindows() const;

    // At quit, before the workers stop: the accessibility guide, the mini
    // window controller, the settings window, the tour and the support form
    // go. The others stay until this object goes, for the popups the last
    // saving may still show.
    void closeDown();

signals:
    // A window has just been made; it is hidden.
    void miniRightFormMade(MiniRightForm *form);
    void preferencesFormMade(PreferencesForm *form);
    void tourFormMade(TourForm *form);

private:
    ScannerEngine *m_Engine;
    std::unique_ptr<AutoUpdate> m_AutoUpdate;
    std::unique_ptr<ChoiceDialogs> m_ChoiceDialogs;
    std::unique_ptr<MiniRightForm> m_MiniRightForm;
    std::unique_ptr<SplashForm> m_SplashForm;
    std::unique_ptr<MessageForm> m_MessageForm;
    std::unique_ptr<DropDownMenuForm> m_RightDropDownMenu;
    std::unique_ptr<DropDownMenuForm> m_LeftDropDownMenu;
    std::unique_ptr<ContactUsForm> m_ContactUsForm;
    std::unique_ptr<GuideForm> m_GuideForm;
    std::unique_ptr<InstallationForm> m_InstallationForm;
    std::unique_ptr<ErrorMessageForm> m_ErrorMessageForm;
    std::unique_ptr<LanguageSelectionForm> m_LanguageSelectionForm;
    std::unique_ptr<MiniMasterForm> m_MiniMasterForm;
    std::unique_ptr<MiniForm> m_MiniForm;
    std::unique_ptr<PreferencesForm> m_PreferencesForm;
    std::unique_ptr<TourForm> m_TourForm;
    std::unique_ptr<FirstStartAccessibilityDialog> m_AccessibilityDialog;
};

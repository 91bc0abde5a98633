/*
 * Creates the application's top-level windows and hands out plain pointers to them, while
 * unique_ptr members keep the ownership. The constructor makes those needed from the start; the
 * others are made inside their getters, three of which store the new window and then emit a signal
 * so that connections can follow. hookedWindows reports what exists at the moment of the call, and
 * closeDown drops part of the set early.
 */
#include "app/AppWindows.h"

#include "app/ChoiceDialogs.h"

#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/ContactUsForm.h"
#include "onboarding/FirstStartAccessibilityDialog.h"
#include "onboarding/GuideForm.h"
#include "onboarding/InstallationForm.h"
#include "onboarding/TourForm.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "services/AutoUpdate.h"
#include "widgets/ErrorMessageForm.h"
#include "widgets/MessageForm.h"
#include "widgets/SplashForm.h"

AppWindows::AppWindows(ScannerEngine *engine)
    : m_Engine(engine)
    , m_AutoUpdate(std::make_unique<AutoUpdate>())
    , m_SplashForm(std::make_unique<SplashForm>())
    , m_MessageForm(std::make_unique<MessageForm>())
    , m_RightDropDownMenu(std::make_unique<DropDownMenuForm>())
    , m_LeftDropDownMenu(std::make_unique<DropDownMenuForm>())
    , m_ContactUsForm(std::make_unique<ContactUsForm>())
    , m_GuideForm(std::make_unique<GuideForm>())
    , m_InstallationForm(std::make_unique<InstallationForm>())
    , m_ErrorMessageForm(std::make_unique<ErrorMessageForm>())
    , m_LanguageSelectionForm(std::make_unique<LanguageSelectionForm>())
    , m_MiniMasterForm(std::make_unique<MiniMasterForm>())
    , m_MiniForm(std::make_unique<MiniForm>())
{
    // Made in the body because m_ChoiceDialogs is declared before m_MiniMasterForm: in the
    // initializer list the pointer to capture would not be set yet. The callback keeps that raw
    // pointer, which is valid until closeDown resets its owner.
    m_ChoiceDialogs = std::make_unique<ChoiceDialogs>([mini = m_MiniMasterForm.get()] { mini->hide(); });
}

// Defined here, where the window types are complete, as unique_ptr needs for deleting them.
AppWindows::~AppWindows() = default;

DropDownMenuForm *AppWindows::dropDownMenu(WidgetSide side) const
{
    return side == WIDGET_SIDE_RIGHT ? m_RightDropDownMenu.get() : m_LeftDropDownMenu.get();
}

MiniRightForm *AppWindows::miniRightForm()
{
    // The member is set before the emit, so a receiver that calls this getter again gets the same
    // window instead of making a second one.
    if (!m_MiniRightForm) {
        m_MiniRightForm = std::make_unique<MiniRightForm>();
        emit miniRightFormMade(m_MiniRightForm.get());
    }
    return m_MiniRightForm.get();
}

PreferencesForm *AppWindows::preferencesForm()
{
    if (!m_PreferencesForm) {
        m_PreferencesForm = std::make_unique<PreferencesForm>();
        emit preferencesFormMade(m_PreferencesForm.get());
    }
    return m_PreferencesForm.get();
}

TourForm *AppWindows::tourForm()
{
    if (!m_TourForm) {
        m_TourForm = std::make_unique<TourForm>(m_Engine);
        emit tourFormMade(m_TourForm.get());
    }
    return m_TourForm.get();
}

FirstStartAccessibilityDialog *AppWindows::accessibilityDialog()
{
    if (!m_AccessibilityDialog)
        m_AccessibilityDialog = std::make_unique<FirstStartAccessibilityDialog>();
    return m_AccessibilityDialog.get();
}

QList<QCloseableWidget *> AppWindows::hookedWindows() const
{
    // Right after construction the right side form, the settings window and the tour are null, so
    // 10 of these 13 entries are returned.
    const QList<QCloseableWidget *> all{
        m_SplashForm.get(),        m_InstallationForm.get(), m_MiniForm.get(),        m_MiniRightForm.get(),
        m_RightDropDownMenu.get(), m_LeftDropDownMenu.get(), m_PreferencesForm.get(), m_TourForm.get(),
        m_ContactUsForm.get(),     m_GuideForm.get(),        m_ErrorMessageForm.get(), m_LanguageSelectionForm.get(),
        m_MessageForm.get(),
    };
    QList<QCloseableWidget *> made;
    for (QCloseableWidget *window : all) {
        if (window)
            made.append(window);
    }
    return made;
}

void AppWindows::closeDown()
{
    // Resetting an empty pointer does nothing, so windows nobody asked for need no test.
    m_AccessibilityDialog.reset();
    m_MiniMasterForm.reset();
    m_PreferencesForm.reset();
    m_TourForm.reset();
    m_ContactUsForm.reset();
}

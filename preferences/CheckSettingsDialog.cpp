/*
 * Shows the current scan settings as text and leads on to the settings window. Showing the dialog
 * first copies the values from GlobalSettings into the labels; they are not updated while it is
 * open, except on a language change. Both ways to the settings window go through openPreferences.
 */
#include "preferences/CheckSettingsDialog.h"

#include "ui_CheckSettingsDialog.h"

#include "app/QApp.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"

CheckSettingsDialog::CheckSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CheckSettingsDialog>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
}

CheckSettingsDialog::~CheckSettingsDialog() = default;

void CheckSettingsDialog::showCheckSettingsDialog()
{
    // Only this entry point checks the choice; a plain show() would bypass it.
    if (m_dontShowAgain)
        return;
    fillValues();
    show();
}

// Writes translated text into the labels, so it has to run again after each retranslation.
void CheckSettingsDialog::fillValues()
{
    GlobalSettings *settings = QApp::getSettings();
    HandSide hand = HAND_RIGHT;
    // Every value except HAND_LEFT reads as right handed, just as an unlisted scan type below
    // reads as "Text".
    ui->scanningHandLabel->setText(settings->getScanningHand(hand) == HAND_LEFT ? tr("Left handed")
                                                                                 : tr("Right handed"));
    EngineLanguageMeta language;
    settings->getCurrentEngineLanguage(language);
    ui->scanninLanguageLabel->setText(language.getTr(QApp::getCurrentLanguage()).name);
    switch (settings->scanType()) {
    case SCAN_BARCODE: ui->scanTypeLabel->setText(tr("Barcode")); break;
    case SCAN_NUMBERS: ui->scanTypeLabel->setText(tr("Numbers")); break;
    case SCAN_IMAGE: ui->scanTypeLabel->setText(tr("Image")); break;
    default: ui->scanTypeLabel->setText(tr("Text")); break;
    }
}

void CheckSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts include placeholders for the values; a shown
        // dialog keeps showing the values, in the new language.
        ui->retranslateUi(this);
        if (isVisible())
            fillValues();
    }
    QDialog::changeEvent(event);
}

void CheckSettingsDialog::on_okButton_clicked()
{
    close();
}

void CheckSettingsDialog::on_scanningTipsButton_clicked()
{
    openPreferences(true);
}

void CheckSettingsDialog::on_settingsButton_clicked()
{
    openPreferences(false);
}

// Bound by its name through setupUi; clicked comes from the user's action, not from setChecked.
void CheckSettingsDialog::on_dontShowAgainCB_clicked()
{
    m_dontShowAgain = ui->dontShowAgainCB->isChecked();
}

void CheckSettingsDialog::openPreferences(bool scanningTips)
{
    // Closed first, because an application-modal dialog would block input to the settings window.
    close();
    QApp *app = QApp::getInstance();
    if (!app)
        return;
    // Calling an empty std::function throws, and the hider is unset until setMiniWindowHider is
    // called.
    if (m_hideMiniWindow)
        m_hideMiniWindow();
    if (scanningTips)
        app->getPreferencesForm()->showSanningTips();
    else
        app->getPreferencesForm()->showSettings();
}

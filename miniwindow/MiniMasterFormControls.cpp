// The mini window's switches: translation and the two read-aloud switches,
// each in a round trip with the settings object, and the texts and
// languages that init re-sets.

#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>

namespace {

// Callers wrap their literal in QT_TRANSLATE_NOOP, because the translation tools cannot collect a
// string that reaches translate() as a variable.
QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

// The setting is stored and the item redrawn on a real change, while the controls, the header and
// the alert are refreshed on every call, even when the value stays the same.
void MiniMasterForm::setIsTranslationActive(bool active)
{
    if (active != m_isTranslationActive) {
        m_isTranslationActive = active;
        // Stored before the item is shown again, because setOCRText asks the settings, not this
        // member, whether translation is on.
        QApp::getSettings()->setTranslationActivation(m_isTranslationActive);
        // The two false arguments keep the redraw from reading the item aloud or pasting it a
        // second time.
        if (m_currentData)
            setProcessedImageData(m_currentData, false, false);
    }
    setIsOCRControlsVisable(m_isOCRControlsVisable);
    setActionText();
    setAlert();
}

void MiniMasterForm::setIsTtsActive(bool &active)
{
    setReadAloudSwitch(active, &MiniMasterForm::m_isTtsActive, &GlobalSettings::setTtsEngineEnabled,
                       &MiniMasterForm::setIsTranslationTtsActive, m_uiRef->pbSayOutAloud);
}

void MiniMasterForm::setIsTranslationTtsActive(bool &active)
{
    setReadAloudSwitch(active, &MiniMasterForm::m_isTranslationTtsActive, &GlobalSettings::setTtsTranslationEnabled,
                       &MiniMasterForm::setIsTtsActive, m_uiRef->pbSayOutAloudTranslation);
}

// One of the two read-aloud switches, which exclude each other; the settings
// may refuse a value, and the result is written back into active.
void MiniMasterForm::setReadAloudSwitch(bool &active, bool MiniMasterForm::*own,
                                        void (GlobalSettings::*store)(bool &),
                                        void (MiniMasterForm::*setOther)(bool &), QPushButton *button)
{
    bool &value = this->*own;
    // value is a reference to the member behind own, so whatever the settings write back through
    // it lands in the member directly.
    value = active;
    (QApp::getSettings()->*store)(value);
    // Switching one on sends false to the other setter; as that value stays false, the nested call
    // skips this branch and the two setters do not keep calling each other.
    if (value) {
        bool off = false;
        (this->*setOther)(off);
    }
    // The button follows the accepted value: if true was asked for and the settings turned it into
    // false, it ends up unchecked.
    button->setChecked(value);
    active = value;
    setActionText();
    setAlert();
}

void MiniMasterForm::on_pbShowTranslation_clicked(bool checked)
{
    setIsTranslationActive(checked);
}

void MiniMasterForm::on_pbCloseTranslation_clicked()
{
    setIsTranslationActive(false);
}

void MiniMasterForm::init()
{
    MiniUiRef &ui = *m_uiRef;
    ui.pbSayOutAloud->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Say Out Loud")));
    ui.pbSayOutAloudTranslation->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Say Out Loud")));
    ui.pbShowTranslation->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Translate")));
    ui.lblToLanguage->setText(trObject(QT_TRANSLATE_NOOP("QObject", "to")));
    GlobalSettings *settings = QApp::getSettings();
    setTranslationLanguage(settings->getTranslateTo());
    setScanningLanguage(settings->getSelectedEngineLanguage());
    setTranslationLanguages(m_translationLanguages);
    setScanningLanguages(m_scanningLanguages);
    setActionText();
    // Emitted last, so that whoever answers finds the texts and languages already set.
    emit reqCurrentState();
}

void MiniMasterForm::resetPopupIcon()
{
    m_uiRef->pbQuickStartModeShowPopUp->setChecked(false);
}

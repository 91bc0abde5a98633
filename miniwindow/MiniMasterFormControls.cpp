// The mini window's switches and buttons as far as the window core drives
// them: the translation and read-aloud switches with their settings round
// trip, the translation area and the history buttons.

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

QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

void MiniMasterForm::setIsTranslationActive(bool active)
{
    if (active != m_isTranslationActive) {
        m_isTranslationActive = active;
        QApp::getSettings()->setTranslationActivation(m_isTranslationActive);
    }
    setIsOCRControlsVisable(m_isOCRControlsVisable);
    setActionText();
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
    value = active;
    (QApp::getSettings()->*store)(value);
    if (value) {
        bool off = false;
        (this->*setOther)(off);
    }
    button->setChecked(value);
    active = value;
    setActionText();
}

void MiniMasterForm::on_pbShowTranslation_clicked(bool checked)
{
    setIsTranslationActive(checked);
}

void MiniMasterForm::on_pbCloseTranslation_clicked()
{
    setIsTranslationActive(false);
}

void MiniMasterForm::setTranslatedText(QString str)
{
    m_translatedText = str;
    m_uiRef->lblTranslationText->setText(str);
}

void MiniMasterForm::setIsTranslatedTextError(bool isError)
{
    m_isTranslatedTextError = isError;
    m_uiRef->lblTranslationText->setText(
        isError ? trObject(QT_TRANSLATE_NOOP("QObject",
                                             "Error Retriving Translation\n please check your internet connection"))
                : QString());
}

void MiniMasterForm::setNextArrowAvailable(bool isAvailable)
{
    m_nextArrowAvailable = isAvailable;
    m_uiRef->pbtnNextOcr->setEnabled(isAvailable);
    m_uiRef->pbtnLastOcr->setEnabled(isAvailable);
}

void MiniMasterForm::setPreviusArrowAvailable(bool isAvailable)
{
    m_previusArrowAvailable = isAvailable;
    m_uiRef->pbtnPrevOcr->setEnabled(isAvailable);
    m_uiRef->pbtnFirstOcr->setEnabled(isAvailable);
}

void MiniMasterForm::init()
{
    MiniUiRef &ui = *m_uiRef;
    ui.pbSayOutAloud->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Say Out Loud")));
    ui.pbSayOutAloudTranslation->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Say Out Loud")));
    ui.pbShowTranslation->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Translate")));
    ui.lblToLanguage->setText(trObject(QT_TRANSLATE_NOOP("QObject", "to")));
    setActionText();
    emit reqCurrentState();
}

void MiniMasterForm::navigate(void (MiniMasterForm::*request)(QSharedPointer<ProcessedImageData> *))
{
    emit stopSayOutAload();
    QSharedPointer<ProcessedImageData> item;
    emit(this->*request)(&item);
    if (!item) {
        QMutexLocker locker(&m_deleteLock);
        m_deletePending = false;
    }
}

void MiniMasterForm::on_pbtnFirstOcr_clicked()
{
    navigate(&MiniMasterForm::getFirstOcrText);
}

void MiniMasterForm::on_pbtnPrevOcr_clicked()
{
    navigate(&MiniMasterForm::getPreviusOcrText);
}

void MiniMasterForm::on_pbtnNextOcr_clicked()
{
    navigate(&MiniMasterForm::getNextOcrText);
}

void MiniMasterForm::on_pbtnLastOcr_clicked()
{
    navigate(&MiniMasterForm::getLastOcrText);
}

void MiniMasterForm::on_pbDeleteOcr_clicked()
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    {
        QMutexLocker locker(&m_deleteLock);
        if (m_deletePending)
            return;
        m_deletePending = true;
    }
    if (modifiers == Qt::ControlModifier)
        emit deleteAll();
    else
        emit deleteCurrent();
}

void MiniMasterForm::on_pbtnNewPage_clicked()
{
    emit requestCreateCustomScan();
}

void MiniMasterForm::on_pbCopyOcr_clicked()
{
    pasteOCR(true);
}

void MiniMasterForm::pasteOCR(bool userTriggered)
{
    // Without a shown item there is nothing to copy; an automatic paste
    // still lets the clipboard controller type what it has queued.
    if (!m_currentData && !userTriggered)
        emit pasteRequest();
}

void MiniMasterForm::on_pbSayOutAloud_clicked(bool checked)
{
    m_readAloudPressed = checked;
    m_uiRef->pbSayOutAloudTranslation->setChecked(checked);
    emit readAloudFromMiniFormPressed(checked);
}

void MiniMasterForm::on_pbSayOutAloudTranslation_clicked(bool checked)
{
    m_readAloudPressed = checked;
    m_uiRef->pbSayOutAloud->setChecked(checked);
    emit readAloudFromMiniFormPressed(checked);
}


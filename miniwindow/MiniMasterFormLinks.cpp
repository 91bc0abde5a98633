// The mini window's slots for the history, the settings, the speech
// controller and the drop-down menus, as far as the window core needs them:
// which item is shown, the counter and the language lists.

#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniUiRef.h"
#include "miniwindow/MiniWindowLog.h"
#include "settings/GlobalSettings.h"

#include <QPushButton>

void MiniMasterForm::setTranslationLanguages(const QList<LanguageMeta> &languages)
{
    // Kept so that init can hand the same list in again.
    m_translationLanguages = languages;
}

void MiniMasterForm::setScanningLanguages(const QList<EngineLanguageMeta> &languages)
{
    m_scanningLanguages = languages;
}

void MiniMasterForm::sayAloudCompleted()
{
    qCDebug(lcMiniWindow) << "MiniMasterForm::sayAloudCompleted";
    // Makes the button usable again once reading has ended; its checked state is not touched here.
    m_uiRef->pbSayOutAloud->setEnabled(true);
}

// The new language itself is not used: the call only serves as the moment to rebuild the header
// line.
void MiniMasterForm::ocrLanguageChanged(EngineLanguageMeta)
{
    setActionText();
}

void MiniMasterForm::setTranslationLanguage(LanguageMeta)
{
    setActionText();
}

void MiniMasterForm::getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *text, LanguageMeta,
                                       bool isError)
{
    // The pointers are compared, not the contents, so a late answer for an item that is no longer
    // shown is dropped.
    if (item != m_currentData)
        return;
    setIsTranslatedTextError(isError);
    // The null test comes first, so a null text is never dereferenced; a null text or an error
    // gives an empty string.
    setTranslatedText(text && !isError ? *text : QString());
}

void MiniMasterForm::ocrCountChanged(int count)
{
    for (QPushButton *button : {m_uiRef->pbCopyOcr, m_uiRef->pbDeleteOcr})
        button->setEnabled(count != 0);
    // With no items the counter is set to 0/0 here; for other counts it is left to
    // setCurrentIndexesState, which also knows the position.
    if (count == 0)
        m_uiRef->lblOcrStack->setText(QStringLiteral("%1/%2").arg(0).arg(0));
}

void MiniMasterForm::currentIndexChanged(int index)
{
    m_currentIndex = index;
}

void MiniMasterForm::setCurrentIndexesState(int index, int count)
{
    m_count = count;
    // The index counts from zero and the label from one: index 2 of 5 items reads 3/5, and index
    // -1 with none reads 0/0.
    m_uiRef->lblOcrStack->setText(QStringLiteral("%1/%2").arg(index + 1).arg(count));
}

void MiniMasterForm::handleNewResultAtIndex(int index)
{
    QSharedPointer<ProcessedImageData> item;
    // The receiver fills item through the pointer while emit runs, so it has to be connected
    // directly; a queued call would come after the test below.
    emit moveToNewResultAtIndex(index, &item);
    if (!item)
        return;
    // Set before the paste, which works on the current item.
    m_currentData = item;
    const GlobalSettings *settings = QApp::getSettings();
    emit processingNewItem(item->getScanType(), item->getScanLanguage(), settings->getTranslateTo(),
                           m_isTranslationActive, m_isTtsActive);
    pasteOCR();
}

// Browsing only changes the current item: unlike a new result, it is neither announced for
// processing nor pasted.
void MiniMasterForm::handleMoveResultAtIndex(int index)
{
    QSharedPointer<ProcessedImageData> item;
    emit moveToNewResultAtIndex(index, &item);
    if (item)
        m_currentData = item;
}

void MiniMasterForm::on_readAloudDropDownMenuButtonPressed(bool pressed)
{
    // One pressed state drives both read-aloud buttons, so they look alike while the menu button
    // is down.
    m_readAloudPressed = pressed;
    m_uiRef->pbSayOutAloud->setChecked(pressed);
    m_uiRef->pbSayOutAloudTranslation->setChecked(pressed);
}

void MiniMasterForm::resetPopupIcon()
{
    m_uiRef->pbQuickStartModeShowPopUp->setChecked(false);
}

void MiniMasterForm::OnFeatureAvailabilityChanged(Features features)
{
    m_features = features;
}

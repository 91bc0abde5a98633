/*
 * Keeps the history list and its current position in step and tells the listeners after each
 * change. Public calls change the list or the position first and then go through the announce
 * helpers, so the signals carry the new values. m_Count mirrors the list size and is refreshed by
 * announceCount, so it must run after an insertion or removal. Translation requests go out through
 * the current item and come back to ocrTranslationReady, which passes the text on.
 */
#include "engine/OcrEngineIterator.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

OcrEngineIterator::OcrEngineIterator(QObject *parent)
    : QObject(parent)
{
}

void OcrEngineIterator::announceState()
{
    emit ocrCountChanged(m_Count);
    emit haveNext(m_CurrentIndex < m_Count - 1);
    emit havePrevius(m_CurrentIndex > 0);
    emit currentIndexesState(m_CurrentIndex, m_Count);
}

// announceState sends ocrCountChanged too, so receivers get that signal twice for one change of
// the list.
void OcrEngineIterator::announceCount()
{
    m_Count = m_Items.size();
    emit ocrCountChanged(m_Count);
    announceState();
}

void OcrEngineIterator::announceMove()
{
    emit currentIndexChanged(m_CurrentIndex);
    announceState();
}

// The index must lie inside the list; callers check it first. A null out is allowed for moves
// whose item nobody needs.
void OcrEngineIterator::makeCurrent(int index, QSharedPointer<ProcessedImageData> *out)
{
    m_CurrentIndex = index;
    m_CurrentItem = m_Items.at(index);
    if (out)
        *out = m_CurrentItem;
}

void OcrEngineIterator::registerDataObject(QSharedPointer<ProcessedImageData> item)
{
    // With this object as the receiver, Qt queues the signal when a translation is announced from
    // another thread, so the slot runs on the iterator's own thread.
    connect(item.data(), &ProcessedImageData::processedImageTranslationReady, this,
            &OcrEngineIterator::ocrTranslationReady);
    // With no current item, -1 + 1 puts the item at 0; with item 2 current it goes to 3 and the
    // later ones shift up.
    m_Items.insert(qMax(0, m_CurrentIndex + 1), item);
    announceCount();
    emit ocrNewDataReadyAtIndex(m_CurrentIndex + 1);
}

void OcrEngineIterator::getNextOcrText(QSharedPointer<ProcessedImageData> *out)
{
    if (m_CurrentIndex + 1 >= m_Count)
        return;
    makeCurrent(m_CurrentIndex + 1, out);
    announceMove();
}

// At the first item the position stays, but the move is still announced, unlike getNextOcrText,
// which returns silently at the end.
void OcrEngineIterator::getPreviusOcrText(QSharedPointer<ProcessedImageData> *out)
{
    if (m_CurrentIndex > 0)
        makeCurrent(m_CurrentIndex - 1, out);
    announceMove();
}

void OcrEngineIterator::getFirstOcrText(QSharedPointer<ProcessedImageData> *out)
{
    if (m_CurrentIndex > 0)
        makeCurrent(0, out);
    announceMove();
}

void OcrEngineIterator::getLastOcrText(QSharedPointer<ProcessedImageData> *out)
{
    if (m_Count == 0)
        return;
    makeCurrent(m_Count - 1, out);
    announceMove();
}

void OcrEngineIterator::moveToIndex(int index, QSharedPointer<ProcessedImageData> *out)
{
    if (out)
        out->reset();
    if (index < 0 || index >= m_Count)
        return;
    makeCurrent(index, out);
    announceMove();
}

void OcrEngineIterator::getOcrTextAT(int index, QSharedPointer<ProcessedImageData> *out)
{
    *out = index >= 0 && index < m_Count ? m_Items.at(index) : QSharedPointer<ProcessedImageData>();
}

void OcrEngineIterator::getCurrentIndex(int &index)
{
    index = m_CurrentIndex;
}

void OcrEngineIterator::deleteCurrent()
{
    if (m_CurrentIndex < 0 || m_Count == 0 || m_CurrentIndex >= m_Count)
        return;
    const int old = m_CurrentIndex;
    // The item before the deleted one becomes current: position 3 gives 2. Deleting position 0
    // keeps 0, now held by the item that followed, and deleting the sole item gives -1.
    const int next = m_Count == 1 ? -1 : (old > 0 ? old - 1 : 0);
    m_Items.removeAt(old);
    m_CurrentIndex = next;
    announceCount();
    m_CurrentItem.reset();
    moveToIndex(next, &m_CurrentItem);
    // When the history has become empty, moveToIndex returns before announcing anything, so this
    // is the signal that reports -1.
    if (next != old)
        emit currentIndexChanged(next);
    emit ocrMoveDataReadyAtIndex(next);
}

void OcrEngineIterator::clearHistory()
{
    m_Count = 0;
    // Set before announceCount, so the state signals already carry position -1 and no neighbours
    // on either side.
    m_CurrentIndex = -1;
    m_Items.clear();
    announceCount();
    emit clearItems();
    emit currentIndexChanged(-1);
    emit ocrMoveDataReadyAtIndex(-1);
}

void OcrEngineIterator::StateChanged()
{
    announceState();
}

int OcrEngineIterator::saveCurrentIndex()
{
    // The mark is the last position in the list, not the current one.
    m_SavedIndex = m_Count - 1;
    m_SavedItems.clear();
    for (const QSharedPointer<ProcessedImageData> &item : qAsConst(m_Items))
        m_SavedItems.insert(item->getItemNumber());
    return m_SavedIndex;
}

// New items go after the current one, not to the end, so the items added
// since the mark are found by identity rather than by position.
void OcrEngineIterator::deleteItemsAfterIndex()
{
    // Walking from the end keeps the indexes still to be visited valid after a removal.
    for (int i = m_Items.size() - 1; i >= 0; --i) {
        if (m_SavedItems.contains(m_Items.at(i)->getItemNumber()))
            continue;
        m_Items.removeAt(i);
        announceCount();
        m_CurrentIndex = m_SavedIndex;
    }
    emit ocrMoveDataReadyAtIndex(m_CurrentIndex);
    announceState();
}

void OcrEngineIterator::translateCurrent()
{
    translate();
}

void OcrEngineIterator::translate()
{
    if (!m_CurrentItem) {
        emit isTranslationOptional(false);
        return;
    }
    const bool hasText = m_CurrentItem->getScanLanguage().value != EngineLanguageMeta::NONE_VALUE;
    emit isTranslationOptional(hasText);
    if (!hasText || !ProgramObjects::getSettings()->translationActive())
        return;
    LanguageMeta target;
    // The signal fills target by reference, so its receiver must run directly, before the next
    // line.
    emit needTranslationDestLanguage(target);
    // Listed before the request, because a stored translation is announced during the call and
    // ocrTranslationReady then looks for the item here.
    m_AwaitingTranslation.append(m_CurrentItem);
    m_CurrentItem->retriveTranslation(m_CurrentItem, target);
}

void OcrEngineIterator::HandleTranslationActivationChange(bool isTranslate)
{
    emit OnTranslationActivationChange(isTranslate);
}

void OcrEngineIterator::ocrTranslationReady(QSharedPointer<ProcessedImageData> item, LanguageMeta language, bool isError)
{
    QString text = item->getTranslationText(language);
    emit iteratorTranslationReady(item, &text, language, isError);
    // One entry is removed per answer, since the same item may have been requested more than once.
    for (int i = 0; i < m_AwaitingTranslation.size(); ++i) {
        if (m_AwaitingTranslation.at(i) == item) {
            m_AwaitingTranslation.removeAt(i);
            break;
        }
    }
}

#pragma once

#include "engine/ProcessedImageData.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>

// The history of scanned items: every item announced since the last
// clearing, in display order, with a current position the mini window moves
// through. A new item goes right after the current one. Requests come as
// direct calls on the GUI thread and are answered through out-arguments and
// a fixed set of state signals:
// - state announcement: ocrCountChanged, haveNext, havePrevius,
//   currentIndexesState;
// - count announcement: ocrCountChanged, then the state announcement;
// - move announcement: currentIndexChanged, then the state announcement.
class OcrEngineIterator : public QObject
{
    Q_OBJECT
public:
    explicit OcrEngineIterator(QObject *parent = nullptr);

signals:
    void clearItems();
    void haveNext(bool);
    void havePrevius(bool);
    void currentIndexesState(int index, int count);
    void ocrNewDataReadyAtIndex(int index);
    void ocrMoveDataReadyAtIndex(int index);
    void currentIndexChanged(int);
    void ocrCountChanged(int count);
    // text points to a string that lives during the call.
    void iteratorTranslationReady(QSharedPointer<ProcessedImageData> imageData, QString *text, LanguageMeta language,
                                  bool isError);
    // The receiver fills the argument during the call.
    void needTranslationDestLanguage(LanguageMeta &);
    void isTranslationOptional(bool isOptional);
    void OnTranslationActivationChange(bool isTranslate);
    // Wired to the settings object by the application; not emitted here.
    void translationActivationChanged(bool &isActive);
    void getTranslationActivation(bool &);

public slots:
    // Inserts the item right after the current one; the current position
    // stays until the mini window moves to it.
    void registerDataObject(QSharedPointer<ProcessedImageData> item);
    // Moves: the new current item goes to out. Moves that cannot happen
    // leave the position and out as they are.
    void getNextOcrText(QSharedPointer<ProcessedImageData> *out);
    void getPreviusOcrText(QSharedPointer<ProcessedImageData> *out);
    void getFirstOcrText(QSharedPointer<ProcessedImageData> *out);
    void getLastOcrText(QSharedPointer<ProcessedImageData> *out);
    // out is null unless index is inside the history.
    void moveToIndex(int index, QSharedPointer<ProcessedImageData> *out);
    // The item at index without moving; null outside the history.
    void getOcrTextAT(int index, QSharedPointer<ProcessedImageData> *out);
    void getCurrentIndex(int &index);
    void deleteCurrent();
    void clearHistory();
    void StateChanged();
    void translateCurrent();
    void HandleTranslationActivationChange(bool isTranslate);
    void ocrTranslationReady(QSharedPointer<ProcessedImageData> item, LanguageMeta language, bool isError);

public:
    // Marks the history as it is now; returns the last position.
    int saveCurrentIndex();
    // Removes every item inserted since the mark (all of them without a
    // mark) and makes the last marked position current.
    void deleteItemsAfterIndex();
    // Asks for the translation of the current item into the current
    // translation language, when its scan language has text and
    // translation is on.
    void translate();

private:
    void announceState();
    void announceCount();
    void announceMove();
    void makeCurrent(int index, QSharedPointer<ProcessedImageData> *out);

    QSharedPointer<ProcessedImageData> m_CurrentItem;
    QList<QSharedPointer<ProcessedImageData>> m_Items;
    qint32 m_Count = 0;
    qint32 m_CurrentIndex = -1;
    qint32 m_SavedIndex = -1;
    // Item numbers of the history when it was marked.
    QSet<quint32> m_SavedItems;
    QList<QSharedPointer<ProcessedImageData>> m_AwaitingTranslation;
};

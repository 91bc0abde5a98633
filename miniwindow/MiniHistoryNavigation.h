#pragma once

#include <QMutex>
#include <QObject>
#include <QSharedPointer>

class ProcessedImageData;
struct MiniUiRef;

// The mini window's way through the history of scanned items: the four
// arrows, the position counter and the guard of the delete button. It keeps
// what the history last announced (which arrows lead anywhere and the
// length), so every side form attached shows the same arrows, and asks the
// history for items through its signals, which are connected directly: an
// answer is in place when emit returns.
//
// GUI thread only. The widgets belong to the attached side form.
class MiniHistoryNavigation : public QObject
{
    Q_OBJECT

public:
    explicit MiniHistoryNavigation(QObject *parent = nullptr);

    // The widget record it drives from now on (borrowed); applyState shows
    // the stored arrows on it. The counter's text goes with the shown item.
    void attach(MiniUiRef *ui) { m_ui = ui; }
    void applyState();

    bool nextAvailable() const { return m_nextArrowAvailable; }
    bool previousAvailable() const { return m_previusArrowAvailable; }
    // The history's length as last announced with a position.
    int count() const { return m_count; }

    void setNextAvailable(bool isAvailable);
    void setPreviousAvailable(bool isAvailable);
    // The history's current index (from 0) and its length.
    void setPosition(int index, int count);
    // The counter and the arrows show while the history holds items; an
    // empty history counts "0/0".
    void showLength(int count);

    // Each asks the history to move; an item reached is announced by
    // reached, after any reading aloud was asked to stop.
    void first();
    void previous();
    void next();
    void last();
    // Asks the history to delete the shown item, or all of them with exactly
    // Control held. Until the next item is shown (itemShown) further
    // requests are ignored, so a quick second click deletes nothing more.
    void deleteShown(Qt::KeyboardModifiers modifiers);
    // The window shows an item (or learnt that there is none to show): the
    // delete button works again.
    void itemShown();

signals:
    void stopReadingWanted();
    void firstWanted(QSharedPointer<ProcessedImageData> *item);
    void previousWanted(QSharedPointer<ProcessedImageData> *item);
    void nextWanted(QSharedPointer<ProcessedImageData> *item);
    void lastWanted(QSharedPointer<ProcessedImageData> *item);
    void reached(QSharedPointer<ProcessedImageData> item);
    void deleteAllWanted();
    void deleteCurrentWanted();

private:
    void step(void (MiniHistoryNavigation::*wanted)(QSharedPointer<ProcessedImageData> *));

    MiniUiRef *m_ui = nullptr;
    bool m_nextArrowAvailable = false;
    bool m_previusArrowAvailable = false;
    int m_count = 0;
    bool m_deletePending = false;
    QMutex m_deleteLock;
};

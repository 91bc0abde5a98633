#pragma once

#include "engine/DataReq.h"
#include "settings/separatorOption.h"

#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QRunnable>

#include <atomic>

// Delivers one batch of paste requests, 500 ms apart, into the destination
// process: texts are typed, pictures go through the clipboard and the paste
// shortcut. Runs on a pool thread; one batch at a time program-wide.
class ClipboardControllerWorker : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // destination is a PsnRecord* (MacUtils) or null; without one the batch
    // is dropped and only its completion is reported.
    ClipboardControllerWorker(void *destination, const QQueue<DataReq> &items,
                              const separatorOption &scanSeparator, const separatorOption &clickSeparator,
                              const separatorOption &tableSeparator);

    void run() override;

    // Asks a running batch to stop before its next request; the completion
    // is still reported.
    void cancel() { m_cancelled = true; }

    void doPasteText(void *destination, const QString &text);
    // Presses the paste shortcut into the destination once the picture is
    // on the clipboard, with a second's pause before and after.
    void doPasteImage(void *destination, DataReq *item);

    // Held by a worker for its whole batch.
    static QMutex s_mutex;

signals:
    // Asks the GUI thread to put the request's picture on the clipboard;
    // connected so that it returns once that is done.
    void onPasteToClipBoard(void *winId, DataReq *item);
    void onPasteCompleated();

private:
    void deliver(DataReq &item);

    QQueue<DataReq> m_items;
    void *m_destination;
    separatorOption m_scanSeparator;
    separatorOption m_clickSeparator;
    separatorOption m_tableSeparator;
    std::atomic_bool m_cancelled{false};
};

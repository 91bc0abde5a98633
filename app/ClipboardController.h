#pragma once

#include "engine/DataReq.h"
#include "settings/SignalWaiter.h"
#include "settings/separatorOption.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QThreadPool>
#include <qwindowdefs.h>

class QClipboard;

// Collects the paste requests of the GUI thread and hands each batch to a
// ClipboardControllerWorker, which types it into the frontmost window of
// another application. Batches run on a pool of their own, so they never
// hold up the jobs of the global pool.
class ClipboardController : public QObject
{
    Q_OBJECT
public:
    // windowId: a window of this application (the splash window); not used.
    ClipboardController(QObject *parent, WId windowId);
    // Stops the running batch after its current request and waits for it.
    ~ClipboardController() override;

    // Guards the pending list.
    static QMutex s_mutex;
    // Set by the GUI thread once a picture is on the clipboard; the worker
    // waits for it and clears it.
    static SignalWaiter s_locker;

public slots:
    void addItem(DataReq item);
    // Drops the pending requests.
    void clear();
    // Hands the pending requests to a new worker (also when there are none:
    // the worker then only reports completion) and empties the list.
    // Pending requests without a destination are reported to TypingFailures.
    void paste();
    void setSeperatorScan(separatorOption &separator);
    void setSeperatorClick(separatorOption &separator);
    void setSeperatorTable(separatorOption &separator);
    // For the worker: puts the request's picture on the system clipboard.
    void doPasteImage(void *destination, DataReq *item);
    // A worker's batch has ended: its signals are disconnected.
    void pasteCompleated();

signals:
    // Asks for the destination: filled, before the emit returns, with
    // &MacUtils::CurrPSN when another application's window is in front,
    // else null.
    void getDestWindowHandleMac(void **destination);

private:
    QList<DataReq> m_items;
    QClipboard *m_clipboard;
    separatorOption m_scanSeparator;
    separatorOption m_clickSeparator;
    separatorOption m_tableSeparator;
    QThreadPool m_pool;
};

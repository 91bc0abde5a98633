/*
 * Gathers requests in a list and, on paste, moves them all into one worker that runs on a
 * single-thread pool. The worker calls back into this object's thread for pictures, so that thread
 * must keep handling events while a batch runs, even during destruction. The pending list is
 * guarded by s_mutex.
 */
#include "app/ClipboardController.h"

#include "app/ClipboardControllerWorker.h"
#include "app/MacUtils.h"
#include "app/TypingFailures.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQueue>

Q_LOGGING_CATEGORY(lcPaste, "quovi.app.paste")

QMutex ClipboardController::s_mutex;
SignalWaiter ClipboardController::s_locker(false);

namespace {
constexpr int kWaitSliceMs = 20;
}

ClipboardController::ClipboardController(QObject *parent, WId windowId)
    : QObject(parent)
    , m_clipboard(QGuiApplication::clipboard())
{
    Q_UNUSED(windowId)
    qRegisterMetaType<DataReq *>("DataReq*");
    // Batches wait for each other anyway (ClipboardControllerWorker::s_mutex).
    m_pool.setMaxThreadCount(1);
}

ClipboardController::~ClipboardController()
{
    // Workers are children of this object, so this reaches the running one and those still queued;
    // one whose job clear() drops is freed with the children.
    for (ClipboardControllerWorker *worker : findChildren<ClipboardControllerWorker *>(QString(), Qt::FindDirectChildrenOnly))
        worker->cancel();
    m_pool.clear();
    // A running batch may be waiting on this thread for the clipboard
    // hand-over: serve this object's calls while waiting for it.
    while (!m_pool.waitForDone(kWaitSliceMs))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ClipboardController::addItem(DataReq item)
{
    QMutexLocker lock(&s_mutex);
    m_items.append(item);
}

void ClipboardController::clear()
{
    QMutexLocker lock(&s_mutex);
    m_items.clear();
}

void ClipboardController::paste()
{
    QMutexLocker lock(&s_mutex);
    void *destination = nullptr;
    // Runs with s_mutex held, so a directly connected slot must not call addItem, clear or paste,
    // which would deadlock on it.
    emit getDestWindowHandleMac(&destination);
    if (!destination && !m_items.isEmpty())
        TypingFailures::instance().report(MacUtils::lookupMiss());
    QQueue<DataReq> batch;
    batch.append(m_items);
    auto *worker = new ClipboardControllerWorker(destination, batch, m_scanSeparator, m_clickSeparator,
                                                 m_tableSeparator);
    worker->setParent(this);
    connect(worker, &ClipboardControllerWorker::onPasteCompleated, this, &ClipboardController::pasteCompleated);
    // Blocking keeps the worker, and the request it points to, in place until the picture is set;
    // the signal must therefore come from another thread than this object's, or it deadlocks.
    connect(worker, &ClipboardControllerWorker::onPasteToClipBoard, this, &ClipboardController::doPasteImage,
            Qt::BlockingQueuedConnection);
    // The pool runs a wrapper that has the worker freed on this thread once
    // its run() has returned.
    m_pool.start([this, worker] {
        worker->run();
        // Posted after the batch's completion signal, so pasteCompleated runs while its sender
        // still exists.
        QMetaObject::invokeMethod(this, [worker] { delete worker; }, Qt::QueuedConnection);
    });
    m_items.clear();
}

void ClipboardController::setSeperatorScan(separatorOption &separator)
{
    m_scanSeparator = separator;
}

void ClipboardController::setSeperatorClick(separatorOption &separator)
{
    m_clickSeparator = separator;
}

void ClipboardController::setSeperatorTable(separatorOption &separator)
{
    m_tableSeparator = separator;
}

void ClipboardController::doPasteImage(void *destination, DataReq *item)
{
    Q_UNUSED(destination)
    m_clipboard->clear();
    m_clipboard->setPixmap(*item->getPixMap());
    // Signalled last, so the worker cannot press the shortcut before the picture is on the
    // clipboard.
    s_locker.signal();
}

void ClipboardController::pasteCompleated()
{
    QObject *worker = sender();
    disconnect(worker, SIGNAL(onPasteCompleated()), this, SLOT(pasteCompleated()));
    disconnect(worker, SIGNAL(onPasteToClipBoard(void *, DataReq *)), this, SLOT(doPasteImage(void *, DataReq *)));
}

/*
 * Types one batch into the destination from a pool thread, holding a program-wide lock so batches
 * cannot interleave. Each request first waits, then takes either the picture path, which leaves
 * the clipboard work to the controller's thread, or the text path, where its kind and the
 * separators decide what is typed.
 */
#include "app/ClipboardControllerWorker.h"

#include "app/ClipboardController.h"
#include "app/MacUtils.h"
#include "app/PasteTextRule.h"
#include "settings/SettingsLog.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QThread>

Q_DECLARE_LOGGING_CATEGORY(lcPaste)

namespace {

constexpr unsigned long kSpacingMs = 500;
// With the spacing before it, a picture therefore takes at least 500 + 1000 + 1000 = 2500 ms.
constexpr unsigned long kAroundShortcutMs = 1000;

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

PasteKind kindOf(const DataReq &item)
{
    // The order decides: a request that is both a click and a table counts as a click.
    if (item.isClick())
        return PasteKind::Click;
    if (item.isNewPage())
        return PasteKind::NewPage;
    return item.isTable() ? PasteKind::Table : PasteKind::Text;
}

} // namespace

QMutex ClipboardControllerWorker::s_mutex;

ClipboardControllerWorker::ClipboardControllerWorker(void *destination, const QQueue<DataReq> &items,
                                                     const separatorOption &scanSeparator,
                                                     const separatorOption &clickSeparator,
                                                     const separatorOption &tableSeparator)
    : m_items(items)
    , m_destination(destination)
    , m_scanSeparator(scanSeparator)
    , m_clickSeparator(clickSeparator)
    , m_tableSeparator(tableSeparator)
{
}

void ClipboardControllerWorker::run()
{
    qCDebug(lcPaste).noquote() << QStringLiteral("start ClipboardControllerWorker Work: ") + now();
    {
        QMutexLocker batch(&s_mutex);
        if (m_destination) {
            for (DataReq &item : m_items) {
                // Checked before the pause, so a cancel that arrives during it still lets this one
                // request through.
                if (m_cancelled)
                    break;
                QThread::msleep(kSpacingMs);
                deliver(item);
            }
        }
        m_items.clear();
        // Sent inside the lock, so this batch's completion is out before another batch delivers
        // anything.
        emit onPasteCompleated();
    }
    qCDebug(lcPaste).noquote() << QStringLiteral("end ClipboardControllerWorker Work: ") + now();
}

void ClipboardControllerWorker::deliver(DataReq &item)
{
    if (item.isImage()) {
        emit onPasteToClipBoard(m_destination, &item);
        ClipboardController::s_locker.waitForSignal();
        doPasteImage(m_destination, &item);
        // Clears the signal for the next picture, whose wait would otherwise pass on the old one.
        ClipboardController::s_locker.reset();
        return;
    }
    const PasteKind kind = kindOf(item);
    QString text;
    if (kind == PasteKind::Text || kind == PasteKind::Table) {
        text = item.getText();
        qCDebug(lcPaste) << "pasting a text of" << text.size() << "characters";
        qCDebug(lcContent).noquote() << "pasting:" << text;
    }
    const QStringList typings = pasteTypings(kind, text, m_scanSeparator, m_clickSeparator, m_tableSeparator);
    for (const QString &typing : typings)
        doPasteText(m_destination, typing);
}

void ClipboardControllerWorker::doPasteText(void *destination, const QString &text)
{
    MacUtils::MacPaste(destination, text);
}

void ClipboardControllerWorker::doPasteImage(void *destination, DataReq *item)
{
    Q_UNUSED(item)
    qCDebug(lcPaste).noquote() << QStringLiteral("start doPasteImage: ") + now();
    QThread::msleep(kAroundShortcutMs);
    MacUtils::MacPasteShortcut(destination);
    // Delays the return, so the next request cannot replace the clipboard while the destination
    // may still be reading it.
    QThread::msleep(kAroundShortcutMs);
    qCDebug(lcPaste).noquote() << QStringLiteral("end doPasteImage: ") + now();
}

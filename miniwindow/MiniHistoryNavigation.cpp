/*
 * Passes arrow and delete requests on to the history as signals and shows the history's state on
 * the attached form's buttons. The four moves share one step, while deleting sets a pending flag
 * that itemShown clears. A form must be attached before anything here touches the widgets, as m_ui
 * starts out null.
 */
#include "miniwindow/MiniHistoryNavigation.h"

#include "miniwindow/MiniUiRef.h"

#include <QMutexLocker>
#include <QPushButton>

namespace {

QString counter(int position, int count)
{
    return QStringLiteral("%1/%2").arg(position).arg(count);
}

} // namespace

MiniHistoryNavigation::MiniHistoryNavigation(QObject *parent)
    : QObject(parent)
{
}

void MiniHistoryNavigation::applyState()
{
    setNextAvailable(m_nextArrowAvailable);
    setPreviousAvailable(m_previusArrowAvailable);
}

void MiniHistoryNavigation::setNextAvailable(bool isAvailable)
{
    m_nextArrowAvailable = isAvailable;
    m_ui->pbtnNextOcr->setEnabled(isAvailable);
    m_ui->pbtnLastOcr->setEnabled(isAvailable);
}

void MiniHistoryNavigation::setPreviousAvailable(bool isAvailable)
{
    m_previusArrowAvailable = isAvailable;
    m_ui->pbtnPrevOcr->setEnabled(isAvailable);
    m_ui->pbtnFirstOcr->setEnabled(isAvailable);
}

void MiniHistoryNavigation::setPosition(int index, int count)
{
    m_count = count;
    // The index counts from 0 and the display from 1: index 2 of 5 reads "3/5".
    m_ui->lblOcrStack->setText(counter(index + 1, count));
}

void MiniHistoryNavigation::showLength(int count)
{
    const bool any = count != 0;
    for (QPushButton *widget : {m_ui->lblOcrStack, m_ui->pbtnFirstOcr, m_ui->pbtnPrevOcr, m_ui->pbtnNextOcr,
                                m_ui->pbtnLastOcr})
        widget->setVisible(any);
    if (!any)
        m_ui->lblOcrStack->setText(counter(0, 0));
}

void MiniHistoryNavigation::first()
{
    step(&MiniHistoryNavigation::firstWanted);
}

void MiniHistoryNavigation::previous()
{
    step(&MiniHistoryNavigation::previousWanted);
}

void MiniHistoryNavigation::next()
{
    step(&MiniHistoryNavigation::nextWanted);
}

void MiniHistoryNavigation::last()
{
    step(&MiniHistoryNavigation::lastWanted);
}

void MiniHistoryNavigation::step(void (MiniHistoryNavigation::*wanted)(QSharedPointer<ProcessedImageData> *))
{
    emit stopReadingWanted();
    QSharedPointer<ProcessedImageData> item;
    // The slot writes through a pointer to this local, so it must run before emit returns; a null
    // item means there was nowhere to go.
    emit(this->*wanted)(&item);
    if (item)
        emit reached(item);
    else
        itemShown();
}

void MiniHistoryNavigation::deleteShown(Qt::KeyboardModifiers modifiers)
{
    {
        // The lock ends with this block, before the signals: a slot calling itemShown directly
        // would otherwise deadlock on the non-recursive mutex.
        QMutexLocker locker(&m_deleteLock);
        if (m_deletePending)
            return;
        m_deletePending = true;
    }
    // An exact comparison, so Control+Shift deletes just the current item.
    if (modifiers == Qt::ControlModifier)
        emit deleteAllWanted();
    else
        emit deleteCurrentWanted();
}

void MiniHistoryNavigation::itemShown()
{
    QMutexLocker locker(&m_deleteLock);
    m_deletePending = false;
}

/*
 * Makes a frame and its direct children act as one button. The frame filters its own events and
 * theirs, and updates the watch list at each filtered event. Press and release mark the frame,
 * while hovering marks every widget on the list.
 */
#include "widgets/QMouseFrame.h"

#include "widgets/Repolish.h"

#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {
const char *const kUrgent = "urgent";
const char *const kHovered = "hovered";
}

QMouseFrame::QMouseFrame(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setAttribute(Qt::WA_MouseTracking);
    m_Watched.append(this);
    installEventFilter(this);
}

void QMouseFrame::setChildBtn(QPushButton *button)
{
    m_ChildBtn = button;
}

void QMouseFrame::disableMultiClickEvents()
{
    m_MultiClickEvents = false;
}

void QMouseFrame::setChecked(bool checked)
{
    if (m_ChildBtn) {
        m_ChildBtn->setChecked(checked);
        setStyleProperty(m_ChildBtn, kUrgent, checked);
    }
    // Presses and releases write the same property on the frame, so this mark holds until the next
    // of them.
    setStyleProperty(this, kUrgent, checked);
}

void QMouseFrame::watchNewChildren()
{
    const QObjectList kids = children();
    for (QObject *child : kids) {
        if (m_Watched.contains(child))
            continue;
        child->installEventFilter(this);
        m_Watched.append(child);
    }
}

bool QMouseFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A removed (or dying) child must not stay in the list: enter and leave
    // handling would otherwise touch a destroyed object.
    if (watched == this && event->type() == QEvent::ChildRemoved)
        m_Watched.removeAll(static_cast<QChildEvent *>(event)->child());
    // A removed child has already left children() here, so it is not added back.
    watchNewChildren();
    // A child moved to another parent still has this filter installed; the list check lets its
    // events pass.
    if (!m_Watched.contains(watched))
        return QFrame::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setStyleProperty(this, kUrgent, true);
        break;
    case QEvent::MouseButtonRelease:
        setStyleProperty(this, kUrgent, false);
        // In this mode one release can give several clicks: on the frame itself, one here and one
        // in mouseReleaseEvent. A child that ignores the release adds its own before passing it
        // up, making three.
        if (m_MultiClickEvents) {
            emit click();
            return QFrame::eventFilter(watched, event);
        }
        // Filtered and accepted, the release does not travel on to the parent, where more clicks
        // would follow.
        event->accept();
        emit click();
        return true;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void QMouseFrame::mouseReleaseEvent(QMouseEvent *event)
{
    emit click();
    QFrame::mouseReleaseEvent(event);
}

void QMouseFrame::setHovered(bool hovered)
{
    for (QObject *object : qAsConst(m_Watched)) {
        // A layout is a child object too, but has no style.
        if (!object->isWidgetType())
            continue;
        QWidget *widget = static_cast<QWidget *>(object);
        setStyleProperty(widget, kHovered, hovered);
    }
}

void QMouseFrame::enterEvent(QEvent *event)
{
    setHovered(true);
    emit hovered();
    QFrame::enterEvent(event);
}

void QMouseFrame::leaveEvent(QEvent *event)
{
    setHovered(false);
    emit unhovered();
    QFrame::leaveEvent(event);
}

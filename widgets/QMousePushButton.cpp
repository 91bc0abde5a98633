/*
 * Announces enter and leave events by signals, then lets the push button handle them, so its usual
 * hover look is kept. Directly connected receivers therefore run before the base class has seen
 * the event.
 */
#include "widgets/QMousePushButton.h"

QMousePushButton::QMousePushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

QMousePushButton::QMousePushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

QMousePushButton::QMousePushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void QMousePushButton::enterEvent(QEvent *event)
{
    emit hovered();
    QPushButton::enterEvent(event);
}

void QMousePushButton::leaveEvent(QEvent *event)
{
    emit unhovered();
    QPushButton::leaveEvent(event);
}

/*
 * Wraps showing, hiding and closing in signals. A close request goes to the receivers first, and
 * the event's accepted state afterwards decides between a real close and hiding.
 */
#include "widgets/QCloseableWidget.h"

#include "widgets/PlacedPosition.h"
#include "widgets/ScreenCentre.h"

#include <QCloseEvent>

QCloseableWidget::QCloseableWidget(QWidget *parent)
    : QWidget(parent)
{
    new PlacedPosition(this);
}

void QCloseableWidget::windowClose()
{
    hide();
}

void QCloseableWidget::windowShow()
{
    show();
}

void QCloseableWidget::setVisible(bool visible)
{
    // Placing must precede the base call, which shows the window.
    if (visible && m_Centre && !isVisible())
        m_Centre->placeBeforeFirstShow();
    QWidget::setVisible(visible);
}

void QCloseableWidget::openCentred()
{
    if (!m_Centre)
        m_Centre = new ScreenCentre(this);
}

void QCloseableWidget::closeEvent(QCloseEvent *event)
{
    emit windowClosedEvent(this, event);
    // Close events start out accepted, so without a receiver that ignores it the window closes.
    if (event->isAccepted()) {
        QWidget::closeEvent(event);
        return;
    }
    windowClose();
}

void QCloseableWidget::showEvent(QShowEvent *event)
{
    emit windowShowsEvent(this);
    QWidget::showEvent(event);
}

void QCloseableWidget::hideEvent(QHideEvent *event)
{
    emit windowHideEvent(this);
    QWidget::hideEvent(event);
}

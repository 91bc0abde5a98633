#include "widgets/PlacedPosition.h"

#include "platform/WindowPosition.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

Q_LOGGING_CATEGORY(lcPlacedPosition, "quovi.widgets.position")

PlacedPosition::PlacedPosition(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool PlacedPosition::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Move && !event->spontaneous()) {
        // The program's own move after the show outdates what the server
        // has until the window manager carries it out.
        m_movedSinceShow = true;
    } else if (watched == m_window && event->type() == QEvent::Show) {
        m_shown = true;
        m_movedSinceShow = false;
        if (m_handle != m_window->windowHandle()) {
            m_handle = m_window->windowHandle();
            if (m_handle)
                m_handle->installEventFilter(this);
        }
    } else if (watched == m_handle && event->type() == QEvent::Expose && m_shown && m_handle->isExposed()) {
        m_shown = false;
        if (!m_movedSinceShow)
            correct();
    }
    return false;
}

void PlacedPosition::correct()
{
    // Only the frame's corner is doubted: a place the program asked for
    // stands, since the display may not have carried out the move yet when
    // the window shows, and its older answer would undo it.
    const QPoint believed = m_window->geometry().topLeft();
    if (!believed.isNull())
        return;
    const std::optional<QPoint> onScreen = WindowPosition::instance().onScreen(m_window->winId());
    if (!onScreen || *onScreen == believed)
        return;
    qCDebug(lcPlacedPosition) << m_window->objectName() << "is at" << *onScreen << "not at" << believed;
    m_window->move(m_window->pos() + (*onScreen - believed));
}

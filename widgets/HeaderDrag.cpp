/*
 * Turns header mouse events into window moves, remembering the pressed point and a drag flag
 * between calls; a move without an earlier press changes nothing.
 */
#include "widgets/HeaderDrag.h"

#include "settings/GlobalSettings.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace {

bool s_isOnDrag = false;
QPoint s_pressed;

} // namespace

void HeaderDrag::follow(QWidget *window, const QEvent *event, Top top)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        s_pressed = static_cast<const QMouseEvent *>(event)->localPos().toPoint();
        s_isOnDrag = true;
        break;
    case QEvent::MouseMove:
        if (s_isOnDrag) {
            // Pressed at (40, 10) with the pointer now at (500, 300), the window goes to (460,
            // 290).
            QPoint position = static_cast<const QMouseEvent *>(event)->globalPos() - s_pressed;
            if (top == Top::BelowMenuBar)
                position.setY(std::max(position.y(), GlobalSettings::getMinScreenYValue()));
            window->move(position);
        }
        break;
    case QEvent::MouseButtonRelease:
        s_isOnDrag = false;
        break;
    default:
        break;
    }
}

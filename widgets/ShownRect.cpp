/*
 * Takes the mask's bounds, moved from window to screen coordinates, if there is one.
 */
#include "widgets/ShownRect.h"

#include <QRegion>
#include <QWidget>

QRect shownRect(const QWidget *window)
{
    const QRegion shape = window->mask();
    return shape.isEmpty() ? window->frameGeometry() : shape.boundingRect().translated(window->geometry().topLeft());
}

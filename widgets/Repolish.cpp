/*
 * Restyles widgets on demand; the two setters compare first and skip equal values.
 */
#include "widgets/Repolish.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

void repolish(QWidget *widget)
{
    QStyle *style = widget->style();
    // Unpolishing first drops the old styling, so polish matches the rules against the current
    // property values.
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

void setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void setStyleProperty(QWidget *widget, const char *name, const QVariant &value)
{
    if (widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    repolish(widget);
}

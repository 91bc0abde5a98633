/*
 * Passes events on unexamined, so the callback alone decides what is stopped; it must not be null.
 */
#include "app/GeneralEventFilter.h"

#include "app/IGeneralEventFilterCallback.h"

GeneralEventFilter::GeneralEventFilter(IGeneralEventFilterCallback *callback, QObject *parent)
    : QObject(parent)
    , m_callback(callback)
{
}

bool GeneralEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    return m_callback->OnGeneralEventFilter(watched, event);
}

#pragma once

class QEvent;
class QObject;

// Receives the events a GeneralEventFilter watches.
class IGeneralEventFilterCallback
{
public:
    virtual ~IGeneralEventFilterCallback() = default;
    // True stops the event (the watched object does not get it).
    virtual bool OnGeneralEventFilter(QObject *watched, QEvent *event) = 0;
};

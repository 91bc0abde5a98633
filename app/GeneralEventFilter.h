#pragma once

#include <QObject>

class IGeneralEventFilterCallback;

// An event filter that hands every event of the objects it is installed on
// to its callback and answers with the callback's answer.
class GeneralEventFilter : public QObject
{
    Q_OBJECT
public:
    // The callback is not owned and must outlive the filter's use.
    explicit GeneralEventFilter(IGeneralEventFilterCallback *callback, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IGeneralEventFilterCallback *m_callback;
};

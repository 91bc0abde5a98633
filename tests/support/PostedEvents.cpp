#include "support/PostedEvents.h"

#include <QCoreApplication>
#include <QTest>

bool handlePostedEvents(int timeoutMs)
{
    // Posted events of one thread are handled in order: the marker is last.
    bool reached = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&reached] { return reached; }, timeoutMs);
}

/*
 * Checks that GeneralEventFilter shows each event to its callback and gives Qt the callback's
 * answer, where true keeps the event from the watched object. The callback stops one of two user
 * event types, and both it and the target record what reaches them.
 */
#include "app/GeneralEventFilter.h"
#include "app/IGeneralEventFilterCallback.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

namespace {
const QEvent::Type kStopped = QEvent::Type(QEvent::User + 1);
const QEvent::Type kPassed = QEvent::Type(QEvent::User + 2);

class Callback : public IGeneralEventFilterCallback
{
public:
    bool OnGeneralEventFilter(QObject *watched, QEvent *event) override
    {
        seen.append({watched, event->type()});
        return event->type() == kStopped;
    }
    QList<QPair<QObject *, QEvent::Type>> seen;
};

class Target : public QObject
{
public:
    bool event(QEvent *event) override
    {
        received.append(event->type());
        return QObject::event(event);
    }
    QList<QEvent::Type> received;
};
} // namespace

class TestGeneralEventFilter : public QObject
{
    Q_OBJECT
private slots:
    void forwardsAndAnswersWithCallback();
};

void TestGeneralEventFilter::forwardsAndAnswersWithCallback()
{
    // Built first and so destroyed last, the callback outlives the filter that points to it.
    Callback callback;
    GeneralEventFilter filter(&callback);
    Target target;
    target.installEventFilter(&filter);

    QEvent stopped(kStopped);
    QEvent passed(kPassed);
    // sendEvent() delivers before it returns and does not take ownership, so events on the stack
    // will do and both records are complete afterwards.
    QCoreApplication::sendEvent(&target, &stopped);
    QCoreApplication::sendEvent(&target, &passed);

    const QList<QPair<QObject *, QEvent::Type>> expected = {{&target, kStopped}, {&target, kPassed}};
    QCOMPARE(callback.seen, expected);
    QCOMPARE(target.received, QList<QEvent::Type>({kPassed}));
}

QTEST_GUILESS_MAIN(TestGeneralEventFilter)
#include "tst_generaleventfilter.moc"

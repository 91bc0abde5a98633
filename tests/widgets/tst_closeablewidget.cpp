/*
 * Checks how a window reacts to a close request, depending on whether a receiver of its signal
 * ignores the event, and that showing and hiding are announced. The receivers run inside close(),
 * so their decision is known when it returns.
 */
#include "widgets/QCloseableWidget.h"

#include "support/SignalRecorder.h"

#include <QCloseEvent>
#include <QtTest>

class TestCloseableWidget : public QObject
{
    Q_OBJECT
private slots:
    void closeWithoutReceiverCloses();
    void closeIgnoredByReceiverOnlyHides();
    void showAndHideAreAnnounced();
};

void TestCloseableWidget::closeWithoutReceiverCloses()
{
    QCloseableWidget window;
    window.show();
    QList<QWidget *> senders;
    connect(&window, &QCloseableWidget::windowClosedEvent,
            [&senders](QWidget *sender, QCloseEvent *) { senders << sender; });
    // This receiver leaves the event accepted, so close() succeeds.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(senders, QList<QWidget *>{&window});
}

void TestCloseableWidget::closeIgnoredByReceiverOnlyHides()
{
    QCloseableWidget window;
    window.show();
    // The receiver gets the event itself; ignoring it makes close() return false, although the
    // window is still hidden.
    connect(&window, &QCloseableWidget::windowClosedEvent, [](QWidget *, QCloseEvent *event) { event->ignore(); });
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    // Hidden, not closed: showing it again needs no rebuilding.
    window.show();
    QVERIFY(window.isVisible());
}

void TestCloseableWidget::showAndHideAreAnnounced()
{
    QCloseableWidget window;
    SignalRecorder recorder;
    // SIGNAL() signatures are matched as text at run time, so a renamed signal isn't caught by the
    // compiler.
    recorder.watch(&window, SIGNAL(windowShowsEvent(QWidget *)));
    recorder.watch(&window, SIGNAL(windowHideEvent(QWidget *)));
    window.windowShow();
    window.windowClose();
    QCOMPARE(recorder.names(), (QStringList{QStringLiteral("windowShowsEvent"), QStringLiteral("windowHideEvent")}));
    QCOMPARE(recorder.arguments().at(0).at(0).value<QWidget *>(), &window);
}

QTEST_MAIN(TestCloseableWidget)
#include "tst_closeablewidget.moc"

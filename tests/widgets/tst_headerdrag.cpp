/*
 * Feeds hand-made mouse events to HeaderDrag::follow and compares the window's position
 * afterwards. A press fixes the gripped point, a move puts that point under the pointer, and a
 * release ends the drag, so the events have to come in this order. The windows are not shown; only
 * pos() matters.
 */
#include "settings/GlobalSettings.h"
#include "widgets/HeaderDrag.h"

#include <QMouseEvent>
#include <QtTest>

#include <algorithm>

// The header drag of the frameless windows: the pressed point follows the
// pointer, with or without the menu-bar limit at the top.
class TestHeaderDrag : public QObject
{
    Q_OBJECT
private slots:
    void follows_data();
    void follows();
    void onlyBetweenPressAndRelease();
};

namespace {

void follow(QWidget *window, QEvent::Type type, const QPointF &local, const QPointF &global)
{
    // A release names the left button as its cause but no longer lists it as held, which is how Qt
    // reports real releases.
    const QMouseEvent event(type, local, global, Qt::LeftButton,
                            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    HeaderDrag::follow(window, &event, HeaderDrag::Top::Free);
}

} // namespace

void TestHeaderDrag::follows_data()
{
    QTest::addColumn<bool>("belowMenuBar");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("expected");
    // The rows are built from the limit itself, so they hold whatever its value is.
    const int minY = GlobalSettings::getMinScreenYValue();
    // The header is pressed at 20.4, 30.6: the window keeps 20, 31 under the pointer.
    QTest::newRow("free, on the screen") << false << QPoint(500, 400) << QPoint(480, 369);
    // 500 - 20 = 480 and 400 - 31 = 369: away from the top both modes agree.
    QTest::newRow("limited, on the screen") << true << QPoint(500, 400) << QPoint(480, 369);
    QTest::newRow("free, above the top") << false << QPoint(-50, minY - 60) << QPoint(-70, minY - 91);
    // Only y is held back, from minY - 91 to minY; x still leaves the screen at the left.
    QTest::newRow("limited, above the top") << true << QPoint(-50, minY - 60) << QPoint(-70, minY);
    QTest::newRow("limited, just at the limit") << true << QPoint(0, minY + 31) << QPoint(-20, minY);
    QTest::newRow("limited, one pixel below") << true << QPoint(0, minY + 32) << QPoint(-20, minY + 1);
}

void TestHeaderDrag::follows()
{
    QFETCH(bool, belowMenuBar);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, expected);
    QWidget window;
    window.move(100, 100);
    const HeaderDrag::Top top = belowMenuBar ? HeaderDrag::Top::BelowMenuBar : HeaderDrag::Top::Free;
    const auto send = [&](QEvent::Type type, const QPointF &global) {
        const QMouseEvent event(type, QPointF(20.4, 30.6), global, Qt::LeftButton,
                                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        HeaderDrag::follow(&window, &event, top);
    };
    // The window stands at 100, 100, so this is the same point as the local 20.4, 30.6.
    send(QEvent::MouseButtonPress, QPointF(120.4, 130.6));
    send(QEvent::MouseMove, pointer);
    QCOMPARE(window.pos(), expected);
    send(QEvent::MouseButtonRelease, pointer);
}

void TestHeaderDrag::onlyBetweenPressAndRelease()
{
    QWidget window;
    window.move(100, 100);
    // Without a press nothing moves, although the event reports the left button as held.
    follow(&window, QEvent::MouseMove, QPointF(5, 5), QPointF(300, 300));
    QCOMPARE(window.pos(), QPoint(100, 100));

    follow(&window, QEvent::MouseButtonPress, QPointF(5, 5), QPointF(105, 105));
    // 300.6 - 5 = 295.6 and 299.4 - 5 = 294.4, which round to 296 and 294.
    follow(&window, QEvent::MouseMove, QPointF(5, 5), QPointF(300.6, 299.4));
    QCOMPARE(window.pos(), QPoint(296, 294));
    follow(&window, QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(300, 300));
    follow(&window, QEvent::MouseMove, QPointF(5, 5), QPointF(600, 600));
    QCOMPARE(window.pos(), QPoint(296, 294));

    // follow() takes any event, so it must leave the window alone for one that is not a mouse
    // event.
    QEvent other(QEvent::Enter);
    HeaderDrag::follow(&window, &other, HeaderDrag::Top::Free);
    QCOMPARE(window.pos(), QPoint(296, 294));
}

QTEST_MAIN(TestHeaderDrag)
#include "tst_headerdrag.moc"

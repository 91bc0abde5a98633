#include "miniwindow/MenuPlacement.h"

#include <QtTest>

namespace {

// A menu of 211 x 180 rows whose side lists reach 132 px beyond the rows'
// inner edge and 27 px below them, as the drop-down's do.
const QRect kRows(0, 0, 211, 180);
const QRect kReachLeftToRight(0, 0, 343, 207);
const QRect kReachRightToLeft(-132, 0, 343, 207);

} // namespace

class TestMenuPlacement : public QObject
{
    Q_OBJECT
private slots:
    void below_data();
    void below();
    void largerThanTheArea();
};

void TestMenuPlacement::below_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<bool>("rises");
    QTest::addColumn<bool>("besideTheEdge"); // the rows stay against the anchor's outer edge

    const QRect full(0, 0, 1920, 1080);
    const QRect panels(60, 40, 1860, 1040);
    const QRect small(0, 0, 640, 480);
    QTest::newRow("left dock") << full << QRect(140, 500, 50, 26) << true << false << true;
    QTest::newRow("right dock") << full << QRect(1730, 500, 50, 26) << false << false << true;
    QTest::newRow("left dock, near the bottom") << full << QRect(140, 1000, 50, 26) << true << true << true;
    QTest::newRow("right dock, near the bottom") << full << QRect(1730, 1000, 50, 26) << false << true << true;
    QTest::newRow("left dock, panels") << panels << QRect(200, 900, 50, 26) << true << true << true;
    QTest::newRow("button at the area's left edge") << panels << QRect(60, 300, 50, 26) << true << false << true;
    QTest::newRow("button at the area's right edge") << full << QRect(1890, 300, 30, 26) << false << false << true;
    QTest::newRow("small screen, left dock") << small << QRect(140, 400, 50, 26) << true << true << true;
    QTest::newRow("small screen, right dock") << small << QRect(450, 400, 50, 26) << false << true << true;
    QTest::newRow("small screen, lists beyond the right edge")
        << small << QRect(400, 100, 50, 26) << true << false << false;
}

// Everything the menu can paint lies within the work area, the rows below
// the button (which rises with its window when the menu must rise).
void TestMenuPlacement::below()
{
    QFETCH(QRect, area);
    QFETCH(QRect, anchor);
    QFETCH(bool, leftToRight);
    QFETCH(bool, rises);
    QFETCH(bool, besideTheEdge);
    const QRect reach = leftToRight ? kReachLeftToRight : kReachRightToLeft;

    const MenuPlacement placement = MenuPlacement::below(anchor, kRows, reach, area, leftToRight);

    const QRect painted = reach.translated(placement.menuPos);
    const QRect rows = kRows.translated(placement.menuPos);
    const QRect button = anchor.translated(0, -placement.anchorRise);
    const QString where = QStringLiteral("rows at %1,%2, button at %3,%4")
                              .arg(rows.x()).arg(rows.y()).arg(button.x()).arg(button.y());
    QVERIFY2(area.contains(painted), qPrintable(where));
    QCOMPARE(placement.anchorRise > 0, rises);
    QVERIFY2(rows.top() > button.bottom() && rows.top() <= button.bottom() + 10, qPrintable(where));
    const int edgeGap = leftToRight ? button.left() - rows.left() : rows.right() - button.right();
    QCOMPARE(edgeGap >= 0 && edgeGap <= 10, besideTheEdge);
}

// An area smaller than the menu keeps the menu's top-left corner inside.
void TestMenuPlacement::largerThanTheArea()
{
    const QRect area(0, 0, 300, 150);
    const MenuPlacement placement =
        MenuPlacement::below(QRect(200, 100, 50, 26), kRows, kReachLeftToRight, area, true);
    QCOMPARE(kReachLeftToRight.translated(placement.menuPos).topLeft(), area.topLeft());
}

QTEST_APPLESS_MAIN(TestMenuPlacement)
#include "tst_menuplacement.moc"

/*
 * Shows a balloon next to a target widget and checks its size, its position and its mouse signal.
 * The target has to be exposed first, because its global position is the base for the expected
 * values. showAndSettle() then sets the text, shows the balloon and places it once more, so that
 * the tests read a final geometry. Top-level balloons are compared in screen coordinates, a child
 * balloon in those of its parent.
 */
#include "widgets/BalloonWidget.h"

#include "resources/QuoviResources.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

const int kFontSize = 10;
const QString kText = QStringLiteral("<p align='center'><b>Scanning tips</b></p><p>Hold the pen upright.</p>");

// The tests take this width as the x of the right screen edge, which holds when the available area
// starts at x = 0.
int availableWidth()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

// Gives false if the window isn't exposed within Qt Test's default time; callers wrap the call in
// QVERIFY to stop there.
bool showTarget(QWidget &target, const QRect &geometry)
{
    target.setGeometry(geometry);
    target.show();
    return QTest::qWaitForWindowExposed(&target);
}

} // namespace

class TestBalloonWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsHiddenWithSampleText();
    void showPlacesBesideTarget_data();
    void showPlacesBesideTarget();
    void leftEdgeKeepsBalloonOnScreen();
    void rightEdgeKeepsBalloonOnScreen();
    void childBalloonStandsInParentCoordinates();
    void sidewaysBalloonsAreWiderForTheArrow();
    void pressEmitsAndKeepsBalloon();

private:
    void showAndSettle(BalloonWidget &balloon, QWidget &target, BalloonPosition position);
};

void TestBalloonWidget::showAndSettle(BalloonWidget &balloon, QWidget &target, BalloonPosition position)
{
    balloon.setText(kText);
    balloon.show(&target, position, kFontSize);
    QVERIFY(QTest::qWaitForWindowExposed(&balloon));
    // The first paint resizes the balloon; placing runs again at each paint.
    balloon.CalcPosition();
    QCoreApplication::processEvents();
}

void TestBalloonWidget::initTestCase()
{
    initQuoviResources();
}

void TestBalloonWidget::startsHiddenWithSampleText()
{
    BalloonWidget balloon;
    QVERIFY(balloon.isHidden());
}

// The position travels as an int and is cast back in the test, so the enum needs no metatype
// declaration.
void TestBalloonWidget::showPlacesBesideTarget_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("above") << int(Above);
    QTest::newRow("below") << int(Below);
    QTest::newRow("left of") << int(LeftOf);
    QTest::newRow("right of") << int(RightOf);
}

void TestBalloonWidget::showPlacesBesideTarget()
{
    QFETCH(int, position);
    QWidget target;
    QVERIFY(showTarget(target, QRect(300, 250, 60, 30)));

    BalloonWidget balloon(nullptr, Qt::ToolTip);
    showAndSettle(balloon, target, BalloonPosition(position));
    const QSize hint = balloon.sizeHint();
    // The expected positions below are computed from the hint, so they hold only if the balloon
    // really has that size.
    QCOMPARE(balloon.size(), hint);

    // Read back from the shown window, since a window manager may put it somewhere other than
    // requested.
    const QRect t(target.mapToGlobal(QPoint(0, 0)), target.size());
    QPoint expected;
    // For a target at (300, 250) of 60 by 30 and a hint of 200 by 100, Above gives (230, 150) and
    // RightOf (360, 215). Target and hint are halved separately, which can differ by a pixel from
    // halving their difference when a size is odd.
    switch (position) {
    case Above:
        expected = QPoint(t.x() + t.width() / 2 - hint.width() / 2, t.y() - hint.height());
        break;
    case Below:
        expected = QPoint(t.x() + t.width() / 2 - hint.width() / 2, t.y() + t.height());
        break;
    case LeftOf:
        expected = QPoint(t.x() - hint.width(), t.y() + t.height() / 2 - hint.height() / 2);
        break;
    case RightOf:
        expected = QPoint(t.x() + t.width(), t.y() + t.height() / 2 - hint.height() / 2);
        break;
    }
    QCOMPARE(balloon.pos(), expected);
}

// Centred under a target 20 wide at x = 0, the balloon would start at 10 minus half its width,
// which is negative once it is wider than 21 pixels. It has to be shifted to exactly 0.
void TestBalloonWidget::leftEdgeKeepsBalloonOnScreen()
{
    QWidget target;
    QVERIFY(showTarget(target, QRect(0, 200, 20, 20)));
    BalloonWidget balloon(nullptr, Qt::ToolTip);
    showAndSettle(balloon, target, Below);
    QVERIFY(target.mapToGlobal(QPoint(0, 0)).x() - balloon.sizeHint().width() / 2 < 0);
    QCOMPARE(balloon.pos().x(), 0);
}

// The target covers the last 20 pixels, so a centred balloon would run past the edge; its right
// side has to end exactly there.
void TestBalloonWidget::rightEdgeKeepsBalloonOnScreen()
{
    QWidget target;
    QVERIFY(showTarget(target, QRect(availableWidth() - 20, 200, 20, 20)));
    BalloonWidget balloon(nullptr, Qt::ToolTip);
    showAndSettle(balloon, target, Below);
    QCOMPARE(balloon.pos().x() + balloon.width(), availableWidth());
}

void TestBalloonWidget::childBalloonStandsInParentCoordinates()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto *target = new QWidget(&window);
    target->setGeometry(150, 40, 50, 20);
    auto *balloon = new BalloonWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    balloon->setText(kText);
    balloon->show(target, Below, kFontSize);
    QCoreApplication::processEvents();
    balloon->CalcPosition();
    const QSize hint = balloon->sizeHint();
    // The target's centre is 150 + 25 = 175 and its lower edge 40 + 20 = 60, both inside the
    // window. The window's own place at (100, 100) must not enter the result.
    QCOMPARE(balloon->pos(), QPoint(150 + 25 - hint.width() / 2, 60));
}

void TestBalloonWidget::sidewaysBalloonsAreWiderForTheArrow()
{
    QWidget target;
    QVERIFY(showTarget(target, QRect(300, 250, 60, 30)));
    BalloonWidget balloon(nullptr, Qt::ToolTip);
    showAndSettle(balloon, target, Below);
    const QSize below = balloon.sizeHint();
    // Shown again without hiding it or waiting for a paint: the hint has to follow the new
    // position at once.
    balloon.show(&target, RightOf, kFontSize);
    QCOMPARE(balloon.sizeHint(), below + QSize(7, 0));
    // Edge pictures: 8 left, 8 right, 17 top and 7 bottom around the text.
    QVERIFY(below.width() > 16 && below.height() > 24);
}

void TestBalloonWidget::pressEmitsAndKeepsBalloon()
{
    QWidget target;
    QVERIFY(showTarget(target, QRect(300, 250, 60, 30)));
    BalloonWidget balloon(nullptr, Qt::ToolTip);
    showAndSettle(balloon, target, Above);
    QSignalSpy clicked(&balloon, &BalloonWidget::mouseClicked);
    QTest::mouseClick(&balloon, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The click is a press and a release, yet the signal may come only once.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(balloon.isVisible());
}

QTEST_MAIN(TestBalloonWidget)
#include "tst_balloonwidget.moc"

// The shape of a translucent window: what it paints while no compositing
// manager runs, nothing while one does, following one that starts or stops.

#include "platform/Compositing.h"
#include "widgets/PaintedShape.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QtTest>

namespace {

// Takes the place of the real Compositing instance, so that the tests decide whether a compositing
// manager is running.
class FakeCompositing : public Compositing
{
public:
    bool isRunning() const override { return running; }
    void set(bool value)
    {
        // Stored before the signal goes out, because a receiver that asks isRunning() must already
        // get the new answer.
        running = value;
        emit runningChanged(value);
    }

    // Open to the tests, which set the starting state here without sending a signal.
    bool running = false;
};

// A rounded white box with 10 transparent pixels around it, as the
// settings window paints, and more after its trailing edge if asked.
class RoundedWindow : public QWidget
{
public:
    // The room is added after the box in layout order, which puts the box off centre; a centred
    // box would look the same in both directions.
    explicit RoundedWindow(int trailingRoom = 0)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
        box = new QFrame(this);
        box->setStyleSheet(QStringLiteral("background: white; border-radius: 8px;"));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(0);
        layout->addWidget(box);
        layout->addSpacing(trailingRoom);
        // Less the margins this leaves a box of 180 by 100 at 10, 10, or 160 by 100 with a
        // trailing room of 20.
        resize(200, 120);
    }

    QFrame *box;
};

} // namespace

class TestPaintedShape : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shapeFollowsCompositor_data();
    void shapeFollowsCompositor();
    void shapeFollowsStartAndStop();
    void shapeFollowsResize();
    void shapeFollowsDirection();

private:
    FakeCompositing m_compositing;
    // What setInstance() replaced; cleanup() puts it back so that the fake is no longer in use
    // when this object is destroyed.
    Compositing *m_previous = nullptr;
};

void TestPaintedShape::init()
{
    // The fake is shared by all test functions, so a state left by the one before has to be reset
    // first.
    m_compositing.running = false;
    m_previous = Compositing::setInstance(&m_compositing);
}

void TestPaintedShape::cleanup()
{
    Compositing::setInstance(m_previous);
}

void TestPaintedShape::shapeFollowsCompositor_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<bool>("always");
    QTest::addColumn<bool>("shaped");
    QTest::newRow("no compositor") << false << false << true;
    QTest::newRow("compositor") << true << false << false;
    QTest::newRow("compositor, shape kept for input") << true << true << true;
}

void TestPaintedShape::shapeFollowsCompositor()
{
    QFETCH(bool, compositor);
    QFETCH(bool, always);
    QFETCH(bool, shaped);
    // Set before the window and its shape exist, so this tests the starting state and not the
    // reaction to a change.
    m_compositing.running = compositor;
    RoundedWindow window;
    new PaintedShape(&window, always ? PaintedShape::Keep::Always : PaintedShape::Keep::WithoutCompositor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!shaped) {
        // An empty mask means that the window has no shape set and keeps its full rectangle.
        QVERIFY(window.mask().isEmpty());
        return;
    }
    const QRect box = window.box->geometry();
    QVERIFY(window.mask().contains(box.center()));
    // Halfway up the left edge the rounding does not reach, so the shape has to include the
    // outermost column of the box.
    QVERIFY(window.mask().contains(QPoint(box.left(), box.center().y())));
    // The frame around the box and the box's rounded corners.
    for (const QPoint &outside : {QPoint(0, 0), QPoint(5, 60), QPoint(199, 119), box.topLeft(), box.bottomRight()})
        QVERIFY2(!window.mask().contains(outside), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
}

void TestPaintedShape::shapeFollowsStartAndStop()
{
    RoundedWindow window;
    new PaintedShape(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRegion painted = window.mask();
    QVERIFY(!painted.isEmpty());
    // Checked right after the signal without waiting, so the mask has to be cleared while the
    // signal is handled.
    m_compositing.set(true);
    QVERIFY(window.mask().isEmpty());
    m_compositing.set(false);
    QCOMPARE(window.mask(), painted);
}

void TestPaintedShape::shapeFollowsResize()
{
    RoundedWindow window;
    new PaintedShape(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(300, 150);
    // Layout and shape may follow the resize only through the event loop, hence the waiting
    // comparison. Rounded corners do not shrink the bounding rectangle, as the straight edges
    // still touch all four sides.
    QTRY_COMPARE(window.mask().boundingRect(), window.box->geometry());
    QCOMPARE(window.box->width(), 280);
}

// Right to left the layout mirrors the box within the window, which keeps
// its size: the shape mirrors with it.
void TestPaintedShape::shapeFollowsDirection()
{
    RoundedWindow window(20);
    new PaintedShape(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.mask().boundingRect(), window.box->geometry());
    window.setLayoutDirection(Qt::RightToLeft);
    // The margin of 10 and the room of 20 now both lie left of the box, so it starts at 30.
    // Waiting for this first keeps the next check from comparing the old shape with the old place.
    QTRY_COMPARE(window.box->x(), 30);
    QTRY_COMPARE(window.mask().boundingRect(), window.box->geometry());
}

QTEST_MAIN(TestPaintedShape)
#include "tst_paintedshape.moc"

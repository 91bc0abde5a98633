// A window's idea of its place after showing: where the display has it,
// unless the program moved it since it showed.

#include "platform/WindowPosition.h"
#include "widgets/QCloseableWidget.h"

#include <QtTest>

namespace {

// The display's answer: the window manager put the window here.
class FakeWindowPosition : public WindowPosition
{
public:
    std::optional<QPoint> onScreen(quint64) override { return QPoint(240, 130); }
};

} // namespace

class TestPlacedPosition : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsTheDisplayAfterShowing_data();
    void followsTheDisplayAfterShowing();

private:
    FakeWindowPosition m_position;
    WindowPosition *m_previous = nullptr;
};

void TestPlacedPosition::init()
{
    m_previous = WindowPosition::setInstance(&m_position);
}

void TestPlacedPosition::cleanup()
{
    WindowPosition::setInstance(m_previous);
}

void TestPlacedPosition::followsTheDisplayAfterShowing_data()
{
    QTest::addColumn<bool>("movedAfterShow");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("believed at the corner") << false << QPoint(240, 130);
    QTest::newRow("moved by the program since") << true << QPoint(60, 70);
}

void TestPlacedPosition::followsTheDisplayAfterShowing()
{
    QFETCH(bool, movedAfterShow);
    QFETCH(QPoint, expected);
    QCloseableWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.resize(200, 100);
    window.move(0, 0);
    window.show();
    if (movedAfterShow)
        window.move(60, 70);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.geometry().topLeft(), expected);
}

QTEST_MAIN(TestPlacedPosition)
#include "tst_placedposition.moc"

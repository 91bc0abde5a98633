#include "widgets/DirectionalPlacement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

class TestDirectionalPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placedWidgetsFollowTheDirection_data();
    void placedWidgetsFollowTheDirection();
    void laidOutWidgetsAreLeftToTheirLayout();
};

void TestDirectionalPlacement::placedWidgetsFollowTheDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<int>("x");
    QTest::newRow("left to right") << int(Qt::LeftToRight) << 200 << 10;
    QTest::newRow("right to left") << int(Qt::RightToLeft) << 200 << 140;
    QTest::newRow("right to left, parent widened") << int(Qt::RightToLeft) << 300 << 240;
}

// A placed widget keeps its design distance from the edge the direction
// starts at, also after its parent is resized.
void TestDirectionalPlacement::placedWidgetsFollowTheDirection()
{
    QFETCH(int, direction);
    QFETCH(int, parentWidth);
    QFETCH(int, x);
    QWidget root;
    root.resize(200, 100);
    auto *label = new QLabel(QStringLiteral("caption"), &root);
    label->setGeometry(10, 5, 50, 20);
    new DirectionalPlacement(&root);
    // A hidden widget learns of its resize when shown.
    root.show();
    QCOMPARE(label->x(), 10);

    root.setLayoutDirection(Qt::LayoutDirection(direction));
    root.resize(parentWidth, 100);
    QCOMPARE(label->x(), x);
    QCOMPARE(label->y(), 5);

    root.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(label->x(), 10);
}

void TestDirectionalPlacement::laidOutWidgetsAreLeftToTheirLayout()
{
    QWidget root;
    root.resize(200, 100);
    auto *row = new QWidget(&root);
    row->setGeometry(0, 0, 200, 30);
    auto *layout = new QHBoxLayout(row);
    auto *inner = new QHBoxLayout;
    layout->addLayout(inner);
    auto *label = new QLabel(QStringLiteral("in a nested layout"), row);
    inner->addWidget(label);
    auto *combo = new QComboBox(&root);
    combo->setGeometry(20, 40, 100, 20);
    const DirectionalPlacement *placement = new DirectionalPlacement(&root);
    // The row and the combo box; not the label, nor the combo box's parts.
    QCOMPARE(placement->placedCount(), 2);
}

QTEST_MAIN(TestDirectionalPlacement)
#include "tst_directionalplacement.moc"

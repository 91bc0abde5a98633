#include "onboarding/ScanToAppMsgForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The hint about scanning into other applications: its result per way of
// closing, where it is placed, and its "Don't show again" box.
class TestScanToAppMsgForm : public QObject
{
    Q_OBJECT
private slots:
    void closing_data();
    void closing();
};

void TestScanToAppMsgForm::closing_data()
{
    QTest::addColumn<QString>("button"); // empty: hidden from outside
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<int>("result");
    QTest::newRow("got it") << "pushButtonOk" << false << 1;
    QTest::newRow("got it, box checked") << "pushButtonOk" << true << 1;
    QTest::newRow("close button") << "pushButtonClose" << true << 2;
    QTest::newRow("hidden from outside") << QString() << false << 2;
}

void TestScanToAppMsgForm::closing()
{
    QFETCH(QString, button);
    QFETCH(bool, boxChecked);
    QFETCH(int, result);
    ScanToAppMsgForm hint;
    QVERIFY(!hint.isDontShowAgainChecked());
    hint.setDontShowCB(true);
    hint.setDontShowCB(false);
    QPoint shownAt;
    QTimer::singleShot(0, &hint, [&] {
        shownAt = hint.pos();
        if (boxChecked) {
            auto *box = hint.findChild<QCheckBox *>(QStringLiteral("dontShowAgainCB"));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        if (button.isEmpty())
            hint.hide();
        else
            QTest::mouseClick(hint.findChild<QPushButton *>(button), Qt::LeftButton);
    });

    QCOMPARE(hint.showPopup(nullptr, QPoint(500, 400)), result);

    QVERIFY(hint.isHidden());
    QCOMPARE(hint.isDontShowAgainChecked(), boxChecked);
    // The arrow's middle is on the point: half the width to the left, the
    // height above, less half the arrow button's height.
    QCOMPARE(hint.size(), QSize(277, 198));
    QCOMPARE(shownAt, QPoint(500 - 277 / 2, 400 - 198 + 35 / 2));
}

QTEST_MAIN(TestScanToAppMsgForm)
#include "tst_scantoappmsgform.moc"

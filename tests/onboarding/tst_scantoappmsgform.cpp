#include "support/FakeTranslator.h"

#include "onboarding/ScanToAppMsgForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// The hint about scanning into other applications: where it is placed,
// that it holds nobody while it waits, how each way of closing ends it, and
// its "Don't show again" box.
class TestScanToAppMsgForm : public QObject
{
    Q_OBJECT
private slots:
    void closing_data();
    void closing();
    void languageAndLocaleChange();
};

void TestScanToAppMsgForm::closing_data()
{
    QTest::addColumn<QString>("button"); // empty: hidden from outside
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<int>("result");
    QTest::newRow("got it") << "pushButtonOk" << false << 1;
    QTest::newRow("got it, box checked") << "pushButtonOk" << true << 1;
    QTest::newRow("close button") << "pushButtonClose" << true << 2;
    QTest::newRow("hidden from outside") << QString() << false << 0;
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

    // Back at once, shown, and no window is blocked while it waits.
    hint.showPopup(nullptr, QPoint(500, 400));
    QVERIFY(hint.isVisible());
    QCOMPARE(hint.windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The arrow's middle is on the point: half the width to the left, the
    // height above, less half the arrow button's height.
    QCOMPARE(hint.size(), QSize(277, 198));
    QCOMPARE(hint.pos(), QPoint(500 - 277 / 2, 400 - 198 + 35 / 2));

    if (boxChecked) {
        auto *box = hint.findChild<QCheckBox *>(QStringLiteral("dontShowAgainCB"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    if (button.isEmpty()) {
        hint.hide();
    } else {
        auto *pushButton = hint.findChild<QPushButton *>(button);
        QCOMPARE(hint.onButtonClick(pushButton), result);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }
    QVERIFY(hint.isHidden());
    QCOMPARE(hint.isDontShowAgainChecked(), boxChecked);
}

// The hint follows the interface language, but keeps its locale and its
// left-to-right layout.
void TestScanToAppMsgForm::languageAndLocaleChange()
{
    ScanToAppMsgForm hint;
    hint.setLocale(QLocale(QStringLiteral("he_IL")));
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&hint, &localeChange);
    QCOMPARE(hint.locale().name(), QStringLiteral("he_IL"));

    FakeTranslator translator;
    translator.add("ScanToAppMsgForm", "Got it", QStringLiteral("Verstanden"));
    QCoreApplication::installTranslator(&translator);
    // Outside a running event loop the application announces no change.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&hint, &languageChange);
    const QString shown = hint.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, QStringLiteral("Verstanden"));
    QCOMPARE(hint.layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestScanToAppMsgForm)
#include "tst_scantoappmsgform.moc"

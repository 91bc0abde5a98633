#include "support/FakeTranslator.h"

#include "onboarding/ScanToAppMsgForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

namespace {

enum class Anchor { Middle, NearLeftEdge, NearRightEdge };

// A point on the primary screen's work area, far enough from its edge for
// the arrow, which cannot leave the box.
QPoint anchorPoint(Anchor anchor)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const int y = work.center().y();
    switch (anchor) {
    case Anchor::NearLeftEdge:
        return QPoint(work.left() + 40, y);
    case Anchor::NearRightEdge:
        return QPoint(work.right() - 40, y);
    case Anchor::Middle:
        break;
    }
    return QPoint(work.center().x(), y);
}

// Where the arrow's tip is painted, in the hint's coordinates: the middle of
// the lowest row painted at least half opaque.
QPoint paintedTip(ScanToAppMsgForm &hint)
{
    QImage image(hint.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    hint.render(&image, QPoint(), QRegion(hint.rect()), QWidget::DrawChildren | QWidget::IgnoreMask);
    for (int y = image.height() - 1; y >= 0; --y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                continue;
            if (first < 0)
                first = x;
            last = x;
        }
        if (first >= 0)
            return QPoint((first + last) / 2, y);
    }
    return QPoint(-1, -1);
}

// -1 when the part's middle lies in the hint's left half, 1 in its right.
int halfOf(const ScanToAppMsgForm &hint, const char *name)
{
    const QWidget *part = hint.findChild<QWidget *>(QLatin1String(name));
    return part->mapTo(&hint, part->rect().center()).x() < hint.width() / 2 ? -1 : 1;
}

bool alignedRight(const QLabel *label)
{
    return QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignRight;
}

} // namespace

Q_DECLARE_METATYPE(Anchor)

// The hint about scanning into other applications: where it is placed,
// that it holds nobody while it waits, how each way of closing ends it, its
// "Don't show again" box, its direction and its shape.
class TestScanToAppMsgForm : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void closing_data();
    void closing();
    void languageAndLocaleChange();
    void mirrorsWithTheLanguage_data();
    void mirrorsWithTheLanguage();
    void arrowPointsAtTheAnchor_data();
    void arrowPointsAtTheAnchor();
    void shapeIsTheBoxAndTheArrow_data();
    void shapeIsTheBoxAndTheArrow();

private:
    static void anchorRows();
};

void TestScanToAppMsgForm::cleanup()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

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
    QCOMPARE(hint.pos(), QPoint(500 - 277 / 2, 400 - 198 + 26 / 2));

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

// The hint follows the interface language, but keeps its locale.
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
}

void TestScanToAppMsgForm::mirrorsWithTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Hebrew") << QStringLiteral("he_IL");
}

// The box is laid out in the language's direction, also when the language
// changes while the hint is shown: in a right-to-left language the picture
// stands at the right, the close button and "Got it" stand at the
// left, the texts are aligned right. The arrow stays on its point.
void TestScanToAppMsgForm::mirrorsWithTheLanguage()
{
    QFETCH(QString, locale);
    ScanToAppMsgForm hint;
    hint.showPopup(nullptr, anchorPoint(Anchor::Middle));
    const QPoint tip = paintedTip(hint);

    const Qt::LayoutDirection direction = QLocale(locale).textDirection();
    QApplication::setLayoutDirection(direction);
    QCOMPARE(hint.layoutDirection(), direction);
    const int mirrored = direction == Qt::RightToLeft ? -1 : 1;
    QCOMPARE(halfOf(hint, "pushButtonImage"), -mirrored);
    QCOMPARE(halfOf(hint, "pushButtonClose"), mirrored);
    QCOMPARE(halfOf(hint, "pushButtonOk"), mirrored);
    for (const char *name : {"labelScanToApp", "labelHowToScan"})
        QCOMPARE(alignedRight(hint.findChild<QLabel *>(QLatin1String(name))), direction == Qt::RightToLeft);
    // An odd margin beside the picture falls on the other side.
    QVERIFY(qAbs(paintedTip(hint).x() - tip.x()) <= 1);
    QCOMPARE(paintedTip(hint).y(), tip.y());

    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(halfOf(hint, "pushButtonClose"), 1);
    QCOMPARE(halfOf(hint, "pushButtonImage"), -1);
}

void TestScanToAppMsgForm::anchorRows()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<Anchor>("anchor");
    const QList<QPair<const char *, Anchor>> anchors{{"middle", Anchor::Middle},
                                                     {"near the left edge", Anchor::NearLeftEdge},
                                                     {"near the right edge", Anchor::NearRightEdge}};
    for (const auto &anchor : anchors) {
        QTest::addRow("left to right, %s", anchor.first) << int(Qt::LeftToRight) << anchor.second;
        QTest::addRow("right to left, %s", anchor.first) << int(Qt::RightToLeft) << anchor.second;
    }
}

void TestScanToAppMsgForm::arrowPointsAtTheAnchor_data()
{
    anchorRows();
}

// The hint stands above the point within the work area, and its painted
// arrow points down onto the point, also where the box cannot be centred
// on it: the mini window docked at either edge.
void TestScanToAppMsgForm::arrowPointsAtTheAnchor()
{
    QFETCH(int, direction);
    QFETCH(Anchor, anchor);
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    ScanToAppMsgForm hint;
    const QPoint point = anchorPoint(anchor);
    hint.showPopup(nullptr, point);

    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(hint.geometry()));
    const QPoint tip = hint.pos() + paintedTip(hint);
    QVERIFY2(qAbs(tip.x() - point.x()) <= 1, qPrintable(QStringLiteral("tip at %1").arg(tip.x())));
    // The tip reaches onto the point's line, less than half the arrow's
    // button below it.
    const int arrowHeight = hint.findChild<QPushButton *>(QStringLiteral("pushButton_4"))->height();
    QVERIFY2(tip.y() >= point.y() && tip.y() < point.y() + arrowHeight / 2, qPrintable(QString::number(tip.y())));
    QCOMPARE(hint.anchor(), point);
}

void TestScanToAppMsgForm::shapeIsTheBoxAndTheArrow_data()
{
    anchorRows();
}

// Without a compositor the window shows only inside its shape: the whole
// box, and below it no more than the arrow's picture around its tip, never
// the transparent corners beside the arrow.
void TestScanToAppMsgForm::shapeIsTheBoxAndTheArrow()
{
    QFETCH(int, direction);
    QFETCH(Anchor, anchor);
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    ScanToAppMsgForm hint;
    hint.showPopup(nullptr, anchorPoint(anchor));

    const QRegion shape = hint.mask();
    QVERIFY(hint.rect().contains(hint.findChild<QWidget *>(QStringLiteral("pushButton_4"))->geometry()));
    const QRect box = hint.findChild<QWidget *>(QStringLiteral("frame_3"))->geometry() & hint.rect();
    QVERIFY((QRegion(box) - shape).isEmpty());
    const QPoint tip = paintedTip(hint);
    QVERIFY(shape.contains(tip));
    const QRect belowBox = (shape & QRect(0, box.bottom() + 1, hint.width(), hint.height())).boundingRect();
    const QSize arrowPicture = hint.findChild<QPushButton *>(QStringLiteral("pushButton_4"))->iconSize();
    QVERIFY2(belowBox.width() <= arrowPicture.width() && belowBox.height() <= arrowPicture.height(),
             qPrintable(QStringLiteral("%1x%2").arg(belowBox.width()).arg(belowBox.height())));
    QVERIFY(belowBox.contains(tip));
    for (const QPoint corner : {QPoint(0, hint.height() - 1), QPoint(hint.width() - 1, hint.height() - 1)})
        QVERIFY(!shape.contains(corner));
}

QTEST_MAIN(TestScanToAppMsgForm)
#include "tst_scantoappmsgform.moc"

/*
 * Checks that ParagraphDirection makes label text read from the right while its root widget is
 * laid out right to left, and gives the text back unmarked once the root turns left to right. One
 * test paints a label and measures where its pixels lie; the others compare label texts or call
 * the static rightToLeft() directly. Marks come either at once from apply() or later from the
 * event loop, so checks that follow a change of layout or language without apply() poll with the
 * QTRY macros.
 */
#include "widgets/ParagraphDirection.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString kHebrewAfterName = QStringLiteral("Quovi \u05de\u05e1\u05e4\u05e7 \u05ea\u05e8\u05d2\u05d5\u05dd.");
const QString kHebrew = QStringLiteral("\u05e1\u05e8\u05d5\u05e7 \u05de\u05d9\u05dc\u05d4:");

// A root whose own language handling sets its label's text anew, as a
// designer form's retranslation does.
class RetranslatingRoot : public QWidget
{
public:
    QLabel *label = new QLabel(this);
    QString translation;

protected:
    void changeEvent(QEvent *event) override
    {
        // The translation goes in without a mark and overwrites whatever mark the label carried,
        // during the same event that calls for marking it again.
        if (event->type() == QEvent::LanguageChange)
            label->setText(translation);
        QWidget::changeEvent(event);
    }
};

// The horizontal extent of what the label paints on its background.
QPair<int, int> inkExtent(QLabel *label)
{
    const QImage image = label->grab().toImage();
    // The corner pixel stands for the background, which holds as long as no glyph reaches the top
    // left corner.
    const QRgb background = image.pixel(0, 0);
    // Both start values lie outside the image, so a label that paints nothing yields {width, -1}.
    // The check on the left end would let that pass, but the one on the right end fails.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

class TestParagraphDirection : public QObject
{
    Q_OBJECT
private slots:
    void readsFromTheRightInARightToLeftWindow_data();
    void readsFromTheRightInARightToLeftWindow();
    void marksAreTakenOffLeftToRight();
    void retranslatedTextIsMarkedOnceTheRootIsDone();
    void contentKeepsTheDirectionOfItsLetters();
    void markingTwiceChangesNothing_data();
    void markingTwiceChangesNothing();
};

void TestParagraphDirection::readsFromTheRightInARightToLeftWindow_data()
{
    QTest::addColumn<QString>("text");
    // The first letter is Latin, so a direction guessed from the first strong character would be
    // left to right.
    QTest::newRow("plain, opening with a Latin name") << kHebrewAfterName;
    QTest::newRow("plain, Hebrew only") << kHebrew;
    QTest::newRow("rich document") << QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(kHebrew);
    QTest::newRow("rich document, opening with a Latin name")
        << QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(kHebrewAfterName);
    // The designer writes its paragraphs with a style of their own.
    QTest::newRow("rich document, styled paragraph")
        << QStringLiteral("<html><head/><body><p style=\" margin-top:0px; line-height:20px;\">%1</p></body></html>")
               .arg(kHebrewAfterName);
    // No html or p element here, just two lines joined by a break, the second of which opens with
    // the Latin name.
    QTest::newRow("rich fragment") << QStringLiteral("%1<br>%2").arg(kHebrew, kHebrewAfterName);
}

// The text's end stands at the label's right edge and its punctuation at its
// left end; drawn left to right the text would start at the left edge.
void TestParagraphDirection::readsFromTheRightInARightToLeftWindow()
{
    QFETCH(QString, text);
    QWidget root;
    root.setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(&root);
    auto *label = new QLabel(text);
    layout->addWidget(label);
    root.resize(600, 80);
    // Attached once the label is in the layout. There is no apply() in this test, so the marking
    // has to have happened by itself when the window is exposed.
    new ParagraphDirection(&root);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    const QPair<int, int> ink = inkExtent(label);
    // For a label 580 pixels wide, the ink must start beyond 290 and reach beyond 560.
    QVERIFY2(ink.first > label->width() / 2, qPrintable(QStringLiteral("ink from %1").arg(ink.first)));
    QVERIFY(ink.second > label->width() - 20);
}

void TestParagraphDirection::marksAreTakenOffLeftToRight()
{
    const QString rich = QStringLiteral("<p>%1</p>").arg(kHebrewAfterName);
    QWidget root;
    auto *plainLabel = new QLabel(kHebrewAfterName, &root);
    auto *richLabel = new QLabel(rich, &root);
    ParagraphDirection direction(&root);

    root.setLayoutDirection(Qt::RightToLeft);
    direction.apply();
    QVERIFY(plainLabel->text() != kHebrewAfterName);
    QVERIFY(richLabel->text() != rich);

    root.setLayoutDirection(Qt::LeftToRight);
    // Nothing calls apply() after this turn, so the first check waits; the rich label is then
    // expected to be restored as well, without a further wait.
    QTRY_COMPARE(plainLabel->text(), kHebrewAfterName);
    QCOMPARE(richLabel->text(), rich);

    root.setLayoutDirection(Qt::RightToLeft);
    // The bare text opens with a Latin letter, so isRightToLeft() holds only with a mark in front.
    // This third turn shows that taking marks off does not stop the following.
    QTRY_VERIFY(plainLabel->text().isRightToLeft());
}

void TestParagraphDirection::retranslatedTextIsMarkedOnceTheRootIsDone()
{
    RetranslatingRoot root;
    root.setLayoutDirection(Qt::RightToLeft);
    new ParagraphDirection(&root);
    root.translation = kHebrewAfterName;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&root, &change);
    // sendEvent() returns after the root's handler has run, and at that point the text is still
    // the bare translation. The mark follows from the event loop, so it lands on the new text
    // instead of being overwritten by it.
    QCOMPARE(root.label->text(), kHebrewAfterName);
    QTRY_VERIFY(root.label->text().isRightToLeft());
    QVERIFY(root.label->text().endsWith(kHebrewAfterName));
}

void TestParagraphDirection::contentKeepsTheDirectionOfItsLetters()
{
    const QString scanned = QStringLiteral("The quick brown fox.");
    QWidget root;
    root.setLayoutDirection(Qt::RightToLeft);
    auto *content = new QLabel(scanned, &root);
    ParagraphDirection direction(&root);
    // Exempted before apply(), although the label is a child of the same right-to-left root. The
    // comparison below is exact, so even an invisible mark would fail it.
    direction.keepOwnDirection(content);
    direction.apply();
    QCOMPARE(content->text(), scanned);
}

void TestParagraphDirection::markingTwiceChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rich");
    QTest::newRow("plain") << kHebrewAfterName << false;
    QTest::newRow("document") << QStringLiteral("<html><body><p>%1</p></body></html>").arg(kHebrew) << true;
    QTest::newRow("fragment") << QStringLiteral("<center>%1</center>").arg(kHebrew) << true;
    QTest::newRow("empty") << QString() << false;
}

// A text marked before (say, one whose colour tokens were replaced since)
// gets no second mark.
void TestParagraphDirection::markingTwiceChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(bool, rich);
    // The second pass is compared with the first, not with a fixed string, so the test does not
    // depend on what the mark looks like.
    const QString once = ParagraphDirection::rightToLeft(text, rich);
    QCOMPARE(ParagraphDirection::rightToLeft(once, rich), once);
}

QTEST_MAIN(TestParagraphDirection)
#include "tst_paragraphdirection.moc"

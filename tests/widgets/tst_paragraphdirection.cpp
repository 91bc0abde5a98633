#include "widgets/ParagraphDirection.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

const char kStyledHebrew[] = "<html><head/><body><p style=\"line-height:20px\">\xd7\xa1\xd7\xa8\xd7\x95\xd7\xa7 "
                             "\xd7\xa9\xd7\x95\xd7\xa8\xd7\x94 3<br>\xd7\x94\xd7\x9e\xd7\x9b\xd7\xa9\xd7\x99\xd7\xa8."
                             "</p><p>\xd7\xa2\xd7\x95\xd7\x93</p></body></html>";

// The directions a label's text gives its paragraphs, as the label lays
// them out.
QList<int> paragraphDirections(const QLabel &label)
{
    QTextDocument document;
    document.setHtml(label.text());
    QList<int> directions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        directions << int(block.textDirection());
    return directions;
}

} // namespace

class TestParagraphDirection : public QObject
{
    Q_OBJECT
private slots:
    void styledParagraphsFollowTheDirection_data();
    void styledParagraphsFollowTheDirection();
    void textsAlreadyRunningThatWayAreLeftAlone_data();
    void textsAlreadyRunningThatWayAreLeftAlone();
    void childLabelsAreReached();
};

void TestParagraphDirection::styledParagraphsFollowTheDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("right to left") << int(Qt::RightToLeft);
    QTest::newRow("left to right") << int(Qt::LeftToRight);
}

// A styled paragraph is read as left to right whatever its words; after
// apply() every paragraph runs the way asked, and the text keeps its words.
void TestParagraphDirection::styledParagraphsFollowTheDirection()
{
    QFETCH(int, direction);
    QLabel label(QString::fromUtf8(kStyledHebrew));
    ParagraphDirection::apply(&label, Qt::LayoutDirection(direction));
    QCOMPARE(paragraphDirections(label), QList<int>({direction, direction}));
    QTextDocument before;
    before.setHtml(QString::fromUtf8(kStyledHebrew));
    QTextDocument after;
    after.setHtml(label.text());
    QCOMPARE(after.toPlainText(), before.toPlainText());
}

void TestParagraphDirection::textsAlreadyRunningThatWayAreLeftAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::newRow("English rich text, left to right")
        << "<html><head/><body><p style=\"line-height:20px\">Scan a line.</p></body></html>"
        << int(Qt::LeftToRight);
    QTest::newRow("plain Hebrew, right to left") << QString::fromUtf8("\xd7\xa1\xd7\xa8\xd7\x95\xd7\xa7.")
                                                 << int(Qt::RightToLeft);
    QTest::newRow("plain English, right to left") << "Scan." << int(Qt::RightToLeft);
}

// Nothing to turn, nothing rewritten: the designer's text stays as it is.
void TestParagraphDirection::textsAlreadyRunningThatWayAreLeftAlone()
{
    QFETCH(QString, text);
    QFETCH(int, direction);
    QLabel label(text);
    ParagraphDirection::apply(&label, Qt::LayoutDirection(direction));
    QCOMPARE(label.text(), text);
}

void TestParagraphDirection::childLabelsAreReached()
{
    QWidget root;
    auto *inner = new QWidget(&root);
    auto *label = new QLabel(QString::fromUtf8(kStyledHebrew), inner);
    ParagraphDirection::apply(&root, Qt::RightToLeft);
    QCOMPARE(paragraphDirections(*label), QList<int>({int(Qt::RightToLeft), int(Qt::RightToLeft)}));
}

QTEST_MAIN(TestParagraphDirection)
#include "tst_paragraphdirection.moc"

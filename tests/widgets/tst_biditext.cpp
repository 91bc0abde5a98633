/*
 * Lays out a left-to-right run between two pieces of Hebrew in a right-to-left paragraph and
 * checks that the x positions within the run keep growing. BidiText::isolated() prepares the run;
 * the layout then orders the line as a text widget would.
 */
#include "widgets/BidiText.h"

#include <QTextLayout>
#include <QtTest>

// A left-to-right run inside a right-to-left sentence, as the screen shows
// it.
class TestBidiText : public QObject
{
    Q_OBJECT
private slots:
    void runKeepsItsOrder_data();
    void runKeepsItsOrder();
};

void TestBidiText::runKeepsItsOrder_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("path") << QStringLiteral("/opt/quovi/EngineHost");
    // A trailing colon or full stop has no direction of its own and would take the paragraph's,
    // landing left of the run, if the run weren't isolated.
    QTest::newRow("path and colon") << QStringLiteral("/opt/quovi/EngineHost:");
    QTest::newRow("English sentence") << QStringLiteral("No such file or directory.");
}

// Every character of the run stands to the right of the one before it.
void TestBidiText::runKeepsItsOrder()
{
    QFETCH(QString, run);
    const QString before = QString::fromUtf8("חיפש אותו ב־");
    const QString after = QString::fromUtf8(" סריקות לא יתקבלו.");
    const QString isolated = BidiText::isolated(run);
    QTextLayout layout(before + isolated + after);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough to keep the text on one line, the only one created and measured.
    line.setLineWidth(2000);
    layout.endLayout();

    // The isolated text may begin with added characters, so the run is searched for inside it.
    const int start = before.size() + isolated.indexOf(run);
    qreal previous = -1;
    for (int i = start; i < start + run.size(); ++i) {
        const qreal x = line.cursorToX(i);
        QVERIFY2(x > previous, qPrintable(QStringLiteral("character %1 at %2, the one before at %3")
                                              .arg(i - start)
                                              .arg(x)
                                              .arg(previous)));
        previous = x;
    }
}

QTEST_MAIN(TestBidiText)
#include "tst_biditext.moc"

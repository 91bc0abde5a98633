/*
 * Checks which strings pasteTypings returns for a pasted item, given its kind, its text and the
 * separators chosen for scan, click and table. Each data row holds those five inputs and the
 * expected list, and one test body runs once per row. In the expected lists a text comes first and
 * its scan separator follows as an entry of its own. Rows differ mainly in whether that second
 * entry appears and in what happens to blanks, tabs and a final hyphen.
 */
#include "app/PasteTextRule.h"

#include <QtTest>

// QTest columns carry values by meta-type, so the enum must be declared here, at global scope,
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(PasteKind)

namespace {

separatorOption choice(const char *name, const QString &value)
{
    return separatorOption{name, QString::fromLatin1(name), value};
}

const separatorOption kNone = choice("None", QString());
const separatorOption kSpace = choice("Space", QStringLiteral(" "));
const separatorOption kTab = choice("Horizontal tab", QStringLiteral("\t"));
const separatorOption kReturn = choice("Carriage return", QStringLiteral("\r"));
// The value is U+000B, not "\n"; the row using it expects exactly that character.
const separatorOption kLineFeed = choice("Line feed", QStringLiteral("\u000b"));

} // namespace

class TestPasteTextRule : public QObject
{
    Q_OBJECT
private slots:
    void typings_data();
    void typings();
};

void TestPasteTextRule::typings_data()
{
    QTest::addColumn<PasteKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<separatorOption>("scan");
    QTest::addColumn<separatorOption>("click");
    QTest::addColumn<separatorOption>("table");
    QTest::addColumn<QStringList>("typed");

    const auto text = PasteKind::Text;
    // A hyphen right after a letter marks a split word: "inter-" becomes "inter", and the Space
    // separator is left out so the next scan joins on.
    QTest::newRow("word goes on after letter and hyphen")
        << text << QStringLiteral("inter-") << kSpace << kNone << kTab << QStringList{QStringLiteral("inter")};
    QTest::newRow("digit and hyphen typed whole")
        << text << QStringLiteral("A1-") << kSpace << kNone << kTab
        << QStringList{QStringLiteral("A1-"), QStringLiteral(" ")};
    QTest::newRow("non-ASCII letter and hyphen")
        << text << QStringLiteral("\u00e9-") << kSpace << kNone << kTab << QStringList{QStringLiteral("\u00e9")};
    // U+1D400 takes two UTF-16 units, so looking only at the single QChar before the hyphen would
    // miss the letter.
    QTest::newRow("letter outside the basic plane and hyphen")
        << text << QStringLiteral("x\U0001D400-") << kSpace << kNone << kTab
        << QStringList{QStringLiteral("x\U0001D400")};
    QTest::newRow("single hyphen unchanged")
        << text << QStringLiteral("-") << kSpace << kNone << kTab
        << QStringList{QStringLiteral("-"), QStringLiteral(" ")};
    QTest::newRow("hyphen after blank")
        << text << QStringLiteral("a -") << kSpace << kNone << kTab
        << QStringList{QStringLiteral("a -"), QStringLiteral(" ")};
    QTest::newRow("trimmed")
        << text << QStringLiteral("  abc  ") << kSpace << kNone << kTab
        << QStringList{QStringLiteral("abc"), QStringLiteral(" ")};
    // Only after the trailing newline is trimmed does the text end in a hyphen, so the order of
    // the two steps decides this result.
    QTest::newRow("trimmed before the hyphen test")
        << text << QStringLiteral(" inter-\n") << kReturn << kNone << kTab << QStringList{QStringLiteral("inter")};
    QTest::newRow("scan separator None")
        << text << QStringLiteral("abc") << kNone << kSpace << kTab << QStringList{QStringLiteral("abc")};
    QTest::newRow("carriage return separator")
        << text << QStringLiteral("abc") << kReturn << kNone << kTab
        << QStringList{QStringLiteral("abc"), QStringLiteral("\r")};
    QTest::newRow("line feed separator")
        << text << QStringLiteral("abc") << kLineFeed << kNone << kTab
        << QStringList{QStringLiteral("abc"), QStringLiteral("\u000b")};
    QTest::newRow("tab inside a text takes the table separator")
        << text << QStringLiteral("a\tb") << kNone << kNone << kSpace << QStringList{QStringLiteral("a b")};
    // An empty text keeps its place in the list, so the separator is still the second entry.
    QTest::newRow("empty text still typed")
        << text << QString() << kSpace << kNone << kTab << QStringList{QString(), QStringLiteral(" ")};
    QTest::newRow("table with Space between cells")
        << PasteKind::Table << QStringLiteral("a\tb\t") << kReturn << kNone << kSpace
        << QStringList{QStringLiteral("a b "), QStringLiteral("\r")};
    // Neither trimming nor the hyphen rule applies to a table: the leading blank and "inter-"
    // survive, and the scan separator follows.
    QTest::newRow("table keeps blanks and hyphen")
        << PasteKind::Table << QStringLiteral(" a\tinter-") << kSpace << kNone << kTab
        << QStringList{QStringLiteral(" a\tinter-"), QStringLiteral(" ")};
    // The result is one empty string, not an empty list, unlike a None scan separator, which adds
    // no entry.
    QTest::newRow("click with None types nothing")
        << PasteKind::Click << QString() << kSpace << kNone << kTab << QStringList{QString()};
    QTest::newRow("click with Carriage return")
        << PasteKind::Click << QString() << kSpace << kReturn << kTab << QStringList{QStringLiteral("\r")};
    // The item's own text and all three separators are absent from the result.
    QTest::newRow("page break types Return")
        << PasteKind::NewPage << QStringLiteral("[New Page]") << kSpace << kNone << kTab
        << QStringList{QStringLiteral("\n")};
}

void TestPasteTextRule::typings()
{
    QFETCH(PasteKind, kind);
    QFETCH(QString, text);
    QFETCH(separatorOption, scan);
    QFETCH(separatorOption, click);
    QFETCH(separatorOption, table);
    QFETCH(QStringList, typed);
    // Comparing whole lists also checks the number and order of entries, so "abc" and " " typed as
    // one string would fail.
    QCOMPARE(pasteTypings(kind, text, scan, click, table), typed);
}

QTEST_GUILESS_MAIN(TestPasteTextRule)
#include "tst_pastetextrule.moc"

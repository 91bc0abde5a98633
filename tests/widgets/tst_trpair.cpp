/*
 * Checks TrPair, which ties a widget to a context, one or more source texts and a list of values,
 * and writes the translated, filled-in text to the widget. Some tests use a TrPair of their own;
 * others go through the registry, where a widget has one entry and TranslateGlobal() renders the
 * entries again. The registry, the interface language and installed translators are shared by the
 * whole process, so init() resets the language and each test that installs a translator removes it
 * at its end.
 */
#include "widgets/TrPair.h"

#include "app/QApp.h"
#include "resources/QuoviResources.h"
#include "settings/LangageCommon.h"
#include "support/FakeTranslator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Translations are looked up under this context, so a FakeTranslator entry counts only if it is
// added with the same one.
const char *const kContext = "TestWindow";

LanguageMeta german()
{
    LanguageMeta language(QStringLiteral("de"), QStringLiteral("APP_ENGINE_LNG_GERMAN"), QStringLiteral("De"),
                          QStringLiteral("German"), {});
    // Names are kept by interface language. The last string is the short form, shown after
    // setLanguage() with true: "Ge" in English, "De" in German.
    language.tr.insert(QStringLiteral("en_US"),
                       NameSortPair(QStringLiteral("en_US"), QStringLiteral("German"), QStringLiteral("Ge")));
    language.tr.insert(QStringLiteral("de_DE"),
                       NameSortPair(QStringLiteral("de_DE"), QStringLiteral("Deutsch"), QStringLiteral("De")));
    return language;
}

EngineLanguageMeta frenchOcr()
{
    EngineLanguageMeta language;
    language.value = 227;
    language.id = QStringLiteral("fr");
    // This key is what a label shows when the list below has no names for the interface language,
    // as with ar_EG.
    language.name = QStringLiteral("APP_ENGINE_LNG_FRENCH");
    language.shortName = QStringLiteral("Fr");
    language.tr.insert(QStringLiteral("en_US"),
                       NameSortPair(QStringLiteral("en_US"), QStringLiteral("French"), QStringLiteral("Fr")));
    language.tr.insert(QStringLiteral("de_DE"),
                       NameSortPair(QStringLiteral("de_DE"), QStringLiteral("Französisch"), QStringLiteral("Fz")));
    return language;
}

} // namespace

class TestTrPair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void placeholdersTakeValuesInOrder_data();
    void placeholdersTakeValuesInOrder();
    void translationLineBreaksAndColours();
    void textReachesButtonsAndCheckBoxesOnly();
    void setIndexSelectsAnotherText();
    void setIndexOutsideTextsChangesNothing();
    void registeringTwiceKeepsTheSecond();
    void languageLabelFollowsInterfaceLanguage();
    void ocrLanguageLabelFollowsInterfaceLanguage();
    void setValueOnCopyChangesStoredEntry();
    void textEntryFollowsTranslator();
    void unregisteredWidgetRendersNothing();
    void deletedWidgetLeavesRegistry();
};

void TestTrPair::initTestCase()
{
    initQuoviResources();
}

void TestTrPair::init()
{
    // Tests switch the language, and a failed check leaves its function before switching back, so
    // every test starts from English again.
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
}

void TestTrPair::placeholdersTakeValuesInOrder_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("shown");
    // One value fills %1 only; a placeholder without a value stays visible as it is.
    QTest::newRow("one value, two places") << QStringLiteral("%1 and %2") << QVariantList{QStringLiteral("v")}
                                           << QStringLiteral("v and %2");
    // Values go by the number of the placeholder, not by its place in the text: 10 fills %1 and 3
    // fills %2, which gives "3 of 10".
    QTest::newRow("values in place order")
        << QStringLiteral("%2 of %1") << QVariantList{10, 3} << QStringLiteral("3 of 10");
    QTest::newRow("extra values ignored") << QStringLiteral("%1") << QVariantList{1, 2} << QStringLiteral("1");
    // A percent sign that is not followed by a number is ordinary text and must survive.
    QTest::newRow("no values") << QStringLiteral("100% sure %1") << QVariantList{} << QStringLiteral("100% sure %1");
    // A language passed as a value appears under its name in the interface language, which init()
    // has set to English.
    QTest::newRow("language value") << QStringLiteral("Into %1") << QVariantList{QVariant::fromValue(german())}
                                    << QStringLiteral("Into German");
}

void TestTrPair::placeholdersTakeValuesInOrder()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, values);
    QFETCH(QString, shown);
    // A named array rather than a temporary, so that the pointer handed to the pair stays valid
    // for as long as the pair exists.
    const QByteArray source = pattern.toUtf8();
    QLabel label;
    TrPair pair(kContext, &label, source.constData(), values);
    QCOMPARE(label.text(), shown);
}

void TestTrPair::translationLineBreaksAndColours()
{
    FakeTranslator translator;
    // The translation holds a backslash and the letter n as two characters; on the label they must
    // have become one real line break.
    translator.add(kContext, "TWO_LINES", QStringLiteral("first\\nsecond"));
    // Only the token in capitals is replaced, here by #2c3d4c. The same token in small letters
    // stays, so the match depends on case.
    translator.add(kContext, "COLOURED", QStringLiteral("<span style='color:#COLMAP_B;'>see</span> #colmap_b"));
    QCoreApplication::installTranslator(&translator);
    QLabel label;
    TrPair twoLines(kContext, &label, "TWO_LINES", {});
    QCOMPARE(label.text(), QStringLiteral("first\nsecond"));
    TrPair coloured(kContext, &label, "COLOURED", {});
    QCOMPARE(label.text(), QStringLiteral("<span style='color:#2c3d4c;'>see</span> #colmap_b"));
    QCoreApplication::removeTranslator(&translator);
}

void TestTrPair::textReachesButtonsAndCheckBoxesOnly()
{
    QPushButton button;
    QCheckBox checkBox;
    QLineEdit edit(QStringLiteral("kept"));
    // The text is written by the constructor itself, so a temporary that is gone at the end of the
    // line is enough.
    TrPair(kContext, &button, "%1", {QStringLiteral("b")});
    TrPair(kContext, &checkBox, "%1", {QStringLiteral("c")});
    // A line edit has a text too, but it is not among the widgets served and keeps its own.
    TrPair(kContext, &edit, "%1", {QStringLiteral("e")});
    QCOMPARE(button.text(), QStringLiteral("b"));
    QCOMPARE(checkBox.text(), QStringLiteral("c"));
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

void TestTrPair::setIndexSelectsAnotherText()
{
    QPushButton button;
    // Starts with the first text. The value 3 has no placeholder there but is kept, so that
    // setIndex(1) can show "Off (3)" at once.
    TrPair pair(kContext, &button, QList<const char *>{"On", "Off (%1)"}, {3});
    QCOMPARE(button.text(), QStringLiteral("On"));
    pair.setIndex(1);
    QCOMPARE(button.text(), QStringLiteral("Off (3)"));
}

void TestTrPair::setIndexOutsideTextsChangesNothing()
{
    QLabel label;
    TrPair::CreateGlobalText(kContext, &label, "Only");
    // Must precede the call that warns. It also fails the test if the warning does not come, so
    // each of the two calls needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("text index")));
    TrPair::GlobalGet(&label)->setIndex(1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("text index")));
    TrPair::GlobalGet(&label)->setIndex(-1);
    // With a single text only 0 is valid. Both 1 and -1 are refused without touching the index, so
    // the entry can still be rendered afterwards.
    QCOMPARE(TrPair::GlobalGet(&label)->index, 0);
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QStringLiteral("Only"));
}

void TestTrPair::registeringTwiceKeepsTheSecond()
{
    QLabel label;
    TrPair::CreateGlobal(kContext, &label, QVariant(QStringLiteral("first")));
    TrPair::CreateGlobal(kContext, &label, QVariant(QStringLiteral("second")));
    QCOMPARE(label.text(), QStringLiteral("second"));
    // Emptied so that the text seen next can come only from the registry; a leftover first entry
    // could bring "first" back.
    label.clear();
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QStringLiteral("second"));
    QCOMPARE(TrPair::GlobalGet(&label)->values, QVariantList{QStringLiteral("second")});
}

void TestTrPair::languageLabelFollowsInterfaceLanguage()
{
    QLabel label;
    TrPair::CreateGlobal(kContext, &label, german());
    QCOMPARE(label.text(), QStringLiteral("German"));
    QApp::setCurrentLanguage(QStringLiteral("de_DE"));
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QStringLiteral("Deutsch"));
    // The choice of the short form stays with the entry: it shows "De" right away and still
    // applies after the switch back to English, giving "Ge".
    TrPair::GlobalGet(&label)->setLanguage(german(), true);
    QCOMPARE(label.text(), QStringLiteral("De"));
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QStringLiteral("Ge"));
}

void TestTrPair::ocrLanguageLabelFollowsInterfaceLanguage()
{
    QLabel label;
    TrPair::CreateGlobal(kContext, &label, frenchOcr());
    QCOMPARE(label.text(), QStringLiteral("French"));
    QApp::setCurrentLanguage(QStringLiteral("de_DE"));
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QString::fromUtf8("Französisch"));
    // An interface language without names falls back to the name key.
    QApp::setCurrentLanguage(QStringLiteral("ar_EG"));
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QStringLiteral("APP_ENGINE_LNG_FRENCH"));
}

void TestTrPair::setValueOnCopyChangesStoredEntry()
{
    QLabel label;
    TrPair::CreateGlobal(kContext, &label, QVariant(1));
    TrPair copy = *TrPair::GlobalGet(&label);
    // Called on a copy, yet the label and the registered entry must both take the new value, so
    // code that holds a copy cannot drift away from the registry.
    copy.setValue(QVariant(5));
    QCOMPARE(label.text(), QStringLiteral("5"));
    QCOMPARE(TrPair::GlobalGet(&label)->values, QVariantList{5});
    // The static form reaches the same entry by its widget, without fetching it first.
    TrPair::setValue(&label, QVariant(6));
    QCOMPARE(label.text(), QStringLiteral("6"));
}

void TestTrPair::textEntryFollowsTranslator()
{
    QLabel label;
    TrPair::CreateGlobalText(kContext, &label, "GREETING");
    // Without a translation the source text itself is shown.
    QCOMPARE(label.text(), QStringLiteral("GREETING"));
    FakeTranslator translator;
    translator.add(kContext, "GREETING", QStringLiteral("Hallo"));
    QCoreApplication::installTranslator(&translator);
    // Asks for the new text directly, so this test needs no event loop to deliver a language
    // change.
    TrPair::TranslateGlobal();
    QCOMPARE(label.text(), QStringLiteral("Hallo"));
    QCoreApplication::removeTranslator(&translator);
}

void TestTrPair::unregisteredWidgetRendersNothing()
{
    QLabel label(QStringLiteral("kept"));
    TrPair *entry = TrPair::GlobalGet(&label);
    // Even a widget that was never registered gets a pointer, to an entry without texts, which is
    // why other tests can chain calls on GlobalGet() unchecked.
    QVERIFY(entry);
    QVERIFY(entry->strList.isEmpty());
    TrPair::TranslateGlobal();
    // With no texts there is nothing to put the value into, so the label must keep what it had.
    TrPair::setValue(&label, QVariant(3));
    QCOMPARE(label.text(), QStringLiteral("kept"));
}

void TestTrPair::deletedWidgetLeavesRegistry()
{
    auto *gone = new QLabel;
    TrPair::CreateGlobal(kContext, gone, QVariant(QStringLiteral("x")));
    TrPair::GlobalGet(gone); // looked up again: still one entry
    delete gone;
    TrPair::TranslateGlobal(); // must not reach the deleted label

    // A new widget, usually at the freed address, starts without an entry.
    std::unique_ptr<QLabel> fresh(new QLabel(QStringLiteral("fresh")));
    // If the old entry had outlived its label, a widget at the same address would inherit its
    // texts, and the next TranslateGlobal() would write "x" over "fresh".
    QVERIFY(TrPair::GlobalGet(fresh.get())->strList.isEmpty());
    TrPair::TranslateGlobal();
    QCOMPARE(fresh->text(), QStringLiteral("fresh"));
}

QTEST_MAIN(TestTrPair)
#include "tst_trpair.moc"

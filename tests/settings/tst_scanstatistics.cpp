/*
 * Feeds scans into a GlobalSettings object and checks the counters it keeps, then checks how one
 * stored counter element is read back. Scans that share type, languages and read-aloud flag fall
 * under one key and raise one count. The helper counters() requests the statistics through one
 * signal and catches the answer in another, then renders it as text for comparison. The counting
 * tests create their own settings object, so no count carries over between rows.
 */
#include "settings/GlobalSettings.h"

#include <QtTest>

// Lets QVariant hold the list, which value<>() in counters() needs in order to unpack the recorded
// signal argument.
Q_DECLARE_METATYPE(QList<ScanStatistic>)

namespace {
// Only the id enters the counter key, so the other fields keep their defaults.
EngineLanguageMeta ocr(const QString &id)
{
    EngineLanguageMeta language;
    language.id = id;
    return language;
}

LanguageMeta translation(const QString &id)
{
    return LanguageMeta(id, QString(), QString(), QString(), {});
}

// The counters as "key=count" lines, in key order.
QStringList counters(GlobalSettings &settings)
{
    // sendStatistics exists with and without an argument. The spy listens to the one that carries
    // the list, and the call below uses the other as the request.
    QSignalSpy spy(&settings, qOverload<QList<ScanStatistic>>(&GlobalSettings::sendStatistics));
    settings.sendStatistics();
    QStringList lines;
    // The first index is the emission and the second its argument. The answer must come during the
    // call above, as nothing here waits for it.
    for (const ScanStatistic &counter : spy.at(0).at(0).value<QList<ScanStatistic>>())
        lines << QStringLiteral("%1=%2").arg(counter.toString()).arg(counter.count);
    return lines;
}
} // namespace

class TestScanStatistics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void key();
    void counting_data();
    void counting();
    void resetKeepsEntries();
    void parseStatistic_data();
    void parseStatistic();
};

void TestScanStatistics::initTestCase()
{
    // The spy records arguments by their metatype, so the list type has to be registered before
    // the first spy is created.
    qRegisterMetaType<QList<ScanStatistic>>("QList<ScanStatistic>");
}

// The fourth constructor argument says whether the scan was translated. When it is false the
// target language is left out of the key, so "de" becomes langTo="". The count is not part of the
// key.
void TestScanStatistics::key()
{
    const ScanStatistic counter("Text", "en", "de", true, false, 3);
    QCOMPARE(counter.toString(), QString(R"(scan type="Text" langFrom="en" langTo="de" isSayAloud="0")"));
    const ScanStatistic untranslated("Table", "fr", "de", false, true, 1);
    QCOMPARE(untranslated.toString(), QString(R"(scan type="Table" langFrom="fr" langTo="" isSayAloud="1")"));
    QVERIFY(untranslated.isSayAloud);
    QVERIFY(!untranslated.hasLangTo);
}

// Each row counts two scans and expects the resulting counters.
void TestScanStatistics::counting_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<bool>>("translate");
    QTest::addColumn<QList<bool>>("sayAloud");
    QTest::addColumn<QStringList>("expected");

    const QString text = R"(scan type="Text" langFrom="en" langTo="" isSayAloud="0")";
    // Two scans with the same key give one entry with the count 2.
    QTest::newRow("two text scans") << QList<int>{0, 0} << QList<bool>{false, false} << QList<bool>{false, false}
                                    << QStringList{text + "=2"};
    // These scan types have no target language in their key even when translation is on.
    QTest::newRow("numbers while translating")
        << QList<int>{3, 3} << QList<bool>{true, true} << QList<bool>{false, false}
        << QStringList{R"(scan type="Numbers" langFrom="en" langTo="" isSayAloud="0"=2)"};
    QTest::newRow("barcode while translating")
        << QList<int>{5, 0} << QList<bool>{true, false} << QList<bool>{false, false}
        << QStringList{R"(scan type="Barcode" langFrom="en" langTo="" isSayAloud="0"=1)", text + "=1"};
    // The text scan is counted first but listed second, because the entries come in key order and
    // "SingleWord" sorts before "Text".
    QTest::newRow("translated text") << QList<int>{0, 1} << QList<bool>{true, true} << QList<bool>{false, false}
                                     << QStringList{R"(scan type="SingleWord" langFrom="en" langTo="de" isSayAloud="0"=1)",
                                                    R"(scan type="Text" langFrom="en" langTo="de" isSayAloud="0"=1)"};
    QTest::newRow("read-aloud flag differs") << QList<int>{0, 0} << QList<bool>{false, false}
                                             << QList<bool>{true, false}
                                             << QStringList{text + "=1", R"(scan type="Text" langFrom="en" langTo="" isSayAloud="1"=1)"};
    // These two types must leave no entry at all, not one with a count of zero.
    QTest::newRow("clicks and page breaks not counted")
        << QList<int>{6, 7} << QList<bool>{false, false} << QList<bool>{false, false} << QStringList{};
}

void TestScanStatistics::counting()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<bool>, translate);
    QFETCH(QList<bool>, sayAloud);
    QFETCH(QStringList, expected);
    GlobalSettings settings;
    // The three lists belong together by index, so a row must give them the same length.
    for (int i = 0; i < types.size(); ++i)
        settings.addScanStats(ScanType(types.at(i)), ocr("en"), translation("de"), translate.at(i), sayAloud.at(i));
    QCOMPARE(counters(settings), expected);
}

// A reset sets the counts to zero but keeps the entries. The next scan then raises the existing
// entry from 0 to 1 and does not add a second one.
void TestScanStatistics::resetKeepsEntries()
{
    GlobalSettings settings;
    settings.addScanStats(SCAN_TEXT, ocr("en"), translation("de"), false, false);
    settings.addScanStats(SCAN_TEXT, ocr("en"), translation("de"), false, false);
    settings.resetStatistics();
    const QString key = R"(scan type="Text" langFrom="en" langTo="" isSayAloud="0")";
    QCOMPARE(counters(settings), QStringList{key + "=0"});
    settings.addScanStats(SCAN_TEXT, ocr("en"), translation("de"), false, false);
    QCOMPARE(counters(settings), QStringList{key + "=1"});
}

// Missing attributes read as empty text or zero, and so do numbers that cannot be parsed: "yes"
// and "x" both become 0. Without a langTo attribute hasLangTo is false.
void TestScanStatistics::parseStatistic_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected"); // key=count, hasLangTo
    QTest::newRow("full") << R"(<Statistic type="Text" langFrom="en" langTo="de" isSayAloud="1" count="7"/>)"
                          << R"(scan type="Text" langFrom="en" langTo="de" isSayAloud="1"=7 true)";
    QTest::newRow("no count") << R"(<Statistic type="Image" langFrom="fr"/>)"
                              << R"(scan type="Image" langFrom="fr" langTo="" isSayAloud="0"=0 false)";
    QTest::newRow("malformed numbers") << R"(<Statistic type="Table" isSayAloud="yes" count="x"/>)"
                                       << R"(scan type="Table" langFrom="" langTo="" isSayAloud="0"=0 false)";
}

void TestScanStatistics::parseStatistic()
{
    QFETCH(QString, element);
    QFETCH(QString, expected);
    QXmlStreamReader reader(element);
    // parseStatistic() reads the element the reader stands on, so the reader is moved there first.
    reader.readNextStartElement();
    const ScanStatistic counter = GlobalSettings::parseStatistic(reader);
    QCOMPARE(QStringLiteral("%1=%2 %3").arg(counter.toString()).arg(counter.count).arg(counter.hasLangTo ? "true" : "false"),
             expected);
}

QTEST_GUILESS_MAIN(TestScanStatistics)
#include "tst_scanstatistics.moc"

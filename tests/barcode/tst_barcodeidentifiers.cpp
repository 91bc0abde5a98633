/*
 * Checks that pen strips, some drawn from an EAN-13 code and some built by hand, come out of the
 * identifiers as clean images with the right run lengths. The image tests share one sequence:
 * Initialize with the strip's pixels, GenerateRegularBarcode, reading the returned image, then
 * Cleanup. The pixel buffer is passed as a raw pointer and stays alive until Cleanup. Identifiers
 * are either constructed directly or fetched by index from the factory.
 */
#include "barcode/BarcodeIdentifier1.h"
#include "barcode/BarcodeIdentifier2.h"
#include "barcode/BarcodeIdentifierFactory.h"

#include "BarcodeStrips.h"

#include <QtTest>

using namespace BarcodeStrips;

namespace {

constexpr int kStripHeight = 128;

// Whether the runs of a clean image show runs between two white quiet
// zones of quiet pixels (the trailing one at least that wide, and one with
// the code's last run when that is white).
bool showsCode(const QVector<int> &image, const QVector<int> &runs, int quiet)
{
    // A code that ends in a bar gets a closing white run of its own, so 59 runs become 61. One
    // that ends in a space has it merged with the quiet zone: a last run of 3 and a quiet zone of
    // 40 give 43.
    QVector<int> expected = QVector<int>{quiet} + runs;
    if (runs.size() % 2 == 1)
        expected.append(0);
    expected.last() += quiet;
    const bool shown = image.size() == expected.size()
                       && image.mid(0, image.size() - 1) == expected.mid(0, image.size() - 1)
                       && image.last() >= expected.last();
    if (!shown)
        qWarning() << "clean image" << image << "expected" << expected;
    return shown;
}

// Columns uniform from row 2 down: from column first on, row 6 reads the
// given runs (the first black), white before and after.
QByteArray uniformColumns(int width, int height, int first, const QVector<int> &runs)
{
    QByteArray row(width, char(0xFF));
    int x = first;
    // x has to move on before i does; the other way round it would advance by the next run's width
    // and read past the list at the end.
    for (int i = 0; i < runs.size(); x += runs.at(i), ++i)
        row.replace(x, runs.at(i), QByteArray(runs.at(i), i % 2 == 0 ? char(0) : char(0xFF)));
    QByteArray image;
    for (int r = 0; r < height; ++r)
        image += r < 2 ? QByteArray(width, char(0)) : row;
    return image;
}

// Horizontal bands from row 39 upwards, the first black, in columns 5 to
// 24 of a 40-row image, then blank columns.
QByteArray horizontalBands(const QVector<int> &bands, int blankColumns)
{
    const int width = 25 + blankColumns;
    QByteArray image(width * 40, char(0xFF));
    int row = 39;
    for (int i = 0; i < bands.size(); ++i) {
        // The bands may total at most 40, or row would drop below 0. Those used in the tests total
        // 38 and leave rows 0 and 1 white.
        for (int k = 0; k < bands.at(i); ++k, --row) {
            for (int c = 5; c < 25; ++c)
                image[row * width + c] = i % 2 == 0 ? char(0) : char(0xFF);
        }
    }
    return image;
}

} // namespace

// Qt Test calls the private slots itself: initTestCase first, then each test once for every row
// that the slot of the same name ending in _data has added, or once if there is none.
class TestBarcodeIdentifiers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paddedWidth_data();
    void paddedWidth();
    void firstBlackPixel_data();
    void firstBlackPixel();
    void rowRunsTakeTheirColumnsHeight();
    void columnProfileBetweenQuietZones();
    void shortTableDroppedAfterBlankColumns();
    void identifierBuildsCleanImage_data();
    void identifierBuildsCleanImage();
    void endRowFollowsEachStrip();
    void rowsOutsideStripGiveNoBars_data();
    void rowsOutsideStripGiveNoBars();
    void factoryEndsAfterFourteen();

private:
    QVector<int> m_code;
};

void TestBarcodeIdentifiers::initTestCase()
{
    // zint adds the check digit to the twelve digits given. An EAN-13 code has 3 + 24 + 5 + 24 + 3
    // = 59 bars and spaces, while a failed zint run gives 0. A failure here keeps the other tests
    // from running.
    m_code = codeRuns(QStringLiteral("EANX"), QStringLiteral("400638133393"), 2);
    QVERIFY2(m_code.size() == 59, "zint did not draw the EAN-13 code");
}

void TestBarcodeIdentifiers::paddedWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("stride");
    QTest::newRow("rounded up") << 10 << 4 << 12;
    QTest::newRow("multiple") << 12 << 4 << 12;
    QTest::newRow("no padding") << 10 << 0 << 10;
    QTest::newRow("negative padding") << 10 << -4 << 10;
    // Here width + padding - 1 would be INT_MAX + 8, beyond what the plain rounding formula can
    // hold in an int.
    QTest::newRow("padding near int's end") << 10 << INT_MAX - 1 << INT_MAX - 1;
}

void TestBarcodeIdentifiers::paddedWidth()
{
    QFETCH(int, width);
    QFETCH(int, padding);
    QTEST(BaseBarcodeIdentifier::GetPaddedWidth(width, padding), "stride");
}

void TestBarcodeIdentifiers::firstBlackPixel_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("position");
    // The length is given because the 0 byte would otherwise end the string after two bytes.
    const QByteArray oneBlack("\xFF\xFF\x00\xFF", 4);
    const QByteArray white("\xFF\xFF\xFF\xFF", 4);
    QTest::newRow("rightwards") << oneBlack << 0 << 1 << 2;
    // Leftward results are size - 1 - index: black at index 2 gives 4 - 1 - 2 = 1.
    QTest::newRow("leftwards, counted from the right") << oneBlack << 3 << -1 << 1;
    QTest::newRow("white rightwards") << white << 0 << 1 << 4;
    QTest::newRow("white leftwards") << white << 3 << -1 << 4;
    QTest::newRow("start past the end") << oneBlack << 6 << 1 << 6;
    QTest::newRow("leftwards from past the end") << oneBlack << 9 << -1 << 1;
    // Direction 0 is expected to act as leftwards, and index -2 gives 4 - 1 + 2 = 5.
    QTest::newRow("leftwards from before the start") << oneBlack << -2 << 0 << 5;
}

void TestBarcodeIdentifiers::firstBlackPixel()
{
    QFETCH(QByteArray, row);
    QFETCH(int, start);
    QFETCH(int, direction);
    const auto *pixels = reinterpret_cast<const unsigned char *>(row.constData());
    QTEST(BaseBarcodeIdentifier::FindFirstBlackPixel(pixels, start, row.size(), direction), "position");
}

void TestBarcodeIdentifiers::rowRunsTakeTheirColumnsHeight()
{
    // Row 6 from column 3: black 2, white 1, black 3, then white; each
    // column is one colour from row 2 to 11, rows 0 and 1 black.
    QByteArray image = uniformColumns(20, 12, 3, {2, 1, 3});
    BarcodeIdentifier2 identifier(6, 1);
    identifier.Initialize(reinterpret_cast<unsigned char *>(image.data()), 20, 12, 0);
    int width = 0;
    int height = 0;
    const unsigned char *clean = identifier.GenerateRegularBarcode(width, height);
    QCOMPARE(height, 40);
    // Each run is 10 whatever its width in columns, because its columns keep one colour over the
    // 10 rows from 2 to 11. The quiet zones are 12, the image height.
    QCOMPARE(imageRuns(clean, width), (QVector<int>{12, 10, 10, 10, 12}));
    QVERIFY(rowsEqual(clean, width, height));
    identifier.Cleanup();
}

void TestBarcodeIdentifiers::columnProfileBetweenQuietZones()
{
    const QVector<int> bands{3, 2, 1, 4, 2, 2, 3, 1, 2, 3, 2, 4, 1, 2, 3, 3};
    QByteArray image = horizontalBands(bands, 0);
    BarcodeIdentifier1 identifier(1, 2, -1);
    identifier.Initialize(reinterpret_cast<unsigned char *>(image.data()), 25, 40, 0);
    int width = 0;
    int height = 0;
    const unsigned char *clean = identifier.GenerateRegularBarcode(width, height);
    // The 38 rows of bands and two quiet zones of 40, the image height, make 118.
    QCOMPARE(width, 118);
    QVERIFY(showsCode(imageRuns(clean, width), bands, 40));
    identifier.Cleanup();
}

void TestBarcodeIdentifiers::shortTableDroppedAfterBlankColumns()
{
    QByteArray image = horizontalBands({3, 2, 1, 4, 2, 2, 3, 1, 2, 3, 2, 4, 1, 2, 3, 3}, 6);
    BarcodeIdentifier1 identifier(1, 2, -1);
    identifier.Initialize(reinterpret_cast<unsigned char *>(image.data()), 31, 40, 0);
    int width = 0;
    int height = 0;
    const unsigned char *clean = identifier.GenerateRegularBarcode(width, height);
    // The bands are those of the test above, but after six blank columns only the two quiet zones
    // of 40 are expected, as a single white run.
    QCOMPARE(imageRuns(clean, width), QVector<int>{80});
    identifier.Cleanup();
}

void TestBarcodeIdentifiers::identifierBuildsCleanImage_data()
{
    QTest::addColumn<unsigned>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("line");  // row identifiers; -1 for column ones
    QTest::addColumn<int>("start"); // column identifiers: the rows they read
    QTest::addColumn<int>("end");
    const auto row = [](unsigned index, int line, int direction) {
        QTest::addRow("%u row %d", index, line)
            << index << QStringLiteral("BI2, Dir %1, Line Number %2").arg(direction).arg(line) << direction << line
            << 0 << 0;
    };
    // A negative bound stays in the expected name but is replaced in the rows to draw: -1 to 45 is
    // drawn as rows 2 to 44, and 80 to -1 as rows 80 to 127.
    const auto columns = [](unsigned index, int direction, int start, int end) {
        QTest::addRow("%u rows %d to %d", index, start, end)
            << index << QStringLiteral("BI1, Dir %1, Start %2, End %3").arg(direction).arg(start).arg(end)
            << direction << -1 << (start < 0 ? 2 : start) << (end < 0 ? kStripHeight : end);
    };
    row(0, 64, 1);
    row(1, 64, -1);
    row(2, 32, 1);
    row(3, 96, 1);
    row(4, 48, 1);
    row(5, 80, 1);
    columns(6, 1, 2, -1);
    columns(7, -1, 2, -1);
    columns(8, 1, 20, 100);
    columns(9, 1, 44, 84);
    columns(10, 1, -1, 45);
    columns(11, 1, 80, -1);
    row(12, 32, -1);
    row(13, 96, -1);
}

void TestBarcodeIdentifiers::identifierBuildsCleanImage()
{
    QFETCH(unsigned, index);
    QFETCH(int, direction);
    QFETCH(int, line);
    QFETCH(int, start);
    QFETCH(int, end);
    BaseBarcodeIdentifier *identifier = BarcodeIdentifierFactory::GetInstance().GetBarcodeIdentifier(index);
    QVERIFY(identifier);
    QTEST(QString::fromStdString(identifier->GetName()), "name");

    // A line of -1 selects the column strip. The index doubles as the seed, so each identifier
    // gets its own pen movement and noise.
    Strip strip = line >= 0 ? rowStrip(m_code, kStripHeight, line, index) : columnStrip(m_code, kStripHeight, start, end, index);
    // Mirroring puts the code's first bar on the right, so a leftward reader meets the runs in the
    // usual order and m_code serves both directions.
    if (direction < 0)
        strip = mirrored(strip);
    identifier->Initialize(strip.data(), strip.width, strip.height, strip.padding);
    int width = 0;
    int height = 0;
    const unsigned char *clean = identifier->GenerateRegularBarcode(width, height);
    QCOMPARE(height, 40);
    QVERIFY(rowsEqual(clean, width, height));
    const QVector<int> runs = imageRuns(clean, width);
    identifier->Cleanup();
    QVERIFY2(showsCode(runs, m_code, kStripHeight), qPrintable(QStringLiteral("read %1 runs").arg(runs.size())));
    // showsCode accepts a wider closing quiet zone; for row identifiers it has to be exactly the
    // strip height.
    if (line >= 0)
        QCOMPARE(runs.last(), kStripHeight);
}

void TestBarcodeIdentifiers::endRowFollowsEachStrip()
{
    BaseBarcodeIdentifier *identifier = BarcodeIdentifierFactory::GetInstance().GetBarcodeIdentifier(6);
    // One identifier reads both strips in turn, so an end row kept from the 128-row strip would
    // spoil the result for the 100-row one.
    for (int height : {128, 100}) {
        Strip strip = columnStrip(m_code, height, 2, height, 7);
        identifier->Initialize(strip.data(), strip.width, strip.height, strip.padding);
        int width = 0;
        int outHeight = 0;
        const unsigned char *clean = identifier->GenerateRegularBarcode(width, outHeight);
        const QVector<int> runs = imageRuns(clean, width);
        identifier->Cleanup();
        QVERIFY2(showsCode(runs, m_code, height), qPrintable(QString::number(height)));
    }
    // The name has to keep its -1 and not take on the height of a strip already read.
    QCOMPARE(identifier->GetName(), std::string("BI1, Dir 1, Start 2, End -1"));
}

void TestBarcodeIdentifiers::rowsOutsideStripGiveNoBars_data()
{
    QTest::addColumn<unsigned>("index");
    QTest::addColumn<int>("width");
    // The expected image is one strip height of 64 wide for the row identifier and two for the
    // column one.
    QTest::newRow("row 96") << 3u << 64;
    QTest::newRow("rows 20 to 100") << 8u << 128;
}

void TestBarcodeIdentifiers::rowsOutsideStripGiveNoBars()
{
    QFETCH(unsigned, index);
    // The strip is solid black, so any bar in the result would show that pixels were used although
    // row 96, or the end row 100, lies beyond its 64 rows.
    QByteArray image(30 * 64, char(0));
    BaseBarcodeIdentifier *identifier = BarcodeIdentifierFactory::GetInstance().GetBarcodeIdentifier(index);
    identifier->Initialize(reinterpret_cast<unsigned char *>(image.data()), 30, 64, 0);
    int width = 0;
    int height = 0;
    const unsigned char *clean = identifier->GenerateRegularBarcode(width, height);
    QCOMPARE(imageRuns(clean, width), QVector<int>{width});
    identifier->Cleanup();
    QTEST(width, "width");
}

void TestBarcodeIdentifiers::factoryEndsAfterFourteen()
{
    QVERIFY(BarcodeIdentifierFactory::GetInstance().GetBarcodeIdentifier(13));
    // Indexes 0 to 13 are valid, and the first one past them has to give null.
    QVERIFY(!BarcodeIdentifierFactory::GetInstance().GetBarcodeIdentifier(14));
}

QTEST_GUILESS_MAIN(TestBarcodeIdentifiers)
#include "tst_barcodeidentifiers.moc"

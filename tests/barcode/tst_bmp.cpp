/*
 * Checks the BMP writer and reader against each other and against files built byte by byte.
 * Pictures are written with WriteBMP, their header fields compared with computed sizes, and then
 * read back with LoadBMP and compared by colour. Hand-made files cover what the reader must decode
 * or refuse, such as run-length data, old and long headers and truncated files. Both kinds go
 * through load(), which copies the pixels and frees the reader's buffer, and they live in one
 * temporary folder that disappears with the test object.
 */
#include "barcode/Bmp.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

// Low byte first, whatever the machine's own byte order: 2925 is 0x0B6D and becomes 6D 0B.
QByteArray le16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

// Negative values keep their two's complement form, so a height of -1 becomes four 0xFF bytes.
QByteArray le32(qint32 value)
{
    return le16(value & 0xFFFF) + le16((value >> 16) & 0xFFFF);
}

// Bytes pass through quint8 because a plain char of 0x80 or more may be negative and would spill
// ones into the higher bits. The top byte is shifted as unsigned so that it cannot overflow a
// signed int.
qint32 le32At(const QByteArray &bytes, int offset)
{
    return qint32(quint8(bytes.at(offset)) | quint8(bytes.at(offset + 1)) << 8 | quint8(bytes.at(offset + 2)) << 16
                  | quint32(quint8(bytes.at(offset + 3))) << 24);
}

// A BMP file with the given header (12 bytes: OS/2 1.x; 40 or more:
// Windows), palette bytes and pixel bytes.
QByteArray bmpFile(int headerSize, qint32 width, qint32 height, int planes, int bits, int compression,
                   int coloursUsed, const QByteArray &palette, const QByteArray &pixels)
{
    QByteArray info = le32(headerSize);
    if (headerSize == 12) {
        info += le16(width) + le16(height) + le16(planes) + le16(bits);
    } else {
        info += le32(width) + le32(height) + le16(planes) + le16(bits) + le32(compression) + le32(pixels.size())
                + le32(2925) + le32(2925) + le32(coloursUsed) + le32(0);
        // Headers longer than 40 bytes get zeros for their extra fields; a 124-byte one gets 84.
        info += QByteArray(headerSize - 40, '\0');
    }
    // The pixels follow the 14-byte file header, the info header and the palette: with 40 bytes
    // and 256 four-byte entries that is 14 + 40 + 1024 = 1078.
    const int offset = 14 + info.size() + palette.size();
    return QByteArray("BM") + le32(offset + pixels.size()) + le32(0) + le32(offset) + info + palette + pixels;
}

// Entry i is the grey i, with a zero fourth byte when entries are four bytes wide. Beyond 255 the
// value wraps, which does not matter to the 300-entry palette, as that file is to be refused.
QByteArray greyPalette(int entries, int entrySize)
{
    QByteArray palette;
    for (int i = 0; i < entries; ++i)
        palette += QByteArray(3, char(i)) + QByteArray(entrySize - 3, '\0');
    return palette;
}

// After load() returns, info.pixels points to freed memory; use the pixels copy instead. On
// failure that copy is empty.
struct Loaded
{
    int result = 0;
    PICINFO info{};
    QByteArray pixels;
};

Loaded load(const QString &path)
{
    Loaded loaded;
    loaded.result = LoadBMP(QFile::encodeName(path).constData(), &loaded.info);
    if (loaded.result == 1) {
        // Indexed pictures have one byte per pixel, others three, without filling at the row ends.
        const int size = loaded.info.width * loaded.info.height * (loaded.info.type == BMP_PICTURE_INDEXED ? 1 : 3);
        loaded.pixels = QByteArray(reinterpret_cast<const char *>(loaded.info.pixels), size);
        std::free(loaded.info.pixels);
    }
    return loaded;
}

} // namespace

class TestBmp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writesAndReadsBack_data();
    void writesAndReadsBack();
    void refusesToWriteNoPicture_data();
    void refusesToWriteNoPicture();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void decodesFiles_data();
    void decodesFiles();
    void baseName_data();
    void baseName();

private:
    QString write(const QByteArray &bytes);

    QTemporaryDir m_dir;
    // Gives each hand-made file a name of its own, so that no test reads the bytes of an earlier
    // one.
    int m_files = 0;
};

void TestBmp::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns an empty path when the file cannot be opened or is written short; callers check for that
// before loading.
QString TestBmp::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("file%1.bmp").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The expected sizes follow from the format: 54 bytes of headers, 4 bytes per palette entry, and
// rows filled up to a multiple of 4 bytes.
void TestBmp::writesAndReadsBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QVector<QRgb>>("colours"); // indexed pictures: the colour maps
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("fileSize");

    QVector<QRgb> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.append(qRgb(i * 16, 255 - i * 16, i));
    const QVector<QRgb> seventeen = sixteen + QVector<QRgb>{qRgb(1, 2, 3)};
    // Three entries but two distinct colours, so one bit per pixel has to be enough.
    const QVector<QRgb> blackWhiteBlack{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    // A row is 3 * 3 = 9 bytes, filled to 12, so the file has 54 + 2 * 12 = 78 bytes.
    QTest::newRow("RGB 3x2, rows filled to 12 bytes")
        << int(BMP_PICTURE_RGB) << int(BMP_STYLE_FULL_COLOUR) << 3 << 2 << QVector<QRgb>() << 24 << 54 << 78;
    QTest::newRow("RGB 40x40, no filling")
        << int(BMP_PICTURE_RGB) << int(BMP_STYLE_FULL_COLOUR) << 40 << 40 << QVector<QRgb>() << 24 << 54 << 4854;
    // The palette shrinks to two entries, hence 54 + 8 = 62. Ten pixels need two bytes, filled to
    // 4 per row.
    QTest::newRow("two distinct colours, 1 bit") << int(BMP_PICTURE_INDEXED) << int(BMP_STYLE_FULL_COLOUR) << 10
                                                 << 3 << blackWhiteBlack << 1 << 62 << 62 + 3 * 4;
    // Sixteen entries take 64 bytes, giving 118. Nine pixels at half a byte need 5 bytes, filled
    // to 8.
    QTest::newRow("16 colours, 4 bits") << int(BMP_PICTURE_INDEXED) << int(BMP_STYLE_FULL_COLOUR) << 9 << 2
                                        << sixteen << 4 << 118 << 118 + 2 * 8;
    // One colour more than 4 bits can number forces 8 bits; the palette holds the 17 entries, 54 +
    // 68 = 122.
    QTest::newRow("17 colours, 8 bits") << int(BMP_PICTURE_INDEXED) << int(BMP_STYLE_FULL_COLOUR) << 5 << 2
                                        << seventeen << 8 << 122 << 122 + 2 * 8;
    // The style forces 1 bit, yet the offset shows that the 17 palette entries are still written.
    QTest::newRow("black and white, 1 bit") << int(BMP_PICTURE_INDEXED) << int(BMP_STYLE_BLACK_AND_WHITE) << 5
                                            << 2 << seventeen << 1 << 122 << 122 + 2 * 4;
    // Grey output carries a full palette of 256 entries: 54 + 1024 = 1078.
    QTest::newRow("RGB as grey, 8 bits") << int(BMP_PICTURE_RGB) << int(BMP_STYLE_GREYSCALE) << 3 << 2
                                         << QVector<QRgb>() << 8 << 1078 << 1078 + 2 * 4;
    QTest::newRow("32 bits, 24 bytes after the rows")
        << int(BMP_PICTURE_RGB_32) << int(BMP_STYLE_FULL_COLOUR) << 3 << 2 << QVector<QRgb>() << 32 << 54
        << 54 + 24 + 24;
}

void TestBmp::writesAndReadsBack()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QVector<QRgb>, colours);
    QFETCH(int, bits);

    // A fixed seed gives the same picture in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    // The 32-bit type also gets three bytes per pixel in memory; the fourth exists in the file
    // alone.
    const int pixelSize = type == BMP_PICTURE_INDEXED ? 1 : 3;
    QByteArray picture(width * height * pixelSize, '\0');
    // The bound is exclusive, so indices stay within the colour maps.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(type == BMP_PICTURE_INDEXED ? random.bounded(colours.size()) : random.bounded(256));
    unsigned char red[256] = {}, green[256] = {}, blue[256] = {};
    for (int i = 0; i < colours.size(); ++i) {
        red[i] = qRed(colours.at(i));
        green[i] = qGreen(colours.at(i));
        blue[i] = qBlue(colours.at(i));
    }
    const QString path = m_dir.filePath(QStringLiteral("written.bmp"));
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    QVERIFY(file);
    const int written = WriteBMP(file, reinterpret_cast<const unsigned char *>(picture.constData()), type, width,
                                 height, red, green, blue, colours.size(), style);
    // Closing flushes the buffered bytes, so it has to come before the file is read back.
    QCOMPARE(std::fclose(file), 0);
    QCOMPARE(written, 0);

    QFile bmp(path);
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    const QByteArray bytes = bmp.readAll();
    QTEST(int(bytes.size()), "fileSize");
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QTEST(int(le32At(bytes, 10)), "offset");
    // Offset 28 is the low byte of the header's bits-per-pixel field.
    QCOMPARE(int(quint8(bytes.at(28))), bits);
    // The header must agree with itself: the file size at offset 2 is the pixel offset at 10 plus
    // the image size at 34.
    QCOMPARE(le32At(bytes, 2), le32At(bytes, 10) + le32At(bytes, 34));
    if (type == BMP_PICTURE_RGB && bits == 24) {
        // The picture's lower row comes first, blue before red.
        const QByteArray lowerFirst = picture.mid(width * 3 * (height - 1), 3);
        QCOMPARE(bytes.mid(54, 3), QByteArray() + lowerFirst.at(2) + lowerFirst.at(1) + lowerFirst.at(0));
    }

    const Loaded loaded = load(path);
    QCOMPARE(loaded.result, 1);
    QCOMPARE(loaded.info.width, width);
    QCOMPARE(loaded.info.height, height);
    QCOMPARE(loaded.info.bitDepth, bits);
    if (style == BMP_STYLE_BLACK_AND_WHITE)
        return; // only the lowest bit of each index is kept
    // Compares colours and not indices, because the writer may renumber them: in the black, white,
    // black map, indices 0 and 2 are the same colour.
    for (int i = 0; i < width * height; ++i) {
        const QRgb expected = type == BMP_PICTURE_INDEXED ? colours.at(quint8(picture.at(i)))
                                                          : qRgb(quint8(picture.at(3 * i)), quint8(picture.at(3 * i + 1)),
                                                                 quint8(picture.at(3 * i + 2)));
        // The weights add up to 32, so the shift by 5 divides by their sum: white stays 255, and
        // pure red gives 2805 >> 5 = 87.
        const int grey = (11 * qRed(expected) + 16 * qGreen(expected) + 5 * qBlue(expected)) >> 5;
        const QRgb wanted = style == BMP_STYLE_GREYSCALE ? qRgb(grey, grey, grey) : expected;
        // Has a meaning just for indexed results; for RGB ones the read is still inside the
        // buffer, which is three times as long.
        const quint8 index = quint8(loaded.pixels.at(i));
        const QRgb got = loaded.info.type == BMP_PICTURE_INDEXED
                             ? qRgb(loaded.info.red[index], loaded.info.green[index], loaded.info.blue[index])
                             : qRgb(quint8(loaded.pixels.at(3 * i)), quint8(loaded.pixels.at(3 * i + 1)),
                                    quint8(loaded.pixels.at(3 * i + 2)));
        QCOMPARE(got, wanted);
    }
}

void TestBmp::refusesToWriteNoPicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("no width") << int(BMP_PICTURE_RGB) << 0 << 2;
    QTest::newRow("negative height") << int(BMP_PICTURE_RGB) << 2 << -2;
    QTest::newRow("unknown picture type") << 5 << 2 << 2;
    // 40000 * 40000 * 3 is 4.8 billion bytes, more than the 4294967295 that the 32-bit size field
    // can hold.
    QTest::newRow("file size beyond 32 bits") << int(BMP_PICTURE_RGB) << 40000 << 40000;
}

void TestBmp::refusesToWriteNoPicture()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString path = m_dir.filePath(QStringLiteral("refused.bmp"));
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    QVERIFY(file);
    // Twelve bytes are a 2 by 2 RGB picture, far less than the large row claims, so the writer has
    // to refuse before it reads pixels.
    const unsigned char picture[12] = {};
    QCOMPARE(WriteBMP(file, picture, type, width, height, nullptr, nullptr, nullptr, 0, BMP_STYLE_FULL_COLOUR), -1);
    std::fclose(file);
    // A refused picture leaves no partial header behind. The size is taken after closing, when
    // buffered bytes would have reached the file.
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestBmp::rejectsBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Enough for one 24-bit row of two pixels, 6 bytes filled to 8, so these files fail for what
    // their headers say and not for missing pixels.
    const QByteArray row(8, '\0');
    QTest::newRow("16 bits per pixel") << bmpFile(40, 2, 1, 1, 16, 0, 0, {}, row);
    QTest::newRow("two planes") << bmpFile(40, 2, 1, 2, 24, 0, 0, {}, row);
    QTest::newRow("RLE8 at 24 bits") << bmpFile(40, 2, 1, 1, 24, 1, 0, {}, row);
    QTest::newRow("RLE8 at 4 bits") << bmpFile(40, 2, 1, 1, 4, 1, 0, greyPalette(16, 4), row);
    QTest::newRow("RLE4 at 8 bits") << bmpFile(40, 2, 1, 1, 8, 2, 0, greyPalette(256, 4), row);
    // In this format a negative height means that the rows are stored from the top down.
    QTest::newRow("top row first") << bmpFile(40, 2, -1, 1, 24, 0, 0, {}, row);
    QTest::newRow("palette of 300 colours") << bmpFile(40, 2, 1, 1, 8, 0, 300, greyPalette(300, 4), row);
    // The decoded picture would take 30 billion bytes.
    QTest::newRow("picture beyond int") << bmpFile(40, 100000, 100000, 1, 24, 0, 0, {}, row);
    // Offset 14 is where the info header states its own size; the rest of the file stays
    // well-formed.
    QTest::newRow("unknown header size") << bmpFile(40, 2, 1, 1, 24, 0, 0, {}, row).replace(14, 4, le32(20));
    // Thirty bytes reach just past the bits-per-pixel field, so the compression field and what
    // follows are absent.
    QTest::newRow("ends in its header") << bmpFile(40, 2, 1, 1, 24, 0, 0, {}, row).left(30);
}

void TestBmp::rejectsBadFiles()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(load(path).result, 0);
}

void TestBmp::decodesFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("pixels"); // rows from the top
    QTest::addColumn<QString>("fullInfo");

    QByteArray os2 = bmpFile(12, 2, 2, 1, 8, 0, 0, greyPalette(256, 3), QByteArray("\x03\x04\x00\x00\x01\x02\x00\x00", 8));
    // Rows are stored from the bottom up, each filled to 4 bytes, so 03 04 is the lower row and
    // comes out last.
    QTest::newRow("OS/2 header, 3-byte palette") << os2 << 2 << 2 << QByteArray("\x01\x02\x03\x04", 4)
                                                 << QStringLiteral("Old OS/2 BMP, 8 bits per pixel.  (%1 bytes)").arg(os2.size());
    // Bottom row: a run longer than the row; middle: an absolute run; top:
    // a delta, a run and a run past the row's end.
    const QByteArray rle8("\x06\x05\x00\x00"
                          "\x00\x03\x07\x08\x09\x00\x00\x00"
                          "\x00\x02\x02\x00\x02\x06\x05\x04\x00\x01",
                          22);
    const QByteArray rle8File = bmpFile(40, 4, 3, 1, 8, 1, 0, greyPalette(256, 4), rle8);
    // The bottom row's run of six 5s is cut to the width of 4. The literals 7 8 9 are followed by
    // a filler byte that keeps the data even, and the fourth pixel stays 0. On top, the delta
    // skips two pixels, which stay 0, two 6s fill the row, and the run of 4s has no room left.
    QTest::newRow("RLE8") << rle8File << 4 << 3 << QByteArray("\x00\x00\x06\x06\x07\x08\x09\x00\x05\x05\x05\x05", 12)
                          << QStringLiteral("Windows BMP, 8 bits per pixel, RLE8 compressed.  (%1 bytes)").arg(rle8File.size());
    const QByteArray rle4File
        = bmpFile(40, 6, 1, 1, 4, 2, 0, greyPalette(16, 4), QByteArray("\x03\x12\x00\x03\x34\x50\x00\x01", 8));
    // In RLE4 a run alternates between the two halves of its byte: 03 12 gives 1 2 1. The literal
    // group 00 03 34 50 gives 3 4 5, its last half byte being filler.
    QTest::newRow("RLE4") << rle4File << 6 << 1 << QByteArray("\x01\x02\x01\x03\x04\x05", 6)
                          << QStringLiteral("Windows BMP, 4 bits per pixel, RLE4 compressed.  (%1 bytes)").arg(rle4File.size());
    const QByteArray oneBit = bmpFile(40, 3, 1, 1, 1, 0, 0, greyPalette(2, 4), QByteArray("\xA0\x00\x00\x00", 4));
    // The highest bit is the leftmost pixel: 0xA0 is 1010 0000, so the first three pixels are 1 0
    // 1.
    QTest::newRow("1 bit") << oneBit << 3 << 1 << QByteArray("\x01\x00\x01", 3)
                           << QStringLiteral("Windows BMP, 1 bit per pixel.  (%1 bytes)").arg(oneBit.size());
    // Only the bottom row is in the file.
    const QByteArray early = bmpFile(40, 1, 2, 1, 24, 0, 0, {}, QByteArray("\x01\x02\x03\x00", 4));
    // A file cut short in its pixels still loads, with the missing upper row left at 0, whereas
    // one cut in its header is refused.
    QTest::newRow("ends early") << early << 1 << 2 << QByteArray("\x00\x00\x00\x03\x02\x01", 6)
                                << QStringLiteral("Windows BMP, 24 bits per pixel.  (%1 bytes)").arg(early.size());
    const QByteArray v5 = bmpFile(124, 1, 1, 1, 32, 0, 0, {}, QByteArray("\x01\x02\x03\x04", 4));
    // The fourth byte of each pixel is dropped and the other three are turned from blue, green,
    // red into red, green, blue.
    QTest::newRow("124-byte header, 32 bits") << v5 << 1 << 1 << QByteArray("\x03\x02\x01", 3)
                                              << QStringLiteral("BMP, 32 bits per pixel.  (%1 bytes)").arg(v5.size());
}

void TestBmp::decodesFiles()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());
    const Loaded loaded = load(path);
    QCOMPARE(loaded.result, 1);
    QTEST(loaded.info.width, "width");
    QTEST(loaded.info.height, "height");
    QTEST(loaded.pixels, "pixels");
    QTEST(QString::fromLatin1(loaded.info.fullInfo), "fullInfo");
    QCOMPARE(QString::fromLatin1(loaded.info.shortInfo),
             QStringLiteral("%1x%2 BMP.").arg(loaded.info.width).arg(loaded.info.height));
    QCOMPARE(loaded.info.format, BMP_FORMAT_CODE);
}

void TestBmp::baseName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("backslashes") << QByteArray("a\\b\\c.bmp") << QByteArray("c.bmp");
    QTest::newRow("no folder") << QByteArray("c.bmp") << QByteArray("c.bmp");
    // Names longer than 999 characters are shortened to their first 999.
    QTest::newRow("cut at 999") << QByteArray(1200, 'x') << QByteArray(999, 'x');
}

void TestBmp::baseName()
{
    QFETCH(QByteArray, path);
    // Copies the returned string at once, so the comparison does not depend on how long BaseName
    // keeps its result.
    QTEST(QByteArray(BaseName(path.constData())), "name");
}

QTEST_GUILESS_MAIN(TestBmp)
#include "tst_bmp.moc"

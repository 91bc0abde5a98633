/*
 * Drives the barcode library through its four C entry points, feeding it 8-bit grey images drawn
 * in memory and checking the return value, the text buffer and the length it reports. The probing
 * calls leave a bitmap under XDG_DATA_HOME, so the setup step points that variable at a temporary
 * folder before the first probe. The tests share that folder, one engine object and one
 * recognition object. A test that redirects the variable must put it back, or the tests after it
 * lose their image folder.
 */
#include "barcode/BarcodeProbe.h"
#include "barcode/Bmp.h"
#include "support/StdStreamRedirect.h"

#include "BarcodeStrips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <climits>

using namespace BarcodeStrips;

namespace {

constexpr int kStripHeight = 128;
// Room for 100 characters and the terminating null; the 100-character row fills it to the last
// element.
constexpr int kTextRoom = 101;

// Takes the length explicitly, so a comparison checks the reported length together with the
// characters and does not rely on a terminator.
QString wide(const wchar_t *text, int length)
{
    return QString::fromWCharArray(text, length);
}

} // namespace

class TestBarcodeProbe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exportsEntryPoints();
    void readsBarcode_data();
    void readsBarcode();
    void binarisesAndFindsNothing();
    void badArguments_data();
    void badArguments();
    void runOcrAppendsAfterLength();
    void runOcrFailsWithoutImageFolder();
    void showsException();
    void version();

private:
    QTemporaryDir m_dataHome;
    RAVEX::CRAVEX m_sdk;
    RAVEX::CPageRecognition m_recognition;
};

void TestBarcodeProbe::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    // Has to happen before the first probe, because readsBarcode later looks for the written
    // bitmap below this folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void TestBarcodeProbe::exportsEntryPoints()
{
    const QFileInfo library(QStringLiteral(BARCODE_LIBRARY));
    QCOMPARE(library.dir().dirName(), QStringLiteral("lib"));
    QVERIFY(library.dir().exists(QStringLiteral("libRavexZxing.so")));
    // RTLD_NOW resolves the library's undefined functions at load time, so a missing dependency
    // fails here and not at a later call.
    void *handle = dlopen(BARCODE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(handle, dlerror());
    // dlsym takes the names exactly as spelled, so an entry point exported with a C++-mangled name
    // would not be found.
    for (const char *name : {"BarcodeProbe", "RunOcr", "GetBarcodeProbeVersion", "ShowException"})
        QVERIFY2(dlsym(handle, name), name);
    dlclose(handle);
}

void TestBarcodeProbe::readsBarcode_data()
{
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("alongRow"); // else down the columns
    QTest::addColumn<bool>("leftwards");
    QTest::addColumn<QString>("text"); // empty: nothing is read
    // Twelve digits go in and thirteen come out, the last being the check digit: 20 from the odd
    // places plus 3 * 23 from the even ones is 89, and 1 more makes 90.
    QTest::newRow("EAN-13 along a row") << QStringLiteral("EANX") << QStringLiteral("400638133393") << 2 << true
                                        << false << QStringLiteral("4006381333931");
    QTest::newRow("Code 128 down the columns") << QStringLiteral("CODE128") << QStringLiteral("Q7-ABC") << 2
                                               << false << false << QStringLiteral("Q7-ABC");
    QTest::newRow("Code 39 leftwards") << QStringLiteral("CODE39") << QStringLiteral("QUOVI-7") << 2 << true << true
                                       << QStringLiteral("QUOVI-7");
    const QString hundred = QString(QStringLiteral("0123456789")).repeated(10);
    QTest::newRow("100 characters") << QStringLiteral("CODE128") << hundred << 1 << true << false << hundred;
    // With 101 characters the terminator would no longer fit into the buffer. The call must report
    // nothing found, not a shortened text.
    QTest::newRow("101 characters: too long") << QStringLiteral("CODE128") << hundred + QLatin1Char('7') << 1
                                              << true << false << QString();
}

void TestBarcodeProbe::readsBarcode()
{
    QFETCH(QString, symbology);
    QFETCH(QString, data);
    QFETCH(int, module);
    QFETCH(bool, alongRow);
    QFETCH(bool, leftwards);
    QFETCH(QString, text);
    const QVector<int> runs = codeRuns(symbology, data, module);
    QVERIFY2(!runs.isEmpty(), "zint drew nothing");
    Strip strip = alongRow ? rowStrip(runs, kStripHeight, 64, 3) : columnStrip(runs, kStripHeight, 2, kStripHeight, 3);
    // Mirroring makes the code run the other way, yet the expected text stays in reading order.
    if (leftwards)
        strip = mirrored(strip);
    greyWhites(strip, 5);

    wchar_t out[kTextRoom];
    // The filling and the length of -1 are marks: afterwards they show whether the call wrote to
    // the buffer and whether it set the length itself.
    std::fill(out, out + kTextRoom, L'x');
    int length = -1;
    const int found = BarcodeProbe(&m_recognition, &m_sdk, out, &length, strip.data(), strip.width, strip.height,
                                   strip.padding);
    // Nothing read means a return of 0 and a length set to 0, with the text buffer left as it was.
    if (text.isEmpty()) {
        QCOMPARE(found, 0);
        QCOMPARE(length, 0);
        QCOMPARE(out[0], L'x');
        return;
    }
    QCOMPARE(found, 1);
    QCOMPARE(length, text.size());
    QCOMPARE(wide(out, length), text);
    // For the 100-character row this is out[100], the last element of the buffer.
    QCOMPARE(out[length], L'\0');

    // The last image tried stays in the user's program folder.
    PICINFO picture{};
    const QString path = m_dataHome.filePath(QStringLiteral("Quovi 7/tmp/barcode.bmp"));
    QCOMPARE(LoadBMP(QFile::encodeName(path).constData(), &picture), 1);
    // LoadBMP hands over a malloc-style buffer that the caller releases.
    std::free(picture.pixels);
    QCOMPARE(picture.height, 40);
    QCOMPARE(picture.bitDepth, 24);
}

// Checks the in-place conversion to black and white: 0x00 stays black, while 0x01, 0x80 and 0xFF
// all end as 0xFF. The two 0x37 bytes closing each row must survive, which shows that the stride
// is 10 rounded up to a multiple of 4 and that padding is skipped.
void TestBarcodeProbe::binarisesAndFindsNothing()
{
    // Width 10 with padding 4: rows of 12, the last two samples padding.
    QByteArray image;
    // The explicit length of 12 is needed because the row contains null bytes, at which a plain C
    // string would end.
    for (int r = 0; r < kStripHeight; ++r)
        image += QByteArray("\x01\x80\x00\xFF\x01\x80\x00\xFF\x01\x80\x37\x37", 12);
    wchar_t out[kTextRoom];
    std::fill(out, out + kTextRoom, L'x');
    int length = -1;
    QCOMPARE(BarcodeProbe(&m_recognition, &m_sdk, out, &length, reinterpret_cast<unsigned char *>(image.data()), 10,
                          kStripHeight, 4),
             0);
    QCOMPARE(length, 0);
    QCOMPARE(out[0], L'x');
    for (int r = 0; r < kStripHeight; ++r)
        QCOMPARE(image.mid(r * 12, 12), QByteArray("\xFF\xFF\x00\xFF\xFF\xFF\x00\xFF\xFF\xFF\x37\x37", 12));
}

// Starts from a valid 8 by 8 image without padding, which is the 64 samples the test allocates,
// and spoils it differently in each row.
void TestBarcodeProbe::badArguments_data()
{
    QTest::addColumn<bool>("recognition");
    QTest::addColumn<bool>("sdk");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("padding");
    QTest::newRow("no recognition") << false << true << true << true << 8 << 8 << 0;
    QTest::newRow("no engine") << true << false << true << true << 8 << 8 << 0;
    QTest::newRow("no text buffer") << true << true << false << true << 8 << 8 << 0;
    QTest::newRow("no image") << true << true << true << false << 8 << 8 << 0;
    QTest::newRow("no width") << true << true << true << true << 0 << 8 << 0;
    QTest::newRow("negative height") << true << true << true << true << 8 << -1 << 0;
    // Rounding 2147483646 up to a multiple of 4 gives 2147483648, one more than an int holds.
    QTest::newRow("stride beyond int") << true << true << true << true << INT_MAX - 1 << 0 << 4;
}

// A refused call still sets the length to 0, but touches neither the text nor the image. The
// samples are 0x80 because binarising would turn them into 0xFF and so be noticed.
void TestBarcodeProbe::badArguments()
{
    QFETCH(bool, recognition);
    QFETCH(bool, sdk);
    QFETCH(bool, text);
    QFETCH(bool, image);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, padding);
    QByteArray pixels(64, char(0x80));
    wchar_t out[kTextRoom];
    std::fill(out, out + kTextRoom, L'x');
    int length = -1;
    QCOMPARE(BarcodeProbe(recognition ? &m_recognition : nullptr, sdk ? &m_sdk : nullptr, text ? out : nullptr,
                          &length, image ? reinterpret_cast<unsigned char *>(pixels.data()) : nullptr, width, height,
                          padding),
             0);
    QCOMPARE(length, 0);
    QCOMPARE(out[0], L'x');
    QCOMPARE(pixels, QByteArray(64, char(0x80)));
    // Stands outside the table because the checks above read the length, which this call has no
    // place for.
    QCOMPARE(BarcodeProbe(&m_recognition, &m_sdk, out, nullptr, reinterpret_cast<unsigned char *>(pixels.data()), 8,
                          8, 0),
             0);
}

// Here the length goes both ways: on entry it tells where to append, on return it is the new
// total. With "abc" and 3 going in, 13 digits are added and 16 comes out. Success is 0 and failure
// -1, unlike BarcodeProbe, which returns 1 for a code found.
void TestBarcodeProbe::runOcrAppendsAfterLength()
{
    const QVector<int> runs = codeRuns(QStringLiteral("EANX"), QStringLiteral("400638133393"), 2);
    // The 40 white samples on either side are the quiet zone a reader needs to find where the code
    // starts and ends.
    QByteArray row(40, char(0xFF));
    // Runs alternate in colour and begin with a bar, so even indices are black and odd ones white.
    for (int i = 0; i < runs.size(); ++i)
        row += QByteArray(runs.at(i), i % 2 == 0 ? char(0) : char(0xFF));
    row += QByteArray(40, char(0xFF));
    const QByteArray image = row.repeated(40);

    wchar_t out[32] = L"abc";
    int length = 3;
    int value = -1;
    QCOMPARE(RunOcr(&m_recognition, &m_sdk, reinterpret_cast<const unsigned char *>(image.constData()), row.size(),
                    40, out, &length, &value),
             0);
    QCOMPARE(wide(out, length), QStringLiteral("abc4006381333931"));
    QVERIFY(value != -1);

    QCOMPARE(RunOcr(&m_recognition, &m_sdk, nullptr, row.size(), 40, out, &length, &value), -1);
    QCOMPARE(RunOcr(&m_recognition, &m_sdk, reinterpret_cast<const unsigned char *>(image.constData()), 0, 40, out,
                    &length, &value),
             -1);
}

void TestBarcodeProbe::runOcrFailsWithoutImageFolder()
{
    // A data home that is a file: the image folder cannot be made, and the
    // engine must not read an earlier call's image instead.
    const QString notAFolder = m_dataHome.filePath(QStringLiteral("plain-file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
    const QByteArray image(40 * 40, char(0xFF));
    wchar_t out[8];
    int length = 0;
    int value = -1;
    const int result = RunOcr(&m_recognition, &m_sdk, reinterpret_cast<const unsigned char *>(image.constData()),
                              40, 40, out, &length, &value);
    // Restored before the checks, since a failing QCOMPARE returns at once and would leave the
    // broken data home to the tests that follow.
    qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(result, -1);
    QCOMPARE(length, 0);
    QCOMPARE(value, -1);
}

void TestBarcodeProbe::showsException()
{
    const QString path = m_dataHome.filePath(QStringLiteral("stdout.txt"));
    const RAVEX::CRAVEXException exception(2, "page.cpp", 42);
    int printed = 0;
    {
        // The inner block ends the redirection before the file is read back, and keeps the test's
        // own output out of it.
        StdStreamRedirect redirect(stdout, path);
        QVERIFY(redirect.isActive());
        printed = ShowException(&exception);
    }
    QCOMPARE(printed, 8);
    QFile out(path);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("\nAn error occured in the Ravex.\nCode 2\nFile page.cpp\nLine 42"));
}

void TestBarcodeProbe::version()
{
    QCOMPARE(QByteArray(GetBarcodeProbeVersion()), QByteArray("6.0"));
}

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestBarcodeProbe)
#include "tst_barcodeprobe.moc"

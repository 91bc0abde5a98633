/*
 * Tests the strip coder, its decoder and the reader that turns decoded lines back into an image. A
 * strip has 128 rows and one byte per pixel; compress codes each column as one line, expand writes
 * the lines as raw 16-byte records, and GetImageFromFile turns them into columns again, upside
 * down. The helpers compute the expected bytes on their own, and jbigkit's tools check both
 * directions. The tests share a temporary folder, whose file names they reuse, and the coder's
 * global ymax, which cleanup resets.
 */
#include "jbig85/LVProcess.h"
#include "support/StdStreamRedirect.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// jbigkit's own command-line coder (Debian jbigkit-bin) is the independent
// reference: our files must be byte-identical to what it writes with the
// same options, and each side must read the other's output.
namespace {

// The strip's height is the width of a coded line, so a line takes 128 / 8 = 16 bytes and the
// strip's width becomes the number of lines.
constexpr int Rows = 128;
constexpr int LineBytes = Rows / 8;
// These have to agree with what JBig85Compress uses, or the byte comparison fails. The same 35,
// 127 and 8 show up in the header that the columnZeroStrip test checks.
const QStringList EncoderOptions = {QStringLiteral("-s"), QStringLiteral("35"), QStringLiteral("-m"),
                                    QStringLiteral("127"), QStringLiteral("-p"), QStringLiteral("8")};

// Sets the first byte of each row, which is the whole left column. Coded, that is one full line
// followed by blank ones.
QByteArray columnZeroStrip(int width)
{
    QByteArray strip(width * Rows, '\0');
    for (int row = 0; row < Rows; ++row)
        strip[row * width] = char(255);
    return strip;
}

// Random dots, bars and blank columns, with values next to 255 that must
// count as clear.
QByteArray patternStrip(int width, quint32 seed)
{
    // A fixed seed gives the same strip in every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    const char values[] = {char(0), char(254), char(255), char(17)};
    QByteArray strip(width * Rows, '\0');
    for (int column = 0; column < width; ++column) {
        // Columns 0, 9, 18 and so on stay blank, which puts empty lines between the random ones.
        if (column % 9 == 0)
            continue;
        for (int row = 0; row < Rows; ++row)
            strip[column + row * width] = values[random.bounded(4)];
    }
    return strip;
}

QByteArray filledStrip(int width, char value)
{
    return QByteArray(width * Rows, value);
}

// Column i of the strip as a 128-pixel line, row 0 in bit 7 of byte 0.
QByteArray transposedLines(const QByteArray &strip, int width)
{
    QByteArray lines(width * LineBytes, '\0');
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < Rows; ++row) {
            // Pixel bits go from the highest down. Column 2, row 10 goes to byte 2 * 16 + 10 / 8 =
            // 33 with mask 0x80 >> 2 = 0x20. A value of 254 leaves the bit clear.
            if (uchar(strip[column + row * width]) == 255)
                lines[column * LineBytes + row / 8] = char(uchar(lines[column * LineBytes + row / 8]) | (0x80 >> (row % 8)));
        }
    }
    return lines;
}

QByteArray pbmImage(const QByteArray &lines)
{
    // Binary PBM packs eight pixels to a byte with the leftmost in the highest bit, just as
    // transposedLines does, so the lines can follow the header unchanged.
    return "P4\n128 " + QByteArray::number(lines.size() / LineBytes) + "\n" + lines;
}

// The strip upside down, with every value but 255 turned to 0.
// The raster of a binary PBM after checking its size; a marked text when the
// header is not "P4", width 128 and the given height.
QByteArray pbmRaster(const QByteArray &pbm, int height)
{
    // The raster is measured from the end, so the header may use any white space between its
    // fields. A raster of the wrong length shifts the cut and makes the header check fail.
    const int rasterSize = height * LineBytes;
    const QByteArray header = pbm.left(pbm.size() - rasterSize);
    if (header.simplified() != "P4 128 " + QByteArray::number(height))
        return "(unexpected PBM header)";
    return pbm.right(rasterSize);
}

// Builds the image GetImageFromFile has to produce. In a strip 4 columns wide, a set pixel in row
// 0, column 1 moves to index 1 + 127 * 4 = 509.
QByteArray flippedBinary(const QByteArray &strip, int width)
{
    QByteArray image(strip.size(), '\0');
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < width; ++column) {
            if (uchar(strip[column + row * width]) == 255)
                image[column + (Rows - 1 - row) * width] = char(255);
        }
    }
    return image;
}

// A file that cannot be opened reads as empty, so callers see it as a mismatch with the bytes they
// expect.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty text on success and otherwise the reason, which the tests show as their failure
// message. A missing tool is therefore a failure and not a skipped test.
QString runTool(const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return name + QStringLiteral(" is missing (Debian package jbigkit-bin)");
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return name + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// Encodes the strip with jbigkit's pbmtojbg85 into bie; returns an error text.
QString jbigkitEncode(const QByteArray &strip, int width, const QString &bie)
{
    const QString pbm = bie + QStringLiteral(".pbm");
    if (!writeAll(pbm, pbmImage(transposedLines(strip, width))))
        return QStringLiteral("cannot write ") + pbm;
    return runTool(QStringLiteral("pbmtojbg85"), EncoderOptions + QStringList{pbm, bie});
}

// The strip is taken by value because the coder wants a writable pointer: data() detaches this
// copy, so the caller's strip stays as it was for later comparisons.
int compress(QByteArray strip, int width, const QString &path)
{
    QByteArray name = QFile::encodeName(path);
    return JBig85Compress(width, Rows, reinterpret_cast<uchar *>(strip.data()), name.data());
}

int expand(const QString &in, const QString &out)
{
    QByteArray inName = QFile::encodeName(in);
    QByteArray outName = QFile::encodeName(out);
    return JBig85Expand(inName.data(), outName.data());
}

} // namespace

class TestLVProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void compressMatchesJbigkit_data() { strips(); }
    void compressMatchesJbigkit();
    void jbigkitDecodesOurFile_data() { strips(); }
    void jbigkitDecodesOurFile();
    void expandDecodesJbigkitFile_data() { strips(); }
    void expandDecodesJbigkitFile();
    void roundTripFlipsStrip_data() { strips(); }
    void roundTripFlipsStrip();
    void columnZeroStrip();
    void compressRefusesOtherShapes_data();
    void compressRefusesOtherShapes();
    void compressToStandardOutput();
    void compressFailures_data();
    void compressFailures();
    void expandFailures_data();
    void expandFailures();
    void expandKeepsLinesBeforeError();
    void expandPausesAtYmax();
    void expandStandardStreams();
    void getImageFromFile_data();
    void getImageFromFile();

private:
    void strips();
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Runs the code with standard output collected into the returned text
    // and standard error into m_stderr.
    template<typename Call>
    QByteArray captureStdout(Call call);

    // Lives as long as the test object, so files from one data row are still there in the next. A
    // test has to write the files it reads.
    QTemporaryDir m_dir;
    QByteArray m_stderr;
};

void TestLVProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestLVProcess::cleanup()
{
    // Runs after each data row, even a failed one, so the limit set by expandPausesAtYmax cannot
    // reach the tests after it.
    ymax = 0;
}

// Both streams are redirected because the coder splits some messages between them. The files are
// read after both streams have been restored, and m_stderr holds the errors of the latest call
// only.
template<typename Call>
QByteArray TestLVProcess::captureStdout(Call call)
{
    const QString capture = path(QStringLiteral("stdout.txt"));
    const QString errors = path(QStringLiteral("stderr.txt"));
    StdStreamRedirect output(stdout, capture);
    StdStreamRedirect errorOutput(stderr, errors);
    // The call is not made in this case, so a result the caller preset to -1 stays -1 and its
    // check fails.
    if (!output.isActive() || !errorOutput.isActive())
        return "(standard streams could not be redirected)";
    call();
    errorOutput.restore();
    output.restore();
    m_stderr = readAll(errors);
    return readAll(capture);
}

void TestLVProcess::strips()
{
    QTest::addColumn<QByteArray>("strip");
    QTest::addColumn<int>("width");
    // The leading :: picks the helper function; without it the name would mean the test slot of
    // this class.
    QTest::newRow("column 0 set, 4 columns") << ::columnZeroStrip(4) << 4;
    QTest::newRow("one column") << patternStrip(1, 11) << 1;
    QTest::newRow("pattern, 300 columns") << patternStrip(300, 7) << 300;
    QTest::newRow("blank, 40 columns") << filledStrip(40, 0) << 40;
    QTest::newRow("all set, 70 columns") << filledStrip(70, char(255)) << 70;
    // One below the value that counts as set, so this strip has to code like a blank one.
    QTest::newRow("all 254, 3 columns") << filledStrip(3, char(254)) << 3;
}

void TestLVProcess::compressMatchesJbigkit()
{
    QFETCH(QByteArray, strip);
    QFETCH(int, width);
    const QString theirs = path(QStringLiteral("theirs.jbg"));
    const QString ours = path(QStringLiteral("ours.jbg"));
    const QString error = jbigkitEncode(strip, width, theirs);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(compress(strip, width, ours), 0);
    // Compared as hex so that a mismatch prints readable text.
    QCOMPARE(readAll(ours).toHex(), readAll(theirs).toHex());
}

void TestLVProcess::jbigkitDecodesOurFile()
{
    QFETCH(QByteArray, strip);
    QFETCH(int, width);
    const QString ours = path(QStringLiteral("ours.jbg"));
    const QString pbm = path(QStringLiteral("decoded.pbm"));
    QCOMPARE(compress(strip, width, ours), 0);
    const QString error = runTool(QStringLiteral("jbgtopbm85"), {ours, pbm});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The decoded picture lies on its side: it is 128 pixels wide and as high as the strip is
    // wide.
    QCOMPARE(pbmRaster(readAll(pbm), width), transposedLines(strip, width));
}

void TestLVProcess::expandDecodesJbigkitFile()
{
    QFETCH(QByteArray, strip);
    QFETCH(int, width);
    const QString theirs = path(QStringLiteral("theirs.jbg"));
    const QString raw = path(QStringLiteral("lines.raw"));
    const QString error = jbigkitEncode(strip, width, theirs);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(expand(theirs, raw), 0);
    // The raw file has no header, just the lines: 300 columns give 300 * 16 = 4800 bytes.
    QCOMPARE(readAll(raw), transposedLines(strip, width));
}

void TestLVProcess::roundTripFlipsStrip()
{
    QFETCH(QByteArray, strip);
    QFETCH(int, width);
    const QString bie = path(QStringLiteral("round.jbg"));
    const QString raw = path(QStringLiteral("round.raw"));
    QCOMPARE(compress(strip, width, bie), 0);
    QCOMPARE(expand(bie, raw), 0);

    // Filled with a value that is neither 0 nor 255, so a pixel that GetImageFromFile fails to
    // write shows up in the comparison.
    QByteArray image(width * Rows, 'x');
    QByteArray name = QFile::encodeName(raw);
    int imageWidth = width;
    int imageHeight = Rows;
    // Success is 1 here, while the compress and expand functions return 0. Width and height are
    // passed by reference and are changed by the call in some cases, hence the local copies.
    QCOMPARE(GetImageFromFile(name.data(), reinterpret_cast<uchar *>(image.data()), imageWidth, imageHeight), 1);
    QCOMPARE(imageWidth, width);
    QCOMPARE(imageHeight, Rows);
    QCOMPARE(image, flippedBinary(strip, width));
}

// Pins the exact header and raw output for a strip small enough to work out by hand. In the
// header's hex, 80 is 128, 7f is 127, and the 23 for 35 is split between the two string literals.
void TestLVProcess::columnZeroStrip()
{
    const QString bie = path(QStringLiteral("column0.jbg"));
    const QString raw = path(QStringLiteral("column0.raw"));
    QCOMPARE(compress(::columnZeroStrip(4), 4, bie), 0);
    // Header: no layers, one plane, XD 128, YD 4, L0 35, MX 127, MY 0,
    // order 0, options TPBON.
    QCOMPARE(readAll(bie).left(20).toHex(), QByteArray("0000010000000080000000040000002" "37f000008"));

    QCOMPARE(expand(bie, raw), 0);
    // Column 0 gives one line of 16 bytes with all bits set; the other three columns give 3 * 16 =
    // 48 zero bytes.
    QCOMPARE(readAll(raw), QByteArray(16, char(0xff)) + QByteArray(48, '\0'));
}

void TestLVProcess::compressRefusesOtherShapes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("withImage");
    QTest::newRow("127 rows") << 4 << 127 << true;
    QTest::newRow("129 rows") << 4 << 129 << true;
    QTest::newRow("64 rows") << 4 << 64 << true;
    QTest::newRow("no rows") << 0 << 0 << true;
    QTest::newRow("negative width") << -1 << 128 << true;
    QTest::newRow("no image") << 4 << 128 << false;
}

void TestLVProcess::compressRefusesOtherShapes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, withImage);
    // Big enough for the tallest case in the table, 4 columns by 129 rows.
    QByteArray image(4 * 129, char(255));
    QByteArray name = QFile::encodeName(path(QStringLiteral("refused.jbg")));
    // Neither a success nor a failure value, so a call that was not made cannot pass for either.
    int result = -1;
    const QByteArray said = captureStdout([&] {
        result = JBig85Compress(width, height, withImage ? reinterpret_cast<uchar *>(image.data()) : nullptr,
                                name.data());
    });
    QCOMPARE(result, 1);
    // The shape has to be refused before the output file is opened. The check depends on no other
    // test using this file name.
    QVERIFY(!QFile::exists(path(QStringLiteral("refused.jbg"))));
    QVERIFY2(said.startsWith("Only strips of 128 rows can be encoded"), said.constData());
}

void TestLVProcess::compressToStandardOutput()
{
    // The same strip goes to a file first, which then serves as the reference for what arrives on
    // standard output.
    QByteArray strip = patternStrip(50, 3);
    const QString file = path(QStringLiteral("file.jbg"));
    QCOMPARE(compress(strip, 50, file), 0);
    // Twice: the first call must leave standard output open for later use.
    for (int run = 0; run < 2; ++run) {
        int result = -1;
        const QByteArray written = captureStdout([&] {
            // A null file name selects standard output.
            result = JBig85Compress(50, Rows, reinterpret_cast<uchar *>(strip.data()), nullptr);
        });
        QCOMPARE(result, 0);
        QCOMPARE(written, readAll(file));
    }
}

void TestLVProcess::compressFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    const QString missing = path(QStringLiteral("no/such/folder.jbg"));
    QTest::newRow("folder missing") << missing << QStringLiteral("Can't open output file '") + missing;
    // This Linux device can be opened, but writes to it fail for lack of space, which leads to the
    // write error and not the open error.
    QTest::newRow("device full") << QStringLiteral("/dev/full")
                                 << QStringLiteral("Problem while writing output file '/dev/full");
}

void TestLVProcess::compressFailures()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    int result = -1;
    const QByteArray said = captureStdout([&] { result = compress(patternStrip(20, 5), 20, target); });
    QCOMPARE(result, 1);
    // Standard output has to hold exactly the first half of the message, up to the file name. The
    // closing quote, the colon and the system's reason go to standard error, as the next check
    // shows.
    QCOMPARE(QString::fromLocal8Bit(said), message);
    QVERIFY2(m_stderr.startsWith("': ") && m_stderr.endsWith('\n'), m_stderr.constData());
}

void TestLVProcess::expandFailures_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("systemReason");
    const QString good = path(QStringLiteral("good.jbg"));
    // The input files are made here because the rows need their paths. If one of these checks
    // fails, the function returns before it has added a row.
    QVERIFY(compress(patternStrip(300, 9), 300, good) == 0);
    const QByteArray bie = readAll(good);
    const QString empty = path(QStringLiteral("empty.jbg"));
    const QString truncated = path(QStringLiteral("truncated.jbg"));
    const QString garbage = path(QStringLiteral("garbage.jbg"));
    QVERIFY(writeAll(empty, QByteArray()));
    QVERIFY(writeAll(truncated, bie.left(bie.size() / 2)));
    QVERIFY(writeAll(garbage, QByteArray("this is not a bi-level image entity at all")));
    const QString out = path(QStringLiteral("out.raw"));
    const QString missing = path(QStringLiteral("missing.jbg"));
    const QString noFolder = path(QStringLiteral("no/such/out.raw"));

    // When the data itself is bad, the whole message goes to standard output, closing quote
    // included, so systemReason is false. For system errors the expected text stops at the file
    // name.
    QTest::newRow("empty input") << empty << out << QStringLiteral("Problem with input file '%1': ").arg(empty) << false;
    QTest::newRow("truncated input") << truncated << out << QStringLiteral("Problem with input file '%1': ").arg(truncated) << false;
    QTest::newRow("not a JBIG file") << garbage << out << QStringLiteral("Problem with input file '%1': ").arg(garbage) << false;
    QTest::newRow("input missing") << missing << out << QStringLiteral("Can't open input file '") + missing << true;
    // A folder can be opened for reading on Linux but not read, so this reaches the read error.
    QTest::newRow("input is a folder") << m_dir.path() << out
                                       << QStringLiteral("Problem while reading input file '") + m_dir.path() << true;
    QTest::newRow("output folder missing") << good << noFolder << QStringLiteral("Can't open output file '") + noFolder << true;
    QTest::newRow("device full") << good << QStringLiteral("/dev/full")
                                 << QStringLiteral("Problem while writing output file '/dev/full") << true;
}

void TestLVProcess::expandFailures()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QFETCH(bool, systemReason);
    int result = -1;
    const QByteArray said = captureStdout([&] { result = expand(input, output); });
    QCOMPARE(result, 1);
    // Only the start is compared, since the decoder's own reason may follow it.
    QVERIFY2(QString::fromLocal8Bit(said).startsWith(message), said.constData());
    // Checks both ways: a system error has to leave its reason on standard error, and a decoding
    // error must not.
    QCOMPARE(m_stderr.startsWith("': "), systemReason);
}

void TestLVProcess::expandKeepsLinesBeforeError()
{
    const QByteArray strip = patternStrip(300, 13);
    const QString good = path(QStringLiteral("good.jbg"));
    const QString cut = path(QStringLiteral("cut.jbg"));
    const QString raw = path(QStringLiteral("cut.raw"));
    QCOMPARE(compress(strip, 300, good), 0);
    const QByteArray bie = readAll(good);
    // Cutting off the last third leaves enough data for some lines to be decoded before the input
    // runs out.
    QVERIFY(writeAll(cut, bie.left(bie.size() * 2 / 3)));

    int result = -1;
    const QByteArray said = captureStdout([&] { result = expand(cut, raw); });
    QCOMPARE(result, 1);
    const QByteArray lines = readAll(raw);
    QVERIFY(lines.size() > 0);
    // A full result would be 300 * 16 = 4800 bytes. The file has to end earlier, on a line
    // boundary, and match the start of the expected lines.
    QVERIFY(lines.size() < 300 * LineBytes);
    QCOMPARE(lines.size() % LineBytes, 0);
    QVERIFY(transposedLines(strip, 300).startsWith(lines));
    // The report counts the lines that reached the file.
    const QByteArray rows = " BIE bytes and " + QByteArray::number(lines.size() / LineBytes) + " pixel rows processed)\n";
    // The count is derived from the file itself: 1600 bytes of output would have to be reported as
    // 100 pixel rows.
    QVERIFY2(said.endsWith(rows), said.constData());
}

void TestLVProcess::expandPausesAtYmax()
{
    const QByteArray strip = patternStrip(100, 21);
    const QString bie = path(QStringLiteral("pause.jbg"));
    const QString raw = path(QStringLiteral("pause.raw"));
    QCOMPARE(compress(strip, 100, bie), 0);

    // Makes the decoder stop after 3 lines, report that and go on. The result still has to hold
    // all 100 lines.
    ymax = 3;
    int result = -1;
    const QByteArray said = captureStdout([&] { result = expand(bie, raw); });
    QCOMPARE(result, 0);
    QCOMPARE(readAll(raw), transposedLines(strip, 100));
    // The anchors cover the whole output, so a second report would fail the test. The number of
    // bytes read is left open.
    QRegularExpression line(QStringLiteral("^Decoding interrupted after 3 lines and \\d+ BIE bytes \\.\\.\\. continuing \\.\\.\\.\n$"));
    QVERIFY2(line.match(QString::fromLatin1(said)).hasMatch(), said.constData());
}

void TestLVProcess::expandStandardStreams()
{
    const QByteArray strip = patternStrip(60, 17);
    const QString bie = path(QStringLiteral("stdin.jbg"));
    QCOMPARE(compress(strip, 60, bie), 0);

    StdStreamRedirect input(stdin, bie);
    QVERIFY(input.isActive());
    int result = -1;
    // Null for both names selects standard input and standard output, so the input is redirected
    // here and the output by captureStdout.
    const QByteArray written = captureStdout([&] { result = JBig85Expand(nullptr, nullptr); });
    input.restore();
    QCOMPARE(result, 0);
    QCOMPARE(written, transposedLines(strip, 60));
}

void TestLVProcess::getImageFromFile_data()
{
    // content is what the file holds, width and height are what the caller passes in, and the
    // After columns are what both must be when the call returns.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("widthAfter");
    QTest::addColumn<int>("heightAfter");
    // Expected start of the caller's buffer; the rest must stay untouched.
    QTest::addColumn<QByteArray>("image");

    // Line j has only pixel j set, which lands in column j, row height - 1 - j.
    QByteArray fourLines(4 * LineBytes, '\0');
    QByteArray fourColumns(4 * Rows, '\0');
    for (int j = 0; j < 4; ++j) {
        fourLines[j * LineBytes] = char(0x80 >> j);
        fourColumns[j + 4 * (Rows - 1 - j)] = char(255);
    }
    // An empty expected start means that the entire buffer must keep its guard value.
    const QByteArray untouched;

    // The file holds four lines, so the width shrinks from 10 to 4 and the rows are packed 4 bytes
    // apart, not 10.
    QTest::newRow("wider incoming width") << fourLines << true << 10 << Rows << 1 << 4 << Rows << fourColumns;
    QTest::newRow("same width") << fourLines << true << 4 << Rows << 1 << 4 << Rows << fourColumns;
    // Seven bytes are less than one 16-byte record, so they must not count as a fifth line.
    QTest::newRow("partial last record ignored") << fourLines + QByteArray(7, char(0xff)) << true << 4 << Rows
                                                 << 1 << 4 << Rows << fourColumns;
    // No lines is still a success, with width 0 and the height kept; a refusal or a missing file
    // sets both to 0.
    QTest::newRow("empty file") << QByteArray() << true << 10 << Rows << 1 << 0 << Rows << untouched;
    QTest::newRow("missing file") << QByteArray() << false << 10 << Rows << 0 << 0 << 0 << untouched;
    // More lines than the caller's width would overrun its buffer.
    QTest::newRow("narrower width refused") << fourLines << true << 2 << Rows << 0 << 0 << 0 << untouched;
    QTest::newRow("height above 128 refused") << fourLines << true << 10 << 129 << 0 << 0 << 0 << untouched;
    QTest::newRow("no height refused") << fourLines << true << 10 << 0 << 0 << 0 << 0 << untouched;

    // At one row the record buffer holds 1875 / 16 = 117 lines.
    const QByteArray setLines(117 * LineBytes, char(0x80));
    // With a height of 1, just the first pixel of each line is used. It is set in each line, so
    // the image is 117 bytes of 255.
    QTest::newRow("record buffer full") << setLines << true << 200 << 1 << 1 << 117 << 1 << QByteArray(117, char(255));
    // One more line makes 118, which has to be refused although the caller's width of 200 would
    // allow it.
    QTest::newRow("record buffer exceeded refused") << setLines + QByteArray(LineBytes, '\0') << true << 200 << 1
                                                    << 0 << 0 << 0 << untouched;
}

void TestLVProcess::getImageFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fileExists);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, result);
    QFETCH(int, widthAfter);
    QFETCH(int, heightAfter);
    QFETCH(QByteArray, image);
    const QString file = path(fileExists ? QStringLiteral("lines.raw") : QStringLiteral("absent.raw"));
    if (fileExists)
        QVERIFY(writeAll(file, content));

    const char guard = 'g';
    // The 64 extra bytes reveal writes past the image, and qMax keeps the size valid for a height
    // of 0. For 10 columns by 128 rows the buffer has 1280 + 64 = 1344 bytes.
    QByteArray buffer(qMax(width * height, 0) + 64, guard);
    QByteArray name = QFile::encodeName(file);
    int w = width;
    int h = height;
    int got = -1;
    // The returned text is ignored; the capture keeps messages from the refused cases out of the
    // test log.
    captureStdout([&] { got = GetImageFromFile(name.data(), reinterpret_cast<uchar *>(buffer.data()), w, h); });
    QCOMPARE(got, result);
    QCOMPARE(w, widthAfter);
    QCOMPARE(h, heightAfter);
    QCOMPARE(buffer.left(image.size()), image);
    // Covers the unused part of the image as well as the extra bytes: of 1344 bytes with a
    // 512-byte image, the last 832 must still be guards.
    QCOMPARE(buffer.mid(image.size()), QByteArray(buffer.size() - image.size(), guard));
}

QTEST_GUILESS_MAIN(TestLVProcess)
#include "tst_lvprocess.moc"

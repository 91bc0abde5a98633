/*
 * Draws test strips from a barcode and turns finished images back into run lengths for comparison.
 * The zint program supplies the code as alternating bar and space widths. Both kinds of strip come
 * from one generator, which asks a position function what point of the code each pixel shows. Pen
 * movement and noise are drawn from the seed, so a seed repeats its strip exactly.
 */
#include "BarcodeStrips.h"

#include <QProcess>
#include <QRandomGenerator>

#include <functional>

namespace BarcodeStrips {

namespace {

constexpr int kPadding = 4;
constexpr char kBlack = 0;
constexpr char kWhite = char(0xFF);
// White code positions before and after the code.
constexpr int kLead = 6;
constexpr int kTrail = 6;

// Whether code position t (0 = start of the first bar) is black.
bool blackAt(const QVector<int> &runs, int t)
{
    if (t < 0)
        return false;
    // Uses up t run by run: with runs 2, 1, 3, t = 3 becomes 1, then 0, and lands in the third
    // run, black because its index is even.
    for (int i = 0; i < runs.size(); ++i) {
        if (t < runs.at(i))
            return i % 2 == 0;
        t -= runs.at(i);
    }
    return false;
}

int codeLength(const QVector<int> &runs)
{
    int length = 0;
    for (int run : runs)
        length += run;
    return length;
}

// How far the code has moved under the pen at each column: by 0 or 1
// position per column, unevenly, from 0 to at least last.
QVector<int> penOffsets(int last, QRandomGenerator &random)
{
    QVector<int> offsets{0};
    // Steps of at most 1 skip no position of the code; about one column in three repeats the
    // offset before it.
    while (offsets.last() < last)
        offsets.append(offsets.last() + (random.bounded(3) == 0 ? 0 : 1));
    return offsets;
}

// A strip whose row r of column c shows code position position(r, offset
// at c); rows for which readable(r) is false carry noise.
Strip makeStrip(const QVector<int> &runs, int height, int lastOffset, quint32 seed,
                const std::function<int(int, int)> &position, const std::function<bool(int)> &readable)
{
    QRandomGenerator random(seed);
    const QVector<int> offsets = penOffsets(lastOffset, random);
    Strip strip;
    strip.width = offsets.size();
    strip.height = height;
    strip.padding = kPadding;
    // stride() needs width and padding set first. The loop below writes only width bytes per row,
    // so the padding keeps this black.
    strip.pixels = QByteArray(strip.stride() * height, kBlack);
    for (int r = 0; r < height; ++r) {
        char *row = strip.pixels.data() + r * strip.stride();
        for (int c = 0; c < strip.width; ++c) {
            const bool black = readable(r) ? blackAt(runs, position(r, offsets.at(c)))
                                           : random.bounded(2) == 0;
            row[c] = black ? kBlack : kWhite;
        }
    }
    return strip;
}

} // namespace

QVector<int> codeRuns(const QString &symbology, const QString &data, int module)
{
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("--dump"), QStringLiteral("--barcode=") + symbology,
                                        QStringLiteral("-d"), data});
    if (!zint.waitForFinished(30000) || zint.exitCode() != 0)
        return {};
    // One row of modules as hexadecimal digits, four modules each.
    const QString hex = QString::fromLatin1(zint.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    QString bits;
    for (const QChar digit : hex) {
        bool ok = false;
        const int value = QString(digit).toInt(&ok, 16);
        if (ok)
            bits += QStringLiteral("%1").arg(value, 4, 2, QLatin1Char('0'));
    }
    // The last digit can carry filler bits: 95 modules take 24 digits, or 96 bits. Left in, they
    // would count as a closing space.
    while (bits.endsWith(QLatin1Char('0')))
        bits.chop(1);
    QVector<int> runs;
    for (int i = 0; i < bits.size(); ++i) {
        if (i == 0 || bits.at(i) != bits.at(i - 1))
            runs.append(0);
        runs.last() += module;
    }
    return runs;
}

int Strip::stride() const
{
    // Rounds up to a multiple of padding, which must not be 0: width 10 and padding 4 give 13 / 4
    // * 4 = 12.
    return (width + padding - 1) / padding * padding;
}

Strip rowStrip(const QVector<int> &runs, int height, int line, quint32 seed)
{
    return makeStrip(
        runs, height, kLead + codeLength(runs) + kTrail, seed,
        [line](int r, int offset) { return r - line + offset - kLead; }, [](int r) { return r >= 2; });
}

Strip columnStrip(const QVector<int> &runs, int height, int start, int end, quint32 seed)
{
    // One column already spans end - 1 - start positions, so the pen travels that much less. For
    // rows 2 to 127 and a code 190 long, the last offset is 202 - 125 = 77, and row 2 there shows
    // position 125 + 77 - 6 = 196, 6 past the code's end.
    return makeStrip(
        runs, height, kLead + codeLength(runs) + kTrail - (end - 1 - start), seed,
        [end](int r, int offset) { return end - 1 - r + offset - kLead; },
        [start, end](int r) { return r >= start && r < end; });
}

Strip mirrored(const Strip &strip)
{
    Strip result = strip;
    for (int r = 0; r < strip.height; ++r) {
        // Reads from strip, since result is being overwritten; the padding bytes stay where they
        // are.
        for (int c = 0; c < strip.width; ++c)
            result.pixels[r * strip.stride() + c] = strip.pixels.at(r * strip.stride() + strip.width - 1 - c);
    }
    return result;
}

void greyWhites(Strip &strip, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int r = 0; r < strip.height; ++r) {
        for (int c = 0; c < strip.width; ++c) {
            char &sample = strip.pixels.data()[r * strip.stride() + c];
            if (sample != kBlack)
                sample = char(1 + random.bounded(255));
        }
    }
}

QVector<int> imageRuns(const unsigned char *image, int width)
{
    QVector<int> runs{0};
    for (int x = 0; x < width; ++x) {
        const bool white = image[x] == 0xFF;
        // An odd size means the current run is white. An image that starts black keeps a first run
        // of 0, and every value but 0xFF counts as black.
        if (runs.size() % 2 == (white ? 0 : 1))
            runs.append(0);
        runs.last() += 1;
    }
    return runs;
}

bool rowsEqual(const unsigned char *image, int width, int height)
{
    for (int r = 1; r < height; ++r) {
        if (!std::equal(image, image + width, image + static_cast<size_t>(r) * width))
            return false;
    }
    return true;
}

} // namespace BarcodeStrips

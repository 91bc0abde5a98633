/*
 * Codes strip images to JBIG85 files, decodes such files to raw lines, and loads raw lines as an
 * image. JBig85Compress lets encodeColumns pack one image column at a time and feed it to jbigkit,
 * which writes through writeChunk. JBig85Expand passes its buffers and streams to decodeStream,
 * which feeds the input in chunks while line_out writes each decoded line. GetImageFromFile turns
 * 16-byte lines back into columns. Write errors are not noticed in the callbacks but when
 * finishOutput ends the stream.
 */
#include "jbig85/LVProcess.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jbigkit's header declares C functions without a C++ linkage block.
extern "C" {
#include <jbig85.h>
}

std::uint64_t ymax = 0;
std::int32_t ypos_error = 1;
off_t ypos = 0;
std::uint64_t y_0 = 0;
const char *progname = nullptr;

namespace {

constexpr int StripRows = 128;
constexpr int LineBytes = StripRows / 8;
constexpr unsigned long LinesPerStripe = 35;
constexpr int MaxTemplateOffset = 127;
constexpr size_t InputChunkBytes = 8192;
// jbigkit keeps recent picture lines in this space, so its size limits how wide a line can be
// decoded.
constexpr size_t DecoderWorkBytes = 3072;
// The record buffer holds height * 1875 bytes: 15000 lines at 128 rows.
constexpr int RecordBufferBytesPerRow = 1875;

const char *const OutOfMemory = "Sorry, not enough memory available!";

void writeChunk(unsigned char *start, size_t len, void *file)
{
    // The count is not checked here because a failed write leaves the stream's error flag set,
    // which finishOutput reads.
    std::fwrite(start, 1, len, static_cast<FILE *>(file));
}

// Prints "<what> '<name>" and lets perror complete the line with "': reason".
void reportFileError(const char *what, const char *name)
{
    std::printf("%s '%s", what, name);
    // Standard output is buffered and perror writes to standard error, so without the flush the
    // two halves of the message could appear in the wrong order.
    std::fflush(stdout);
    std::perror("'");
}

// Standard output is flushed, never closed: later messages still need it.
bool finishOutput(FILE *out)
{
    // The error flag has to be read first, since the stream is gone after fclose. Closing can fail
    // on its own too, when the last buffered bytes are written out.
    const bool writeFailed = std::ferror(out) != 0;
    const int closed = out == stdout ? std::fflush(out) : std::fclose(out);
    return !writeFailed && closed == 0;
}

void closeInput(FILE *in)
{
    if (in != stdin)
        std::fclose(in);
}

void reportInterruption(const jbg85_dec_state &decoder, unsigned long bieBytes)
{
    std::printf("Decoding interrupted after %lu lines and %lu BIE bytes ... continuing ...\n",
                decoder.y, bieBytes);
}

void encodeColumns(FILE *out, int width, unsigned char *image, unsigned char *slots)
{
    jbg85_enc_state encoder;
    // The strip is coded transposed: each line has 128 pixels and the number of lines is the image
    // width. The encoder is told that count here, so the loop must deliver exactly width lines.
    jbg85_enc_init(&encoder, StripRows, static_cast<unsigned long>(width), writeChunk, out);
    jbg85_enc_options(&encoder, JBG_TPBON, LinesPerStripe, MaxTemplateOffset);
    for (int i = 0; i < width; ++i) {
        unsigned char *line = slots + (i % 3) * LineBytes;
        unsigned char *previous = i >= 1 ? slots + ((i - 1) % 3) * LineBytes : nullptr;
        unsigned char *beforePrevious = i >= 2 ? slots + ((i - 2) % 3) * LineBytes : nullptr;
        getBitsLineFromImage(line, i, width, image);
        jbg85_enc_lineout(&encoder, line, previous, beforePrevious);
    }
}

// Feeds one chunk of input, resuming after every pause that line_out asks for.
int feedChunk(jbg85_dec_state &decoder, unsigned char *data, size_t len, unsigned long &bieBytes)
{
    size_t used = 0;
    int result = jbg85_dec_in(&decoder, data, len, &used);
    bieBytes += used;
    size_t offset = used;
    // A pause can come in the middle of a chunk. If 3000 of 8192 bytes were used, decoding goes on
    // at offset 3000 with the other 5192; starting the chunk again would feed bytes twice.
    while (result == JBG_EOK_INTR) {
        reportInterruption(decoder, bieBytes);
        result = jbg85_dec_in(&decoder, data + offset, len - offset, &used);
        bieBytes += used;
        offset += used;
    }
    return result;
}

int finishDecoding(jbg85_dec_state &decoder, int result, unsigned long bieBytes)
{
    // JBG_EAGAIN here means that the input ran out while the decoder still wanted more.
    // jbg85_dec_end tells it that nothing follows, so it can finish or report what is wrong. Other
    // results are already final.
    if (result != JBG_EAGAIN && result != JBG_EOK_INTR)
        return result;
    result = jbg85_dec_end(&decoder);
    while (result == JBG_EOK_INTR) {
        reportInterruption(decoder, bieBytes);
        result = jbg85_dec_end(&decoder);
    }
    return result;
}

// Decodes all of in into out and closes out; returns 0 or 1 as JBig85Expand.
int decodeStream(FILE *in, const char *inName, FILE *out, const char *outName,
                 unsigned char *chunk, unsigned char *work)
{
    jbg85_dec_state decoder;
    jbg85_dec_init(&decoder, work, DecoderWorkBytes, line_out, out);
    unsigned long bieBytes = 0;
    int result = JBG_EAGAIN;
    while (result == JBG_EAGAIN) {
        const size_t len = std::fread(chunk, 1, InputChunkBytes, in);
        if (len == 0)
            break;
        result = feedChunk(decoder, chunk, len, bieBytes);
    }
    // fread returns 0 both at the end of the file and on an error. Testing for the error first
    // keeps a failed read from being reported as damaged image data.
    if (std::ferror(in)) {
        reportFileError("Problem while reading input file", inName);
        finishOutput(out);
        return 1;
    }
    result = finishDecoding(decoder, result, bieBytes);
    if (result != JBG_EOK) {
        std::printf("Problem with input file '%s': %s\n"
                    "(error code 0x%02x, %lu = 0x%04lx BIE bytes and %lu pixel rows processed)\n",
                    inName, jbg85_strerror(result), static_cast<unsigned>(result), bieBytes,
                    bieBytes, decoder.y);
        finishOutput(out);
        return 1;
    }
    if (!finishOutput(out)) {
        reportFileError("Problem while writing output file", outName);
        return 1;
    }
    return 0;
}

int refuseRawLineFile(const char *path, int &width, int &height)
{
    // The message must come before the zeros, because width and height are the caller's own
    // variables.
    std::printf("Raw line file '%s' does not fit an image of %d columns and %d rows\n",
                path, width, height);
    width = 0;
    height = 0;
    return 0;
}

// Line j becomes column j of an n-column image, its first pixel the bottom row.
void fillImage(const unsigned char *records, size_t n, int height, unsigned char *image)
{
    std::memset(image, 0, n * height);
    for (size_t j = 0; j < n; ++j) {
        const unsigned char *record = records + j * LineBytes;
        for (int k = 0; k < height; ++k) {
            const bool set = record[k / 8] & (0x80 >> (k % 8));
            image[j + n * (height - 1 - k)] = set ? 255 : 0;
        }
    }
}

} // namespace

char *checkedmalloc(unsigned long size)
{
    char *block = static_cast<char *>(std::malloc(size));
    if (!block)
        std::printf("%s\n", OutOfMemory);
    return block;
}

int get_currentJBig85BufferLength()
{
    return 0;
}

int get_maxJBig85BufferLength()
{
    return 0;
}

void getBitsLineFromImage(unsigned char *line, int start, int step, unsigned char *image)
{
    // Eight pixels per output byte without branches: this runs for every
    // pixel of every strip.
    ptrdiff_t offset = start;
    for (int byte = 0; byte < LineBytes; ++byte) {
        unsigned bits = 0;
        // Each shift moves earlier pixels up, so the first of eight ends in bit 7: 255, 0, 0, 0,
        // 0, 0, 0, 255 gives 0x81. A pixel of 254 counts as 0.
        for (int bit = 0; bit < 8; ++bit, offset += step)
            bits = (bits << 1) | (image[offset] == 255 ? 1u : 0u);
        line[byte] = static_cast<unsigned char>(bits);
    }
}

int JBig85Compress(int width, int height, unsigned char *image, char *path)
{
    // Checked before the output is opened, since "wb" would empty an existing file even for a
    // strip that is refused.
    if (height != StripRows || width < 0 || (width > 0 && !image)) {
        std::printf("Only strips of %d rows can be encoded, not %d columns and %d rows\n",
                    StripRows, width, height);
        return 1;
    }
    char *slots = checkedmalloc(3 * LineBytes);
    if (!slots)
        return 1;
    const char *name = path ? path : "<stdout>";
    FILE *out = path ? std::fopen(path, "wb") : stdout;
    if (!out) {
        reportFileError("Can't open output file", name);
        std::free(slots);
        return 1;
    }
    encodeColumns(out, width, image, reinterpret_cast<unsigned char *>(slots));
    std::free(slots);
    if (!finishOutput(out)) {
        reportFileError("Problem while writing output file", name);
        return 1;
    }
    return 0;
}

int JBig85Expand(char *inPath, char *outPath)
{
    auto *chunk = static_cast<unsigned char *>(std::malloc(InputChunkBytes));
    auto *work = static_cast<unsigned char *>(std::malloc(DecoderWorkBytes));
    // Either pointer may be null here, which free accepts.
    if (!chunk || !work) {
        std::puts(OutOfMemory);
        std::free(chunk);
        std::free(work);
        return 1;
    }
    const char *inName = inPath ? inPath : "<stdin>";
    const char *outName = outPath ? outPath : "<stdout>";
    int result = 1;
    // The input is opened first, so a missing input file does not create or empty the output file.
    FILE *in = inPath ? std::fopen(inPath, "rb") : stdin;
    if (!in) {
        reportFileError("Can't open input file", inName);
    } else {
        FILE *out = outPath ? std::fopen(outPath, "wb") : stdout;
        if (!out)
            reportFileError("Can't open output file", outName);
        else
            result = decodeStream(in, inName, out, outName, chunk, work);
        // decodeStream has ended the output on each of its paths, so the input alone is left to
        // close.
        closeInput(in);
    }
    std::free(chunk);
    std::free(work);
    return result;
}

int line_out(const jbg85_dec_state *, unsigned char *start, unsigned long len, unsigned long y,
             void *file)
{
    std::fwrite(start, len, 1, static_cast<FILE *>(file));
    return y + 1 == ymax ? 1 : 0;
}

int GetImageFromFile(char *path, unsigned char *image, int &width, int &height)
{
    FILE *file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        width = 0;
        height = 0;
        return 0;
    }
    // On entry width and height give the room in image; a line holds 128 pixels, which bounds the
    // height.
    if (height < 1 || height > StripRows || width < 0 || !image) {
        std::fclose(file);
        return refuseRawLineFile(path, width, height);
    }
    const size_t bufferLines = static_cast<size_t>(height) * RecordBufferBytesPerRow / LineBytes;
    const size_t capacity = std::min(bufferLines, static_cast<size_t>(width));
    // The extra record shows whether the file is too long: with a capacity of 2000, reading 2001
    // records means it does not fit. fread counts whole records, so an incomplete last line is
    // left out.
    std::vector<unsigned char> records((capacity + 1) * LineBytes);
    const size_t n = std::fread(records.data(), LineBytes, capacity + 1, file);
    std::fclose(file);
    if (n > capacity)
        return refuseRawLineFile(path, width, height);
    if (n >= 1)
        fillImage(records.data(), n, height, image);
    // The caller must use this new width as the distance between rows, because fillImage packed
    // them that way.
    width = static_cast<int>(n);
    return 1;
}

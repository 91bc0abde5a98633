/*
 * Converts pictures between memory and BMP streams. Writing settles everything first (grey
 * conversion, palette reduction, bit depth, size limit), then emits header, palette and rows in
 * that order. Reading parses the header, checks it before anything is sized from it, reads the
 * palette, moves to the pixel data and decodes it raw or as run-length codes into a fresh buffer.
 * The helpers share nothing but the stream position, so each must consume or produce exactly its
 * own bytes. In memory, rows run from the top with red first; in the file, from the bottom with
 * blue first.
 */
#include "barcode/Bmp.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kOs2HeaderSize = 12;
constexpr int kResolution = 2925; // pixels per metre, about 74 dpi
constexpr int kCompressionNone = 0;
constexpr int kCompressionRle8 = 1;
constexpr int kCompressionRle4 = 2;

struct FileCloser
{
    void operator()(FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The weights add up to 32, so the shift by 5 divides by their sum and the result stays within 0
// to 255. Pure red 255 gives 2805 >> 5 = 87, and equal components come back unchanged.
unsigned char greyOf(int red, int green, int blue)
{
    return static_cast<unsigned char>((11 * red + 16 * green + 5 * blue) >> 5);
}

// Past the end of the file each missing byte reads as 0xFF, so the value alone cannot show a short
// file; the caller has to ask feof.
int getshort(FILE *file)
{
    const int low = std::getc(file) & 0xFF;
    const int high = std::getc(file) & 0xFF;
    return low | (high << 8);
}

void putshort(FILE *file, int value)
{
    std::putc(value & 0xFF, file);
    std::putc((value >> 8) & 0xFF, file);
}

// Bytes of one file row, rounded up to a multiple of four. A 24-bit row of 5 pixels holds 120
// bits: (120 + 31) / 32 * 4 = 16 bytes, one of them padding.
long long rowBytes(int bitsPerPixel, int width)
{
    return (static_cast<long long>(bitsPerPixel) * width + 31) / 32 * 4;
}

// The colour maps of an indexed picture reduced to their distinct colours:
// each map entry's new index and the colours in new-index order.
struct Palette
{
    unsigned char newIndex[256] = {};
    std::vector<unsigned char> red, green, blue;
};

// Looks up each entry among the earlier ones and reuses the index of the first equal colour.
// White, black, white gives the new indices 0, 1, 0 and two colours. The count must not exceed
// 256, the size of newIndex.
Palette compact(const unsigned char *red, const unsigned char *green, const unsigned char *blue, int count)
{
    Palette palette;
    for (int i = 0; i < count; ++i) {
        int j = 0;
        while (j < i && !(red[j] == red[i] && green[j] == green[i] && blue[j] == blue[i]))
            ++j;
        // The search stopped early, so entry j has the same colour and its new index is already
        // set.
        if (j < i) {
            palette.newIndex[i] = palette.newIndex[j];
            continue;
        }
        palette.newIndex[i] = static_cast<unsigned char>(palette.red.size());
        palette.red.push_back(red[i]);
        palette.green.push_back(green[i]);
        palette.blue.push_back(blue[i]);
    }
    return palette;
}

// The caller has checked that offset plus imageSize fits an int, which the casts here rely on.
void writeHeader(FILE *file, int width, int height, int bitsPerPixel, int paletteEntries, long long imageSize)
{
    // The pixel data starts right after the palette, whose entries take four bytes each: with 2
    // colours at 14 + 40 + 8 = 62.
    const int offset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
    std::putc('B', file);
    std::putc('M', file);
    putint(file, static_cast<int>(offset + imageSize));
    putint(file, 0);
    putint(file, offset);
    putint(file, kInfoHeaderSize);
    putint(file, width);
    putint(file, height);
    putshort(file, 1);
    putshort(file, bitsPerPixel);
    putint(file, kCompressionNone);
    putint(file, static_cast<int>(imageSize));
    putint(file, kResolution);
    putint(file, kResolution);
    putint(file, paletteEntries);
    putint(file, paletteEntries);
}

void writePalette(FILE *file, const Palette &palette, int colourStyle)
{
    for (size_t i = 0; i < palette.red.size(); ++i) {
        if (colourStyle == BMP_STYLE_GREYSCALE) {
            const unsigned char grey = greyOf(palette.red[i], palette.green[i], palette.blue[i]);
            std::putc(grey, file);
            std::putc(grey, file);
            std::putc(grey, file);
        } else {
            std::putc(palette.blue[i], file);
            std::putc(palette.green[i], file);
            std::putc(palette.red[i], file);
        }
        // The fourth byte of each entry is unused but has to be there, as the pixel offset in the
        // header counts it.
        std::putc(0, file);
    }
}

// One file row of picture row source, filled with zeros to its full length.
void packRow(const unsigned char *source, int width, int bitsPerPixel, const Palette &palette,
             std::vector<unsigned char> &out)
{
    // The cases for 1 and 4 bits only OR bits in, so anything left from the previous row would
    // show through. The zeros also serve as row padding and as the fourth byte of 32-bit pixels.
    std::fill(out.begin(), out.end(), 0);
    for (int x = 0; x < width; ++x) {
        switch (bitsPerPixel) {
        case 1:
            // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, shifted left by 5.
            out[x / 8] |= (palette.newIndex[source[x]] & 1) << (7 - x % 8);
            break;
        case 4:
            // Two pixels share a byte, the even one in the upper half.
            out[x / 2] |= (palette.newIndex[source[x]] & 0x0F) << (x % 2 == 0 ? 4 : 0);
            break;
        case 8:
            out[x] = palette.newIndex[source[x]];
            break;
        default: {
            const int size = bitsPerPixel / 8;
            // Swaps red, green, blue in memory to blue, green, red in the file. The source step is
            // 3 even for 32-bit output, where the target step is 4.
            out[size * x] = source[3 * x + 2];
            out[size * x + 1] = source[3 * x + 1];
            out[size * x + 2] = source[3 * x];
        }
        }
    }
}

bool isPictureType(int type)
{
    return type == BMP_PICTURE_INDEXED || type == BMP_PICTURE_RGB || type == BMP_PICTURE_RGB_32;
}

} // namespace

int getint(FILE *file)
{
    // Collected unsigned because the last byte reaches the top bit. As in getshort, bytes missing
    // at the end of the file read as 0xFF.
    unsigned value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<unsigned>(std::getc(file) & 0xFF) << shift;
    return static_cast<int>(value);
}

void putint(FILE *file, int value)
{
    const unsigned bits = static_cast<unsigned>(value);
    for (int shift = 0; shift < 32; shift += 8)
        std::putc((bits >> shift) & 0xFF, file);
}

int WriteBMP(FILE *file, const unsigned char *picture, int pictureType, int width, int height,
             const unsigned char *red, const unsigned char *green, const unsigned char *blue, int colourCount,
             int colourStyle)
{
    if (!file || !picture || width <= 0 || height <= 0 || !isPictureType(pictureType))
        return -1;
    // These two buffers live outside the block below because picture and the colour maps point
    // into them until the last row is written.
    std::vector<unsigned char> grey;
    unsigned char greyMap[256];
    // Turns the RGB picture into an indexed one whose indices are the grey values themselves, so
    // the rest of the function needs no separate grey path. BMP_PICTURE_RGB_32 is not converted
    // and keeps its colours.
    if (pictureType == BMP_PICTURE_RGB && colourStyle == BMP_STYLE_GREYSCALE) {
        grey.resize(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < grey.size(); ++i)
            grey[i] = greyOf(picture[3 * i], picture[3 * i + 1], picture[3 * i + 2]);
        for (int i = 0; i < 256; ++i)
            greyMap[i] = static_cast<unsigned char>(i);
        picture = grey.data();
        // An identity map has 256 distinct entries, so compact keeps them all and the depth comes
        // out as 8 bits. writePalette applies greyOf once more, which leaves equal components as
        // they are.
        red = green = blue = greyMap;
        colourCount = 256;
        pictureType = BMP_PICTURE_INDEXED;
    }
    Palette palette;
    int bitsPerPixel = pictureType == BMP_PICTURE_RGB_32 ? 32 : 24;
    if (pictureType == BMP_PICTURE_INDEXED) {
        if (!red || !green || !blue)
            return -1;
        // The clamp keeps compact within the 256 entries of the colour maps and of newIndex.
        palette = compact(red, green, blue, std::clamp(colourCount, 0, 256));
        const size_t colours = palette.red.size();
        // The depth follows the distinct colours, not colourCount: 2 need 1 bit, 3 to 16 need 4,
        // and 17 or more need 8.
        bitsPerPixel = colourStyle == BMP_STYLE_BLACK_AND_WHITE || colours < 3 ? 1 : colours <= 16 ? 4 : 8;
    }
    // RGB pictures leave the palette empty, so their header states 0 entries and the pixels follow
    // it directly.
    const int paletteEntries = static_cast<int>(palette.red.size());
    const long long imageSize = rowBytes(bitsPerPixel, width) * height;
    // The header's sizes are 32-bit.
    if (kFileHeaderSize + kInfoHeaderSize + 4LL * paletteEntries + imageSize > INT_MAX)
        return -1;

    writeHeader(file, width, height, bitsPerPixel, paletteEntries, imageSize);
    writePalette(file, palette, colourStyle);
    const int pixelSize = pictureType == BMP_PICTURE_INDEXED ? 1 : 3;
    std::vector<unsigned char> out(static_cast<size_t>(rowBytes(bitsPerPixel, width)));
    for (int y = height - 1; y >= 0; --y) {
        // The cast makes the offset a size_t product, as y * width * 3 in int could overflow for a
        // large picture.
        packRow(picture + static_cast<size_t>(y) * width * pixelSize, width, bitsPerPixel, palette, out);
        std::fwrite(out.data(), 1, out.size(), file);
    }
    if (bitsPerPixel == 32) {
        for (int i = 0; i < 24; ++i)
            std::putc(0, file);
    }
    return std::ferror(file) || std::feof(file) ? -1 : 0;
}

namespace {

// The defaults matter for the short OS/2 header, which has no compression or colour count: it then
// counts as uncompressed with a full palette.
struct BmpHeader
{
    int offset = 0;
    int headerSize = 0;
    int width = 0;
    int height = 0;
    int planes = 0;
    int bitCount = 0;
    int compression = kCompressionNone;
    int coloursUsed = 0;
};

// Reads every field in file order and checks none. Values from a file that ends early are
// meaningless, so LoadBMP tests the stream before it uses them.
BmpHeader readHeader(FILE *file)
{
    BmpHeader header;
    std::getc(file);
    std::getc(file);
    getint(file); // the file's size, taken from the file system instead
    getint(file); // reserved
    header.offset = getint(file);
    header.headerSize = getint(file);
    // This header stores its sizes as 16-bit values and ends after the bit count, so reading on
    // would eat into the palette.
    if (header.headerSize == kOs2HeaderSize) {
        header.width = getshort(file);
        header.height = getshort(file);
        header.planes = getshort(file);
        header.bitCount = getshort(file);
        return header;
    }
    header.width = getint(file);
    header.height = getint(file);
    header.planes = getshort(file);
    header.bitCount = getshort(file);
    header.compression = getint(file);
    getint(file); // image size
    getint(file); // resolutions
    getint(file);
    header.coloursUsed = getint(file);
    getint(file); // colours important
    return header;
}

// Whether this reader takes the header; prints the reason when not.
bool acceptable(const BmpHeader &h)
{
    if (h.headerSize != kOs2HeaderSize && h.headerSize < kInfoHeaderSize) {
        std::printf("Unknown BMP header size %d\n", h.headerSize);
        return false;
    }
    const bool depthKnown = h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24
                            || h.bitCount == 32;
    if (h.planes != 1 || !depthKnown || h.compression < kCompressionNone || h.compression > kCompressionRle4) {
        std::printf("Bogus BMP File!  (bitCount=%d, Planes=%d, Compression=%d)\n", h.bitCount, h.planes,
                    h.compression);
        return false;
    }
    const bool rawOnly = h.bitCount == 1 || h.bitCount == 24 || h.bitCount == 32;
    // Compression is already known to be one of the three codes, so what is left is pairing: RLE8
    // goes only with 8 bits and RLE4 only with 4.
    if ((rawOnly && h.compression != kCompressionNone) || (h.bitCount == 4 && h.compression == kCompressionRle8)
        || (h.bitCount == 8 && h.compression == kCompressionRle4)) {
        std::printf("Bogus BMP File!  (bitCount=%d, Compression=%d)\n", h.bitCount, h.compression);
        return false;
    }
    // Positive sizes only: a negative height (top row first) is not read.
    const long long bytes = static_cast<long long>(h.width) * h.height * (h.bitCount > 8 ? 3 : 1);
    if (h.width <= 0 || h.height <= 0 || bytes > INT_MAX) {
        std::printf("Unsupported BMP size %dx%d\n", h.width, h.height);
        return false;
    }
    // readPalette fills maps of 256 entries with this count as its limit, so a larger one must not
    // get past here.
    if (h.coloursUsed < 0 || h.coloursUsed > 256) {
        std::printf("Unsupported BMP palette of %d colours\n", h.coloursUsed);
        return false;
    }
    return true;
}

void readPalette(FILE *file, const BmpHeader &header, PICINFO *picture)
{
    // A count of 0 means the full palette for the depth, so 4 bits give 1 << 4 = 16 entries.
    const int entries = header.coloursUsed ? header.coloursUsed : 1 << header.bitCount;
    for (int i = 0; i < entries; ++i) {
        picture->blue[i] = static_cast<unsigned char>(std::getc(file));
        picture->green[i] = static_cast<unsigned char>(std::getc(file));
        picture->red[i] = static_cast<unsigned char>(std::getc(file));
        // OS/2 palette entries have three bytes; the others carry a fourth that is skipped to stay
        // aligned with the next entry.
        if (header.headerSize != kOs2HeaderSize)
            std::getc(file);
    }
}

// Uncompressed rows, bottom row first, into pixels (rows from the top).
void readRaw(FILE *file, const BmpHeader &h, unsigned char *pixels)
{
    std::vector<unsigned char> in(static_cast<size_t>(rowBytes(h.bitCount, h.width)));
    const int pixelSize = h.bitCount > 8 ? 3 : 1;
    for (int y = h.height - 1; y >= 0; --y) {
        const size_t got = std::fread(in.data(), 1, in.size(), file);
        // After a short read the buffer's tail still holds the previous row, so it is cleared
        // before decoding.
        std::fill(in.begin() + static_cast<std::ptrdiff_t>(got), in.end(), 0);
        unsigned char *out = pixels + static_cast<size_t>(y) * h.width * pixelSize;
        for (int x = 0; x < h.width; ++x) {
            switch (h.bitCount) {
            case 1:
                out[x] = (in[x / 8] >> (7 - x % 8)) & 1;
                break;
            case 4:
                out[x] = x % 2 == 0 ? in[x / 2] >> 4 : in[x / 2] & 0x0F;
                break;
            case 8:
                out[x] = in[x];
                break;
            default: {
                const int size = h.bitCount / 8;
                out[3 * x] = in[size * x + 2];
                out[3 * x + 1] = in[size * x + 1];
                out[3 * x + 2] = in[size * x];
            }
            }
        }
        // The partial row has been decoded by now; the rows above it keep the zeros LoadBMP
        // allocated.
        if (got < in.size())
            return;
    }
}

// RLE4 or RLE8 data into pixels; pixels the data places outside the
// picture are dropped.
void readRle(FILE *file, const BmpHeader &h, unsigned char *pixels)
{
    const bool rle4 = h.compression == kCompressionRle4;
    int x = 0;
    int y = h.height - 1;
    auto put = [&](int value) {
        if (x >= 0 && x < h.width && y >= 0)
            pixels[static_cast<size_t>(y) * h.width + x] = static_cast<unsigned char>(value);
        // Advances even when the pixel was dropped, so a run over the right edge does not shift
        // what follows.
        ++x;
    };
    while (y >= 0) {
        const int count = std::getc(file);
        const int code = std::getc(file);
        if (count == EOF || code == EOF)
            return;
        if (count > 0) {
            // In RLE4 the two halves of the code alternate: count 5 with code 0x12 gives 1, 2, 1,
            // 2, 1.
            for (int i = 0; i < count; ++i)
                put(rle4 ? (i % 2 == 0 ? code >> 4 : code & 0x0F) : code);
        } else if (code == 0) {
            x = 0;
            --y;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            const int dx = std::getc(file);
            const int dy = std::getc(file);
            if (dx == EOF || dy == EOF)
                return;
            // Moves right and up, since y counts from the top while the data starts at the bottom
            // row. Going above the top row ends the loop.
            x += dx;
            y -= dy;
        } else {
            // Bytes the literal pixels occupy: 5 pixels in RLE4 take 3, an odd number, so one
            // padding byte follows them.
            const int bytes = rle4 ? (code + 1) / 2 : code;
            for (int i = 0, value = 0; i < code; ++i) {
                // RLE4 fetches a byte only for even pixels; value carries it over to the odd pixel
                // that uses its lower half.
                if (!rle4 || i % 2 == 0) {
                    if ((value = std::getc(file)) == EOF)
                        return;
                }
                put(rle4 ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            }
            // Absolute runs end on a 16-bit boundary.
            if (bytes % 2 == 1 && std::getc(file) == EOF)
                return;
        }
    }
}

// Passes ownership of pixels to the picture. The colour maps are left alone because readPalette
// has already filled them.
void describe(const BmpHeader &h, long fileSize, unsigned char *pixels, PICINFO *picture)
{
    picture->pixels = pixels;
    picture->width = h.width;
    picture->height = h.height;
    picture->type = h.bitCount == 32 ? BMP_PICTURE_RGB_32 : h.bitCount == 24 ? BMP_PICTURE_RGB : BMP_PICTURE_INDEXED;
    picture->bitDepth = h.bitCount;
    picture->normalWidth = h.width;
    picture->normalHeight = h.height;
    picture->format = BMP_FORMAT_CODE;
    picture->colourType = 0;
    picture->comment = nullptr;
    const char *kind = h.headerSize == kOs2HeaderSize ? "Old OS/2 " : h.headerSize == kInfoHeaderSize ? "Windows " : "";
    const char *compression = h.compression == kCompressionRle8   ? ", RLE8 compressed"
                              : h.compression == kCompressionRle4 ? ", RLE4 compressed"
                                                                  : "";
    std::snprintf(picture->fullInfo, sizeof picture->fullInfo, "%sBMP, %d bit%s per pixel%s.  (%ld bytes)", kind,
                  h.bitCount, h.bitCount == 1 ? "" : "s", compression, fileSize);
    std::snprintf(picture->shortInfo, sizeof picture->shortInfo, "%dx%d BMP.", h.width, h.height);
}

} // namespace

int LoadBMP(const char *path, PICINFO *picture)
{
    if (!path || !picture)
        return 0;
    File file(xv_fopen(path, "rb"));
    if (!file)
        return 0;
    std::fseek(file.get(), 0, SEEK_END);
    const long fileSize = std::ftell(file.get());
    std::fseek(file.get(), 0, SEEK_SET);

    const BmpHeader header = readHeader(file.get());
    if (std::feof(file.get()) || std::ferror(file.get())) {
        std::printf("BMP file ends in its header\n");
        return 0;
    }
    if (!acceptable(header))
        return 0;
    // Longer headers have extra fields after the 40 bytes read so far, and the palette comes after
    // those. A 124-byte header skips 84 more.
    if (header.headerSize != kOs2HeaderSize)
        std::fseek(file.get(), header.headerSize - kInfoHeaderSize, SEEK_CUR);
    if (header.bitCount <= 8)
        readPalette(file.get(), header, picture);
    // The stated offset decides where the pixels start, as there may be a gap after the palette.
    // For OS/2 files the pixels are read straight after the palette.
    if (header.headerSize != kOs2HeaderSize)
        std::fseek(file.get(), header.offset, SEEK_SET);

    const size_t bytes = static_cast<size_t>(header.width) * header.height * (header.bitCount > 8 ? 3 : 1);
    // Zeroed memory matters: a file that ends early, or run-length data that skips pixels, leaves
    // parts of the buffer unwritten.
    auto *pixels = static_cast<unsigned char *>(std::calloc(bytes, 1));
    if (!pixels)
        return 0;
    if (header.compression == kCompressionNone)
        readRaw(file.get(), header, pixels);
    else
        readRle(file.get(), header, pixels);
    file.reset();
    // No failure return comes after this point, so a failed load never hands the caller a pixel
    // buffer, though the colour maps may already have changed.
    describe(header, fileSize, pixels, picture);
    return 1;
}

// Only a backslash separates folders here; a path with forward slashes comes back whole. The path
// must not be null.
const char *BaseName(const char *path)
{
    static char name[1000];
    const char *last = std::strrchr(path, '\\');
    const char *start = last ? last + 1 : path;
    std::snprintf(name, sizeof name, "%s", start);
    return name;
}

FILE *xv_fopen(const char *name, const char *mode)
{
    return std::fopen(name, mode);
}

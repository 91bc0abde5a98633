/*
 * Holds the strip access and the painting that both identifier kinds share. Initialize stores the
 * strip, the pixel helpers read it through the padded stride, and paint fills m_output, which the
 * caller sees as a bare pointer. Cleanup frees that buffer but leaves the strip pointer and sizes
 * set.
 */
#include "barcode/BaseBarcodeIdentifier.h"

#include <algorithm>
#include <climits>

namespace {

constexpr unsigned char kBlack = 0x00;
constexpr unsigned char kWhite = 0xFF;

} // namespace

BaseBarcodeIdentifier::~BaseBarcodeIdentifier() = default;

void BaseBarcodeIdentifier::Initialize(unsigned char *image, int width, int height, int padding)
{
    m_image = image;
    m_width = width;
    m_height = height;
    m_padding = padding;
}

void BaseBarcodeIdentifier::Cleanup()
{
    m_output.clear();
    // clear alone would keep the memory reserved.
    m_output.shrink_to_fit();
    m_outputWidth = 0;
    m_outputHeight = 0;
}

int BaseBarcodeIdentifier::GetPaddedWidth(int width, int padding)
{
    if (padding <= 0)
        return width;
    // In 64 bits, so a padding near INT_MAX cannot overflow the sum.
    const long long w = width;
    const long long p = padding;
    // Width 130 with padding 4 gives 4 * (32 + 5 / 4) = 132; width 128 gives 4 * (32 + 3 / 4) =
    // 128.
    return static_cast<int>(p * (w / p + (p + w % p - 1) / p));
}

int BaseBarcodeIdentifier::FindFirstBlackPixel(const unsigned char *row, int start, int width, int direction)
{
    if (direction > 0) {
        for (int c = std::max(start, 0); c < width; ++c) {
            if (row[c] == kBlack)
                return c;
        }
        return std::max(start, width);
    }
    // Walking left, the column found is mirrored into a position: in a row 100 wide, black at
    // column 97 gives 2.
    for (int c = std::min(start, width - 1); c >= 0; --c) {
        if (row[c] == kBlack)
            return width - 1 - c;
    }
    return start < 0 ? width - 1 - start : width;
}

const unsigned char *BaseBarcodeIdentifier::row(int number) const
{
    return m_image + static_cast<long long>(number) * GetPaddedWidth(m_width, m_padding);
}

unsigned char BaseBarcodeIdentifier::pixel(int rowNumber, int column) const
{
    return row(rowNumber)[column];
}

int BaseBarcodeIdentifier::column(int position, int direction) const
{
    return direction > 0 ? position : m_width - 1 - position;
}

unsigned char *BaseBarcodeIdentifier::paint(long long totalWidth, int first, const int *runs, int count,
                                            int &width, int &height)
{
    // Wider than a byte count can hold: no image to give.
    if (totalWidth > INT_MAX / kOutputHeight) {
        totalWidth = 0;
        // Without runs the loop below never touches the empty buffer, whatever first is.
        count = 0;
    }
    m_outputWidth = static_cast<int>(totalWidth);
    m_outputHeight = kOutputHeight;
    m_output.assign(static_cast<size_t>(m_outputWidth) * kOutputHeight, kWhite);
    unsigned char *const top = m_output.data();
    int x = first;
    for (int i = 0; i < count; ++i) {
        // Clipped so that a run reaching past the image stops at its right edge.
        const int end = std::min(x + runs[i], m_outputWidth);
        std::fill(top + x, top + end, i % 2 == 0 ? kBlack : kWhite);
        x = end;
    }
    // Only the top row is painted run by run; the other 39 are copies of it.
    for (int r = 1; r < kOutputHeight; ++r)
        std::copy(top, top + m_outputWidth, top + static_cast<size_t>(r) * m_outputWidth);
    width = m_outputWidth;
    height = m_outputHeight;
    return top;
}

#pragma once

#include <string>
#include <vector>

// Turns a binarised pen strip that shows a barcode into a clean synthetic
// barcode image: the widths of the bars and spaces, measured in the strip,
// painted again as straight bars 40 rows high between white quiet zones.
//
// The strip is 8-bit, 0x00 black and 0xFF white, rows from 0 at the top,
// each row `width` samples followed by padding up to GetPaddedWidth. A
// direction above 0 walks a row from column 0 rightwards, 0 or below from
// the last column leftwards; a position counted in the direction is the
// column itself or width - 1 - column.
//
// An identifier keeps the caller's strip and its own synthetic image
// between Initialize and Cleanup, so one generation runs at a time.
class BaseBarcodeIdentifier
{
public:
    virtual ~BaseBarcodeIdentifier();
    BaseBarcodeIdentifier(const BaseBarcodeIdentifier &) = delete;
    BaseBarcodeIdentifier &operator=(const BaseBarcodeIdentifier &) = delete;

    // Takes the strip; it stays the caller's and must live until Cleanup.
    virtual void Initialize(unsigned char *image, int width, int height, int padding);
    // Frees the synthetic image.
    virtual void Cleanup();
    // Builds the synthetic image (replacing an earlier one), stores its size
    // in width and height (always 40) and returns it: width x 40 bytes, rows
    // without padding, valid until Cleanup or the next generation. Rows the
    // identifier's parameters name outside the strip give an image without
    // bars.
    virtual unsigned char *GenerateRegularBarcode(int &width, int &height) = 0;
    // The identifier's kind and parameters as constructed.
    virtual std::string GetName() = 0;

    // The row stride: width rounded up to a multiple of padding, or width
    // when padding is 0 or below.
    static int GetPaddedWidth(int width, int padding);
    // The first black pixel of row from column start on in the direction,
    // as a position counted in the direction; width when there is none
    // (start itself when start >= width walking right, width - 1 - start
    // when start < 0 walking left). Only columns 0 to width - 1 are read.
    static int FindFirstBlackPixel(const unsigned char *row, int start, int width, int direction);

    // Entries of the run tables and column profiles of one generation.
    static constexpr int kTableSize = 512;

protected:
    BaseBarcodeIdentifier() = default;

    static constexpr int kOutputHeight = 40;

    const unsigned char *row(int number) const;
    unsigned char pixel(int rowNumber, int column) const;
    // The column at position in direction.
    int column(int position, int direction) const;
    // Makes the synthetic image totalWidth pixels wide, white but for
    // runs[0..count - 1] painted from column first on, alternately black
    // and white starting with black.
    unsigned char *paint(long long totalWidth, int first, const int *runs, int count, int &width, int &height);

    unsigned char *m_image = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_padding = 0;
    std::vector<unsigned char> m_output;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
};

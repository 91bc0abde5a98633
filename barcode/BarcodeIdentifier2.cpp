/*
 * Turns one row of the strip into bar and space widths for the base class's paint. Walking along
 * the row gives only the order of the colours; each width is measured vertically by
 * verticalExtent.
 */
#include "barcode/BarcodeIdentifier2.h"

BarcodeIdentifier2::BarcodeIdentifier2(int lineNumber, int direction)
    : m_direction(direction), m_lineNumber(lineNumber)
{
}

std::string BarcodeIdentifier2::GetName()
{
    return "BI2, Dir " + std::to_string(m_direction) + ", Line Number " + std::to_string(m_lineNumber);
}

int BarcodeIdentifier2::verticalExtent(int line, int x, unsigned char colour) const
{
    int extent = 1;
    for (int r = line - 1; r >= 2 && pixel(r, x) == colour; --r)
        ++extent;
    for (int r = line + 1; r < m_height && pixel(r, x) == colour; ++r)
        ++extent;
    return extent;
}

unsigned char *BarcodeIdentifier2::GenerateRegularBarcode(int &width, int &height)
{
    // runs[0] and the last run written are the quiet zones. A row of more
    // runs than the table holds is cut at the table's end.
    int runs[kTableSize] = {};
    runs[0] = m_height;
    int count = 1;
    // row does no range check, so a line outside the strip must stop here; count then stays 1 and
    // the image is blank.
    if (m_image && m_width > 0 && m_lineNumber >= 0 && m_lineNumber < m_height) {
        const unsigned char *line = row(m_lineNumber);
        int p = FindFirstBlackPixel(line, m_direction > 0 ? 0 : m_width - 1, m_width, m_direction);
        while (p < m_width && count < kTableSize) {
            const int x = column(p, m_direction);
            const unsigned char colour = line[x];
            runs[count++] = verticalExtent(m_lineNumber, x, colour);
            while (p < m_width && line[column(p, m_direction)] == colour)
                ++p;
        }
        // With a height of 128, runs 128, 5, 3, 6, 90 become 128, 5, 3, 6, 128: a 270-pixel image
        // whose first bar starts at column 128.
        if (count > 1)
            runs[count - 1] = m_height;
    }
    long long total = 0;
    for (int i = 0; i < count; ++i)
        total += runs[i];
    return paint(total, runs[0], runs + 1, count - 1, width, height);
}

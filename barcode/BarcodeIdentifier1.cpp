#include "barcode/BarcodeIdentifier1.h"

#include <algorithm>

namespace {

constexpr int kTableSize = BaseBarcodeIdentifier::kTableSize;
// Blank columns after which a short table is dropped as noise.
constexpr int kBlankColumns = 4;
// A table of at least this many runs is kept over blank columns.
constexpr int kKeptRuns = 30;
// Profiles of fewer runs take no part in stitching.
constexpr int kMinimumRuns = 5;
// Largest squared difference at which a profile is stitched in.
constexpr long long kMostDifference = 399;

int leadingPositive(const int *table)
{
    int count = 0;
    while (count < kTableSize && table[count] > 0)
        ++count;
    return count;
}

// Stitches the n runs of profile into table; best is the offset of the last
// search, last the offset of the last profile stitched in.
void merge(int *table, const int *profile, int n, int &best, int &last)
{
    if (table[0] == 0) {
        std::copy(profile, profile + kTableSize, table);
        best = 0;
        return;
    }
    // The profile's first and last runs are cut by the ends of the row range
    // and take no part in the comparison.
    const int from = best > 1 ? best - 1 : 0;
    if (from >= kTableSize - n)
        return;
    long long bestSum = 65536;
    for (int j = from; j <= kTableSize - 1 - n; ++j) {
        long long sum = 0;
        for (int k = 1; k <= n - 2 && sum < bestSum; ++k) {
            const long long d = table[j + k] - profile[k];
            sum += d * d;
        }
        if (sum < bestSum) {
            bestSum = sum;
            best = j;
        }
    }
    if (best >= last && bestSum <= kMostDifference) {
        std::copy(profile + 1, profile + n, table + best + 1);
        last = best;
    }
}

} // namespace

BarcodeIdentifier1::BarcodeIdentifier1(int direction, int startRow, int endRow)
    : m_direction(direction), m_startRow(startRow), m_endRow(endRow)
{
}

std::string BarcodeIdentifier1::GetName()
{
    return "BI1, Dir " + std::to_string(m_direction) + ", Start " + std::to_string(m_startRow) + ", End "
           + std::to_string(m_endRow);
}

int BarcodeIdentifier1::columnProfile(int x, int start, int end, int *profile) const
{
    unsigned char previous = pixel(end - 1, x);
    int counted = 1;
    int lastChange = 0;
    int changes = 0;
    for (int j = end - 2; j >= start && changes < kTableSize - 1; --j) {
        const unsigned char colour = pixel(j, x);
        if (colour != previous) {
            profile[changes++] = counted - lastChange;
            lastChange = counted;
            previous = colour;
        }
        ++counted;
    }
    profile[changes] = counted - lastChange;
    return changes;
}

unsigned char *BarcodeIdentifier1::GenerateRegularBarcode(int &width, int &height)
{
    const int start = m_startRow < 0 ? 2 : m_startRow;
    const int end = m_endRow < 0 ? m_height : m_endRow;
    int table[kTableSize] = {};
    if (m_image && m_width > 0 && end >= 1 && end <= m_height) {
        const unsigned char *endRow = row(end - 1);
        int p = FindFirstBlackPixel(endRow, m_direction > 0 ? 0 : m_width - 1, m_width, m_direction);
        int best = 1;
        int last = 0;
        int blank = 0;
        for (; p < m_width; ++p) {
            const int x = column(p, m_direction);
            int profile[kTableSize] = {};
            const int changes = columnProfile(x, start, end, profile);
            if (changes == 0)
                ++blank;
            int n = changes + 1;
            if (blank >= kBlankColumns) {
                const int runs = leadingPositive(table);
                if (runs < kKeptRuns) {
                    std::fill(table, table + kTableSize, 0);
                    p = FindFirstBlackPixel(endRow, x, m_width, m_direction);
                    blank = 0;
                    continue;
                }
                // Past the barcode's end the whole table is compared, so a
                // short profile there matches only the table's empty end.
                n = runs;
            }
            if (n >= kMinimumRuns)
                merge(table, profile, n, best, last);
        }
    }
    const int count = leadingPositive(table);
    long long total = 2LL * m_height;
    for (int i = 0; i < count; ++i)
        total += table[i];
    return paint(total, m_height, table, count, width, height);
}

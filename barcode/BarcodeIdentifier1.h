#pragma once

#include "barcode/BaseBarcodeIdentifier.h"

// Measures down the columns between two rows: each column from the first
// black pixel of the end row on gives the lengths of its runs of one colour
// (read upwards), and the columns are stitched into one sequence at the
// offset where they agree best, so a barcode longer than the row range is
// put together as the pen moves along it. A negative start row stands for
// row 2, a negative end row for the strip's height.
class BarcodeIdentifier1 : public BaseBarcodeIdentifier
{
public:
    BarcodeIdentifier1(int direction, int startRow, int endRow);

    unsigned char *GenerateRegularBarcode(int &width, int &height) override;
    std::string GetName() override;

private:
    // Fills profile with the run lengths of column x from row end - 1 up to
    // row start, at most kTableSize of them; returns the colour changes met.
    int columnProfile(int x, int start, int end, int *profile) const;

    int m_direction;
    int m_startRow;
    int m_endRow;
};

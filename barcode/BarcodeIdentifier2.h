#pragma once

#include "barcode/BaseBarcodeIdentifier.h"

// Measures along one row of the strip: the row is cut into runs of one
// colour from its first black pixel on, and each run's width is how many
// rows its colour covers in the run's first column (rows 0 and 1 are never
// counted). The strip's height serves as the quiet zone on both sides.
class BarcodeIdentifier2 : public BaseBarcodeIdentifier
{
public:
    BarcodeIdentifier2(int lineNumber, int direction);

    unsigned char *GenerateRegularBarcode(int &width, int &height) override;
    std::string GetName() override;

private:
    // Rows of colour through row line in column x, row line counted as 1.
    int verticalExtent(int line, int x, unsigned char colour) const;

    int m_direction;
    int m_lineNumber;
};

/*
 * Passes the packet's signature and size to the base, adding no parsing.
 */
#include "engine/ScannerSearchResult.h"

ScannerSearchResult::ScannerSearchResult(QObject *parent)
    : ScannerData(parent, QStringLiteral("SCAN_SEARCH Ver1"), PackageSize)
{
}

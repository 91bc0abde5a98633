#pragma once

#include "engine/ScannerData.h"

// The scanner search-result packet of the engine's data connection:
// signature "SCAN_SEARCH Ver1", 53 bytes. Sessions skip these packets whole;
// the type exists for the announcement that ScannerEngine subscribes to.
class ScannerSearchResult : public ScannerData
{
    Q_OBJECT
public:
    static constexpr int PackageSize = 53;

    explicit ScannerSearchResult(QObject *parent = nullptr);
    ScannerSearchResult(const ScannerSearchResult &other) = default;
    ScannerSearchResult &operator=(const ScannerSearchResult &other) = default;
};

Q_DECLARE_METATYPE(ScannerSearchResult)

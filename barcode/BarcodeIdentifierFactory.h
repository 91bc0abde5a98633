#pragma once

#include <array>
#include <cstdint>
#include <memory>

class BaseBarcodeIdentifier;

// The fixed list of barcode identifiers, in the order in which a strip is
// tried. One instance lives from its first use until the library is
// unloaded; its identifiers are shared by every caller.
class BarcodeIdentifierFactory
{
public:
    static BarcodeIdentifierFactory &GetInstance();
    ~BarcodeIdentifierFactory();
    BarcodeIdentifierFactory(const BarcodeIdentifierFactory &) = delete;
    BarcodeIdentifierFactory &operator=(const BarcodeIdentifierFactory &) = delete;

    // The identifier at index, or null past the list's end.
    BaseBarcodeIdentifier *GetBarcodeIdentifier(unsigned index) const;

private:
    BarcodeIdentifierFactory();
    void add(std::unique_ptr<BaseBarcodeIdentifier> identifier);

    std::uint32_t m_count = 0;
    std::array<std::unique_ptr<BaseBarcodeIdentifier>, 32> m_identifiers;
};

/*
 * Builds the identifier list once, on the first GetInstance call, and lends out plain pointers by
 * index. A caller can count up from 0 until it gets null, as BarcodeProbe does.
 */
#include "barcode/BarcodeIdentifierFactory.h"

#include "barcode/BarcodeIdentifier1.h"
#include "barcode/BarcodeIdentifier2.h"

BarcodeIdentifierFactory &BarcodeIdentifierFactory::GetInstance()
{
    static BarcodeIdentifierFactory sInstance;
    return sInstance;
}

BarcodeIdentifierFactory::BarcodeIdentifierFactory()
{
    // Moving an entry changes which reading wins, since the search stops at the first image that
    // yields text.
    add(std::make_unique<BarcodeIdentifier2>(64, 1));
    add(std::make_unique<BarcodeIdentifier2>(64, -1));
    add(std::make_unique<BarcodeIdentifier2>(32, 1));
    add(std::make_unique<BarcodeIdentifier2>(96, 1));
    add(std::make_unique<BarcodeIdentifier2>(48, 1));
    add(std::make_unique<BarcodeIdentifier2>(80, 1));
    add(std::make_unique<BarcodeIdentifier1>(1, 2, -1));
    add(std::make_unique<BarcodeIdentifier1>(-1, 2, -1));
    add(std::make_unique<BarcodeIdentifier1>(1, 20, 100));
    add(std::make_unique<BarcodeIdentifier1>(1, 44, 84));
    add(std::make_unique<BarcodeIdentifier1>(1, -1, 45));
    add(std::make_unique<BarcodeIdentifier1>(1, 80, -1));
    add(std::make_unique<BarcodeIdentifier2>(32, -1));
    add(std::make_unique<BarcodeIdentifier2>(96, -1));
}

// Defined here because destroying the unique_ptrs needs the complete identifier type, which the
// header only declares.
BarcodeIdentifierFactory::~BarcodeIdentifierFactory() = default;

void BarcodeIdentifierFactory::add(std::unique_ptr<BaseBarcodeIdentifier> identifier)
{
    // Capacity is not checked: 14 of the 32 slots are used.
    m_identifiers[m_count++] = std::move(identifier);
}

BaseBarcodeIdentifier *BarcodeIdentifierFactory::GetBarcodeIdentifier(unsigned index) const
{
    return index < m_count ? m_identifiers[index].get() : nullptr;
}

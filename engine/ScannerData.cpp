/*
 * Hands the name field's size to ScannerRecord, which does the rest.
 */
#include "engine/ScannerData.h"

ScannerData::ScannerData(QObject *parent, const QString &signature, int packageSize)
    : ScannerRecord(parent, signature, packageSize, NameFieldSize)
{
}

/*
 * Sets up the base record; 19 + 64 bytes fill the default 83.
 */
#include "engine/ScannerSerialNumber.h"

ScannerSerialNumber::ScannerSerialNumber(QObject *parent, const QString &signature, int packageSize)
    : ScannerRecord(parent, signature, packageSize, SerialFieldSize)
{
}

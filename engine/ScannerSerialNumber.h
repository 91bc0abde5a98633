#pragma once

#include "engine/ScannerRecord.h"

#include <QMetaType>

// The serial-number packet of the engine's data connection: signature field
// "SCAN_SERIAL Ver1" and a 64-byte serial field, 83 bytes in all.
class ScannerSerialNumber : public ScannerRecord
{
    Q_OBJECT
public:
    static constexpr int SerialFieldSize = 64;

    explicit ScannerSerialNumber(QObject *parent = nullptr,
                                 const QString &signature = QStringLiteral("SCAN_SERIAL Ver1"),
                                 int packageSize = 83);
    ScannerSerialNumber(const ScannerSerialNumber &other) = default;
    ScannerSerialNumber &operator=(const ScannerSerialNumber &other) = default;

    // The serial number, without white space at either end.
    QString getScannerSerialNumber() const { return fieldText().trimmed(); }
};

Q_DECLARE_METATYPE(ScannerSerialNumber)

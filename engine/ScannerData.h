#pragma once

#include "engine/ScannerRecord.h"

#include <QMetaType>

// The scanner-name packet of the engine's data connection: signature field
// "SCAN_DEFAULT Ver1" and a 20-byte name field, 39 bytes in all.
class ScannerData : public ScannerRecord
{
    Q_OBJECT
public:
    static constexpr int NameFieldSize = 20;

    explicit ScannerData(QObject *parent = nullptr,
                         const QString &signature = QStringLiteral("SCAN_DEFAULT Ver1"),
                         int packageSize = 39);
    ScannerData(const ScannerData &other) = default;
    ScannerData &operator=(const ScannerData &other) = default;

    // The name, without white space at either end.
    QString getScannerName() const { return fieldText().trimmed(); }
};

Q_DECLARE_METATYPE(ScannerData)

#pragma once

#include <QString>

// Where the engine link reports the scanner for the usage statistics: the
// statistics of the maker's services above the engine folder, handed to it
// by app/.
class ScannerStatistics
{
public:
    virtual ~ScannerStatistics() = default;

    // The scanner's connection of that type changed as event says.
    virtual void scannerConnectionChanged(const QString &type, const QString &event) = 0;
    // The connected scanner's serial number arrived.
    virtual void scannerSerialNumberReceived(const QString &serial) = 0;
};

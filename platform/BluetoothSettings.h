#pragma once

#include "platform/PlatformObject.h"

#include <memory>

// Opens the desktop's own Bluetooth settings, where the user switches
// Bluetooth on and pairs the scanner.
class BluetoothSettings : public PlatformObject<BluetoothSettings>
{
public:
    virtual ~BluetoothSettings() = default;

    // The platform's implementation.
    static std::unique_ptr<BluetoothSettings> create();

    // Starts the Bluetooth settings program without waiting for it; false
    // when the desktop has none.
    virtual bool open() = 0;
};

#pragma once

// Opens the desktop's own Bluetooth settings, where the user switches
// Bluetooth on and pairs the scanner.
class BluetoothSettings
{
public:
    virtual ~BluetoothSettings() = default;

    // The opener in use: the platform's own unless a test installed another.
    static BluetoothSettings &instance();
    // Installs settings in place of the platform's (nullptr restores it). The
    // caller keeps ownership and removes it before it dies.
    static void setInstance(BluetoothSettings *settings);

    // Starts the Bluetooth settings program without waiting for it; false
    // when the desktop has none.
    virtual bool open() = 0;
};

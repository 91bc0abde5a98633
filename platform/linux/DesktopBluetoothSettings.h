#pragma once

#include "platform/BluetoothSettings.h"

// Starts the first Bluetooth settings program of the desktops that keep
// one: GNOME's settings panel, Blueman, KDE's system settings module.
class DesktopBluetoothSettings : public BluetoothSettings
{
public:
    bool open() override;
};

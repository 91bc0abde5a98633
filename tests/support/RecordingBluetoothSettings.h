#pragma once

#include "platform/BluetoothSettings.h"

// Counts the requests to open the Bluetooth settings, so no test starts a
// settings program.
class RecordingBluetoothSettings : public BluetoothSettings
{
public:
    bool open() override
    {
        ++m_opened;
        return true;
    }

    int opened() const { return m_opened; }

private:
    int m_opened = 0;
};

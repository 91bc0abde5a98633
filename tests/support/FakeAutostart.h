#pragma once

#include "platform/Autostart.h"

// Login start kept in memory; counts the changes actually made.
class FakeAutostart : public Autostart
{
public:
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override
    {
        if (enabled != m_enabled) {
            m_enabled = enabled;
            ++m_changes;
        }
    }

    int changes() const { return m_changes; }

private:
    bool m_enabled = false;
    int m_changes = 0;
};

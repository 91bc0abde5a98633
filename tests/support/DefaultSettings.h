#pragma once

#include "support/TempSettingsDir.h"

class GlobalSettings;

// A settings object loaded from the built-in defaults in folders of its
// own, installed as the program's (QApp::getSettings) for its lifetime;
// the one installed before comes back afterwards.
class DefaultSettings
{
public:
    DefaultSettings();
    ~DefaultSettings();
    DefaultSettings(const DefaultSettings &) = delete;
    DefaultSettings &operator=(const DefaultSettings &) = delete;

    // False when the defaults did not load.
    bool load();
    GlobalSettings *get() const { return m_settings; }

private:
    TempSettingsDir m_dirs;
    GlobalSettings *m_previous;
    GlobalSettings *m_settings;
};

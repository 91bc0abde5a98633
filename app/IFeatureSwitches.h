#pragma once

// The floating window's switches of the online features that InternetStatus
// checks; the floating window controller implements it.
class IFeatureSwitches
{
public:
    virtual ~IFeatureSwitches() = default;
    // Read-aloud of the scanned text is switched on.
    virtual bool getIsTtsActive() const = 0;
    // Translation is switched on.
    virtual bool getIsTranslationActive() const = 0;
};

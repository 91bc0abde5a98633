#pragma once

#include <QString>

#include <memory>

// Starting this program when the user logs in.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // True when the user's session starts this program's executable at
    // login. An entry naming another copy of the program does not count.
    virtual bool isEnabled() const = 0;

    // Adds or removes the entry for this program's executable; does nothing
    // when the state is already the requested one. False (with a log line)
    // when the entry could not be written or removed.
    virtual bool setEnabled(bool enabled) = 0;
};

// The implementation for the platform this program is built for, for the
// executable at executablePath.
std::unique_ptr<Autostart> createAutostart(const QString &executablePath);

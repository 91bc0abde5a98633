#pragma once

#include <QString>

#include <memory>

// Starting this program when the user logs in.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // The platform's implementation, for the executable at executablePath.
    static std::unique_ptr<Autostart> create(const QString &executablePath);

    // True when the user's session starts this program's executable at
    // login. An entry naming another copy of the program does not count.
    virtual bool isEnabled() const = 0;

    // Adds or removes the entry for this program's executable; does nothing
    // when the state is already the requested one. False (with a log line)
    // when the entry could not be written or removed.
    virtual bool setEnabled(bool enabled) = 0;
};

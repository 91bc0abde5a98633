#pragma once

#include "platform/PlatformObject.h"

#include <QString>

#include <memory>

// Starting the application when the user logs in.
class Autostart : public PlatformObject<Autostart>
{
public:
    virtual ~Autostart() = default;

    // The platform's implementation, for the executable at executablePath.
    static std::unique_ptr<Autostart> create(const QString &executablePath);

    // True when the user's session starts this program's executable at
    // login. An entry naming another copy of the program does not count.
    virtual bool isEnabled() const = 0;

    // Registers (true) or unregisters (false) the application; asking for
    // the state it already has changes nothing. Failures are logged.
    virtual void setEnabled(bool enabled) = 0;
};

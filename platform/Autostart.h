#pragma once

// Starting the application when the user logs in.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // True when the application is registered to start at the user's login.
    virtual bool isEnabled() const = 0;

    // Registers (true) or unregisters (false) the application; asking for
    // the state it already has changes nothing. Failures are logged.
    virtual void setEnabled(bool enabled) = 0;
};

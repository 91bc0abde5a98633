#pragma once

#include <memory>

// Base of each platform interface that the program reaches through one
// shared object instead of one handed to its owner. That object is the one a
// test installed, or else the platform's own, made by the interface's
// create() on first use. Safe to use from any thread.
template<class Interface>
class PlatformObject
{
public:
    // The object in use.
    static Interface &instance();
    // Installs object in place of the platform's own (nullptr restores it)
    // and returns the one installed before. The caller keeps ownership and
    // removes it before it dies.
    static Interface *setInstance(Interface *object);

private:
    static std::unique_ptr<Interface> makeOwn();
};

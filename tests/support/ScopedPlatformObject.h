#pragma once

// Installs a test's object as Interface::instance() for its own lifetime and
// puts back the one installed before, also when a failed check leaves the
// test function early. The object must outlive the installer.
template<class Interface>
class ScopedPlatformObject
{
public:
    explicit ScopedPlatformObject(Interface &object)
        : m_previous(Interface::setInstance(&object))
    {
    }
    ~ScopedPlatformObject() { Interface::setInstance(m_previous); }
    ScopedPlatformObject(const ScopedPlatformObject &) = delete;
    ScopedPlatformObject &operator=(const ScopedPlatformObject &) = delete;

private:
    Interface *const m_previous;
};

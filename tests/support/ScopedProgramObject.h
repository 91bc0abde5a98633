#pragma once

#include "app/QApp.h"

class GlobalSettings;
class ItemTranslator;

// Installs an object as one of the program's (through the application
// object's static setter) for its own lifetime and puts the one installed
// before back afterwards, so the object the program made before main is
// neither orphaned nor left pointing at a test's object that is gone.
template <typename T, T *(*Get)(), void (*Set)(T *)>
class ScopedProgramObject
{
public:
    explicit ScopedProgramObject(T *object)
        : m_previous(Get())
    {
        Set(object);
    }
    ~ScopedProgramObject() { Set(m_previous); }
    ScopedProgramObject(const ScopedProgramObject &) = delete;
    ScopedProgramObject &operator=(const ScopedProgramObject &) = delete;

private:
    T *const m_previous;
};

using ScopedTranslator = ScopedProgramObject<ItemTranslator, &QApp::getTranslator, &QApp::setTranslator>;
using ScopedSettings = ScopedProgramObject<GlobalSettings, &QApp::getSettings, &QApp::setSettings>;

#pragma once

#include "settings/ProgramObjects.h"

class GlobalSettings;
class ItemTranslator;

// Installs an object as one of the program's (through its setter in
// ProgramObjects) for its own lifetime and puts the one installed before
// back afterwards, so the object the program made before main is neither
// orphaned nor left pointing at a test's object that is gone.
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

using ScopedTranslator = ScopedProgramObject<ItemTranslator, &ProgramObjects::getTranslator, &ProgramObjects::setTranslator>;
using ScopedSettings = ScopedProgramObject<GlobalSettings, &ProgramObjects::getSettings, &ProgramObjects::setSettings>;

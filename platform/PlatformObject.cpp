/*
 * Resolves each platform interface to one shared object: instance() prefers the pointer stored by
 * setInstance() and otherwise builds the platform's own through makeOwn(), once. The stored
 * pointer is atomic and the own object a function-local static, so threads racing on first use get
 * the same one.
 */
#include "platform/PlatformObject.h"

#include "platform/Autostart.h"
#include "platform/BluetoothSettings.h"
#include "platform/Compositing.h"
#include "platform/DesktopWindows.h"
#include "platform/FloatingWindowHints.h"
#include "platform/LinkOpener.h"
#include "platform/SystemInfo.h"
#include "platform/TextTyper.h"
#include "platform/WindowPosition.h"

#include <QCoreApplication>

#include <atomic>

namespace {

template<class Interface>
std::atomic<Interface *> s_installed{nullptr};

} // namespace

template<class Interface>
Interface &PlatformObject<Interface>::instance()
{
    if (Interface *installed = s_installed<Interface>.load())
        return *installed;
    // Never destroyed: typing still queued when the program ends runs on
    // after the static objects are gone.
    static Interface *const own = makeOwn().release();
    return *own;
}

template<class Interface>
Interface *PlatformObject<Interface>::setInstance(Interface *object)
{
    // Swaps in one atomic step; references handed out earlier by instance() still point at the
    // previous object.
    return s_installed<Interface>.exchange(object);
}

template<class Interface>
std::unique_ptr<Interface> PlatformObject<Interface>::makeOwn()
{
    return Interface::create();
}

// The login start of this program's own executable.
template<>
std::unique_ptr<Autostart> PlatformObject<Autostart>::makeOwn()
{
    // Autostart::create() takes a path, so the general makeOwn() cannot serve it.
    return Autostart::create(QCoreApplication::applicationFilePath());
}

// The member templates are defined only here, so another interface needs its own line to link.
template class PlatformObject<Autostart>;
template class PlatformObject<BluetoothSettings>;
template class PlatformObject<Compositing>;
template class PlatformObject<DesktopWindows>;
template class PlatformObject<FloatingWindowHints>;
template class PlatformObject<LinkOpener>;
template class PlatformObject<SystemInfo>;
template class PlatformObject<TextTyper>;
template class PlatformObject<WindowPosition>;

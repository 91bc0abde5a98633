#pragma once

#include <QLatin1String>
#include <QObject>

// The named part of a window built from a designer form. A test that names a
// part the form lacks stops at once and says which, in every build type.
template<typename T>
T *formPart(const QObject &form, const char *name)
{
    T *part = form.findChild<T *>(QLatin1String(name));
    if (!part)
        qFatal("no widget %s", name);
    return part;
}

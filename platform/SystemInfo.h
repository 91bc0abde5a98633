#pragma once

#include "platform/PlatformObject.h"

#include <QString>

#include <memory>

// Facts about the operating system and the user's session. Each answer is
// read afresh; an unreadable source gives an empty text.
class SystemInfo : public PlatformObject<SystemInfo>
{
public:
    virtual ~SystemInfo() = default;

    // The platform's implementation.
    static std::unique_ptr<SystemInfo> create();
    // The platform's word in the maker's services: the release asked for,
    // the package depot's folder and the system named in usage statistics.
    static QString platformName();

    // The system's product name, such as "Debian GNU/Linux".
    virtual QString productName() const = 0;
    // The system's version, such as "12".
    virtual QString productVersion() const = 0;
    // The build of the system image; empty where the system names none.
    virtual QString buildVersion() const = 0;
    // The user's locale as language and territory joined by an underscore,
    // such as "de_DE".
    virtual QString localeName() const = 0;
};

#pragma once

#include <QMetaType>
#include <QString>
#include <string>

// One separator choice for clicks, scans or table cells.
struct separatorOption
{
    std::string key; // identifying text, also the translation key
    QString name;    // untranslated English display name; stored in the settings file
    QString value;   // the text inserted into the target application

    // Two choices are the same when name and inserted text agree; the key
    // plays no part.
    bool sameChoice(const separatorOption &other) const { return name == other.name && value == other.value; }
};

Q_DECLARE_METATYPE(separatorOption)

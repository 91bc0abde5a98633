#pragma once

#include <QString>

// Qt hands the system's error texts over in English ("No such file or
// directory", "execvp: Permission denied"), though its own translations
// hold them. The text in the current interface language: the part after
// the name of the failed call translated, the rest as it stands.
QString systemErrorText(const QString &qtError);

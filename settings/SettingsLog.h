#pragma once

#include <QLoggingCategory>

// Loading and saving the settings files and the language catalogue.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// The user's own text: scanned lines, translations, text read aloud or
// typed. Only lines of this category carry it (others log its length),
// and the program turns it on only for a QT_LOGGING_RULES rule that names
// it in full (see app/LogRules.h).
Q_DECLARE_LOGGING_CATEGORY(lcContent)

/*
 * Defines the two logging categories and their names for logging rules.
 */
#include "settings/SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "quovi.settings.files")
Q_LOGGING_CATEGORY(lcContent, "quovi.settings.content")

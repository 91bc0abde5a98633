/*
 * Defines the link's logging category; debug lines are on by default.
 */
#include "engine/EngineLinkLog.h"

Q_LOGGING_CATEGORY(lcEngineLink, "quovi.engine.link")

#pragma once

#include <QLoggingCategory>

// The engine link: commands, status codes, sleep and wake, scanned items.
Q_DECLARE_LOGGING_CATEGORY(lcEngineLink)

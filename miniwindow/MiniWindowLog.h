#pragma once

#include <QLoggingCategory>

// Debug output of the mini window.
Q_DECLARE_LOGGING_CATEGORY(lcMiniWindow)

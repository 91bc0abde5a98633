#pragma once

#include <QLoggingCategory>

// The engine's data connections: accepting, framing, packets and image messages.
Q_DECLARE_LOGGING_CATEGORY(lcDataChannel)

#include "engine/DataChannelLog.h"

// Debug lines trace every framing step; they are off unless logging rules ask.
Q_LOGGING_CATEGORY(lcDataChannel, "quovi.engine.data", QtInfoMsg)

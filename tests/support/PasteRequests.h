#pragma once

#include "engine/DataReq.h"

// Paste requests over fresh scanned items, without translation.
DataReq scanRequest(ScanType type, const QString &text = QString());
// An image scan of width x height grey pixels: a picture request.
DataReq pictureRequest(int width, int height);

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The base64 text (RFC 4648 alphabet, "=" padding, no line breaks) of the
// text's UTF-8 bytes.
QString base64_encode(const QString &text);

// The text whose UTF-8 bytes the base64 text holds. Blanks around the input
// and the output are trimmed, characters outside the alphabet are skipped,
// and the text ends at the first zero byte.
QString base64_decode(const QString &text);

// The unsigned little-endian value of the first n bytes (1 to 4), byte 0 the
// least significant; 0 when n is below 1. The buffer must hold n bytes.
quint32 getInt(const unsigned char *bytes, int n);
quint32 getInt(const QByteArray &bytes, int n);

/*
 * Converts text to and from base64 and assembles integers from raw bytes.
 */
#include "settings/ByteHelpers.h"

QString base64_encode(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString base64_decode(const QString &text)
{
    const QByteArray decoded = QByteArray::fromBase64(text.trimmed().toUtf8());
    if (decoded.isNull())
        return QString();
    const int end = decoded.indexOf('\0');
    return QString::fromUtf8(end < 0 ? decoded : decoded.left(end)).trimmed();
}

quint32 getInt(const unsigned char *bytes, int n)
{
    quint32 value = 0;
    // Runs from the highest byte down: bytes 34 12 (hex) with n = 2 give 0x12, then 0x1234. An n
    // above 4 reads only four bytes.
    for (int i = qMin(n, 4) - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

quint32 getInt(const QByteArray &bytes, int n)
{
    return getInt(reinterpret_cast<const unsigned char *>(bytes.constData()), n);
}

/*
 * Frames a text with the invisible Unicode characters U+2068 and U+2069.
 */
#include "widgets/BidiText.h"

namespace {
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);
} // namespace

QString BidiText::isolated(const QString &text)
{
    return kFirstStrongIsolate + text + kPopDirectionalIsolate;
}

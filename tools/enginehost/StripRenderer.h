#pragma once

#include <QImage>
#include <QString>

// Draws a scanned line's text as the pen's 128-row strip would show it:
// black text on white, one byte per pixel.
class StripRenderer
{
public:
    static constexpr int Rows = 128;

    // The raw strip is slightly tilted, as a hand-drawn stroke is; the
    // processed one is straight.
    static QImage render(const QString &text, bool raw);
    // The pixels row after row, width bytes per row, no padding.
    static QByteArray pixels(const QImage &strip);
};

/*
 * Draws one line of text into a grayscale image and flattens such an image into a plain run of
 * bytes.
 */
#include "tools/enginehost/StripRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int Margin = 24;
constexpr qreal RawTiltDegrees = 2.0;
}

QImage StripRenderer::render(const QString &text, bool raw)
{
    QFont font;
    font.setPixelSize(Rows / 2);
    // Text 200 pixels wide gives 248; empty text would give 48 and gets the minimum of 64.
    const int width = qMax(Rows / 2, QFontMetrics(font).horizontalAdvance(text) + 2 * Margin);
    QImage strip(width, Rows, QImage::Format_Grayscale8);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setFont(font);
    painter.setPen(Qt::black);
    if (raw) {
        // Moves the origin to the centre and back, since rotate() turns about the origin,
        // otherwise the top left corner.
        painter.translate(width / 2.0, Rows / 2.0);
        painter.rotate(RawTiltDegrees);
        painter.translate(-width / 2.0, -Rows / 2.0);
    }
    painter.drawText(strip.rect(), Qt::AlignCenter, text);
    return strip;
}

QByteArray StripRenderer::pixels(const QImage &strip)
{
    QByteArray bytes;
    bytes.reserve(strip.width() * strip.height());
    // QImage pads rows to four bytes: at width 249 a row takes 252, of which 249 are copied.
    for (int y = 0; y < strip.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(strip.constScanLine(y)), strip.width());
    return bytes;
}

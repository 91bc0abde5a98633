#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

// Where a one-line label shows its text, in its parent's coordinates: at the
// label's leading side in the label's layout direction, as the program's
// labels lay out their texts.
inline QRect titleArea(const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QSize size(metrics.horizontalAdvance(label.text()), metrics.height());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, label.contentsRect())
        .translated(label.pos());
}

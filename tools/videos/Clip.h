#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// One video of the program, stored beside the executable as <file> and
// played at kFramesPerSecond.
struct Clip {
    QString file;
    QSize size;
    int frames;
    // Paints frame `frame` (0 .. frames-1) on an opaque canvas of `size`.
    std::function<void(QPainter &, const QSize &, int frame)> paint;
};

constexpr int kFramesPerSecond = 10;

// The quick-start tour's tutorial and barcode videos.
QList<Clip> tourClips();
// The scanning-tip dialog's videos, one per kind of poor scan.
QList<Clip> tipClips();

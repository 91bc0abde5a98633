#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// One picture of the program's resources. It is stored as the file
// <resources>/<file> and reached in the program as ":<prefix>/<file>".
struct Picture {
    QString prefix;
    QString file;
    QSize size;
    // Paints on a transparent canvas of `size`.
    std::function<void(QPainter &, const QSize &)> paint;
    // When set, the program reaches the picture as ":<prefix>/<alias>".
    QString alias = QString();
};

// An endlessly looping GIF animation, same addressing as Picture.
struct Animation {
    QString prefix;
    QString file;
    QSize size;
    int frames;
    int delayCentiseconds;
    // Paints frame `frame` (0 .. frames-1) on an opaque canvas: GIF has no
    // partial transparency, so animations carry their own background.
    std::function<void(QPainter &, const QSize &, int frame)> paint;
};

struct ArtworkSet {
    QList<Picture> pictures;
    QList<Animation> animations;
    ArtworkSet &operator+=(const ArtworkSet &other)
    {
        pictures += other.pictures;
        animations += other.animations;
        return *this;
    }
};

// One function per group of pictures; a new group is one more function here,
// its own source file, and one line in main.cpp.
ArtworkSet balloonArtwork();
ArtworkSet guideArtwork();
ArtworkSet installArtwork();
ArtworkSet menuArtwork();
ArtworkSet miniWindowArtwork();
ArtworkSet popupArtwork();
ArtworkSet settingsArtwork();
ArtworkSet splashArtwork();
ArtworkSet tourArtwork();

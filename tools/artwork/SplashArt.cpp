// The start-up splash: its background and the loading bar animations.
//
// The splash form shows the background from (0, 0) of a 571 x 311 canvas and
// lays over it: the loading bar at (74, 4, 490 x 4), the version lines at
// (100, 160) and the loading text at (100, 200, 461 x 16). The artwork keeps
// those places plain.

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

// The prefixes group entries in the resource collection. They are independent of the file paths,
// which the lists below spell out in full.
const QString kSplashPrefix = QStringLiteral("/Images/Splash");
const QString kTourPrefix = QStringLiteral("/Images/tour");
const QSizeF kCanvas(571, 311);
const qreal kCardRadius = 10;

// splashArtwork's two variants fill this struct by position, so swapping two fields here would
// swap their colours without a compile error. The lines colour is for the text lines that are not
// being scanned.
struct SplashColours {
    QColor card;
    QColor outline;
    QColor wordmark;
    QColor band;
    QColor lines;
};

// The program's mark: a rounded teal square with a pen scanning a line.
void paintMark(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.translate(box.topLeft());
    // The mark is laid out on a 56 x 56 grid. The splash asks for a 64 x 64 box, so the factor is
    // 8/7 and the corner radius of 14 comes out as 16.
    painter.scale(box.width() / 56.0, box.height() / 56.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawRoundedRect(QRectF(0, 0, 56, 56), 14, 14);
    paintScanMotif(painter);
    painter.restore();
}

// A page of text with one line being scanned.
void paintScannedPage(QPainter &painter, const QRectF &area, const SplashColours &colours)
{
    // Fractions of the area's width: with 136 the fourth line is 84.32 wide. The loop bound of 5
    // has to match the number of entries.
    const qreal widths[] = {1.0, 0.86, 0.94, 0.62, 0.9};
    for (int i = 0; i < 5; ++i) {
        const QRectF line(area.left(), area.top() + i * 20, area.width() * widths[i], 6);
        // The highlight goes down before its line, or it would cover it. For an area starting at y
        // 66 the line sits at 106 to 112 and the highlight at 99 to 119, clear of the next line at
        // 126.
        if (i == 2) {
            painter.setBrush(Palette::paleTeal());
            painter.drawRoundedRect(line.adjusted(-8, -7, 8, 7), 5, 5);
            painter.setBrush(Palette::teal());
        } else {
            painter.setBrush(colours.lines);
        }
        painter.drawRoundedRect(line, 3, 3);
    }
}

// Works in fixed canvas coordinates and ignores the picture's own size. The pictures are 581 x
// 320, so 10 columns on the right and 9 rows at the bottom stay transparent.
void paintSplash(QPainter &painter, const SplashColours &colours)
{
    QPainterPath card;
    // The half-pixel offset puts the 1 wide outline on whole pixels, so it stays sharp: the path
    // runs from 0.5 to 570.5 across and to 310.5 down.
    card.addRoundedRect(QRectF(QPointF(0.5, 0.5), kCanvas - QSizeF(1, 1)), kCardRadius, kCardRadius);
    painter.setPen(QPen(colours.outline, 1));
    painter.setBrush(colours.card);
    painter.drawPath(card);

    painter.save();
    // The clip keeps the square ends of the band and the stripe inside the card's rounded corners.
    // The stripe, 264 to 267, overlaps the band's first row and so has to be painted after it.
    painter.setClipPath(card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.band);
    painter.drawRect(QRectF(0, 266, kCanvas.width(), kCanvas.height() - 266));
    painter.setBrush(Palette::teal());
    painter.drawRect(QRectF(0, 264, kCanvas.width(), 3));
    painter.restore();

    paintMark(painter, QRectF(100, 62, 64, 64));

    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(50);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    painter.setFont(font);
    painter.setPen(colours.wordmark);
    // The point is the left end of the text's baseline, not its top corner.
    painter.drawText(QPointF(178, 113), QStringLiteral("Quovi"));

    // The page sets brushes alone. Without this the wordmark's pen would outline its lines.
    painter.setPen(Qt::NoPen);
    paintScannedPage(painter, QRectF(392, 66, 136, 100), colours);
}

void paintStandardSplash(QPainter &painter, const QSize &)
{
    paintSplash(painter, {Palette::white(), Palette::hairline(), Palette::slate(), Palette::paleTeal(),
                          Palette::hairline()});
}

void paintDeluxeSplash(QPainter &painter, const QSize &)
{
    paintSplash(painter, {Palette::slate(), Palette::slate().darker(130), Palette::white(),
                          Palette::slate().darker(125), QColor(0x4a, 0x5d, 0x6e)});
}

// An indeterminate loading bar: a segment runs over a pale track and wraps.
void paintLoadingBar(QPainter &painter, const QSize &size, int frame, int frames, const QColor &colour,
                     const QColor &track)
{
    // The track must cover the whole image, because writeAnimation hands over a frame that has not
    // been cleared.
    painter.fillRect(QRect(QPoint(0, 0), size), track);
    const qreal segment = size.width() * 0.3;
    const qreal travel = size.width() + segment;
    // For a width of 490 the segment is 147 and the travel 637, so x is -147 at frame 0 and 171.5
    // at frame 15. Frame 30 would give 490, again just out of sight, so the loop closes without a
    // jump.
    const qreal x = -segment + travel * frame / frames;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (qreal offset : {0.0, travel}) // the part that wrapped round
        painter.drawRect(QRectF(x - offset, 0, segment, size.height()));
}

// Serves as both the frame count and the divisor of the movement. If the two differed, the bar
// would jump at the loop. At 3 centiseconds a frame, one run takes 0.9 seconds.
const int kBarFrames = 30;

} // namespace

ArtworkSet splashArtwork()
{
    ArtworkSet set;
    set.pictures = {
        Picture{kSplashPrefix, QStringLiteral("Images/Splash/splash-bg-qv.png"), QSize(581, 320),
                paintStandardSplash},
        Picture{kSplashPrefix, QStringLiteral("Images/Splash/QVLux7-splashscreen-resize.png"), QSize(581, 320),
                paintDeluxeSplash},
    };
    set.animations = {
        Animation{kSplashPrefix, QStringLiteral("Images/Splash/loading-animation-qv.gif"), QSize(490, 4),
                  kBarFrames, 3,
                  [](QPainter &p, const QSize &s, int frame) {
                      paintLoadingBar(p, s, frame, kBarFrames, Palette::teal(), Palette::paleTeal());
                  }},
        Animation{kTourPrefix, QStringLiteral("Images/tour/loading-animation.gif"), QSize(495, 4), kBarFrames, 3,
                  [](QPainter &p, const QSize &s, int frame) {
                      paintLoadingBar(p, s, frame, kBarFrames, Palette::teal(), Palette::paleTeal());
                  }},
        Animation{kTourPrefix, QStringLiteral("Images/tour/loading-animation-red.gif"), QSize(490, 4), kBarFrames,
                  3,
                  [](QPainter &p, const QSize &s, int frame) {
                      paintLoadingBar(p, s, frame, kBarFrames, Palette::otherEdition(), QColor(0xff, 0xed, 0xdd));
                  }},
    };
    return set;
}

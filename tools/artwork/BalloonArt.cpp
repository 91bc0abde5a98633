// The arrow balloon: a rounded body cut into nine pieces and an arrow that
// points up. The pieces' transparent margins are where the (turned) arrow
// meets the body: the body's outline runs 9 rows below the top, 2 columns in
// from either side and 2 rows above the bottom, and the arrow's base sits on
// row 9 of its own picture, so it cuts the outline in every direction.

#include "Artwork.h"
#include "Palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QString kPrefix = QStringLiteral("/Images/notificationAndtooltip");
const QString kFolder = QStringLiteral("Images/notificationAndtooltip/");
const int kBodySize = 40;
const qreal kRadius = 5;

QImage body()
{
    QImage image(kBodySize, kBodySize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Outline pixel centres: column 2, row 9, column size-3, row size-2.
    const QRectF outline(2.5, 9.5, kBodySize - 5, kBodySize - 11);
    painter.setPen(QPen(Palette::hairline(), 1));
    painter.setBrush(Palette::balloonFill());
    painter.drawRoundedRect(outline, kRadius, kRadius);
    return image;
}

// A piece of the body: the picture of `size` cut at (x, y); negative values
// count from the right or bottom edge.
Picture piece(const char *name, int width, int height, int x, int y)
{
    return Picture{kPrefix, kFolder + QLatin1String(name), QSize(width, height),
                   [x, y](QPainter &painter, const QSize &size) {
                       const int left = x < 0 ? kBodySize + x : x;
                       const int top = y < 0 ? kBodySize + y : y;
                       painter.drawImage(0, 0, body(), left, top, size.width(), size.height());
                   }};
}

void paintArrow(QPainter &painter, const QSize &size)
{
    const qreal centre = size.width() / 2.0;
    QPainterPath triangle;
    triangle.moveTo(centre - 7.5, 10);
    triangle.lineTo(centre, 4.5);
    triangle.lineTo(centre + 7.5, 10);
    triangle.closeSubpath();
    painter.fillPath(triangle, Palette::balloonFill());
    painter.setPen(QPen(Palette::hairline(), 1));
    painter.drawLine(QPointF(centre - 7.5, 10), QPointF(centre, 4.5));
    painter.drawLine(QPointF(centre, 4.5), QPointF(centre + 7.5, 10));
    // Row 9 replaces the body's outline under the arrow; below it the body
    // shows through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(0, 10, size.width(), size.height() - 10), Qt::transparent);
}

} // namespace

ArtworkSet balloonArtwork()
{
    ArtworkSet set;
    set.pictures = {
        Picture{kPrefix, kFolder + QStringLiteral("top_treangle.png"), QSize(23, 17), paintArrow},
        piece("top_middle.png", 1, 17, kBodySize / 2, 0),
        piece("top_left.png", 8, 17, 0, 0),
        piece("top_right.png", 8, 17, -8, 0),
        piece("left_middle.png", 8, 2, 0, kBodySize / 2),
        piece("right_middle.png", 8, 2, -8, kBodySize / 2),
        piece("bottom_left.png", 8, 7, 0, -7),
        piece("right_bottom.png", 8, 7, -8, -7),
        piece("bottop_middle.png", 1, 7, kBodySize / 2, -7),
    };
    return set;
}

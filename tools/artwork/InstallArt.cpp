// The installation-repair form: the shield on its start button and the
// spinner shown while it works.

#include "Artwork.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString kIconsPrefix = QStringLiteral("/Images/Icons");
constexpr int kSpinnerFrames = 12;

// A teal shield with a white tick: the step may ask for administrator rights.
void paintShield(QPainter &painter, const QSize &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath shield;
    shield.moveTo(w * 0.5, h * 0.04);
    shield.lineTo(w * 0.9, h * 0.18);
    shield.cubicTo(w * 0.9, h * 0.6, w * 0.72, h * 0.84, w * 0.5, h * 0.96);
    shield.cubicTo(w * 0.28, h * 0.84, w * 0.1, h * 0.6, w * 0.1, h * 0.18);
    shield.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawPath(shield);
    painter.setPen(QPen(Palette::white(), w * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF tick[] = {QPointF(w * 0.32, h * 0.5), QPointF(w * 0.45, h * 0.63), QPointF(w * 0.68, h * 0.36)};
    painter.drawPolyline(tick, 3);
}

// Twelve spokes on white; the bright one moves on by one each frame.
void paintSpinner(QPainter &painter, const QSize &size, int frame)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Palette::white());
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    const qreal radius = qMin(size.width(), size.height()) / 2.0;
    for (int spoke = 0; spoke < kSpinnerFrames; ++spoke) {
        const int age = (frame - spoke + kSpinnerFrames) % kSpinnerFrames;
        // Older spokes fade towards the white ground.
        const qreal fade = age / qreal(kSpinnerFrames);
        const QColor teal = Palette::teal();
        const QColor colour = QColor::fromRgbF(teal.redF() + (1 - teal.redF()) * fade,
                                               teal.greenF() + (1 - teal.greenF()) * fade,
                                               teal.blueF() + (1 - teal.blueF()) * fade);
        painter.setPen(QPen(colour, radius * 0.18, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        painter.rotate(360.0 / kSpinnerFrames);
    }
}

} // namespace

ArtworkSet installArtwork()
{
    ArtworkSet set;
    set.pictures = {
        Picture{kIconsPrefix, QStringLiteral("Images/icon/shield.png"), QSize(24, 24), paintShield},
    };
    set.animations = {
        Animation{kIconsPrefix, QStringLiteral("Images/icon/loader.gif"), QSize(48, 48), kSpinnerFrames, 8,
                  paintSpinner},
    };
    return set;
}

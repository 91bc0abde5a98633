// The pictures of the help menu's companions: the scan-to-apps hint and the
// accessibility guide.

#include "Artwork.h"
#include "Motifs.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString kWidgetPrefix = QStringLiteral("/Images/widget");
const QString kIconsPrefix = QStringLiteral("/Images/Icons");

// A page with lines of text and a teal corner fold: "a document in another
// application".
void paintDocument(QPainter &painter, const QSize &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath page;
    page.moveTo(2.5, 0.5);
    page.lineTo(w - 5.5, 0.5);
    page.lineTo(w - 1.5, 4.5);
    page.lineTo(w - 1.5, h - 0.5);
    page.lineTo(2.5, h - 0.5);
    page.closeSubpath();
    painter.setPen(QPen(Palette::teal(), 1));
    painter.setBrush(Palette::white());
    painter.drawPath(page);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    QPainterPath fold;
    fold.moveTo(w - 5.5, 0.5);
    fold.lineTo(w - 5.5, 4.5);
    fold.lineTo(w - 1.5, 4.5);
    fold.closeSubpath();
    painter.drawPath(fold);
    painter.setBrush(Palette::ink());
    for (int i = 0; i < 4; ++i)
        painter.drawRect(QRectF(4.5, 6 + i * 2.5, (i == 3 ? 4 : 7), 1));
}

// A dark grey cross for white boxes.
void paintDarkClose(QPainter &painter, const QSize &size)
{
    painter.setPen(QPen(Palette::ink(), 1.4, Qt::SolidLine, Qt::RoundCap));
    const qreal inset = 1.5;
    const qreal far = size.width() - inset;
    painter.drawLine(QPointF(inset, inset), QPointF(far, far));
    painter.drawLine(QPointF(inset, far), QPointF(far, inset));
}

// The white box's downward point, outlined like the box's bottom bar.
void paintDownPoint(QPainter &painter, const QSize &size)
{
    QPainterPath point;
    point.moveTo(0.5, 0.5);
    point.lineTo(size.width() - 0.5, 0.5);
    point.lineTo(size.width() / 2.0, size.height() - 0.5);
    point.closeSubpath();
    painter.setPen(QPen(Palette::hairline(), 1));
    painter.setBrush(QColor(239, 239, 239));
    painter.drawPath(point);
}

// The program's mark: the scan motif in a teal disc.
void paintProgramIcon(QPainter &painter, const QSize &size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::teal());
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.translate(2, 2);
    painter.scale(size.width() / 56.0 * 0.85, size.height() / 56.0 * 0.85);
    paintScanMotif(painter);
}

} // namespace

ArtworkSet guideArtwork()
{
    ArtworkSet set;
    set.pictures = {
        Picture{kWidgetPrefix, QStringLiteral("Images/widget/word.png"), QSize(14, 16), paintDocument},
        Picture{kWidgetPrefix, QStringLiteral("Images/widget/close.png"), QSize(10, 10), paintDarkClose},
        Picture{kWidgetPrefix, QStringLiteral("Images/widget/ScanIntoAppTriangle.png"), QSize(22, 12),
                paintDownPoint},
        Picture{kIconsPrefix, QStringLiteral("icon32x32_KAVRI.ico"), QSize(32, 32), paintProgramIcon},
    };
    return set;
}

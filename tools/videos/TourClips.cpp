// The quick-start tour's videos. The tutorial: the pen glides over two
// lines of a page, each lighting up as it is read and typed into the
// application window below. The barcode video: the pen sweeps over a
// barcode and its number is typed.

#include "Clip.h"
#include "ScanScene.h"

#include "tools/artwork/Palette.h"

#include <QPainter>
#include <QStringList>
#include <QtMath>

namespace {

const QSize kTourSize(480, 270);
constexpr int kPixelSize = 20;
constexpr qreal kTipHeight = 42;
const QRectF kSheet(40, 12, 400, 120);
const QRectF kWindow(40, 148, 400, 108);
constexpr int kPassFrames = 26;

// Where the pen is along a stroke of `frames` frames that started at
// `start`: from 0 to 1, starting and stopping gently.
qreal strokeProgress(int frame, int start, int frames)
{
    const qreal t = qBound(0.0, qreal(frame - start) / frames, 1.0);
    return (1 - qCos(t * M_PI)) / 2;
}

// The first characters of text, in proportion to what the pen has read.
QString readPart(const QString &text, qreal fraction)
{
    return text.left(qRound(text.size() * qBound(0.0, fraction, 1.0)));
}

void paintTutorial(QPainter &painter, const QSize &size, int frame)
{
    const TextLine lines[] = {
        {QStringLiteral("Scan a line of text,"), 70, 50, kPixelSize},
        {QStringLiteral("and it is typed for you."), 70, 92, kPixelSize},
    };
    const int starts[] = {4, 4 + kPassFrames + 8};
    paintDesk(painter, QRectF(QPointF(0, 0), size));
    paintPaper(painter, kSheet);

    QStringList typed;  // one part per line
    QPointF tip(lines[0].bounds().left() - 8, lines[0].centreY);
    for (int i = 0; i < 2; ++i) {
        const QRectF box = lines[i].bounds();
        const qreal progress = strokeProgress(frame, starts[i], kPassFrames);
        const qreal x = box.left() - 8 + progress * (box.width() + 16);
        const Spans lit = progress > 0 ? Spans{{box.left() - 8, x}} : Spans{};
        paintTextLine(painter, lines[i], lit, box.top(), box.bottom(), Palette::paleTeal(), Palette::darkTeal());
        if (frame >= starts[i]) {
            tip = QPointF(x, lines[i].centreY);
            typed.append(readPart(lines[i].text, (x - box.left()) / box.width()));
        }
    }
    paintAppWindow(painter, kWindow, typed.join(QLatin1Char(' ')), 15);
    paintPen(painter, tip, kTipHeight);
    if (frame >= starts[1] + kPassFrames + 4)
        paintVerdict(painter, QPointF(kWindow.right() - 24, kWindow.bottom() - 24), 14, true);
}

// A made-up barcode: bar and gap widths in modules.
const int kBars[] = {1, 1, 1, 3, 2, 1, 1, 2, 3, 1, 1, 1, 2, 2, 1, 1, 3, 1, 2, 1, 1, 1, 1, 2, 1, 3,
                     2, 1, 1, 1, 3, 2, 1, 2, 1, 1, 2, 3, 1, 1, 1, 2, 1, 1, 3, 1, 2, 1, 1, 1, 1};
const QString kBarcodeNumber = QStringLiteral("4 006381 333931");

void paintBarcode(QPainter &painter, const QRectF &area, qreal litTo)
{
    int modules = 0;
    for (int width : kBars)
        modules += width;
    const qreal module = area.width() / modules;
    qreal x = area.left();
    bool bar = true;
    painter.setPen(Qt::NoPen);
    for (int width : kBars) {
        if (bar) {
            painter.setBrush(x < litTo ? Palette::darkTeal() : Palette::ink());
            painter.drawRect(QRectF(x, area.top(), width * module, area.height() - 16));
        }
        x += width * module;
        bar = !bar;
    }
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Palette::ink());
    painter.drawText(QRectF(area.left(), area.bottom() - 15, area.width(), 15), Qt::AlignCenter, kBarcodeNumber);
}

void paintBarcodeScan(QPainter &painter, const QSize &size, int frame)
{
    const QRectF code(160, 48, 160, 72);
    constexpr int start = 6;
    const qreal codeHeight = code.height() - 16;
    paintDesk(painter, QRectF(QPointF(0, 0), size));
    paintPaper(painter, kSheet);
    const qreal progress = strokeProgress(frame, start, kPassFrames);
    const qreal x = code.left() - 10 + progress * (code.width() + 20);
    paintBarcode(painter, code, frame >= start ? x : code.left());
    // Typed once the whole code is read.
    const int typedFrames = frame - start - kPassFrames;
    const QString typed = typedFrames > 0 ? readPart(kBarcodeNumber, typedFrames / 8.0) : QString();
    paintAppWindow(painter, kWindow, typed, 15);
    paintPen(painter, QPointF(x, code.top() + codeHeight / 2), codeHeight + 16);
    if (typedFrames > 12)
        paintVerdict(painter, QPointF(kWindow.right() - 24, kWindow.bottom() - 24), 14, true);
}

} // namespace

QList<Clip> tourClips()
{
    return {
        Clip{QStringLiteral("Quovi 7 tutorial.mov"), kTourSize, 4 + 2 * kPassFrames + 8 + 16, paintTutorial},
        Clip{QStringLiteral("barcode.mov"), kTourSize, 6 + kPassFrames + 8 + 20, paintBarcodeScan},
    };
}

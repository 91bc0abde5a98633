/*
 * Draws a speech balloon beside a target widget: a frame tiled from pictures, rich text inside it
 * and an arrow towards the target. show() records the target, the side and the font size, from
 * which CalcPosition() derives the balloon's place and the arrow's. paintEvent() repeats the
 * placing and sizing at every paint, so a changed text or target takes effect there. drawBody()
 * paints the frame and arrow for both the screen and paintedRegion(), which keeps the reported
 * shape equal to the visible one.
 */
#include "widgets/BalloonWidget.h"

#include "widgets/PaintedShape.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTransform>

namespace {

// Room beside the body for the arrow when it points sideways.
const int kSideArrowRoom = 7;

QPixmap balloonPicture(const char *name)
{
    return QPixmap(QStringLiteral(":/Images/notificationAndtooltip/Images/notificationAndtooltip/")
                   + QLatin1String(name));
}

QPixmap turned(const QPixmap &picture, qreal degrees)
{
    return picture.transformed(QTransform().rotate(degrees));
}

} // namespace

BalloonWidget::BalloonWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_FontSize(QFont().pointSize())
    , m_RichText(QStringLiteral(
          "<html><head/><body><p align='center'><span style='font-weight:600;'>TEXTOUT_BAD</span></p>"
          "<p align='center'>For better results scan in </p><p align='center'>a straight line. "
          "<span style=' color:#ef4323;'>see how</span><span style=' color:#ef4323;'> &gt;&gt;</span>"
          "</p></body></html>"))
    , m_Background(QColor(247, 248, 248, 255))
    , m_Arrow(balloonPicture("top_treangle.png"))
    , m_TopEdge(balloonPicture("top_middle.png"))
    , m_TopLeft(balloonPicture("top_left.png"))
    , m_TopRight(balloonPicture("top_right.png"))
    , m_LeftEdge(balloonPicture("left_middle.png"))
    , m_RightEdge(balloonPicture("right_middle.png"))
    , m_BottomLeft(balloonPicture("bottom_left.png"))
    , m_BottomRight(balloonPicture("right_bottom.png"))
    , m_BottomEdge(balloonPicture("bottop_middle.png"))
{
    // An explicitly hidden child stays hidden when its parent is shown, so the balloon waits for
    // its own show().
    hide();
}

void BalloonWidget::setText(const QString &text)
{
    m_RichText = text;
    // The paint this triggers measures the new text and resizes the balloon to it.
    repaint();
}

void BalloonWidget::show(QWidget *target, BalloonPosition position, int fontSize)
{
    m_FontSize = fontSize;
    m_Target = target;
    m_Position = position;
    CalcPosition();
    QWidget::show();
}

// Shared by sizeHint() and paintEvent(), so the text is measured and drawn with the same font,
// device and line breaks.
void BalloonWidget::layoutText(QTextDocument &document)
{
    document.setDefaultFont(QFont(QStringLiteral("Open Sans"), m_FontSize));
    document.documentLayout()->setPaintDevice(this);
    document.setHtml(m_RichText);
    document.adjustSize();
}

QSize BalloonWidget::sizeHint()
{
    QTextDocument document;
    layoutText(document);
    const QSizeF text = document.size();
    // With side pictures 10 wide and text 100 wide this gives 120, or 127 when the arrow points
    // sideways.
    int width = int(m_LeftEdge.width() + m_RightEdge.width() + text.width());
    if (m_Position == LeftOf || m_Position == RightOf)
        width += kSideArrowRoom;
    const int height = int(m_TopEdge.height() + m_BottomRight.height() + text.height());
    return QSize(width, height);
}

void BalloonWidget::CalcPosition()
{
    // A hidden balloon is not placed, so after show() on a hidden one the placing is done by
    // paintEvent().
    if (!isVisible() || !m_Target)
        return;
    const QSize hint = sizeHint();
    const int targetWidth = m_Target->width();
    const int targetHeight = m_Target->height();
    // Relative to the target's top left corner: a balloon 160 wide over a target 100 wide starts
    // at 50 - 80 = -30 and overhangs both sides by 30.
    QPoint offset(targetWidth / 2 - hint.width() / 2, 0);
    // The target's centre in the balloon's own coordinates, measured from where the balloon stands
    // before move() below. The arrow is placed by this point rather than by the balloon's middle,
    // as the limits below can push the balloon off centre.
    const QPoint anchor = mapFromGlobal(m_Target->mapToGlobal(QPoint(targetWidth / 2, targetHeight / 2)));
    const int arrowWidth = m_Arrow.width();

    switch (m_Position) {
    case Above:
        offset.setY(-hint.height());
        m_ArrowPos = QPoint(anchor.x() - arrowWidth / 2, hint.height() - 5 - m_BottomEdge.height());
        break;
    case Below:
        offset.setY(targetHeight);
        m_ArrowPos = QPoint(anchor.x() - arrowWidth / 2, 0);
        break;
    case LeftOf:
        offset = QPoint(-hint.width(), targetHeight / 2 - hint.height() / 2);
        // A quarter turn swaps the arrow's sides, so its height counts across and its width down.
        m_ArrowPos = QPoint(hint.width() - m_Arrow.height(), anchor.y() - arrowWidth / 2);
        break;
    case RightOf:
        offset = QPoint(targetWidth, targetHeight / 2 - hint.height() / 2);
        m_ArrowPos = QPoint(0, anchor.y() - arrowWidth / 2);
        break;
    }

    QPoint global = m_Target->mapToGlobal(offset);
    // The left limit is applied in global coordinates, before the mapping to the parent. The right
    // limit comes later and wins if the balloon is too wide for both.
    if (global.x() < 0)
        global.setX(0);
    QWidget *parent = parentWidget();
    QPoint position = parent ? parent->mapFromGlobal(global) : global;

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint rightEdge(screen ? screen->availableGeometry().width() : 0, 0);
    const QPoint limit = parent ? parent->mapFromGlobal(rightEdge) : rightEdge;
    // The whole balloon stays within the limit: its right-hand pictures have
    // only 2 transparent pixels, so reaching further would cut its border
    // off at the screen edge.
    if (position.x() + hint.width() > limit.x())
        position.setX(limit.x() - hint.width());
    move(position);
}

void BalloonWidget::mousePressEvent(QMouseEvent *)
{
    emit mouseClicked();
}

void BalloonWidget::paintEvent(QPaintEvent *event)
{
    CalcPosition();
    QTextDocument document;
    layoutText(document);
    // Resized before drawing, because drawBody() takes the frame's dimensions from width() and
    // height().
    resize(sizeHint());

    QPainter painter(this);
    const int shift = drawBody(painter);
    painter.translate(m_LeftEdge.width(), m_TopEdge.height());
    painter.translate(shift, 0);
    // Takes the shift back: with the arrow on the right the body starts at x = 0, so only RightOf
    // needs its text moved by the arrow's room.
    if (m_Position == LeftOf)
        painter.translate(-shift, 0);
    document.documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    painter.translate(-shift, 0);
    painter.end();

    QWidget::paintEvent(event);
}

QRegion BalloonWidget::paintedRegion() const
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it leaves only what drawBody() paints to count
    // as opaque.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawBody(painter);
    painter.end();
    return PaintedShape::opaquePart(image);
}

int BalloonWidget::drawBody(QPainter &painter) const
{
    const int w = width();
    const int h = height();
    int bodyWidth = 0;
    int bodyHeight = 0;
    int shift = 0;
    switch (m_Position) {
    case Above:
        bodyWidth = w;
        // The body stops 3 pixels above the widget's lower edge, so at a height of 80 it ends at
        // 77 and the arrow can reach below it.
        bodyHeight = h - 3;
        break;
    case Below:
        bodyWidth = w;
        bodyHeight = h;
        break;
    case LeftOf:
        bodyWidth = w - kSideArrowRoom;
        bodyHeight = h;
        shift = kSideArrowRoom;
        break;
    case RightOf:
        // Moves the origin past the arrow's room, so the frame code below can start at x = 0 for
        // every side.
        painter.translate(kSideArrowRoom, 0);
        bodyWidth = w - kSideArrowRoom;
        bodyHeight = h;
        shift = kSideArrowRoom;
        break;
    }

    // Edges are laid in whole pictures, so the last one may run into the far corner's area. The
    // corners are therefore drawn after the edges.
    for (int x = m_TopLeft.width(); x < bodyWidth - m_TopRight.width(); x += m_TopEdge.width()) {
        painter.drawPixmap(x, 0, m_TopEdge);
        painter.drawPixmap(x, bodyHeight - m_BottomEdge.height(), m_BottomEdge);
    }
    for (int y = m_TopLeft.height(); y < bodyHeight - m_BottomLeft.height(); y += m_LeftEdge.height()) {
        painter.drawPixmap(0, y, m_LeftEdge);
        painter.drawPixmap(bodyWidth - m_RightEdge.width(), y, m_RightEdge);
    }
    // QRect includes both corner points, hence the - 1: a body 100 wide with a right edge of 10 is
    // filled up to column 89.
    painter.fillRect(QRect(QPoint(m_LeftEdge.width(), m_TopEdge.height()),
                           QPoint(bodyWidth - m_RightEdge.width() - 1, bodyHeight - m_BottomEdge.height() - 1)),
                     m_Background);
    painter.drawPixmap(0, 0, m_TopLeft);
    painter.drawPixmap(bodyWidth - m_TopRight.width(), 0, m_TopRight);
    painter.drawPixmap(0, bodyHeight - m_BottomLeft.height(), m_BottomLeft);
    painter.drawPixmap(bodyWidth - m_BottomRight.width(), bodyHeight - m_BottomRight.height(), m_BottomRight);

    // The arrow comes last, so it lies over the edge it grows out of. Below uses the picture as it
    // is; the other sides turn it.
    switch (m_Position) {
    case Above:
        painter.drawPixmap(m_ArrowPos, turned(m_Arrow, 180));
        break;
    case Below:
        painter.drawPixmap(m_ArrowPos, m_Arrow);
        break;
    case LeftOf:
        painter.drawPixmap(m_ArrowPos, turned(m_Arrow, 90));
        break;
    case RightOf:
        // Undoes the earlier move, as m_ArrowPos counts from the widget's own left edge; the
        // painter also returns to the caller with its origin unchanged.
        painter.translate(-kSideArrowRoom, 0);
        painter.drawPixmap(m_ArrowPos, turned(m_Arrow, -90));
        break;
    }
    return shift;
}

#include "widgets/PaintedShape.h"

#include "platform/Compositing.h"

#include <QBitmap>
#include <QEvent>
#include <QWidget>

PaintedShape::PaintedShape(QWidget *window, Keep keep)
    : QObject(window)
    , m_window(window)
    , m_keep(keep)
{
    window->installEventFilter(this);
    // A hidden window is shaped anew when it shows.
    connect(&Compositing::instance(), &Compositing::runningChanged, this, [this] {
        if (m_window->isVisible())
            reshape();
    });
}

QImage PaintedShape::rendered(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(widget->rect()), QWidget::DrawChildren | QWidget::IgnoreMask);
    return image;
}

QRegion PaintedShape::opaquePart(const QImage &picture)
{
    return QRegion(QBitmap::fromImage(picture.createAlphaMask(Qt::ThresholdAlphaDither)));
}

QRegion PaintedShape::paintedRegion(QWidget *widget)
{
    return opaquePart(rendered(widget));
}

void PaintedShape::setKeep(Keep keep)
{
    m_keep = keep;
    reshape();
}

void PaintedShape::reshape()
{
    if (m_keep == Keep::WithoutCompositor && Compositing::instance().isRunning()) {
        if (!m_window->mask().isEmpty())
            m_window->clearMask();
        return;
    }
    const QRegion painted = paintedRegion(m_window);
    // An empty mask would show the whole window again.
    if (!painted.isEmpty() && painted != m_window->mask())
        m_window->setMask(painted);
}

// The show event comes before the window is mapped, so it never appears
// unshaped. A resize or a change of direction or style reaches this filter
// before the window's layouts place its children anew (a relayout may even
// follow as a posted event); the window's next paint request comes after
// them, so the shape is taken then, just before the window paints.
bool PaintedShape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        reshape();
        m_stale = false;
        break;
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
        m_stale = true;
        break;
    case QEvent::UpdateRequest:
        if (m_stale && m_window->isVisible()) {
            m_stale = false;
            reshape();
        }
        break;
    default:
        break;
    }
    return false;
}

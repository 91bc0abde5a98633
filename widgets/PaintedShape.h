#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>

class QWidget;

// Keeps a translucent top-level window shaped to the pixels it paints where
// no compositing manager runs: without one its transparent pixels show
// black. It follows a compositing manager that starts or stops. With one the
// window has no shape, so its rounded edges stay smooth, unless the shape
// must also keep the window's transparent parts from taking the clicks
// meant for what lies under them.
class PaintedShape : public QObject
{
    Q_OBJECT
public:
    enum class Keep {
        WithoutCompositor,
        Always,
    };

    // Owned by the window; reshapes it at each show and after each resize,
    // relayout and change of direction or style.
    explicit PaintedShape(QWidget *window, Keep keep = Keep::WithoutCompositor);

    // What the widget and its children paint, in its coordinates, whatever
    // shape the widget has now; transparent where they paint nothing.
    static QImage rendered(QWidget *widget);
    // The pixels of the picture at least half opaque.
    static QRegion opaquePart(const QImage &picture);
    // The opaque part of what the widget renders.
    static QRegion paintedRegion(QWidget *widget);

    void setKeep(Keep keep);
    // For a change of what the window paints that no resize brings.
    void reshape();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Keep m_keep;
    // What the window paints may have moved since the shape was taken.
    bool m_stale = false;
};

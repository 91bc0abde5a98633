#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Mirrors the widgets a designer form places by position (those outside
// any layout) when their parent is laid out right to left: layouts mirror
// their own widgets, but a placed widget keeps its x and would collide with
// the mirrored ones. The positions found at construction are the
// left-to-right design; each placed widget's parent is watched, and on a
// resize or a change of direction its placed children are put at x or at
// parent width - x - width. Lives as a child of the root.
class DirectionalPlacement : public QObject
{
    Q_OBJECT
public:
    explicit DirectionalPlacement(QWidget *root);

    // How many widgets below the root it places.
    int placedCount() const { return m_designX.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isPlaced(const QWidget *widget);
    void place(QWidget *parent);

    QHash<QWidget *, int> m_designX;
    QHash<QWidget *, QList<QPointer<QWidget>>> m_children;
};

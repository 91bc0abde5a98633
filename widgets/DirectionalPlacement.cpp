/*
 * Records the x of widgets outside layouts once, at construction, and later computes their places
 * from that record instead of from where they stand. Repeated resizes and direction changes
 * therefore add up no error, and switching back to left-to-right restores the design. An event
 * filter on the parents triggers the computation, so the form must have its left-to-right places
 * before this object is created.
 */
#include "widgets/DirectionalPlacement.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

DirectionalPlacement::DirectionalPlacement(QWidget *root)
    : QObject(root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!isPlaced(widget))
            continue;
        QWidget *parent = widget->parentWidget();
        m_designX.insert(widget, widget->x());
        // Tested before the append below creates the entry, so a parent with several placed
        // children is filtered once.
        if (!m_children.contains(parent))
            parent->installEventFilter(this);
        m_children[parent].append(widget);
    }
    for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it)
        place(it.key());
}

namespace {

bool inLayout(const QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return false;
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        // Nested layouts are searched too: a widget in a row inside a column is found only through
        // the row's own layout.
        if (item->widget() == widget || inLayout(item->layout(), widget))
            return true;
    }
    return false;
}

} // namespace

// Children that a composite widget places itself (tab bars, pages, scroll
// bars, pop-up lists) and widgets in a layout are left alone.
bool DirectionalPlacement::isPlaced(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // The grandparent test covers scroll area contents, whose parent is the viewport.
    if (qobject_cast<const QAbstractScrollArea *>(parent) || qobject_cast<const QStackedWidget *>(parent)
        || qobject_cast<const QTabWidget *>(parent) || qobject_cast<const QTabBar *>(parent)
        || qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSlider *>(parent)
        || qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QAbstractScrollArea *>(
               parent->parentWidget()))
        return false;
    return !inLayout(parent->layout(), widget);
}

void DirectionalPlacement::place(QWidget *parent)
{
    const bool mirrored = parent->isRightToLeft();
    for (const QPointer<QWidget> &child : m_children.value(parent)) {
        if (!child)
            continue;
        const int designX = m_designX.value(child);
        // With a parent 600 wide, a child 120 wide at design x 30 goes to 600 - 30 - 120 = 450.
        // The child's present width is used, so a child resized since construction keeps its
        // margin.
        const int x = mirrored ? parent->width() - designX - child->width() : designX;
        if (x != child->x())
            child->move(x, child->y());
    }
}

bool DirectionalPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) {
        if (auto *parent = qobject_cast<QWidget *>(watched); parent && m_children.contains(parent))
            place(parent);
    }
    return QObject::eventFilter(watched, event);
}

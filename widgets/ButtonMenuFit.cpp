#include "widgets/ButtonMenuFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

void ButtonMenuFit::attach(QMenu *menu, QWidget *button)
{
    if (!menu->findChild<ButtonMenuFit *>(QString(), Qt::FindDirectChildrenOnly))
        new ButtonMenuFit(menu, button);
}

ButtonMenuFit::ButtonMenuFit(QMenu *menu, QWidget *button)
    : QObject(menu)
    , m_button(button)
{
    // Qt's menus grow as tall as their rows, past the screen, unless the
    // style lets them scroll. QMenu reads that when its style changes; a
    // menu not yet polished under a button styled by a sheet misses the
    // change its own sheet makes, so it is polished first.
    menu->ensurePolished();
    menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    menu->installEventFilter(this);
}

// The show event comes after the menu took its place and size, before the
// window maps.
bool ButtonMenuFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        fit(static_cast<QMenu *>(watched));
    return QObject::eventFilter(watched, event);
}

// A scrolling menu is one Qt made shorter than its rows; Qt runs it to the
// bottom of the screen from wherever the button asked, over the button.
void ButtonMenuFit::fit(QMenu *menu) const
{
    const QScreen *screen = m_button->screen() ? m_button->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect button(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
    QRect shown = menu->geometry();
    if (shown.height() >= menu->sizeHint().height())
        return;
    const int below = area.bottom() - button.bottom();
    const int above = button.top() - area.top();
    if (below >= above)
        shown = QRect(shown.left(), button.bottom() + 1, shown.width(), below);
    else
        shown = QRect(shown.left(), area.top(), shown.width(), above);
    shown.moveLeft(qBound(area.left(), shown.left(), area.right() + 1 - shown.width()));
    menu->setGeometry(shown);
}

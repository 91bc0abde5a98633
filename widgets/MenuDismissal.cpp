/*
 * Reports when an open menu should close, through dismissed(), and leaves the hiding to whoever
 * receives it. A filter on the menu follows its Show and Hide; between them a second filter on the
 * application sees key and mouse presses wherever they go. Escape, a press outside and the
 * program's loss of activation all end in dismiss().
 */
#include "widgets/MenuDismissal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

MenuDismissal::MenuDismissal(QWidget *menu)
    : QObject(menu)
    , m_menu(menu)
{
    m_menu->installEventFilter(this);
}

void MenuDismissal::setOpener(QWidget *opener)
{
    m_opener = opener;
}

bool MenuDismissal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        watch(event->type() == QEvent::Show);
        return false;
    }
    if (!m_watching || !m_menu->isVisible())
        return false;

    const auto *key = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent *>(event) : nullptr;
    if (key && key->key() == Qt::Key_Escape) {
        dismiss();
        // Escape is consumed so that no other widget acts on it; an outside press is passed on
        // below and still reaches its target.
        return true;
    }
    if (pressedOutside(watched, event))
        dismiss();
    return false;
}

void MenuDismissal::watch(bool on)
{
    // While the application filter is on, the menu's Hide arrives twice, once through each filter;
    // the second arrival ends here.
    if (on == m_watching)
        return;
    m_watching = on;
    if (!on) {
        qApp->removeEventFilter(this);
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
        return;
    }
    qApp->installEventFilter(this);
    // The window maps after its show event; only a mapped window can take
    // the keyboard.
    QTimer::singleShot(0, this, &MenuDismissal::takeKeyboard);
}

// Losing the keyboard counts only once the window asked for it: the
// program may have been inactive before (the mini window never takes the
// keyboard).
void MenuDismissal::takeKeyboard()
{
    // The menu may have been hidden again before the timer fired.
    if (!m_watching)
        return;
    m_menu->activateWindow();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            dismiss();
    });
}

bool MenuDismissal::pressedOutside(const QObject *receiver, const QEvent *event) const
{
    // Qt delivers a press to the native window object before the widget; only the widget's counts.
    if (event->type() != QEvent::MouseButtonPress || !receiver->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(receiver);
    if (widget->window() == m_menu)
        return false;
    const QPoint at = static_cast<const QMouseEvent *>(event)->globalPos();
    const auto inside = [at](const QWidget *area) {
        return area && area->isVisible() && QRect(area->mapToGlobal(QPoint(0, 0)), area->size()).contains(at);
    };
    // A press on the opener is left to the opener, which can then decide about its menu itself.
    return !inside(m_menu) && !inside(m_opener);
}

void MenuDismissal::dismiss()
{
    if (m_menu->isVisible())
        emit dismissed();
}

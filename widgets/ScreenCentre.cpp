/*
 * Centres a window once, before its first show, unless its position has changed since this object
 * was made. The screen comes from a callback shared by all instances.
 */
#include "widgets/ScreenCentre.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

std::function<QWidget *()> &referenceWindow()
{
    // A function-local static exists from its first use, whatever the order of static
    // initialisation.
    static std::function<QWidget *()> window;
    return window;
}

} // namespace

ScreenCentre::ScreenCentre(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_unplaced(window->pos())
{
}

void ScreenCentre::placeBeforeFirstShow()
{
    if (m_shown)
        return;
    m_shown = true;
    if (m_window->pos() != m_unplaced)
        return;
    m_window->ensurePolished();
    if (QLayout *layout = m_window->layout())
        layout->activate();
    // As showing would: a window nobody sized takes its layout's size, and
    // takes it anew at each showing.
    if (!m_window->testAttribute(Qt::WA_Resized)) {
        m_window->adjustSize();
        // adjustSize() sets this attribute by resizing; left set, it would keep later showings
        // from sizing the window anew.
        m_window->setAttribute(Qt::WA_Resized, false);
    }
    centre(m_window);
}

void ScreenCentre::setReferenceWindow(const std::function<QWidget *()> &window)
{
    referenceWindow() = window;
}

QScreen *ScreenCentre::screen()
{
    const QWidget *reference = referenceWindow() ? referenceWindow()() : nullptr;
    QScreen *screen = reference ? reference->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

void ScreenCentre::centre(QWidget *window)
{
    // On a 1920x1080 screen at the origin, a 400x300 window moves to (959,539) - (199,149) =
    // (760,390).
    if (const QScreen *target = screen())
        window->move(target->geometry().center() - window->rect().center());
}

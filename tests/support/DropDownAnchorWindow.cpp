/*
 * Sets up a 300 x 120 window at (100, 100) around the opener widget, which it owns as its child,
 * optionally with the mini window's flags.
 */
#include "support/DropDownAnchorWindow.h"

#include <QTest>

DropDownAnchorWindow::DropDownAnchorWindow(Kind kind)
    : m_opener(new QWidget(this))
{
    if (kind == Kind::LikeMiniWindow) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    setGeometry(100, 100, 300, 120);
    m_opener->setGeometry(10, 10, 40, 20);
}

bool DropDownAnchorWindow::showExposed()
{
    show();
    return QTest::qWaitForWindowExposed(this);
}

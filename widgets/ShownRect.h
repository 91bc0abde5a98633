#pragma once

#include <QRect>

class QWidget;

// What a top-level window shows on the screen, global: a shaped window only
// the bounds of its shape, any other its frame.
QRect shownRect(const QWidget *window);

#pragma once

#include <QPushButton>

// A push button that takes the width of its (rich) text whenever the text is
// set through this type.
class QResizePB : public QPushButton
{
    Q_OBJECT
public:
    explicit QResizePB(QWidget *parent = nullptr);

    // Shadows QPushButton::setText: sets the text, then resizes the button to
    // sizeHint(text) when its width differs from the current width.
    void setText(const QString &text);

    // The size of the text laid out as HTML in the button's font, plus 8
    // pixels of width, measured on this button as paint device. Both are
    // deliberately non-const, so neither overrides the virtual
    // QWidget::sizeHint: layouts keep using the push button's own hint.
    QSize sizeHint(const QString &text);
    QSize sizeHint();
};

#pragma once

#include <QRect>
#include <QString>
#include <QStyleOptionButton>

class QAbstractButton;
class QWidget;

// Where a widget paints what a user reads or works with, as the style
// paints it: a label's text where its alignment puts it (not the whole
// label, which is often wider than its text), a check box's or radio
// button's indicator and text, a list, slider or edit box whole. Widgets
// that only hold or frame others, and buttons without text or icon (the
// see-through buttons laid over the lists, the disabled fillers of rows),
// paint nothing here.
class PaintedArea
{
public:
    // What the style is told of a button to place its parts.
    static QStyleOptionButton buttonOption(const QAbstractButton *button);
    // A button's or tab's text as shown: "&&" is one "&", a lone "&" marks
    // the shortcut letter and is not shown.
    static QString shownText(QString text);
    // In the widget's own coordinates; empty when it paints nothing here.
    static QRect of(const QWidget *widget);
    // The same in the window's coordinates, cut to what the widget's
    // parents let show.
    static QRect inWindow(const QWidget *window, const QWidget *widget);
    // Pixels between a check box's or radio button's indicator and its
    // text, on the side the text is; negative when they overlap. False when
    // the button shows no indicator or no text.
    static bool indicatorGap(const QAbstractButton *button, int *gap);
    // Whether a check box's or radio button's indicator lies wholly inside
    // the button (the button cuts off what sticks out); true for buttons
    // without one.
    static bool indicatorInside(const QAbstractButton *button);
};

#pragma once

#include <Qt>

class QLabel;
class QWidget;

// Makes the paragraphs of rich-text labels run in a given direction. A
// paragraph of a designer text carries a direction of its own: a styled one
// ("<p style=...>") is left to right whatever its words, so in a right-to-
// left interface it would stay aligned left, with its closing punctuation
// and numbers on the wrong side. Plain-text labels need nothing: they take
// the direction of their words. Call it again after each retranslation.
class ParagraphDirection
{
public:
    // Every rich-text label below root, root included when it is one.
    static void apply(QWidget *root, Qt::LayoutDirection direction);
    static void apply(QLabel *label, Qt::LayoutDirection direction);
};

#pragma once

#include "settings/ColorMap.h"

class QWidget;

// Puts the edition's colours in place of the colour-map tokens in the style
// sheets of window and every widget below it, and in labels' texts; only the
// widgets that changed are styled again, then window itself.
void applyColourTokens(QWidget *window, const ColorMapTable &colorMap);
// The same with the colour map of the program's settings.
void applyProgramColourTokens(QWidget *window);

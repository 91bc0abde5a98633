#pragma once

class QWidget;

// Makes the style sheet apply changed dynamic properties of the widget at
// once: the style's unpolish, then polish, then an update.
void repolish(QWidget *widget);

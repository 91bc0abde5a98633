#pragma once

class QString;
class QVariant;
class QWidget;

// Makes the style sheet apply changed dynamic properties of the widget at
// once: the style's unpolish, then polish, then an update.
void repolish(QWidget *widget);

// Sets the widget's style sheet unless it has that sheet already: setting a
// sheet styles the widget and every widget below it again, which the same
// sheet would only repeat.
void setStyleSheetIfChanged(QWidget *widget, const QString &sheet);

// Sets a dynamic property the style sheet selects on and, when that changed
// its value, repolishes the widget; the value it has already would only
// style the widget again.
void setStyleProperty(QWidget *widget, const char *name, const QVariant &value);

#include "widgets/ColourTokens.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QLabel>
#include <QStyle>

namespace {

void repolishAndRepaint(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->repaint();
}

// The widget's sheet and, for a label, its text with the colour tokens
// replaced; true when that changed anything.
bool replaceColourTokens(QWidget *widget, const ColorMapTable &colorMap)
{
    bool changed = false;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Setting a label's text drops its picture, so only a text with
        // tokens is set again.
        const QString text = GlobalSettings::applyColorMap(label->text(), colorMap);
        if (text != label->text()) {
            label->setText(QString());
            label->setText(text);
            changed = true;
        }
    }
    const QString sheet = GlobalSettings::applyColorMap(widget->styleSheet(), colorMap);
    if (sheet != widget->styleSheet()) {
        widget->setStyleSheet(sheet);
        changed = true;
    }
    return changed;
}

} // namespace

// Every sheet is replaced before any widget is polished or painted, so no
// widget is ever styled with a sheet that still holds tokens. A widget
// whose sheet and text stay as they were keeps its polish: polishing it
// again would change nothing.
void applyColourTokens(QWidget *window, const ColorMapTable &colorMap)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.append(window);
    QList<QWidget *> changed;
    for (QWidget *current : qAsConst(widgets)) {
        if (replaceColourTokens(current, colorMap))
            changed.append(current);
    }
    for (QWidget *current : qAsConst(changed))
        repolishAndRepaint(current);
    repolishAndRepaint(window);
}

void applyProgramColourTokens(QWidget *window)
{
    applyColourTokens(window, ProgramObjects::getSettings()->getColorMap());
}

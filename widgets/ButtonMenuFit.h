#pragma once

#include <QObject>

class QMenu;
class QWidget;

// Keeps a button's drop-down menu inside the work area of the button's
// screen and beside the button. The menu scrolls (Qt's scrollable menu)
// when its rows do not fit; it then hangs below the button, or ends above
// it when there is more room above, and fills that room. A menu that fits
// stays where the button puts it.
//
// GUI thread only. The fit lives as long as the menu.
class ButtonMenuFit : public QObject
{
    Q_OBJECT
public:
    static void attach(QMenu *menu, QWidget *button);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ButtonMenuFit(QMenu *menu, QWidget *button);
    void fit(QMenu *menu) const;

    QWidget *m_button;
};

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Closes a menu-like window as a menu closes: on Escape, on a mouse press
// anywhere outside it (a press on its opener is left to the opener, which
// toggles the menu itself), and when the program loses the keyboard to
// another application or to the desktop. The window takes the keyboard when
// it shows, as a menu does. Watches the program only while the window is
// shown.
//
// GUI thread only. The dismissal lives as long as the window.
class MenuDismissal : public QObject
{
    Q_OBJECT
public:
    explicit MenuDismissal(QWidget *menu);

    void setOpener(QWidget *opener);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The window should close now; the receiver closes it.
    void dismissed();

private:
    void watch(bool on);
    void takeKeyboard();
    bool pressedOutside(const QObject *receiver, const QEvent *event) const;
    void dismiss();

    QWidget *m_menu;
    QPointer<QWidget> m_opener;
    bool m_watching = false;
};

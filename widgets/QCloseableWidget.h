#pragma once

#include <QWidget>

class QCloseEvent;
class ScreenCentre;

// Base of every top-level window. It announces close requests, showing and
// hiding by signals, so the application object can decide per window whether
// a close really closes or only hides it.
class QCloseableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QCloseableWidget(QWidget *parent = nullptr);

    // Hides the window; called when a close request was refused.
    virtual void windowClose();
    // Shows the window.
    virtual void windowShow();

    void setVisible(bool visible) override;

signals:
    // Receivers may mark the event ignored: the window then hides instead of
    // closing. sender is always the window itself.
    void windowClosedEvent(QWidget *sender, QCloseEvent *event);
    void windowShowsEvent(QWidget *sender);
    void windowHideEvent(QWidget *sender);

protected:
    // The window opens centred on the mini window's screen the first time it
    // shows, unless it was moved before.
    void openCentred();

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ScreenCentre *m_Centre = nullptr;
};

#pragma once

#include "widgets/QCloseableWidget.h"

#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>

class PaintedShape;

// Base of the frameless popups: a stay-on-top window without system frame,
// dragged by a header widget, ended by button widgets with an integer result,
// and run modally in an event loop of its own.
//
// Result codes: 2 closed (the preset, also for every other way of hiding),
// 1 done(), any other non-zero value is what onButtonClick returned for a
// button. 0 never ends a run.
class BorderlessWindow : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit BorderlessWindow(QWidget *parent = nullptr);

    // The widget by which the popup is dragged; replaces an earlier header.
    void setHeader(QWidget *header);
    // Replaces the button widgets whose click may end the popup.
    void setButtons(const QList<QWidget *> &buttons);

    void setVisible(bool visible) override;

    // Ends the popup with result 1.
    virtual void done();
    // The result code of a clicked button; 0 keeps the popup open.
    virtual int onButtonClick(QWidget *button);
    virtual void onLanguageChange();
    virtual void onLocaleChange();
    virtual void onLayoutDirectionChange();
    virtual void onStyle();
    virtual void onStyleChange();
    // May veto a change of visibility by returning false.
    virtual bool onVisiblityChanging(bool visible);
    virtual void onHide();
    virtual void onShow();
    // Shows the popup at position (centred on the mini window's screen when
    // null) and returns its result once it is hidden. With a parent only that
    // parent and its direct children are blocked; without one the popup is
    // application-modal. One run at a time per popup.
    virtual int showModal(QPoint *position, QWidget *parent);

protected:
    // Change handling for popups that replace the hook dispatch: a locale
    // change takes the system locale's name, a language change re-translates
    // the popup's form and the retranslation registry; then the widget's own
    // handling runs. The hooks are not called.
    void handleFormChangeEvent(QEvent *event, const std::function<void()> &retranslateForm);
    // Centres the popup, at its present size, on the mini window's screen.
    void moveToScreenCentre();
    // Shapes the popup to what it paints where no compositing manager runs.
    PaintedShape *shape() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void blockParent(QWidget *parent);
    void unblockParent();
    bool filterBlocked(QObject *watched, QEvent *event);
    void filterButton(QObject *watched, QEvent *event);

    PaintedShape *m_Shape;
    QWidget *m_Header = nullptr;
    QWidget *m_BlockingParent = nullptr;
    bool m_IsModal = false;
    QEventLoop m_Loop;
    int m_Result = 2;
    // Button widget -> press state: 0 idle, 1 pressed.
    QMap<QObject *, int> m_Buttons;
    // The blocking parent and its direct children during a modal run; guarded
    // because a child may be deleted while the popup runs.
    QList<QPointer<QObject>> m_BlockedObjects;
};

#pragma once

#include "widgets/QCloseableWidget.h"

#include <QRegion>

#include <QList>
#include <QPointer>

#include <memory>

class MiniMasterForm;
struct MiniUiRef;

// Base of the two side forms of the mini window. A side form builds its
// designer widgets, hands the controller a record of them (MiniUiRef) and
// passes every click, drag, filtered event and change event on to the
// controller it is attached to; it keeps no state of the mini window itself.
// While no controller is attached every handler does nothing.
//
// The form is a frameless window that stays on top of other applications'
// windows, never takes the keyboard focus from them, stays out of the
// taskbar, and takes mouse input only on its painted parts.
class MiniInterface : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit MiniInterface(QWidget *parent = nullptr);
    ~MiniInterface() override;

    // Builds the designer widgets on this form and returns a new record of
    // them; the form takes ownership. Called once, by setupUiRefrence.
    virtual MiniUiRef *setupUiRef() = 0;
    // 0 for the form docked to the left screen edge, 1 for the right one.
    virtual int getInterfaceLayoutDirection() = 0;
    // Applies the style texts that depend on the application's layout
    // direction.
    virtual void setLayoutStyle() = 0;

    // The record of this form's widgets; null before setupUiRefrence.
    MiniUiRef *uiRef() const { return m_uiRef.get(); }
    // The attached controller, null while detached.
    MiniMasterForm *controller() const { return m_controller; }
    // The direction passed with every drop-down request of this form.
    void setPopupDir(Qt::LayoutDirection direction) { m_popupDir = direction; }
    Qt::LayoutDirection popupDir() const { return m_popupDir; }

    // A panel placed over this form while it is its child (the help menu):
    // while shown it is part of the painted region.
    void addPopup(QWidget *popup);

    // The parts that are painted now: the strip's handle in strip mode, the
    // header, text and translation blocks shown in panel mode, and the
    // balloons and popups shown; in this form's coordinates.
    QRegion paintedRegion() const;
    // The word before the translation language ("to") stands right beside
    // the language's button, on the side the interface language reads from:
    // left of it left to right, right of it right to left. On the left form
    // the button keeps its designed left edge; on the right form the pair
    // ends at the word's designed right edge. The button's width follows the
    // language's name.
    void placeTargetLanguage();
    // Makes the window's shape (what is shown and what takes the mouse)
    // follow paintedRegion, so the transparent rest of the window neither
    // hides nor swallows clicks meant for the windows behind it. While the
    // window shows, the shape follows once control returns to the event
    // loop, however often it is asked for until then: a compositing manager
    // kept showing a part that a shape shrinking several times at once had
    // left out.
    void updateInputShape();

public slots:
    // Also points the controller's record at this form's record.
    void setController(MiniMasterForm *ctl);
    void setupUiRefrence();
    void showToolTips();
    void hideToolTips();
    void repaintMini();
    void showGuide();
    void on_pbtnPrevOcr_clicked();
    void on_pbtnNextOcr_clicked();
    void on_pbMaximize_clicked();
    void on_pbCloseTranslation_clicked();
    void on_pbMinimize_clicked();
    void on_pbAlert_clicked(bool checked);
    void on_pbOpenHideOcrAndTrans_clicked(bool checked);
    void on_pbQuickStartModeShowPopUp_clicked(bool checked);
    void on_pbCopyOcr_clicked();
    void on_pbSayOutAloudTranslation_clicked(bool checked);
    void on_pbSayOutAloud_clicked(bool checked);
    // Asks for the preferences on their scanning tips
    // (scanningTipsRequested).
    void on_pbShowInfo_clicked();
    void on_pbDeleteOcr_clicked();
    void on_pbtnLastOcr_clicked();
    void on_pbtnFirstOcr_clicked();
    void on_pbtnNewPage_clicked();
    void on_pbShowTranslation_clicked(bool checked);

signals:
    // The scanning tips of the preferences are wanted.
    void scanningTipsRequested();

protected:
    // Always false: the watched widget still gets the event.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The part of a descendant that its ancestors leave shown, in this
    // form's coordinates.
    QRect shownPart(const QWidget *surface) const;
    bool isBalloon(const QObject *object) const;
    bool isPopup(const QObject *object) const;
    void raiseMaximaToMinima();
    void applyShape();

    std::unique_ptr<MiniUiRef> m_uiRef;
    MiniMasterForm *m_controller = nullptr;
    Qt::LayoutDirection m_popupDir = Qt::LeftToRight;
    QList<QPointer<QWidget>> m_popups;
    // A shape is asked for and not applied yet.
    bool m_shapePending = false;
    // Where the word and the language's button are anchored (see
    // placeTargetLanguage).
    int m_targetLanguageEdge = 0;
};

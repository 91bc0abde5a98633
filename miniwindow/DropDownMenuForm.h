#pragma once

#include "app/ICursorWatcher.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "widgets/QCloseableWidget.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <memory>

class MenuDismissal;
class QMouseFrame;
class QRegion;
class Ui_DropDownMenuForm;

// The hover-driven menu below the menu button of one side form of the mini
// window. It keeps no setting: every choice goes out as a signal (or a call
// on the settings object) and every value it shows comes back through the
// settings' change signals, which the application object connects. The
// cursor watch, not mouse-enter events, opens the side lists, so a list
// stays open while the cursor crosses the gap between a row and its list.
// Like a menu it closes on Escape, on a press outside it and when another
// application takes the keyboard.
//
// GUI thread only.
class DropDownMenuForm : public QCloseableWidget, public ICursorWatcher
{
    Q_OBJECT
public:
    explicit DropDownMenuForm(QWidget *parent = nullptr);
    ~DropDownMenuForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Polled every 100 ms with the cursor's global position while the menu
    // is registered (init).
    void checkCursor(QPoint position) override;

signals:
    // The requested translation state; the settings may change it in place.
    void OnTranslationActivationChange(bool &isActive);
    void showPreferences();
    // Emitted at the start of every hideOption.
    void onHide();
    // 1, 2 or 3: the entry of the OCR-language list that the clicked row shows.
    void selectedLanguageChanged(int index);
    // 3, 2 or 1: the entry of the translation-language list that the clicked
    // row shows.
    void selectedTransLanguageChanged(int index);
    void scanTypeChanged(ScanType sType);
    void readAloudButtonPressed(bool pressed);

public slots:
    // Opens the menu below the anchor: its rows start under the anchor's
    // left edge left to right and end under its right edge right to left;
    // the rows and every side list they open stay within the work area of
    // the anchor's screen (the anchor's window moves up with the menu when
    // it must rise). The window is only as large as what it shows.
    void showInit(QWidget *context, Qt::LayoutDirection dir);
    // Announces the close (onHide), then hides the menu.
    void hideOption();
    void setDirection(Qt::LayoutDirection dir);
    // Forgets the hovered item and registers the menu with the application
    // object's cursor poll.
    void init();
    // Entry 0 is the current language, entries 1 to 3 the recent ones; rows
    // without an entry stay empty.
    void setPreferredLanguages(QList<EngineLanguageMeta> &languages);
    void setTranslateLanguages(QList<LanguageMeta> &languages);
    void setInputLangOnMenu(EngineLanguageMeta language);
    void setTransLangOnMenu(LanguageMeta language);
    // Marks the row of Text, Image, Numbers, Table or Barcode without
    // emitting; any other scan type is ignored.
    void setScanType(ScanType sType);
    void handleTtsEngineChanged(bool &isOn);
    void handleTtsTranslationChanged(bool &isOn);
    void HandleTranslationActivationChange(bool isActive);
    void HandleWirelessState(bool state);
    void on_readAloudFromMiniFormPressed(bool pressed);
    // The menu shows only the preferred languages; it takes the catalogues
    // at start-up and needs nothing of them.
    void LoadEngineLang(QList<EngineLanguageMeta> languages);
    void LoadTransLang(QList<LanguageMeta> languages);

private slots:
    void on_pbFirstInputLangSelect_clicked();
    void on_pbSecondInputLangSelect_clicked();
    void on_pbThirdInputLangSelect_clicked();
    void on_pbFirstTransLangSelect_clicked();
    void on_pbSecondTransLangSelect_clicked();
    void on_pbThirdTransLangSelect_clicked();
    void on_pbCurrInputLangSelect_clicked();
    void on_pbCurrTransLangSelect_clicked();
    void on_pbShowAllInputLangSelect_clicked();
    void on_pbShowAllTransLangSelect_clicked();
    void on_cbxReadAloud_clicked(bool checked);
    void on_cbxTranslate_clicked();
    void on_cbxWireless_clicked(bool checked);
    void on_pbPreferences_clicked();
    void on_pbQuit_clicked();
    void scanTypeSelected();
    void handleTranslationOnOffClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void markScanType(QMouseFrame *row);
    void showReadAloud(bool isOn);
    void chooseTranslationLanguage(int index);
    void requestTranslationToggle();
    QWidget *hitMainRow(const QPoint &position) const;
    QWidget *hitSideMenu(const QPoint &position) const;
    void actOnHovered();
    // The visible rows and side list, in the window's coordinates.
    QRegion paintedRegion() const;
    void layOut();
    // The main column's corner, in the window's coordinates.
    QPoint rowsPos() const;
    QRect reach();
    void updateShape();

    QWidget *m_anchor = nullptr;
    ScanType m_scanType = SCAN_TEXT;
    QList<QMouseFrame *> m_scanTypeRows;
    QList<QMouseFrame *> m_mainRows;
    QList<QWidget *> m_sideMenus;
    std::unique_ptr<Ui_DropDownMenuForm> ui;
    // Where the last shaping left the main column in the window.
    QPoint m_rowsPos;
    QPoint m_lastCursorPos;
    QWidget *m_hoveredItem = nullptr;
    MenuDismissal *m_dismissal;
};

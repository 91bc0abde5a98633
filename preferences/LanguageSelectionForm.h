#pragma once

#include "settings/LangageCommon.h"
#include "widgets/BorderlessWindow.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>

class QGridLayout;
class QPushButton;
class Ui_LanguageSelectionForm;

// The full language picker: every OCR language (page 0) or every
// translation language (page 1) as a grid of flat, checkable buttons,
// filled column by column in name order; the current language is checked
// and marked (property "urgent"). A click while the picker is shown asks
// the settings for that language and closes the picker; the mark follows
// only the settings' answer.
//
// GUI thread only.
class LanguageSelectionForm : public BorderlessWindow
{
    Q_OBJECT
public:
    // Most columns of a grid, the least width of a button, and its height.
    static constexpr int DropDownMenuForm_ROW_SIZE = 8;
    static constexpr int DropDownMenuForm_ITEM_WIDTH = 130;
    static constexpr int DropDownMenuForm_ITEM_HEIGHT = 20;

    explicit LanguageSelectionForm(QWidget *parent = nullptr);
    ~LanguageSelectionForm() override;

    // 1 for the close button, 0 for anything else.
    int onButtonClick(QWidget *button) override;
    // The windows the shown picker must not cover; only those shown when
    // the picker opens count, each with the part its shape lets through.
    void setWindowsToKeepClear(const QList<QWidget *> &windows);

signals:
    void engineLanguageSelectionChanged(EngineLanguageMeta lang);
    void translationLanguageSelectionChanged(LanguageMeta &lang);

public slots:
    // Replace the buttons of a grid, ordered by the names in the interface
    // language the application reports now; an empty list keeps the grid.
    void LoadEngineLang(QList<EngineLanguageMeta> languages);
    void LoadTransLang(QList<LanguageMeta> languages);
    // Show page 0 or 1, the window sized to its grid (scrolling when the
    // grid is taller than the room) and centred in the room beside the
    // windows kept clear.
    void ShowEngine();
    void ShowTrans();
    // Mark entry 0, the current language; every other mark goes.
    void setPreferredLanguages(QList<EngineLanguageMeta> &languages);
    void setTranslateLanguages(QList<LanguageMeta> &languages);
    void handleEngineButtonClick(bool isChecked);
    void handleTranslationButtonClick(bool isChecked);

protected:
    // The check mark of the current language stays on the side away from
    // the text's start.
    void onLayoutDirectionChange() override;

private:
    // Takes the buttons out of the grid and deletes them later.
    void clearButtons(QList<QPushButton *> &buttons, QGridLayout *grid, const char *handler);
    // Adds one button per language, column by column; returns them in order.
    template<typename Language>
    QList<QPushButton *> fillGrid(QList<Language> &languages, QGridLayout *grid, const char *handler);
    // Puts the buttons column by column, one column per width given.
    static void placeButtons(const QList<QPushButton *> &buttons, QGridLayout *grid, const QList<int> &widths);
    void showPage(int page, const QList<QPushButton *> &buttons, QGridLayout *grid);
    void WinResize(int gridWidth, int rows, const QRect &room);
    // The wider part of the work area beside the shown windows kept clear.
    QRect freeArea() const;
    QSize chrome() const;
    static void mark(QPushButton *button, bool current);

    QList<QPushButton *> m_engineButtons;
    QList<QPushButton *> m_transButtons;
    QMap<EngineLanguage, QPushButton *> m_engineButtonByCode;
    QMap<QPushButton *, EngineLanguageMeta> m_engineLanguageByButton;
    QMap<QString, QPushButton *> m_transButtonById;
    QMap<QPushButton *, LanguageMeta> m_transLanguageByButton;
    QList<QPointer<QWidget>> m_keptClear;
    std::unique_ptr<Ui_LanguageSelectionForm> ui;
};

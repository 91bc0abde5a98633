#pragma once

#include "settings/LangageCommon.h"
#include "widgets/BorderlessWindow.h"

#include <QList>
#include <QMap>

class QGridLayout;
class QPushButton;
class QStackedWidget;

// The full language picker: every OCR language (page 0) and every
// translation language (page 1) as a flat, checkable button; the preferred
// ones are checked and marked (property "urgent").
class LanguageSelectionForm : public BorderlessWindow
{
    Q_OBJECT
public:
    static constexpr int DropDownMenuForm_ROW_SIZE = 8;
    static constexpr int DropDownMenuForm_ITEM_WIDTH = 130;
    static constexpr int DropDownMenuForm_ITEM_HEIGHT = 20;

    explicit LanguageSelectionForm(QWidget *parent = nullptr);

signals:
    // A button was clicked while the picker is shown.
    void engineLanguageSelectionChanged(EngineLanguageMeta lang);
    void translationLanguageSelectionChanged(LanguageMeta &lang);

public slots:
    // Replace the buttons of a page: the previous ones are disconnected,
    // taken out of the grid and deleted later (their retranslation entries
    // stay); one new button per language, registered for retranslation in
    // the context "LanguageSelectionForm".
    void LoadEngineLang(QList<EngineLanguageMeta> languages);
    void LoadTransLang(QList<LanguageMeta> languages);
    void setPreferredLanguages(QList<EngineLanguageMeta> &languages);
    void setTranslateLanguages(QList<LanguageMeta> &languages);
    // Shows page 0.
    void ShowEngine();

private:
    QPushButton *addButton(QGridLayout *grid, int index);
    static void clearButtons(QList<QPushButton *> &buttons);
    static void mark(QPushButton *button, bool preferred);

    QList<QPushButton *> m_engineButtons;
    QList<QPushButton *> m_transButtons;
    QMap<EngineLanguage, QPushButton *> m_engineButtonByCode;
    QMap<QPushButton *, EngineLanguageMeta> m_engineLanguageByButton;
    QMap<QString, QPushButton *> m_transButtonById;
    QMap<QPushButton *, LanguageMeta> m_transLanguageByButton;
    QStackedWidget *m_Pages;
    QGridLayout *m_EngineGrid;
    QGridLayout *m_TransGrid;
};

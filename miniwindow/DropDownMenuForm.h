#pragma once

#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "widgets/QCloseableWidget.h"

#include <QList>

// The drop-down menu of one side form of the mini window. It mirrors the
// settings it is told about and asks the settings for changes through its
// signals; the application object makes both kinds of connection.
class DropDownMenuForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit DropDownMenuForm(QWidget *parent = nullptr);

signals:
    // The requested translation state; the settings may change it in place.
    void OnTranslationActivationChange(bool &requested);
    // 1, 2 or 3: the first, second or third recent OCR language row.
    void selectedLanguageChanged(int row);
    // 3, 2 or 1: the first, second or third translation language row.
    void selectedTransLanguageChanged(int row);
    void scanTypeChanged(ScanType type);
    void showPreferences();
    void readAloudButtonPressed(bool pressed);
    // The menu has closed.
    void onHide();

public slots:
    // Opens the menu beside the anchor (the mini window's menu button):
    // right of it left to right, left of it right to left.
    void showInit(QWidget *anchor, Qt::LayoutDirection direction);
    // Announces the close, then hides the menu.
    void hideOption();
    void HandleWirelessState(bool isOn);
    void HandleTranslationActivationChange(bool isActive);
    void handleTtsTranslationChanged(bool &isActive);
    void handleTtsEngineChanged(bool &isActive);
    void on_readAloudFromMiniFormPressed(bool pressed);
    void setPreferredLanguages(QList<EngineLanguageMeta> &languages);
    void setTranslateLanguages(QList<LanguageMeta> &languages);
    void setScanType(ScanType type);
    void setInputLangOnMenu(EngineLanguageMeta language);
    void setTransLangOnMenu(LanguageMeta language);

private:
    // What the menu rows show.
    bool m_wirelessOn = false;
    bool m_translationActive = false;
    bool m_ttsTranslationActive = false;
    bool m_ttsActive = false;
    bool m_readAloudPressed = false;
    QList<EngineLanguageMeta> m_preferredLanguages;
    QList<LanguageMeta> m_translateLanguages;
    ScanType m_scanType = SCAN_TEXT;
    EngineLanguageMeta m_inputLanguage;
    LanguageMeta m_translationLanguage;
};

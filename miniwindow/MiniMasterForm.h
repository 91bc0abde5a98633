#pragma once

#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class MiniInterface;

// The controller of the floating mini window: holds the mini window's state
// and drives whichever side form is attached to it. Not a widget; GUI
// thread.
class MiniMasterForm : public QObject
{
    Q_OBJECT
public:
    explicit MiniMasterForm(QObject *parent = nullptr);

    // Attaches a side form (not owned) for that side; the form attached
    // before is detached.
    void setUI(MiniInterface *form, WidgetSide side);
    // The side form attached last; null before the first setUI.
    MiniInterface *currentForm() const { return m_Form; }
    WidgetSide currentSide() const { return m_Side; }

    // Whether the attached side form is visible.
    bool isVisible() const;

    // Copies the language list and orders it by the current interface
    // language's names.
    void setScanningLanguages(QList<EngineLanguageMeta> &languages);
    void setTranslationLanguages(QList<LanguageMeta> &languages);
    const QList<EngineLanguageMeta> &scanningLanguages() const { return m_ScanningLanguages; }
    const QList<LanguageMeta> &translationLanguages() const { return m_TranslationLanguages; }

public slots:
    // Shows the attached side form (OnShow when it was hidden); the first
    // call in a run ends with checkForUpdates.
    void show();
    // Hides the attached side form (OnHide when it was visible).
    void hide();

signals:
    void OnShow();
    void OnHide();
    void checkForUpdates();

private:
    QPointer<MiniInterface> m_Form;
    WidgetSide m_Side = WIDGET_SIDE_LEFT;
    bool m_FirstShow = true;
    QList<EngineLanguageMeta> m_ScanningLanguages;
    QList<LanguageMeta> m_TranslationLanguages;
};

#include "app/QApp.h"
#include "preferences/LanguageSelectionForm.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"
#include "support/TempSettingsDir.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestLanguageSelectionForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void preferredLanguagesAreMarked();
    void reloadReplacesTheButtons();
    void clicksCountOnlyWhileShown();

private:
    QList<QPushButton *> buttons(LanguageSelectionForm &form) const;

    TempSettingsDir m_dirs;
    GlobalSettings *m_settings = nullptr;
    QList<EngineLanguageMeta> m_languages;
};

void TestLanguageSelectionForm::initTestCase()
{
    QApp::initTypes();
    initQuoviResources();
    GlobalSettings::setDirectories(m_dirs.allUsersPath(), m_dirs.userPath());
    m_settings = new GlobalSettings;
    QApp::setSettings(m_settings);
    QVERIFY(m_settings->init(true));
    m_languages = m_settings->getEngineLanguages().mid(0, 5);
    QCOMPARE(m_languages.size(), 5);
}

void TestLanguageSelectionForm::cleanupTestCase()
{
    QApp::setSettings(nullptr);
    delete m_settings;
}

QList<QPushButton *> TestLanguageSelectionForm::buttons(LanguageSelectionForm &form) const
{
    QList<QPushButton *> live;
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
        if (button->isCheckable())
            live.append(button);
    }
    return live;
}

void TestLanguageSelectionForm::preferredLanguagesAreMarked()
{
    LanguageSelectionForm form;
    form.LoadEngineLang(m_languages);
    QList<EngineLanguageMeta> preferred{m_languages.at(1), m_languages.at(3)};
    form.setPreferredLanguages(preferred);
    int marked = 0;
    for (const QPushButton *button : buttons(form)) {
        QCOMPARE(button->size(), QSize(130, 20));
        QCOMPARE(button->property("urgent").toBool(), button->isChecked());
        marked += button->isChecked() ? 1 : 0;
    }
    QCOMPARE(marked, 2);
    // A later list replaces the marks.
    preferred = {m_languages.at(0)};
    form.setPreferredLanguages(preferred);
    marked = 0;
    for (const QPushButton *button : buttons(form))
        marked += button->property("urgent").toBool() ? 1 : 0;
    QCOMPARE(marked, 1);
}

void TestLanguageSelectionForm::reloadReplacesTheButtons()
{
    LanguageSelectionForm form;
    form.LoadEngineLang(m_languages);
    form.LoadEngineLang(m_languages.mid(0, 2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(buttons(form).size(), 2);
}

void TestLanguageSelectionForm::clicksCountOnlyWhileShown()
{
    LanguageSelectionForm form;
    form.LoadEngineLang(m_languages);
    QSignalSpy chosen(&form, &LanguageSelectionForm::engineLanguageSelectionChanged);
    buttons(form).at(2)->click();
    QCOMPARE(chosen.count(), 0);
    form.show();
    buttons(form).at(2)->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.constFirst().constFirst().value<EngineLanguageMeta>(), m_languages.at(2));
}

QTEST_MAIN(TestLanguageSelectionForm)
#include "tst_languageselectionform.moc"

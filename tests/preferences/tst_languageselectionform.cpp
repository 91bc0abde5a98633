#include "app/QApp.h"
#include "preferences/LanguageSelectionForm.h"
#include "settings/GlobalSettings.h"
#include "support/DefaultSettings.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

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

    std::unique_ptr<DefaultSettings> m_settings;
    QList<EngineLanguageMeta> m_languages;
};

void TestLanguageSelectionForm::initTestCase()
{
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
    m_languages = m_settings->get()->getEngineLanguages().mid(0, 5);
    QCOMPARE(m_languages.size(), 5);
}

void TestLanguageSelectionForm::cleanupTestCase()
{
    m_settings.reset();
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

#include "app/QApp.h"
#include "preferences/LanguageSelectionForm.h"
#include "settings/GlobalSettings.h"
#include "support/DefaultSettings.h"
#include "widgets/TrPair.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

// The offscreen screen is 800 x 600: six columns of 130 px, at most 30
// rows of 20 px.
class TestLanguageSelectionForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void gridShape_data();
    void gridShape();
    void orderedByStartNames();
    void currentLanguageIsMarked();
    void reloadReplacesTheButtons();
    void choosing_data();
    void choosing();
    void closeButtonChangesNothing();

private:
    QGridLayout *grid(int page) const;
    QList<QPushButton *> buttonsInGridOrder(int page) const;
    static QList<LanguageMeta> syntheticLanguages(int count);

    std::unique_ptr<DefaultSettings> m_settings;
    std::unique_ptr<LanguageSelectionForm> m_form;
    // Language ids by their "en_US" names.
    QMap<QString, QString> m_engineIds;
    QMap<QString, QString> m_translationIds;
};

void TestLanguageSelectionForm::initTestCase()
{
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    for (const EngineLanguageMeta &language : m_settings->get()->getEngineLanguages())
        m_engineIds.insert(language.getTr(QStringLiteral("en_US")).name, language.id);
    for (const LanguageMeta &language : m_settings->get()->getTranslationLanguages())
        m_translationIds.insert(language.getTr(QStringLiteral("en_US")).name, language.id);
}

void TestLanguageSelectionForm::cleanupTestCase()
{
    m_settings.reset();
}

void TestLanguageSelectionForm::init()
{
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
    m_form = std::make_unique<LanguageSelectionForm>();
}

void TestLanguageSelectionForm::cleanup()
{
    m_form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QGridLayout *TestLanguageSelectionForm::grid(int page) const
{
    return m_form->findChild<QGridLayout *>(page == 0 ? QStringLiteral("EngLanguageBtns")
                                                      : QStringLiteral("TransLanguageBtns"));
}

// Row by row of each column, columns left to right.
QList<QPushButton *> TestLanguageSelectionForm::buttonsInGridOrder(int page) const
{
    QGridLayout *layout = grid(page);
    QList<QPushButton *> buttons;
    for (int column = 0; column < layout->columnCount(); ++column) {
        for (int row = 0; row < layout->rowCount(); ++row) {
            QLayoutItem *item = layout->itemAtPosition(row, column);
            if (item && item->widget())
                buttons << qobject_cast<QPushButton *>(item->widget());
        }
    }
    return buttons;
}

QList<LanguageMeta> TestLanguageSelectionForm::syntheticLanguages(int count)
{
    QList<LanguageMeta> languages;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("x%1").arg(i, 3, 10, QLatin1Char('0'));
        languages << LanguageMeta(id, id, id, id, {});
    }
    return languages;
}

void TestLanguageSelectionForm::gridShape_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("count"); // 0: the whole catalogue
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("shownRows");

    QTest::newRow("66 translation languages") << 1 << 0 << 11 << 11 << 11;
    QTest::newRow("all OCR languages") << 0 << 0 << 22 << 18 << 22;
    QTest::newRow("13 languages") << 1 << 13 << 3 << 1 << 3;
    QTest::newRow("taller than the screen") << 1 << 200 << 34 << 30 << 30;
}

void TestLanguageSelectionForm::gridShape()
{
    QFETCH(int, page);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, lastColumn);
    QFETCH(int, shownRows);
    GlobalSettings *settings = m_settings->get();
    // The window is sized with the header's height before the first layout.
    const int headerHeight = m_form->findChild<QWidget *>(QStringLiteral("Header"))->height();
    if (page == 0) {
        m_form->LoadEngineLang(settings->getEngineLanguages());
        m_form->ShowEngine();
    } else {
        m_form->LoadTransLang(count ? syntheticLanguages(count) : settings->getTranslationLanguages());
        m_form->ShowTrans();
    }
    if (count == 0 && page == 1)
        QCOMPARE(settings->getTranslationLanguages().size(), 66);

    QGridLayout *layout = grid(page);
    const int columns = (layout->count() + rows - 1) / rows;
    QCOMPARE(layout->rowCount(), rows);
    int inLast = 0;
    for (int row = 0; row < rows; ++row)
        inLast += layout->itemAtPosition(row, columns - 1) ? 1 : 0;
    QCOMPARE(inLast, lastColumn);
    QCOMPARE(m_form->findChild<QStackedWidget *>()->currentIndex(), page);

    const QSize size(130 * 6 + 5 + 5 + 30, 20 * shownRows + 5 + 5 + headerHeight + 30);
    QCOMPARE(m_form->size(), size);
    QTRY_COMPARE(m_form->pos(), QPoint(799 / 2 - size.width() / 2, 599 / 2 - size.height() / 2));
    for (const QPushButton *button : buttonsInGridOrder(page)) {
        QCOMPARE(button->width(), 130);
        QVERIFY(button->height() <= 20);
        QVERIFY(button->isFlat());
        QVERIFY(button->isCheckable());
    }
}

// The order is that of the names when the grid was built; the names follow
// the interface language.
void TestLanguageSelectionForm::orderedByStartNames()
{
    QList<LanguageMeta> languages = m_settings->get()->getTranslationLanguages();
    m_form->LoadTransLang(languages);
    std::sort(languages.begin(), languages.end(), PtrLengLessByLang{QStringLiteral("en_US")});

    QApp::setCurrentLanguage(QStringLiteral("de_DE"));
    TrPair::TranslateGlobal();
    const QList<QPushButton *> buttons = buttonsInGridOrder(1);
    QCOMPARE(buttons.size(), languages.size());
    int differentNames = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        const QString german = languages.at(i).getTr(QStringLiteral("de_DE")).name;
        QCOMPARE(buttons.at(i)->text(), german);
        differentNames += german != languages.at(i).getTr(QStringLiteral("en_US")).name ? 1 : 0;
    }
    QVERIFY(differentNames > 0);
}

void TestLanguageSelectionForm::currentLanguageIsMarked()
{
    const QList<EngineLanguageMeta> languages = m_settings->get()->getEngineLanguages();
    m_form->LoadEngineLang(languages);
    m_form->ShowEngine();
    // A click toggles a button's check state; only the settings' answer
    // moves the mark.
    QPushButton *clicked = buttonsInGridOrder(0).at(7);
    clicked->setChecked(true);
    QList<EngineLanguageMeta> preferred{languages.at(3), languages.at(1), languages.at(2), languages.at(0)};
    m_form->setPreferredLanguages(preferred);

    QStringList marked;
    for (const QPushButton *button : buttonsInGridOrder(0)) {
        QCOMPARE(button->property("urgent").toBool(), button->isChecked());
        if (button->isChecked())
            marked << button->text();
    }
    QCOMPARE(marked, QStringList{languages.at(3).getTr(QStringLiteral("en_US")).name});

    // A current language outside the grid marks nothing.
    preferred = {EngineLanguageMeta::getNone()};
    m_form->setPreferredLanguages(preferred);
    for (const QPushButton *button : buttonsInGridOrder(0))
        QVERIFY(!button->isChecked());
}

void TestLanguageSelectionForm::reloadReplacesTheButtons()
{
    const QList<EngineLanguageMeta> languages = m_settings->get()->getEngineLanguages();
    m_form->LoadEngineLang(languages.mid(0, 5));
    m_form->LoadEngineLang(languages.mid(0, 2));
    m_form->LoadEngineLang({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(grid(0)->count(), 2);
    QCOMPARE(m_form->findChildren<QPushButton *>().size(), 2 + 1); // and the close button
}

void TestLanguageSelectionForm::choosing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("shown");

    QTest::newRow("OCR language, hidden") << 0 << false;
    QTest::newRow("OCR language, shown") << 0 << true;
    QTest::newRow("translation language, hidden") << 1 << false;
    QTest::newRow("translation language, shown") << 1 << true;
}

void TestLanguageSelectionForm::choosing()
{
    QFETCH(int, page);
    QFETCH(bool, shown);
    GlobalSettings *settings = m_settings->get();
    bool off = false;
    settings->setTranslationActivation(off);
    m_form->LoadEngineLang(settings->getEngineLanguages());
    m_form->LoadTransLang(settings->getTranslationLanguages());
    QStringList chosen;
    connect(m_form.get(), &LanguageSelectionForm::engineLanguageSelectionChanged,
            [&chosen](EngineLanguageMeta lang) { chosen << QStringLiteral("OCR ") + lang.id; });
    connect(m_form.get(), &LanguageSelectionForm::translationLanguageSelectionChanged,
            [&chosen](LanguageMeta &lang) { chosen << QStringLiteral("translation ") + lang.id; });
    if (shown)
        page == 0 ? m_form->ShowEngine() : m_form->ShowTrans();

    QPushButton *button = buttonsInGridOrder(page).at(4);
    button->click();

    QStringList expected;
    if (shown) {
        const QString id = page == 0 ? m_engineIds.value(button->text()) : m_translationIds.value(button->text());
        expected << (page == 0 ? QStringLiteral("OCR ") : QStringLiteral("translation ")) + id;
    }
    QCOMPARE(chosen, expected);
    QCOMPARE(settings->translationActive(), shown && page == 1);
    QVERIFY(!m_form->isVisible());
}

void TestLanguageSelectionForm::closeButtonChangesNothing()
{
    m_form->LoadTransLang(m_settings->get()->getTranslationLanguages());
    int chosen = 0;
    connect(m_form.get(), &LanguageSelectionForm::translationLanguageSelectionChanged, [&chosen] { ++chosen; });
    QWidget *close = m_form->findChild<QWidget *>(QStringLiteral("pbClose"));
    QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    QCOMPARE(m_form->showModal(nullptr, nullptr), 1);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(chosen, 0);
}

QTEST_MAIN(TestLanguageSelectionForm)
#include "tst_languageselectionform.moc"

/*
 * Checks the language picker on the offscreen screen: the shape and order of its button grids, its
 * size and place, the mark on the current language, and what a click or the close button sends.
 * Page 0 holds the OCR languages and page 1 the translation languages; a page is filled with
 * LoadEngineLang() or LoadTransLang() before it is shown, and the buttons are then read back from
 * its grid layout by position. The default settings are loaded once and shared by the tests, while
 * init() builds a new form for each. Order and texts depend on the interface language, so init()
 * sets English first.
 */
#include "app/QApp.h"
#include "preferences/LanguageSelectionForm.h"
#include "settings/GlobalSettings.h"
#include "support/DefaultSettings.h"
#include "widgets/TrPair.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

// The offscreen screen is 800 x 600, all of it work area. Around its grid
// the window has 5 px margins, a 30 px header and 30 px of extra room: five
// columns of 130 px fit its width, at most 26 rows of 20 px its height.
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
    void namesFit_data();
    void namesFit();
    void headerShowsWhole();
    void besideTheKeptClearWindow_data();
    void besideTheKeptClearWindow();
    void currentLanguageIsMarked();
    void markAwayFromTheText_data();
    void markAwayFromTheText();
    void reloadReplacesTheButtons();
    void choosing_data();
    void choosing();
    void closeButtonChangesNothing_data();
    void closeButtonChangesNothing();

private:
    QGridLayout *grid(int page) const;
    QList<QPushButton *> buttonsInGridOrder(int page) const;
    void show(int page);
    static QList<LanguageMeta> syntheticLanguages(int count);

    // Shared by the tests of the whole run, so a change made by one of them lasts into the next.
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
    // The sizes and positions expected below are worked out for this screen. On another one the
    // run stops here, since QtTest skips the tests when initTestCase() fails.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    // A button shows only a name, so choosing() needs the way back from the English name to the
    // id. If two languages shared a name, the map would keep the later id.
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
    // The direction is program-wide and markAwayFromTheText() changes it. Resetting it here also
    // covers a row that ended early on a failed check.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    m_form.reset();
    // Deletions asked for with deleteLater() wait for an event loop; delivering them now keeps
    // them out of the next test.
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
            // The position is null for an empty cell, as at the end of a last column that is not
            // full: 13 languages in 3 rows and 5 columns leave 2 of the 15 cells empty.
            QLayoutItem *item = layout->itemAtPosition(row, column);
            if (item && item->widget())
                buttons << qobject_cast<QPushButton *>(item->widget());
        }
    }
    return buttons;
}

// Takes the languages from the shared default settings and fills the page before showing it, so
// the window is measured with its buttons in place.
void TestLanguageSelectionForm::show(int page)
{
    GlobalSettings *settings = m_settings->get();
    if (page == 0) {
        m_form->LoadEngineLang(settings->getEngineLanguages());
        m_form->ShowEngine();
    } else {
        m_form->LoadTransLang(settings->getTranslationLanguages());
        m_form->ShowTrans();
    }
}

// The ids run x000, x001 and so on. Padded to three digits they have the same length and sort as
// text in the order of their numbers, and the same string goes in for each of the four texts a
// language takes.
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
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("shownRows");

    // Columns are filled from the left. 66 languages need 14 rows, since 5 x 13 is only 65; four
    // full columns take 56 and the last gets the other 10. 13 languages need 3 rows: 4 x 3 = 12,
    // which leaves 1. 200 languages fill 5 columns of 40, but of 600 px only 530 remain after
    // margins, header and extra room, which is 26 rows of 20 px.
    QTest::newRow("66 languages") << 66 << 14 << 5 << 10 << 14;
    QTest::newRow("13 languages") << 13 << 3 << 5 << 1 << 3;
    QTest::newRow("taller than the screen") << 200 << 40 << 5 << 40 << 26;
}

// Names no wider than the least button width.
void TestLanguageSelectionForm::gridShape()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, lastColumn);
    QFETCH(int, shownRows);
    m_form->LoadTransLang(syntheticLanguages(count));
    m_form->ShowTrans();

    QGridLayout *layout = grid(1);
    int inLast = 0;
    for (int row = 0; row < layout->rowCount(); ++row)
        inLast += layout->itemAtPosition(row, columns - 1) ? 1 : 0;
    QCOMPARE(inLast, lastColumn);
    QVERIFY(layout->itemAtPosition(rows - 1, 0));
    // itemAtPosition() also gives null outside the grid, so these two checks prove that nothing
    // stands one row below or one column beyond the expected shape.
    QVERIFY(!layout->itemAtPosition(rows, 0));
    QVERIFY(!layout->itemAtPosition(0, columns));
    QCOMPARE(m_form->findChild<QStackedWidget *>()->currentIndex(), 1);

    // For 66 languages this is 650 + 40 = 690 px by 280 + 70 = 350 px. For 200 it is 690 by 520 +
    // 70 = 590 px, just within the screen.
    const QSize size(130 * columns + 5 + 5 + 30, 20 * shownRows + 5 + 5 + 30 + 30);
    QCOMPARE(m_form->size(), size);
    // The centre of a range from 0 to 799 is 399 in whole numbers, so a window 690 px wide and 350
    // px high stands at 399 - 345 = 54 and 299 - 175 = 124. The comparison is retried because a
    // window's move may be reported only after events have been handled.
    QTRY_COMPARE(m_form->pos(), QPoint(799 / 2 - size.width() / 2, 599 / 2 - size.height() / 2));
    for (const QPushButton *button : buttonsInGridOrder(1)) {
        QCOMPARE(button->width(), 130);
        QVERIFY(button->height() <= 20);
        QVERIFY(button->isFlat());
        QVERIFY(button->isCheckable());
    }
}

void TestLanguageSelectionForm::namesFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("page");

    for (const char *locale : {"en_US", "de_DE", "he_IL"}) {
        QTest::addRow("%s, OCR languages", locale) << QString::fromLatin1(locale) << 0;
        QTest::addRow("%s, translation languages", locale) << QString::fromLatin1(locale) << 1;
    }
}

// Every name fits its button in bold, the look of the current language,
// and the window stays on the screen.
void TestLanguageSelectionForm::namesFit()
{
    QFETCH(QString, locale);
    QFETCH(int, page);
    // The grid is built with English names and translated afterwards, so showing the page a second
    // time has to make room for texts that were not there when it was filled.
    show(page);
    QApp::setCurrentLanguage(locale);
    TrPair::TranslateGlobal();
    page == 0 ? m_form->ShowEngine() : m_form->ShowTrans();

    for (QPushButton *button : buttonsInGridOrder(page)) {
        QStyleOptionButton option;
        // The room is what the style leaves inside the button's frame and padding, which is less
        // than the button's width when it has either.
        option.initFrom(button);
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        // The bold look is measured for each name and not only for the current one, as another
        // language may become current and bold text usually runs wider.
        QFont bold = button->font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(button->text());
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2, has %3").arg(button->text()).arg(needed)
                                                .arg(room)));
    }
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(m_form->frameGeometry()));
}

// The logo and the close button are not squeezed by the grid below them.
void TestLanguageSelectionForm::headerShowsWhole()
{
    show(0);
    // Sizes inside the window are settled only once it has been laid out and exposed, so nothing
    // is measured before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QPixmap logo(QStringLiteral(":/Images/LanguageSelecton/Images/LanguageSelecton/QV header logo.png"));
    const QPixmap close(QStringLiteral(":/Images/LanguageSelecton/Images/LanguageSelecton/close QV.png"));
    // A picture that failed to load has a height and width of 0 and would let the comparisons
    // below pass for nothing.
    QVERIFY(!logo.isNull() && !close.isNull());
    const auto *header = m_form->findChild<QWidget *>(QStringLiteral("Header"));
    const auto *closeButton = m_form->findChild<QWidget *>(QStringLiteral("pbClose"));
    QVERIFY(closeButton->isVisible());
    QVERIFY(header->height() >= logo.height());
    QVERIFY(closeButton->height() >= close.height());
    QVERIFY(closeButton->width() >= close.width());
    // The button's corner is mapped into the form's coordinates, since its own position is
    // relative to its parent. The whole button has to lie inside the form, not just part of it.
    QVERIFY(m_form->rect().contains(QRect(closeButton->mapTo(m_form.get(), QPoint()), closeButton->size())));
}

void TestLanguageSelectionForm::besideTheKeptClearWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("shape"); // empty: not shaped
    QTest::addColumn<bool>("shown");

    QTest::newRow("docked left") << QRect(0, 200, 300, 120) << QRect() << true;
    QTest::newRow("docked right") << QRect(500, 200, 300, 120) << QRect() << true;
    // A shaped window as wide as the screen shows only its shape.
    QTest::newRow("shaped, docked left") << QRect(0, 200, 800, 120) << QRect(0, 0, 300, 120) << true;
    QTest::newRow("shaped, docked right") << QRect(0, 200, 800, 120) << QRect(500, 0, 300, 120) << true;
    QTest::newRow("hidden") << QRect(0, 200, 800, 120) << QRect() << false;
}

void TestLanguageSelectionForm::besideTheKeptClearWindow()
{
    QFETCH(QRect, window);
    QFETCH(QRect, shape);
    QFETCH(bool, shown);
    QWidget mini(nullptr, Qt::FramelessWindowHint);
    mini.setGeometry(window);
    if (!shape.isEmpty())
        mini.setMask(shape);
    mini.setVisible(shown);
    m_form->setWindowsToKeepClear({&mini});
    for (int page : {0, 1}) {
        show(page);
        const QRect picker = m_form->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(picker));
        // A mask is given in the window's own coordinates. The shape at (500, 0) in a window at
        // (0, 200) therefore covers the screen from (500, 200), 300 px wide and 120 px high.
        const QRect covered = shape.isEmpty() ? window : shape.translated(window.topLeft());
        // A visible window must be left uncovered. The hidden one must be overlapped: it spans the
        // full width from 200 to 320, across the middle of the screen, so a picker that ignores it
        // and stays centred covers part of it.
        QCOMPARE(picker.intersects(covered), !shown);
    }
}
// The order is that of the names when the grid was built; the names follow
// the interface language.
void TestLanguageSelectionForm::orderedByStartNames()
{
    QList<LanguageMeta> languages = m_settings->get()->getTranslationLanguages();
    m_form->LoadTransLang(languages);
    std::sort(languages.begin(), languages.end(), PtrLengLessByLang{QStringLiteral("en_US")});

    // Switched after the grid was built: each button has to keep its language and its place and
    // change only its text, even where German names would sort differently.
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
    // Without at least one name that differs between the two languages, the comparisons above
    // would also pass for buttons that had kept their English texts.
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
    // The first entry of the list is the current language. The other three must stay unmarked,
    // although they are in the list too.
    QList<EngineLanguageMeta> preferred{languages.at(3), languages.at(1), languages.at(2), languages.at(0)};
    m_form->setPreferredLanguages(preferred);

    QStringList marked;
    for (const QPushButton *button : buttonsInGridOrder(0)) {
        // The mark is held twice, as the urgent property and as the check state, and the two must
        // agree on each button, including the one clicked before.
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

void TestLanguageSelectionForm::markAwayFromTheText_data()
{
    QTest::addColumn<int>("direction");

    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

// Horizontal extent, in the form's coordinates, of a button's pixels that
// are the check mark (coloured) or its name (dark grey).
static QPair<int, int> inkColumns(QPushButton *button, bool mark)
{
    const QImage picture = button->grab().toImage();
    int left = INT_MAX;
    int right = INT_MIN;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            const QColor colour = picture.pixelColor(x, y);
            // Saturation runs from 0 to 255, so the grey pixels of the name and its smoothed edges
            // count as not coloured. Transparent pixels count for neither kind, and for the name a
            // lightness of 160 or more is taken as background.
            const bool coloured = colour.saturation() > 100 && colour.alpha() > 0;
            const bool ink = mark ? coloured : !coloured && colour.alpha() > 0 && colour.lightness() < 160;
            if (ink) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // Columns in the picture are relative to the button. Adding its place in the window makes the
    // extents of different buttons comparable.
    const int offset = button->mapTo(button->window(), QPoint()).x();
    return {left + offset, right + offset};
}

// Distance between two column ranges, in either order, and 0 if they overlap. For 10 to 20 and 26
// to 40 the differences are 26 - 20 = 6 and 10 - 40 = -30, so the result is 6.
static int gap(QPair<int, int> a, QPair<int, int> b)
{
    return qMax(0, qMax(b.first - a.second, a.first - b.second));
}

// The check mark stands inside its own button, beside its own name and
// never on it, nearer to it than to a neighbouring column's name.
void TestLanguageSelectionForm::markAwayFromTheText()
{
    QFETCH(int, direction);
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    show(1);
    QGridLayout *layout = grid(1);
    QVERIFY(layout->columnCount() >= 3);
    // A middle column: neighbours on both sides.
    auto *button = qobject_cast<QPushButton *>(layout->itemAtPosition(0, 1)->widget());
    // Which language stands in this cell depends on the sort order, so each one is made current in
    // turn until the mark lands on the chosen button.
    for (const LanguageMeta &language : m_settings->get()->getTranslationLanguages()) {
        QList<LanguageMeta> preferred{language};
        m_form->setTranslateLanguages(preferred);
        if (button->property("urgent").toBool())
            break;
    }
    QVERIFY(button->property("urgent").toBool());

    const QPair<int, int> mark = inkColumns(button, true);
    QVERIFY2(mark.second >= mark.first, "no check mark drawn");
    const int buttonLeft = button->mapTo(m_form.get(), QPoint()).x();
    QVERIFY(mark.first >= buttonLeft);
    QVERIFY(mark.second < buttonLeft + button->width());
    const QPair<int, int> name = inkColumns(button, false);
    QVERIFY(mark.second < name.first || mark.first > name.second);
    for (int column = 0; column < layout->columnCount(); ++column) {
        QLayoutItem *item = layout->itemAtPosition(0, column);
        auto *other = item ? qobject_cast<QPushButton *>(item->widget()) : nullptr;
        if (other && other != button)
            QVERIFY2(gap(mark, name) < gap(mark, inkColumns(other, false)), qPrintable(other->text()));
    }
}

void TestLanguageSelectionForm::reloadReplacesTheButtons()
{
    const QList<EngineLanguageMeta> languages = m_settings->get()->getEngineLanguages();
    m_form->LoadEngineLang(languages.mid(0, 5));
    m_form->LoadEngineLang(languages.mid(0, 2));
    // An empty list leaves the grid as it is: the two buttons of the load before are still there.
    m_form->LoadEngineLang({});
    // Buttons that were replaced may still be waiting for their deferred deletion, and
    // findChildren() would count them.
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
    // The settings are shared between the rows, and an earlier row may have switched translation
    // on. Starting from off lets the check at the end show that choosing a translation language
    // turns it on.
    bool off = false;
    settings->setTranslationActivation(off);
    m_form->LoadEngineLang(settings->getEngineLanguages());
    m_form->LoadTransLang(settings->getTranslationLanguages());
    QStringList chosen;
    // Both signals go into one list with a prefix of their own, so a choice sent for the wrong
    // page, or sent twice, fails the comparison.
    connect(m_form.get(), &LanguageSelectionForm::engineLanguageSelectionChanged,
            [&chosen](EngineLanguageMeta lang) { chosen << QStringLiteral("OCR ") + lang.id; });
    connect(m_form.get(), &LanguageSelectionForm::translationLanguageSelectionChanged,
            [&chosen](LanguageMeta &lang) { chosen << QStringLiteral("translation ") + lang.id; });
    if (shown)
        page == 0 ? m_form->ShowEngine() : m_form->ShowTrans();

    // The buttons exist as soon as the grids are filled, so one can be clicked while the form is
    // hidden. Such a click must send nothing and leave translation off.
    QPushButton *button = buttonsInGridOrder(page).at(4);
    button->click();

    QStringList expected;
    if (shown) {
        const QString id = page == 0 ? m_engineIds.value(button->text()) : m_translationIds.value(button->text());
        expected << (page == 0 ? QStringLiteral("OCR ") : QStringLiteral("translation ")) + id;
    }
    QCOMPARE(chosen, expected);
    QCOMPARE(settings->translationActive(), shown && page == 1);
    // In the rows that show the form, this proves that making a choice also closes it.
    QVERIFY(!m_form->isVisible());
}

void TestLanguageSelectionForm::closeButtonChangesNothing_data()
{
    QTest::addColumn<bool>("modal");

    QTest::newRow("run modally") << true;
    QTest::newRow("opened from the drop-down") << false;
}

void TestLanguageSelectionForm::closeButtonChangesNothing()
{
    QFETCH(bool, modal);
    m_form->LoadTransLang(m_settings->get()->getTranslationLanguages());
    int chosen = 0;
    connect(m_form.get(), &LanguageSelectionForm::translationLanguageSelectionChanged, [&chosen] { ++chosen; });
    QWidget *close = m_form->findChild<QWidget *>(QStringLiteral("pbClose"));
    if (modal) {
        // showModal() does not return until the window is closed, so the click is queued first;
        // the zero timer fires once the modal event loop runs. After the close button the call
        // returns 1, and no choice has been sent.
        QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
        QCOMPARE(m_form->showModal(nullptr, nullptr), 1);
    } else {
        m_form->ShowTrans();
        QVERIFY(m_form->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
    }
    QVERIFY(!m_form->isVisible());
    QCOMPARE(chosen, 0);
}

QTEST_MAIN(TestLanguageSelectionForm)
#include "tst_languageselectionform.moc"

/*
 * Drives the drop-down menu inside the program and checks its signals, highlighted rows, place on
 * the screen, window shape and shown texts. Qt Test builds a new anchor window and menu around
 * each data row, while one settings object serves the whole run. Tests that need the menu on
 * screen call openMenu() and then either send mouse and key events or hand a screen position
 * straight to checkCursor(), without moving the real pointer. The results are read back from child
 * widgets found by object name, from the window's geometry and mask, and from recorded signals.
 */
#include "support/DefaultSettings.h"
#include "support/DropDownAnchorWindow.h"
#include "support/FakeTranslator.h"
#include "support/SignalRecorder.h"

#include "app/QApp.h"
#include "miniwindow/DropDownMenuForm.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"
#include "widgets/QMouseFrame.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// These rows define the main column for rowsOnScreen() and highlightedRows(), which reports names
// in this order. pbWirelessToggle is left out because an open menu does not show it, as
// wirelessFollowsSettings() checks.
const QStringList kMainRows = {QStringLiteral("pbOpenScanType"),    QStringLiteral("pbOpenInputLanguage"),
                               QStringLiteral("pbOpenTranslateLang"), QStringLiteral("pbReadAloudToggle"),
                               QStringLiteral("pbOpenSettings"),    QStringLiteral("pbCloseApp")};

// The box of the pixels that differ between two pictures of one size.
QRect differing(const QImage &one, const QImage &other)
{
    // Starts as a null rectangle, so equal pictures give an empty box. Differences at (3, 2) and
    // (7, 5) alone give a box at (3, 2) of 5 x 4 pixels. The second picture must be at least as
    // large as the first, since the loops go by the first one's size.
    QRect box;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QString fullName(const LanguageMeta &language)
{
    return language.getTr(QApp::getCurrentLanguage()).name;
}

QString fullName(const EngineLanguageMeta &language)
{
    return language.getTr(QApp::getCurrentLanguage()).name;
}

} // namespace

// init() and cleanup() run around each data row, so a menu never carries state into the next one.
// The settings do: a switch set by one test keeps its value for those that follow, so a test that
// depends on a switch has to set it itself.
class TestDropDownMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void hover_data();
    void hover();
    void hiddenListIsNeverHit();
    void samePositionChangesNothing();
    void hiddenMenuForgetsHoveredItem();
    void placement_data();
    void placement();
    void shapeFollowsWhatIsPainted_data();
    void shapeFollowsWhatIsPainted();
    void windowIsWhatItShows_data();
    void windowIsWhatItShows();
    void languageRows();
    void checkMarkBesideText_data();
    void checkMarkBesideText();
    void scanTypeFromSettings_data();
    void scanTypeFromSettings();
    void firstStartScanTypeIsMarked();
    void readAloudLabelAndBox();
    void wirelessFollowsSettings();
    void valuesFollowLanguageChange_data();
    void valuesFollowLanguageChange();
    void quitEndsTheLoop();
    void pressesInTheProgram_data();
    void pressesInTheProgram();
    void cleanupTestCase();

private:
    // Searches all levels below the menu and gives null when no child has both this name and this
    // type. The geometry helpers use the result unchecked, so a renamed widget has to be renamed
    // here too.
    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        return m_menu->findChild<T *>(name);
    }
    QPoint globalPoint(const QString &widget, int dx, int dy, bool fromRight) const;
    void hoverOver(const QString &widget);
    QStringList highlightedRows() const;
    QRect globalRect(const QString &widget) const;
    QRect rowsOnScreen() const;
    void openMenu(Qt::LayoutDirection direction = Qt::LeftToRight);

    std::unique_ptr<DefaultSettings> m_defaults;
    // Borrowed from m_defaults, and valid only until cleanupTestCase() resets that.
    GlobalSettings *m_settings = nullptr;
    std::unique_ptr<DropDownAnchorWindow> m_anchorWindow;
    std::unique_ptr<DropDownMenuForm> m_menu;
};

void TestDropDownMenu::initTestCase()
{
    initQuoviResources();
    m_defaults = std::make_unique<DefaultSettings>();
    QVERIFY(m_defaults->load());
    m_settings = m_defaults->get();
    // languageRows() takes the first four entries of each list and reads them by index, so shorter
    // lists would end in an access out of range.
    QVERIFY(m_settings->getEngineLanguages().size() >= 4);
    QVERIFY(m_settings->getTranslationLanguages().size() >= 4);
}

void TestDropDownMenu::pressesInTheProgram_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("closes");
    QTest::newRow("beside the button, in its window") << "window" << true;
    QTest::newRow("on the button that opened it") << "opener" << false;
    QTest::newRow("on a row") << "row" << false;
    QTest::newRow("Escape") << "escape" << true;
}

// As a menu: a press anywhere else in the program or Escape closes it; the
// button that opened it closes it by its own toggle.
void TestDropDownMenu::pressesInTheProgram()
{
    QFETCH(QString, where);
    QFETCH(bool, closes);
    openMenu();
    QSignalSpy hides(m_menu.get(), &DropDownMenuForm::onHide);
    // The anchor button covers x 10 to 49 and y 10 to 29 of its window, so (280, 5) is beside it.
    // The row case sends a press without a release, which leaves out whatever a full click on that
    // row does.
    if (where == QLatin1String("window"))
        QTest::mouseClick(m_anchorWindow.get(), Qt::LeftButton, {}, QPoint(280, 5));
    else if (where == QLatin1String("opener"))
        QTest::mouseClick(m_anchorWindow->opener(), Qt::LeftButton, {}, QPoint(5, 5));
    else if (where == QLatin1String("row"))
        QTest::mousePress(child(QStringLiteral("pbOpenSettings")), Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::keyClick(m_menu.get(), Qt::Key_Escape);
    // Nothing is polled here: the menu has to close, or stay open, while the event is being
    // delivered.
    QCOMPARE(m_menu->isVisible(), !closes);
    QCOMPARE(hides.count(), closes ? 1 : 0);
}

void TestDropDownMenu::cleanupTestCase()
{
    m_defaults.reset();
}

void TestDropDownMenu::init()
{
    m_anchorWindow = std::make_unique<DropDownAnchorWindow>();
    QVERIFY(m_anchorWindow->showExposed());
    m_menu = std::make_unique<DropDownMenuForm>();
}

void TestDropDownMenu::cleanup()
{
    // The menu was opened from a button of the anchor window, so it is destroyed first.
    m_menu.reset();
    m_anchorWindow.reset();
}

void TestDropDownMenu::openMenu(Qt::LayoutDirection direction)
{
    // The direction decides which edge of the button the rows line up with and to which side the
    // lists open. A failed wait below is recorded as a test failure but returns only from this
    // helper.
    m_menu->showInit(m_anchorWindow->opener(), direction);
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
}

QPoint TestDropDownMenu::globalPoint(const QString &widget, int dx, int dy, bool fromRight) const
{
    const QWidget *target = child(widget);
    // With fromRight, dx counts from the first column past the right edge: for a widget 200 wide,
    // dx 8 gives local x 208. Without it, a negative dx gives a point to the left of the widget.
    return target->mapToGlobal(QPoint(fromRight ? target->width() + dx : dx, dy));
}

void TestDropDownMenu::hoverOver(const QString &widget)
{
    const QWidget *target = child(widget);
    // Uses the middle of the row, well away from the borders between rows that hover_data()
    // probes.
    m_menu->checkCursor(target->mapToGlobal(target->rect().center()));
}

QRect TestDropDownMenu::globalRect(const QString &widget) const
{
    const QWidget *target = child(widget);
    return QRect(target->mapToGlobal(QPoint(0, 0)), target->size());
}

QRect TestDropDownMenu::rowsOnScreen() const
{
    // Uniting with a null rectangle gives the other one unchanged, so the first row needs no
    // special case.
    QRect rows;
    for (const QString &name : kMainRows)
        rows |= globalRect(name);
    return rows;
}

QStringList TestDropDownMenu::highlightedRows() const
{
    QStringList rows;
    for (const QString &name : kMainRows) {
        // A row that never had the property gives an invalid value, which reads as false, so it
        // counts as not highlighted.
        if (child(name)->property("urgent").toBool())
            rows << name;
    }
    return rows;
}

// Each control with the signals it gives; the opener is hovered first so
// that a side list is on screen.
void TestDropDownMenu::clicks_data()
{
    // The order within "emitted" is part of the expectation: language rows announce onHide()
    // before the choice, scan types announce the choice before onHide(). An empty "opener" means
    // that the control is in the main column and needs no hover.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<bool>("staysOpen");

    const QString input = QStringLiteral("pbOpenInputLanguage");
    const QString trans = QStringLiteral("pbOpenTranslateLang");
    QTest::newRow("first OCR language") << input << "pbFirstInputLangSelect"
                                        << QStringList{"onHide()", "selectedLanguageChanged(1)"} << false;
    QTest::newRow("second OCR language") << input << "pbSecondInputLangSelect"
                                         << QStringList{"onHide()", "selectedLanguageChanged(2)"} << false;
    QTest::newRow("third OCR language") << input << "pbThirdInputLangSelect"
                                        << QStringList{"onHide()", "selectedLanguageChanged(3)"} << false;
    // The translation rows count from the bottom: the top one reports 3 and the bottom one 1, the
    // reverse of the OCR rows. languageRows() expects the same order in the names.
    QTest::newRow("top translation language") << trans << "pbFirstTransLangSelect"
                                              << QStringList{"onHide()", "selectedTransLanguageChanged(3)"} << false;
    QTest::newRow("middle translation language") << trans << "pbSecondTransLangSelect"
                                                 << QStringList{"onHide()", "selectedTransLanguageChanged(2)"} << false;
    QTest::newRow("bottom translation language") << trans << "pbThirdTransLangSelect"
                                                 << QStringList{"onHide()", "selectedTransLanguageChanged(1)"} << false;
    // Choosing the language already in use gives no signal, not even onHide(), and yet the menu is
    // gone afterwards.
    QTest::newRow("current OCR language") << input << "pbCurrInputLangSelect" << QStringList() << false;
    QTest::newRow("current translation language") << trans << "pbCurrTransLangSelect" << QStringList() << false;
    QTest::newRow("all OCR languages") << input << "pbShowAllInputLangSelect" << QStringList{"onHide()"} << false;
    QTest::newRow("all translation languages") << trans << "pbShowAllTransLangSelect" << QStringList{"onHide()"}
                                               << false;
    // clicks() writes SCAN_NUMBERS as a word and any other scan type as its number, which is why
    // the next row expects 5.
    QTest::newRow("Numbers") << "pbOpenScanType" << "pbScanType_Numbersp"
                             << QStringList{"scanTypeChanged(Numbers)", "onHide()"} << false;
    QTest::newRow("Barcode") << "pbOpenScanType" << "pbScanType_Barcodep"
                             << QStringList{"scanTypeChanged(5)", "onHide()"} << false;
    QTest::newRow("settings") << "" << "pbPreferences" << QStringList{"onHide()", "showPreferences()"} << false;
    QTest::newRow("read aloud") << "" << "cbxReadAloud" << QStringList{"readAloudButtonPressed(true)"} << true;
    QTest::newRow("translate box") << "" << "cbxTranslate" << QStringList{"OnTranslationActivationChange(true)"}
                                   << true;
    QTest::newRow("translate row") << "" << "pbOpenTranslateLang"
                                   << QStringList{"OnTranslationActivationChange(true)"} << true;
    QTest::newRow("scan-type opener") << "" << "pbOpenScanType" << QStringList() << true;
    QTest::newRow("read-aloud row") << "" << "pbReadAloudToggle" << QStringList() << true;
}

void TestDropDownMenu::clicks()
{
    QFETCH(QString, opener);
    QFETCH(QString, control);
    QFETCH(QStringList, emitted);
    QFETCH(bool, staysOpen);
    // The settings outlive each row, so translation is switched off every time; only then is
    // "true" the value a click on the translate box or row should announce.
    bool off = false;
    m_settings->setTranslationActivation(off);
    openMenu();
    // A control in a side list is visible only while its list is open, and the check two lines
    // below depends on that.
    if (!opener.isEmpty())
        hoverOver(opener);
    QWidget *target = child(control);
    QVERIFY(target->isVisible());
    // Attached after the opening and the hover, so only what the click causes is recorded.
    SignalRecorder recorder;
    recorder.watchAll(m_menu.get());
    QStringList scanTypes;
    // Keeps the scan types in the order they are emitted, so that each recorded scanTypeChanged
    // line can be paired with its own value further down.
    connect(m_menu.get(), &DropDownMenuForm::scanTypeChanged, [&scanTypes](ScanType type) {
        scanTypes << (type == SCAN_NUMBERS ? QStringLiteral("Numbers") : QString::number(type));
    });

    // The click goes near the left edge at mid height, (4, 15) for a control 30 high. A check box
    // reacts only inside its click area, which starts at the left in a left-to-right layout.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target->height() / 2));
    // The translate row hands its click on through the event queue.
    QCoreApplication::processEvents();

    // The window's own show and hide announcements are not the menu's.
    QStringList lines;
    for (const QString &line : recorder.lines()) {
        if (line.startsWith(QLatin1String("window")))
            continue;
        // The recorder's own text for the enum argument is replaced by the value the lambda
        // stored, so a click on Barcode gives "scanTypeChanged(5)". Each such line takes one
        // stored value off the front.
        const bool scanType = line.startsWith(QLatin1String("scanTypeChanged"));
        lines << (scanType ? QStringLiteral("scanTypeChanged(%1)").arg(scanTypes.takeFirst()) : line);
    }
    // Joined into one string so that a failure prints both whole sequences, not just the first
    // entry that differs.
    QCOMPARE(lines.join(QLatin1Char(';')), emitted.join(QLatin1Char(';')));
    QCOMPARE(m_menu->isVisible(), staysOpen);
}

void TestDropDownMenu::hover_data()
{
    // "before" is a row to hover first, or empty for a menu just opened. dx and dy are measured
    // from the widget's top left corner, or dx from its right edge when fromRight is set.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<QStringList>("highlighted");
    QTest::addColumn<int>("page"); // -1: no side list shown

    QTest::newRow("scan-type row") << "" << "pbOpenScanType" << 20 << 15 << false << QStringList{"pbOpenScanType"}
                                   << 0;
    // The border between two rows lies five pixel lines below the top of the lower one: dy 4 still
    // belongs to the scan-type row, dy 5 to the language row.
    QTest::newRow("top five lines of the language row")
        << "" << "pbOpenInputLanguage" << 20 << 4 << false << QStringList{"pbOpenScanType"} << 0;
    QTest::newRow("sixth line of the language row")
        << "" << "pbOpenInputLanguage" << 20 << 5 << false << QStringList{"pbOpenInputLanguage"} << 1;
    // The main column also reacts a little outside its edge: 8 pixels to the left still hits the
    // row, 11 pixels does not.
    QTest::newRow("8 px left of the main column")
        << "" << "pbOpenTranslateLang" << -8 << 15 << false << QStringList{"pbOpenTranslateLang"} << 2;
    QTest::newRow("11 px left of the main column") << "" << "pbOpenTranslateLang" << -11 << 15 << false
                                                   << QStringList() << -1;
    QTest::newRow("8 px right of the open list") << "pbOpenInputLanguage" << "frameInputLanguage" << 8 << 40 << true
                                                 << QStringList{"pbOpenInputLanguage"} << 1;
    // With the pointer inside a side list, the row that opened it stays highlighted and the list
    // stays open.
    QTest::newRow("into the scan-type list") << "pbOpenScanType" << "frameScanTypeMenu" << 30 << 100 << false
                                             << QStringList{"pbOpenScanType"} << 0;
    // A row without a list of its own takes the highlight and closes the list that was open.
    QTest::newRow("onto Settings") << "pbOpenScanType" << "pbOpenSettings" << 30 << 15 << false
                                   << QStringList{"pbOpenSettings"} << -1;
    // Leaving the menu clears the highlight but keeps the open list, so page 1 is still expected.
    // The rows that expect no highlight and -1 had no list open before.
    QTest::newRow("off the menu") << "pbOpenInputLanguage" << "pbOpenScanType" << 20 << -60 << false << QStringList()
                                  << 1;
    QTest::newRow("below the last row") << "" << "pbCloseApp" << 30 << 36 << false << QStringList() << -1;
}

void TestDropDownMenu::hover()
{
    QFETCH(QString, before);
    QFETCH(QString, widget);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, fromRight);
    QFETCH(QStringList, highlighted);
    QFETCH(int, page);
    openMenu();
    if (!before.isEmpty())
        hoverOver(before);

    m_menu->checkCursor(globalPoint(widget, dx, dy, fromRight));

    QCOMPARE(highlightedRows(), highlighted);
    auto *stack = child<QStackedWidget>(QStringLiteral("swSideMenus"));
    // The page number is compared only while the stack is shown, because a hidden stack still has
    // a current index.
    QCOMPARE(stack->isVisible(), page >= 0);
    if (page >= 0)
        QCOMPARE(stack->currentIndex(), page);
}

void TestDropDownMenu::hiddenListIsNeverHit()
{
    openMenu();
    hoverOver(QStringLiteral("pbOpenScanType"));
    // The point is worked out while the list is open and used again after Settings has closed it.
    // It must then count as outside the menu and neither highlight a row nor bring the list back.
    const QPoint inList = globalPoint(QStringLiteral("frameScanTypeMenu"), 30, 100, false);
    hoverOver(QStringLiteral("pbOpenSettings"));
    auto *stack = child<QStackedWidget>(QStringLiteral("swSideMenus"));
    QVERIFY(!stack->isVisible());
    m_menu->checkCursor(inList);
    QCOMPARE(highlightedRows(), QStringList());
    QVERIFY(!stack->isVisible());
}

void TestDropDownMenu::samePositionChangesNothing()
{
    openMenu();
    const QPoint position = globalPoint(QStringLiteral("pbOpenScanType"), 20, 15, false);
    m_menu->checkCursor(position);
    auto *stack = child<QStackedWidget>(QStringLiteral("swSideMenus"));
    // Hiding the stack behind the menu's back serves as a probe: if checkCursor() opened the list
    // again, it would show. The same position and a neighbouring pixel on the same row must both
    // leave it hidden; only going to Settings and back opens it.
    stack->hide();
    m_menu->checkCursor(position);
    QVERIFY(!stack->isVisible());
    m_menu->checkCursor(position + QPoint(1, 0));
    QVERIFY(!stack->isVisible()); // the same row as before: nothing to open
    m_menu->checkCursor(globalPoint(QStringLiteral("pbOpenSettings"), 20, 15, false));
    m_menu->checkCursor(position);
    QVERIFY(stack->isVisible());
}

// The hovered row is forgotten while hidden, so the next opening opens the
// row's list again at once.
void TestDropDownMenu::hiddenMenuForgetsHoveredItem()
{
    openMenu();
    hoverOver(QStringLiteral("pbOpenScanType"));
    m_menu->hideOption();
    // A cursor check made while the menu is hidden. After the second opening the list is still
    // closed, and the hover over the same row has to open it, which it would not do if the row
    // still counted as hovered.
    m_menu->checkCursor(QPoint(0, 0));
    openMenu();
    auto *stack = child<QStackedWidget>(QStringLiteral("swSideMenus"));
    QVERIFY(!stack->isVisible());
    m_menu->checkCursor(globalPoint(QStringLiteral("pbOpenScanType"), 22, 15, false));
    QVERIFY(stack->isVisible());
}

void TestDropDownMenu::placement_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QPoint>("windowPos");
    QTest::addColumn<bool>("raised");

    // The anchor is 40 x 20 at (10, 10) of its window.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("left to right") << false << QPoint(100, 100) << false;
    QTest::newRow("right to left") << true << QPoint(area.right() - 300, 100) << false;
    QTest::newRow("near the bottom") << false << QPoint(100, area.bottom() - 100) << true;
    QTest::newRow("near the bottom, right to left") << true << QPoint(area.right() - 300, area.bottom() - 80) << true;
    // The window starts 10 pixels outside the work area, which puts the anchor exactly on its left
    // edge.
    QTest::newRow("at the left edge") << false << QPoint(area.left() - 10, 100) << false;
    // right() is the last pixel inside, hence the + 1. In a work area 1920 wide starting at 0 the
    // window goes to x 1870 and the anchor covers 1880 to 1919, flush with the right edge.
    QTest::newRow("at the right edge, right to left") << true << QPoint(area.right() + 1 - 50, 100) << false;
}

// Where the rows land on the screen: below the anchor, against its outer
// edge, within the work area.
void TestDropDownMenu::placement()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QPoint, windowPos);
    QFETCH(bool, raised);
    m_anchorWindow->move(windowPos);
    // The window system may carry out the move later, so the test waits for it; the last check of
    // the window's height compares with this position.
    QTRY_COMPARE(m_anchorWindow->pos(), windowPos);

    openMenu(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    const QRect rows = rowsOnScreen();
    // The anchor is measured after the opening, because near the bottom the opening moves the
    // anchor window up to make room.
    const QWidget *opener = m_anchorWindow->opener();
    const QRect anchor(opener->mapToGlobal(QPoint(0, 0)), opener->size());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString where = QStringLiteral("rows at %1,%2 %3x%4, anchor at %5,%6 %7x%8")
                              .arg(rows.x()).arg(rows.y()).arg(rows.width()).arg(rows.height())
                              .arg(anchor.x()).arg(anchor.y()).arg(anchor.width()).arg(anchor.height());
    QVERIFY2(area.contains(rows), qPrintable(where));
    // bottom() is the last line inside the anchor: with an anchor at y 110 and 20 high it is 129,
    // so the rows may start at 130 to 139.
    QVERIFY2(rows.top() > anchor.bottom() && rows.top() <= anchor.bottom() + 10, qPrintable(where));
    // Left edges are compared in left-to-right and right edges in right-to-left. A positive gap
    // means that the rows reach out past the anchor, and up to 10 pixels either way is accepted.
    const int edgeGap = rightToLeft ? rows.right() - anchor.right() : anchor.left() - rows.left();
    QVERIFY2(qAbs(edgeGap) <= 10, qPrintable(where));
    QCOMPARE(m_anchorWindow->pos().y() < windowPos.y(), raised);

    // The side lists open within the work area too, and the window with them.
    const QStringList openers{"pbOpenScanType", "pbOpenInputLanguage", "pbOpenTranslateLang"};
    const QStringList lists{"frameScanTypeMenu", "frameInputLanguage", "frameTransLanguage"};
    // The lists are opened one after another in the same menu, so each step also covers the change
    // from one list to the next.
    for (int i = 0; i < openers.size(); ++i) {
        hoverOver(openers.at(i));
        QVERIFY2(area.contains(globalRect(lists.at(i))), qPrintable(lists.at(i)));
        QVERIFY2(area.contains(m_menu->geometry()), qPrintable(lists.at(i)));
    }
}

// The window takes input and shows only where the rows and the open side
// list are.
void TestDropDownMenu::shapeFollowsWhatIsPainted_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestDropDownMenu::shapeFollowsWhatIsPainted()
{
    QFETCH(bool, rightToLeft);
    openMenu(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // True when the mask covers the whole part. The part is mapped to the menu's coordinates
    // because the mask is given in those, and nothing may remain after the mask is taken away.
    auto inShape = [this](const QString &name) {
        const QWidget *part = child(name);
        const QRegion painted(QRect(part->mapTo(m_menu.get(), QPoint(0, 0)), part->size()));
        return painted.subtracted(m_menu->mask()).isEmpty();
    };
    QRect rows;
    for (const QString &name : kMainRows) {
        QVERIFY2(inShape(name), qPrintable(name));
        rows |= QRect(child(name)->mapTo(m_menu.get(), QPoint(0, 0)), child(name)->size());
    }
    // The check per row cannot notice a mask that is too large; comparing the outer bounds does.
    QCOMPARE(m_menu->mask().boundingRect(), rows);

    hoverOver(QStringLiteral("pbOpenScanType"));
    QVERIFY(inShape(QStringLiteral("frameScanTypeMenu")));
    QVERIFY(!inShape(QStringLiteral("frameInputLanguage")));
    hoverOver(QStringLiteral("pbOpenSettings"));
    QVERIFY(!inShape(QStringLiteral("frameScanTypeMenu")));
    // The mask has to shrink to its first bounds once the list has closed, or the empty place
    // would go on catching clicks.
    QCOMPARE(m_menu->mask().boundingRect(), rows);
}

// The window is no larger than the rows and the open side list, and the
// rows keep their place on the screen while a list opens and closes beside
// them.
void TestDropDownMenu::windowIsWhatItShows_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("list");

    // Two directions with four cases each give eight rows. The "no list" case hovers Settings, and
    // its empty list name tells the test to expect the rows alone.
    for (const bool rightToLeft : {false, true}) {
        const QString direction = rightToLeft ? QStringLiteral("right to left") : QStringLiteral("left to right");
        QTest::newRow(qPrintable(direction + ", no list")) << rightToLeft << "pbOpenSettings" << "";
        QTest::newRow(qPrintable(direction + ", scan types"))
            << rightToLeft << "pbOpenScanType" << "frameScanTypeMenu";
        QTest::newRow(qPrintable(direction + ", OCR languages"))
            << rightToLeft << "pbOpenInputLanguage" << "frameInputLanguage";
        QTest::newRow(qPrintable(direction + ", translation languages"))
            << rightToLeft << "pbOpenTranslateLang" << "frameTransLanguage";
    }
}

void TestDropDownMenu::windowIsWhatItShows()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, opener);
    QFETCH(QString, list);
    openMenu(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect rows = rowsOnScreen();
    QCOMPARE(m_menu->geometry(), rows);

    hoverOver(opener);
    // In right-to-left the window has to grow to the left, so its own origin moves while the rows
    // must keep their screen position.
    QCOMPARE(rowsOnScreen(), rows);
    // Rows at (100, 130) of 200 x 180 with a list at (300, 130) of 150 x 180 would need a window
    // at (100, 130) of 350 x 180.
    const QRect shown = list.isEmpty() ? rows : rows | globalRect(list);
    QCOMPARE(m_menu->geometry(), shown);
    // The mask reaches all four edges of the window, so no unused strip is left along any of them.
    QCOMPARE(m_menu->mask().boundingRect(), m_menu->rect());

    // The Close row has no list, so hovering it must bring the window back to the rows alone.
    hoverOver(QStringLiteral("pbCloseApp"));
    QCOMPARE(rowsOnScreen(), rows);
    QCOMPARE(m_menu->geometry(), rows);
}

void TestDropDownMenu::languageRows()
{
    const QList<EngineLanguageMeta> engine = m_settings->getEngineLanguages().mid(0, 4);
    const QList<LanguageMeta> translation = m_settings->getTranslationLanguages().mid(0, 4);
    // The menu is given lists of its own, while the expected values are read from the constant
    // ones.
    QList<EngineLanguageMeta> engineList = engine;
    QList<LanguageMeta> translationList = translation;
    m_menu->setPreferredLanguages(engineList);
    m_menu->setTranslateLanguages(translationList);
    m_menu->setInputLangOnMenu(engine.at(2));
    m_menu->setTransLangOnMenu(translation.at(1));

    // Position i names the row that must show entry i. Entry 0 is the current language; in the
    // translation rows entry 1 stands at the bottom and entry 3 at the top.
    const QStringList engineRows = {"pbCurrInputLangSelect", "pbFirstInputLangSelect", "pbSecondInputLangSelect",
                                    "pbThirdInputLangSelect"};
    // The translation rows show the most recent language first.
    const QStringList translationRows = {"pbCurrTransLangSelect", "pbThirdTransLangSelect",
                                         "pbSecondTransLangSelect", "pbFirstTransLangSelect"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(child<QPushButton>(engineRows.at(i))->text(), fullName(engine.at(i)));
        QCOMPARE(child<QPushButton>(translationRows.at(i))->text(), fullName(translation.at(i)));
    }
    // The labels of the main column follow setInputLangOnMenu() and setTransLangOnMenu(), not
    // entry 0 of the lists; indexes 2 and 1 are used so that a mix-up would show.
    QCOMPARE(child<QLabel>(QStringLiteral("lblInputLang"))->text(), fullName(engine.at(2)));
    QCOMPARE(child<QLabel>(QStringLiteral("lblTransLang"))->text(), fullName(translation.at(1)));

    // A shorter list leaves the rows without an entry empty.
    engineList = engine.mid(0, 2);
    m_menu->setPreferredLanguages(engineList);
    QCOMPARE(child<QPushButton>(QStringLiteral("pbFirstInputLangSelect"))->text(), fullName(engine.at(1)));
    QCOMPARE(child<QPushButton>(QStringLiteral("pbSecondInputLangSelect"))->text(), QString());
}

void TestDropDownMenu::checkMarkBesideText_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("opensToTheLeft");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("name");
    const QString scanning = QStringLiteral("pbOpenInputLanguage");
    const QString translation = QStringLiteral("pbOpenTranslateLang");
    const QString french = QString::fromUtf8("\u05e6\u05e8\u05e4\u05ea\u05d9\u05ea");
    const QString portuguese = QString::fromUtf8("\u05e4\u05d5\u05e8\u05d8\u05d5\u05d2\u05d6\u05d9\u05ea");
    // The side the list opens to and the direction of the text vary independently, which gives
    // eight rows. The mark's place has to depend on the text direction alone.
    for (const bool toTheLeft : {false, true}) {
        const char *side = toTheLeft ? "docked right" : "docked left";
        QTest::addRow("en, %s, scanning language", side)
            << false << toTheLeft << scanning << "pbCurrInputLangSelect" << "French";
        QTest::addRow("en, %s, translation language", side)
            << false << toTheLeft << translation << "pbCurrTransLangSelect" << "Portuguese";
        QTest::addRow("he, %s, scanning language", side)
            << true << toTheLeft << scanning << "pbCurrInputLangSelect" << french;
        QTest::addRow("he, %s, translation language", side)
            << true << toTheLeft << translation << "pbCurrTransLangSelect" << portuguese;
    }
}

// The current language's check mark stands at the end of its name, where
// the reader finishes, clear of it; the name keeps a margin at both edges.
void TestDropDownMenu::checkMarkBesideText()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, opensToTheLeft);
    QFETCH(QString, opener);
    QFETCH(QString, row);
    QFETCH(QString, name);
    // This sets the reading direction of the whole program, while the argument of openMenu() below
    // only stands for the docking side. The guard restores it even when a failed check returns
    // early, so later tests start left to right.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto leftToRightAgain = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    openMenu(opensToTheLeft ? Qt::RightToLeft : Qt::LeftToRight);
    hoverOver(opener);
    auto *button = child<QPushButton>(row);
    QTRY_VERIFY(button->isVisible());

    // The name and the mark are told apart by pictures. Without text the button paints only its
    // face and the mark, so what a name adds to that is the name itself.
    button->setText(QString());
    const QImage bare = button->grab().toImage();
    button->setText(name);
    const QRect text = differing(button->grab().toImage(), bare);
    QImage face(bare.size(), bare.format());
    // A plain picture in the colour of the button's centre stands for the bare face, and whatever
    // differs from it is taken as the mark. This needs a centre pixel that is free of the mark and
    // a face of one colour.
    face.fill(bare.pixel(bare.width() / 2, bare.height() / 2));
    const QRect mark = differing(bare, face);
    QVERIFY2(!text.isEmpty() && !mark.isEmpty(), "the row paints its name and its mark");

    constexpr int kMargin = 8;
    // The mark is widened by 4 pixels on both sides: one covering columns 150 to 161 counts as 146
    // to 165, so a name to its left must end at 145 or earlier.
    QVERIFY2(!text.intersects(mark.adjusted(-kMargin / 2, 0, kMargin / 2, 0)), "the mark stands clear of the name");
    // The test above also passes when the two are apart vertically or in the wrong order, so the
    // order is checked on its own.
    QVERIFY(rightToLeft ? mark.right() < text.left() : mark.left() > text.right());
    QVERIFY(text.left() >= kMargin);
    // Leaves 8 free columns, like the check on the left: in a button 200 wide the name may reach
    // column 191 at most.
    QVERIFY(text.right() < button->width() - kMargin);
}

void TestDropDownMenu::scanTypeFromSettings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("label");

    QTest::newRow("text") << 0 << "pbScanType_Text" << "Text";
    QTest::newRow("image") << 2 << "pbScanType_Image" << "Image";
    QTest::newRow("numbers") << 3 << "pbScanType_Numbers" << "Numbers";
    QTest::newRow("table") << 4 << "pbScanType_Table" << "Table";
    QTest::newRow("barcode") << 5 << "pbScanType_Barcode" << "Barcode";
    // The last three types have no row in the menu, so the Image choice made beforehand has to
    // stay.
    QTest::newRow("single word is ignored") << 1 << "pbScanType_Image" << "Image";
    QTest::newRow("click is ignored") << 6 << "pbScanType_Image" << "Image";
    QTest::newRow("page break is ignored") << 7 << "pbScanType_Image" << "Image";
}

void TestDropDownMenu::scanTypeFromSettings()
{
    QFETCH(int, type);
    QFETCH(QString, row);
    QFETCH(QString, label);
    QSignalSpy chosen(m_menu.get(), &DropDownMenuForm::scanTypeChanged);
    // Starting from Image makes both outcomes visible: a new menu marks Text, so an ignored type
    // that reset the choice would be noticed.
    m_menu->setScanType(SCAN_IMAGE);
    m_menu->setScanType(static_cast<ScanType>(type));
    // Setting the type from outside must not be announced as a choice by the user.
    QCOMPARE(chosen.count(), 0);
    QStringList marked;
    // The push buttons inside the frames share this prefix, with a "p" at the end, but the search
    // by type leaves them out.
    for (QMouseFrame *frame : m_menu->findChildren<QMouseFrame *>(QRegularExpression(QStringLiteral("^pbScanType_")))) {
        if (frame->property("urgent").toBool())
            marked << frame->objectName();
        const auto *button = frame->findChild<QPushButton *>();
        // The highlight and the checked button show the same choice and have to agree in every
        // row, the unmarked ones included.
        QCOMPARE(button->isChecked(), frame->property("urgent").toBool());
    }
    QCOMPARE(marked, QStringList{row});
    QCOMPARE(child<QLabel>(QStringLiteral("lblScanType"))->text(), label);
}

// The settings never announce the scan type they start with.
void TestDropDownMenu::firstStartScanTypeIsMarked()
{
    // init() has only built the menu and no scan type has been set, so this is the state the
    // constructor leaves.
    auto *text = child<QMouseFrame>(QStringLiteral("pbScanType_Text"));
    QVERIFY(text->property("urgent").toBool());
    QVERIFY(child<QPushButton>(QStringLiteral("pbScanType_Textp"))->isChecked());
    QCOMPARE(child<QLabel>(QStringLiteral("lblScanType"))->text(), QStringLiteral("Text"));
}

// The label shows the switch that changed last; the box shows whether either
// read-aloud switch is on.
void TestDropDownMenu::readAloudLabelAndBox()
{
    auto *box = child<QCheckBox>(QStringLiteral("cbxReadAloud"));
    auto *label = child<QLabel>(QStringLiteral("lblReadAloud"));
    bool on = true;
    bool off = false;
    // The handlers are called directly with a flag that can differ from the settings, which
    // separates the two sources. With the engine switch on, a false flag for translation gives the
    // label "Off" but a checked box.
    m_settings->setTtsEngineEnabled(on);
    m_settings->setTtsTranslationEnabled(off);
    bool flag = false;
    m_menu->handleTtsTranslationChanged(flag);
    QCOMPARE(label->text(), QStringLiteral("Off"));
    QVERIFY(box->isChecked());
    m_settings->setTtsEngineEnabled(off);
    m_menu->handleTtsTranslationChanged(flag);
    QVERIFY(!box->isChecked());
    // Both switches are off in the settings now, so a true flag turns the label to "On" and leaves
    // the box unchecked.
    flag = true;
    m_menu->handleTtsEngineChanged(flag);
    QCOMPARE(label->text(), QStringLiteral("On"));
    QVERIFY(!box->isChecked());

    // A press passed on from the mini form sets the box and the label together, although both
    // switches in the settings are still off.
    m_menu->on_readAloudFromMiniFormPressed(true);
    QVERIFY(box->isChecked());
    QCOMPARE(label->text(), QStringLiteral("On"));
}

void TestDropDownMenu::wirelessFollowsSettings()
{
    m_menu->HandleWirelessState(true);
    QVERIFY(child<QCheckBox>(QStringLiteral("cbxWireless"))->isChecked());
    QCOMPARE(child<QLabel>(QStringLiteral("lblWireless"))->text(), QStringLiteral("Enabled"));
    m_menu->HandleWirelessState(false);
    QCOMPARE(child<QLabel>(QStringLiteral("lblWireless"))->text(), QStringLiteral("Disabled"));
    openMenu();
    // The state is kept up to date, but its row stays hidden even in an open menu.
    QVERIFY(!child(QStringLiteral("pbWirelessToggle"))->isVisible());
}

void TestDropDownMenu::valuesFollowLanguageChange_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::newRow("read aloud on") << QStringLiteral("lblReadAloud") << true << QStringLiteral("On")
                                   << QStringLiteral("Ein");
    QTest::newRow("read aloud off") << QStringLiteral("lblReadAloud") << false << QStringLiteral("Off")
                                    << QStringLiteral("Aus");
    QTest::newRow("wireless enabled") << QStringLiteral("lblWireless") << true << QStringLiteral("Enabled")
                                      << QStringLiteral("Aktiviert");
    QTest::newRow("wireless disabled") << QStringLiteral("lblWireless") << false << QStringLiteral("Disabled")
                                       << QStringLiteral("Deaktiviert");
}

// A value shown before the interface language changes is shown in the new
// language, without being set again.
void TestDropDownMenu::valuesFollowLanguageChange()
{
    QFETCH(QString, label);
    QFETCH(bool, on);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    // The label's name decides which handler sets the value; any label other than lblReadAloud
    // goes to the wireless one.
    if (label == QLatin1String("lblReadAloud"))
        m_menu->on_readAloudFromMiniFormPressed(on);
    else
        m_menu->HandleWirelessState(on);
    QCOMPARE(child<QLabel>(label)->text(), source);
    FakeTranslator translator;
    // Texts are looked up by class name and source text, so the context must be the menu's class
    // name and the source must match its text exactly.
    translator.add("DropDownMenuForm", source.toUtf8().constData(), translation);
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the widgets as an event, so the label is polled. Taking the
    // translator out again has to bring the source text back in the same way.
    QTRY_COMPARE(child<QLabel>(label)->text(), translation);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(child<QLabel>(label)->text(), source);
}

void TestDropDownMenu::quitEndsTheLoop()
{
    openMenu();
    QWidget *quit = child(QStringLiteral("pbQuit"));
    // The click is queued so that it happens inside exec(); a quit asked for before the loop runs
    // would have no effect.
    QTimer::singleShot(0, quit, [quit] { QTest::mouseClick(quit, Qt::LeftButton); });
    QTimer stuck;
    // Ends the loop after 60 seconds if the click did not. The code 7 then fails the comparison
    // with 0, so a broken quit shows as a failure instead of a hang.
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    stuck.start(60000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestDropDownMenu)
#include "tst_dropdownmenu.moc"

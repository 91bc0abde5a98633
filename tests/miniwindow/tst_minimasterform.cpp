/*
 * Runs the mini window as a whole: the controller with its left and right forms, as the side
 * fixture makes them. A test calls attach() to put the controller on a side, changes state through
 * the controller or sends events to the widgets, and reads the result from ui(), which follows the
 * attached form. Reports of the scanner are an exception to this direct path: they are posted and
 * take effect only when the event loop handles them. No translator is installed as a rule, so
 * expected texts are often the untranslated keys.
 */
#include "MiniWindowTestKit.h"
#include "support/FakeTranslator.h"
#include "support/PostedEvents.h"
#include "support/SignalRecorder.h"

#include "app/QApp.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"
#include "widgets/QMouseFrame.h"
#include "widgets/QResizePB.h"

#include <QCursor>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// QObject has to stay the first base, as moc requires. The fixture contributes the forms, the
// controller, attach() and ui() as protected members.
class TestMiniMasterForm : public QObject, protected MiniWindowTestKit::SideFormsFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void firstAttachCentresTheWindow();
    void sideSwitchKeepsState();
    void chargingTakesTheGap();
    void scannerReportsReachTheWindow();
    void scanModeWithoutTranslationSwitchesItOff();
    void disconnectWhileCharging();
    void dragOverStripDoesNotOpenPanel();
    void showAndHide();
    void showInModeFallsBackToText();
    void unknownModeOnlyRefreshes();
    void panelKeepsReadAloudInLineWithTranslation();
    void languageChangeRetranslates();
    void layoutDirectionChangeKeepsHeight();
    void tooltips_data();
    void tooltips();
    void everyWidgetIsFilteredOnce();

private:
    GlobalSettings *m_settings = nullptr;
};

void TestMiniMasterForm::init()
{
    // The settings are renewed before the window is made, so that it starts on them and not on
    // what the previous test left.
    m_settings = MiniWindowTestKit::freshSettings();
    makeWindow();
}

void TestMiniMasterForm::cleanup()
{
    dropWindow();
}

void TestMiniMasterForm::placement_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("placed"); // -1: the lowest place, 300 above the bottom
    QTest::newRow("inside") << 0 << 120 << 120;
    QTest::newRow("above the top") << 0 << -40 << 0;
    // A negative height is raised to 0, however far above the top it lies: -300 ends where -40
    // does.
    QTest::newRow("at the lowest place") << 1 << -300 << 0;
    QTest::newRow("past the bottom") << 0 << 5000 << -1;
    QTest::newRow("right side past the bottom") << 1 << 5000 << -1;
    QTest::newRow("right side inside") << 1 << 200 << 200;
}

// Without a top bar (offscreen) the work area is the whole screen; the x11
// test covers a desktop with panels.
void TestMiniMasterForm::placement()
{
    QFETCH(int, side);
    QFETCH(int, requested);
    QFETCH(int, placed);
    attach(side);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. With a
    // work area of 1080 rows from 0 the lowest place is 1079 + 1 - 300 = 780.
    if (placed < 0)
        placed = available.bottom() + 1 - 300;
    m_controller->moveWindow(requested);
    QCOMPARE(m_form->y(), placed);
    // The right form is placed by the width of its stacked widget, not by its own: with the last
    // column at 1919 and a stacked widget 400 wide, x is 1919 + 1 - 400 = 1520. The left form
    // starts at the left edge.
    const int x = side ? available.right() + 1 - ui().stackedWidget->width() : available.left();
    QCOMPARE(m_form->x(), x);
}

void TestMiniMasterForm::firstAttachCentresTheWindow()
{
    attach(0);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred means the top edge at half the height, unless that is below the lowest place: 1080
    // rows give min(540, 780) = 540, 500 rows give min(250, 200) = 200.
    QCOMPARE(m_left->y(), qMin(available.height() / 2, available.bottom() + 1 - 300));
    m_controller->moveWindow(40);
    // Only the first attach chooses a height; this one has to keep the 40 set by hand.
    attach(0);
    QCOMPARE(m_left->y(), 40);
    QCOMPARE(m_left->controller(), m_controller.get());
    // The 300 that the lowest place is reckoned with is the height of the form.
    QCOMPARE(m_left->height(), 300);
}

// Sets as much state as possible on the left, moves to the right and expects it all there, then
// changes mode and controls and moves back. The way back matters because the left form still holds
// its old widgets' state, which has to be overwritten.
void TestMiniMasterForm::sideSwitchKeepsState()
{
    attach(0);
    m_controller->show();
    m_controller->moveWindow(150);
    m_controller->setScannerConnected(true);
    m_controller->handleBattaryPrecentageChanged(55, false);
    m_controller->setIsTranslationActive(true);
    bool on = true;
    m_controller->setIsTranslationTtsActive(on);
    m_controller->setIsOCRControlsVisable(false);
    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    m_controller->setNextArrowAvailable(true);
    m_controller->setTranslatedText(QStringLiteral("<p>Hallo Welt</p>"));
    // Written straight into the left form's widgets, like the counter below, not through the
    // controller; it can reach the right form only if the switch takes it over from the old
    // widgets.
    ui().txtOCRText->setHtml(QStringLiteral("<p>Hello world</p>"));
    ui().lblOcrStack->setText(QStringLiteral("3/3"));

    // From here ui() means the right form's widgets, so the checks below read widgets that nothing
    // above has touched directly.
    attach(1);
    // A form has a controller only while it is the attached one.
    QCOMPARE(m_left->controller(), nullptr);
    QCOMPARE(m_right->y(), 150);
    QCOMPARE(ui().stackedWidget->currentWidget(), ui().page0);
    QCOMPARE(m_controller->getMode(), OCR_WINDOW_MINIMIZED);
    QVERIFY(!m_controller->getIsOCRControlsVisable());
    QVERIFY(!ui().pbOpenHideOcrAndTrans->isChecked());
    QVERIFY(m_controller->getIsTranslationActive());
    QVERIFY(m_controller->getIsTranslationTtsActive());
    QVERIFY(ui().pbSayOutAloudTranslation->isChecked());
    // Reading aloud belongs to one text at a time: with the translation's button checked, the one
    // for the scanned text must be off.
    QVERIFY(!ui().pbSayOutAloud->isChecked());
    QCOMPARE(ui().txtOCRText->toPlainText(), QStringLiteral("Hello world"));
    QCOMPARE(ui().lblTranslationText->text(), QStringLiteral("<p>Hallo Welt</p>"));
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("3/3"));
    QVERIFY(ui().pbtnNextOcr->isEnabled());
    // Only the next arrow was made available, so this also shows that the two directions are
    // carried over separately.
    QVERIFY(!ui().pbtnPrevOcr->isEnabled());
    // isHidden() reads the button's own flag and so does not depend on which page is current or
    // whether the form is shown.
    QVERIFY(!ui().pbBattery->isHidden());
    QVERIFY(ui().pbBattery->styleSheet().contains(QStringLiteral("battery-3.png")));
    QCOMPARE(ui().frameMain->property("error").toBool(), false);

    // The left form was last seen as a strip with its controls closed; both are now the opposite,
    // so stale widgets would show up after the return.
    m_controller->setMode(OCR_WINDOW_PANEL);
    m_controller->setIsOCRControlsVisable(true);
    attach(0);
    QCOMPARE(m_left->y(), 150);
    QCOMPARE(ui().stackedWidget->currentWidget(), ui().page1);
    QVERIFY(ui().pbOpenHideOcrAndTrans->isChecked());
    QVERIFY(ui().f2->isVisibleTo(m_left.get()));
    QVERIFY(ui().pbShowTranslation->isChecked());
}

// The charger symbol and the spacer beside the battery share one place: a known level without
// charging gives a gap of 10 by 10, charging shows the symbol and shrinks the gap to nothing.
void TestMiniMasterForm::chargingTakesTheGap()
{
    attach(0);
    m_controller->setScannerConnected(true);
    m_controller->handleBattaryPrecentageChanged(40, false);
    QVERIFY(!ui().pbCharger->isVisibleTo(m_left.get()));
    QCOMPARE(ui().spacerBattery->sizeHint(), QSize(10, 10));
    // Help mode is switched on just before the charging report so that the check below can see the
    // report end it.
    m_controller->setIsHelpActivated(true);
    m_controller->handleBattaryPrecentageChanged(40, true);
    QVERIFY(ui().pbCharger->isVisibleTo(m_left.get()));
    QCOMPARE(ui().spacerBattery->sizeHint(), QSize(0, 0));
    QVERIFY(!m_controller->getIsHelpActivated());

    // With the level at 0 the gap stays closed although the symbol is gone; it takes a level and
    // no charging to open it.
    m_controller->setBatteryPercentage(0);
    m_controller->setIsCharging(false);
    QVERIFY(!ui().pbCharger->isVisibleTo(m_left.get()));
    QCOMPARE(ui().spacerBattery->sizeHint(), QSize(0, 0));
}

// The engine's reports reach the window through the controller's slots of
// their names, a flood of them at the next turn of the event loop.
void TestMiniMasterForm::scannerReportsReachTheWindow()
{
    attach(0);
    // A hundred rounds that end in connected, 70 percent, charging and scanning. Only this last
    // state counts, however many reports came before it.
    for (int i = 0; i < 100; ++i) {
        m_controller->reportScannerConnected(false);
        m_controller->reportScannerConnected(true);
        m_controller->reportBattery(70, true);
        m_controller->scannerStartScan();
    }
    // Nothing has been applied yet, though the reports are in: they wait for the event loop.
    QVERIFY(!m_controller->getScannerConnected());
    QVERIFY(handlePostedEvents());
    QVERIFY(m_controller->getScannerConnected());
    QCOMPARE(m_controller->getBatteryPercentage(), 70);
    QVERIFY(m_controller->getIsCharging());
    QVERIFY(m_controller->getIsScanning());
    QCOMPARE(ui().lblActionHeader->text(), QStringLiteral("Scanning..."));
    QCOMPARE(ui().lblScanningText->text(), QStringLiteral("CONNECTED_SCAN_SCANNING_TEXT"));

    // The end of a scan takes the posted path too, so the events must be handled again before the
    // state is read.
    m_controller->scannerEndScan();
    QVERIFY(handlePostedEvents());
    QVERIFY(!m_controller->getIsScanning());
    QCOMPARE(ui().lblActionHeader->text(), QStringLiteral("Scan text"));
}

// The header refuses translation for a scan mode without it: the switch and
// its setting go off.
void TestMiniMasterForm::scanModeWithoutTranslationSwitchesItOff()
{
    attach(0);
    m_controller->setScannerConnected(true);
    m_controller->setIsTranslationActive(true);
    // The setting changes first and the controller is told afterwards, with the same scan type in
    // both.
    m_settings->setScanType(SCAN_IMAGE);
    m_controller->scanTypeChanged(SCAN_IMAGE);
    QVERIFY(!m_controller->getIsTranslationActive());
    // The stored setting goes off as well, not just the switch on the window.
    QVERIFY(!m_settings->translationActive());
    QVERIFY(!ui().pbShowTranslation->isEnabled());
    QCOMPARE(ui().lblActionHeader->text(), QStringLiteral("Scan image"));
}

// A lost scanner takes its battery with it: charging ends and the level drops to 0 without a
// battery report. Symbol, battery and gap all disappear.
void TestMiniMasterForm::disconnectWhileCharging()
{
    attach(0);
    m_controller->setScannerConnected(true);
    m_controller->handleBattaryPrecentageChanged(70, true);
    m_controller->setScannerConnected(false);
    QVERIFY(!m_controller->getIsCharging());
    QCOMPARE(m_controller->getBatteryPercentage(), 0);
    QVERIFY(!ui().pbCharger->isVisibleTo(m_left.get()));
    QVERIFY(!ui().pbBattery->isVisibleTo(m_left.get()));
    QCOMPARE(ui().spacerBattery->sizeHint(), QSize(0, 0));
    // The disconnected look hangs on a dynamic "error" property, set on five widgets. The casts
    // give the list one element type, which a braced list in a range-based for needs.
    for (QWidget *marked : {static_cast<QWidget *>(ui().frameMain), static_cast<QWidget *>(ui().pbShowInfo),
                            static_cast<QWidget *>(ui().frameSmall), static_cast<QWidget *>(ui().lblLogo),
                            static_cast<QWidget *>(ui().pbOpenHideOcrAndTrans)})
        QCOMPARE(marked->property("error").toBool(), true);
    QCOMPARE(ui().lblActionHeader->text(), QStringLiteral("Disconnected"));
    QCOMPARE(ui().lblScanningText->text(), QStringLiteral("DISCONNECTED_SCAN_SCANNING_TEXT"));
    // Reconnecting has to clear the mark and the text again, though no new battery level has come.
    m_controller->setScannerConnected(true);
    QCOMPARE(ui().frameMain->property("error").toBool(), false);
    QCOMPARE(ui().lblScanningText->text(), QStringLiteral("CONNECTED_SCAN_SCANNING_TEXT"));
}

void TestMiniMasterForm::dragOverStripDoesNotOpenPanel()
{
    attach(0);
    m_controller->show();
    m_controller->moveWindow(100);
    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "hidePopup()");

    // The window stands at 100, so the local y of 40 is 140 on the screen. A drag is measured from
    // this point.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 40), QPointF(20, 140), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(m_left.get(), &press);
    // The pointer is now 50.4 lower on the screen, which takes the window from 100 to 150, the
    // fraction dropped. Sideways it stays at the edge.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 90), QPointF(20, 190.4), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_left.get(), &move);
    QCOMPARE(m_left->y(), 150);
    QCOMPARE(m_left->x(), QGuiApplication::primaryScreen()->availableGeometry().left());
    // Press and move together ask for the popup to be hidden just once.
    QCOMPARE(recorder.lines(), QStringList{QStringLiteral("hidePopup()")});

    // The click that ends a drag must not open the panel, so the first one is swallowed. It is
    // used up by that: the second click opens the panel.
    emit ui().miniFrame->click();
    QCOMPARE(m_controller->getMode(), OCR_WINDOW_MINIMIZED);
    emit ui().miniFrame->click();
    QCOMPARE(m_controller->getMode(), OCR_WINDOW_PANEL);
}

// Follows the window through showing and hiding and logs the signals. Repeated calls must add no
// line, and the controls open by themselves only on the first show.
void TestMiniMasterForm::showAndHide()
{
    attach(0);
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "OnShow()");
    recorder.watch(m_controller.get(), "OnHide()");
    recorder.watch(m_controller.get(), "checkForUpdates()");
    QVERIFY(!m_controller->getIsOCRControlsVisable());

    m_controller->show();
    QVERIFY(m_controller->getIsOCRControlsVisable());
    QVERIFY(m_controller->isVisible());
    // Closed by hand now; the next show() must respect that and not open them again.
    m_controller->setIsOCRControlsVisable(false);
    m_controller->show();
    QVERIFY(!m_controller->getIsOCRControlsVisable());
    m_controller->hide();
    m_controller->hide();
    QVERIFY(!m_controller->isVisible());
    QVERIFY(!m_controller->getIsVisible());
    // Showing through the setter emits OnShow() as show() does, once for the two calls.
    m_controller->setIsVisible(true);
    m_controller->setIsVisible(true);
    // One update check in the whole list: it follows the first OnShow() and does not come again
    // when the hidden window returns.
    QCOMPARE(recorder.lines(), (QStringList{QStringLiteral("OnShow()"), QStringLiteral("checkForUpdates()"),
                                            QStringLiteral("OnHide()"), QStringLiteral("OnShow()")}));
}

// Showing the window in a given mode puts the barcode and table scan types back to text, in the
// setting itself, while single words are kept. The mode asked for is taken in either case.
void TestMiniMasterForm::showInModeFallsBackToText()
{
    attach(0);
    m_settings->setScanType(SCAN_BARCODE);
    m_controller->show(OCR_WINDOW_MINIMIZED);
    QCOMPARE(m_settings->scanType(), SCAN_TEXT);
    QCOMPARE(m_controller->getMode(), OCR_WINDOW_MINIMIZED);
    m_settings->setScanType(SCAN_TABLE);
    m_controller->show(OCR_WINDOW_PANEL);
    QCOMPARE(m_settings->scanType(), SCAN_TEXT);
    m_settings->setScanType(SCAN_SINGLE_WORD);
    m_controller->show(OCR_WINDOW_PANEL);
    QCOMPARE(m_settings->scanType(), SCAN_SINGLE_WORD);
}

void TestMiniMasterForm::unknownModeOnlyRefreshes()
{
    attach(0);
    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    // A number that is neither the strip nor the panel: mode and page must both stay as they were.
    m_controller->setMode(OCRWindowMode(5));
    QCOMPARE(m_controller->getMode(), OCR_WINDOW_MINIMIZED);
    QCOMPARE(ui().stackedWidget->currentWidget(), ui().page0);
}

// Reading aloud is switched on for the scanned text and then has to follow the translation: it
// moves there while translation is on and returns when translation goes off, so one of the two is
// active at each check.
void TestMiniMasterForm::panelKeepsReadAloudInLineWithTranslation()
{
    attach(0);
    bool on = true;
    m_controller->setIsTtsActive(on);
    m_controller->setIsTranslationActive(true);
    m_controller->setIsOCRControlsVisable(true);
    QVERIFY(m_controller->getIsTranslationTtsActive());
    QVERIFY(!m_controller->getIsTtsActive());
    QVERIFY(ui().pbSayOutAloudTranslation->isChecked());

    m_controller->setIsTranslationActive(false);
    QVERIFY(m_controller->getIsTtsActive());
    QVERIFY(!m_controller->getIsTranslationTtsActive());
    QVERIFY(ui().pbSayOutAloud->isChecked());
    QCOMPARE(m_settings->translationActive(), false);
}

void TestMiniMasterForm::languageChangeRetranslates()
{
    attach(0);
    // The scanning text depends on the connection; connected, it uses the key translated below.
    m_controller->setScannerConnected(true);
    FakeTranslator translator;
    // The context has to match the one the text is looked up in, so the read-aloud buttons need an
    // entry of their own under "QObject".
    translator.add("MiniMasterForm", "CONNECTED_SCAN_SCANNING_TEXT", QStringLiteral("Scan a line"));
    translator.add("QObject", "Say Out Loud", QStringLiteral("Read aloud"));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts the language change to the top-level widgets, so the new texts
    // appear only after the posted events are sent.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ui().lblScanningText->text(), QStringLiteral("Scan a line"));
    QCOMPARE(ui().pbSayOutAloud->text(), QStringLiteral("Read aloud"));
    QCOMPARE(ui().pbSayOutAloudTranslation->text(), QStringLiteral("Read aloud"));
    QCoreApplication::removeTranslator(&translator);
}

// A new interface language leaves the window where it stands. The right
// form takes the interface's direction (the left one stays left to right,
// hanging from its edge): its panel follows, its strip stays the right one's.
void TestMiniMasterForm::layoutDirectionChangeKeepsHeight()
{
    attach(1);
    m_controller->moveWindow(200);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Turns the form's own direction back, to show that the panel keeps the interface's direction
    // whatever the form has.
    m_right->setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(m_right->y(), 200);
    QCOMPARE(ui().stackedWidget->layoutDirection(), Qt::RightToLeft);
    QVERIFY(ui().frameSmall->styleSheet().contains(QStringLiteral("RTL/widget-mini-mode-RTL.png")));
    // The direction belongs to the whole application and would otherwise carry over into the tests
    // that follow.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestMiniMasterForm::tooltips_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("condition");
    // Whether the balloon appears and whether the event is stopped are independent: the menu
    // button shows one and still lets the event through.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("consumed");
    QTest::newRow("copy") << 0 << "pbCopyOcr" << "" << true << true;
    QTest::newRow("delete") << 1 << "pbDeleteOcr" << "" << true << true;
    QTest::newRow("enabled translation switch") << 0 << "pbShowTranslation" << "" << false << false;
    // Here the switch is disabled by a scan mode without translation, not by hand, so the row also
    // covers the way from the setting to the widget.
    QTest::newRow("disabled translation switch") << 0 << "pbShowTranslation" << "image" << true << true;
    QTest::newRow("header") << 1 << "lblActionHeader" << "" << true << true;
    QTest::newRow("minimize") << 0 << "pbMinimize" << "" << true << true;
    QTest::newRow("switch, upper half") << 0 << "pbOpenHideOcrAndTrans" << "upper" << true << true;
    QTest::newRow("switch, lower half") << 1 << "pbOpenHideOcrAndTrans" << "lower" << true << true;
    QTest::newRow("menu button") << 0 << "pbQuickStartModeShowPopUp" << "" << true << false;
    QTest::newRow("battery without level") << 0 << "pbBattery" << "" << false << false;
    QTest::newRow("battery") << 0 << "pbBattery" << "battery" << true << false;
    QTest::newRow("help") << 1 << "pbAlert" << "" << true << false;
    QTest::newRow("help mode") << 1 << "pbAlert" << "help mode" << false << false;
    QTest::newRow("logo") << 0 << "lblLogo" << "" << false << false;
}

// Tooltips become the window's own balloon beside the widget; some are
// consumed, so the widget's own tooltip does not show as well.
void TestMiniMasterForm::tooltips()
{
    QFETCH(int, side);
    QFETCH(QString, widget);
    QFETCH(QString, condition);
    QFETCH(bool, shown);
    QFETCH(bool, consumed);
    // A filter installed before the controller's sees what the controller
    // lets through.
    struct Seen : QObject
    {
        bool tooltip = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Once set it stays set, since other events pass through here after the tooltip.
            tooltip = tooltip || event->type() == QEvent::ToolTip;
            return false;
        }
    } seen;
    // The form is picked by side because nothing is attached yet at this point.
    QWidget *form = side ? static_cast<QWidget *>(m_right.get()) : m_left.get();
    QWidget *target = form->findChild<QWidget *>(widget);
    QVERIFY(target);
    // Has to come before attach(): Qt runs the filter installed last first, so this one sees a
    // tooltip only if the controller's filter did not stop it.
    target->installEventFilter(&seen);
    attach(side);
    m_controller->show();
    m_controller->setScannerConnected(true);
    if (condition == QLatin1String("image")) {
        m_settings->setScanType(SCAN_IMAGE);
        // Makes the window take up the changed scan type, which leaves the translation switch
        // disabled.
        m_controller->setActionText();
    }
    if (condition == QLatin1String("battery"))
        m_controller->setBatteryPercentage(60);
    if (condition == QLatin1String("help mode"))
        m_controller->setIsHelpActivated(true);
    const QPoint local(target->width() / 2, condition == QLatin1String("upper") ? 5 : target->height() - 5);
    QCursor::setPos(target->mapToGlobal(local));
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    // Sent through the application, not handed to the controller, so the installed filters run in
    // their real order.
    QApplication::sendEvent(target, &help);
    QCOMPARE(ui().frameBalloon->isVisible(), shown);
    QCOMPARE(seen.tooltip, !consumed);
}

void TestMiniMasterForm::everyWidgetIsFilteredOnce()
{
    // Moves there and back so that the left form is attached twice, then counts how often one
    // tooltip shows the balloon.
    attach(0);
    attach(1);
    attach(0);
    m_controller->show();
    m_controller->setScannerConnected(true);
    // One tooltip shows the balloon once: a second filter would show it again
    // after it was hidden by the first.
    QWidget *target = ui().pbMinimize;
    int shows = 0;
    struct Counter : QObject
    {
        int *count;
        explicit Counter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Counts the balloon's show events, as its visibility at the end would look the same
            // after one showing or two.
            if (event->type() == QEvent::Show)
                ++*count;
            return false;
        }
    } counter(&shows);
    ui().frameBalloon->installEventFilter(&counter);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &help);
    QCOMPARE(shows, 1);
}

QTEST_MAIN(TestMiniMasterForm)
#include "tst_minimasterform.moc"

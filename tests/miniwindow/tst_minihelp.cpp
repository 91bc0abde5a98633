/*
 * Drives the mini window's controller directly and checks the help it gives: advice on poorly
 * scanned items, the guide, the help menu, the scan-to-apps hint and the balloon for a scan that
 * was not typed. The application object doubles as a recorder. init() connects the controller's
 * requests to its slots, and these append text lines that the tests compare as whole lists. Before
 * each test function or data row init() makes new settings and a window, the test attaches the
 * left or right form, and cleanup() drops the window. The recorder outlives them all, so it is
 * cleared between uses.
 */
#include "MiniWindowTestKit.h"
#include "support/SignalRecorder.h"

#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "app/ChoiceDialogs.h"
#include "app/TypingFailures.h"
#include "app/WindowValues.h"
#include "onboarding/QuestionMarkMenuForm.h"
#include "onboarding/ScanToAppMsgForm.h"
#include "services/AutoUpdate.h"
#include "settings/GlobalSettings.h"
#include "widgets/BalloonWidget.h"
#include "widgets/QMousePushButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

// The application object's slots that the mini window's requests reach.
class HelpApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
    // Lines in order of arrival. Tests compare the complete list, so an extra or repeated request
    // fails them just as a lost one does.
    QStringList calls;

public slots:
    void showMessageForm(QSharedPointer<ProcessedImageData> item, WidgetSide side)
    {
        // The side goes in as its number: an item with the text "first" on side 0 gives
        // "showMessageForm(first, 0)".
        calls << QStringLiteral("showMessageForm(%1, %2)").arg(item->get_Text()).arg(int(side));
    }
    void showPreferencesScanningTips() { calls << QStringLiteral("showPreferencesScanningTips()"); }
};

namespace {

HelpApplication *helpApp()
{
    // The unchecked cast holds only because main() creates a HelpApplication; a plain QApplication
    // there would make this undefined behaviour.
    return static_cast<HelpApplication *>(QCoreApplication::instance());
}

using MiniWindowTestKit::item;
using MiniWindowTestKit::pictureOf;

// The hint about scanning into other applications; the controller that
// owns it is the only one alive during a test.
ScanToAppMsgForm *scanToAppHint()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The hint is matched by type, not by visibility, so a hidden one is found as well and can
        // be asked for isHidden().
        if (auto *hint = qobject_cast<ScanToAppMsgForm *>(window))
            return hint;
    }
    // Ends the process, so callers can use the result without a null check.
    qFatal("no scan-to-apps hint");
}

void click(ScanToAppMsgForm *hint, const QString &name)
{
    // The lookup goes by object name, so renaming a button in the hint's form breaks the tests
    // that name it.
    QTest::mouseClick(hint->findChild<QWidget *>(name), Qt::LeftButton);
}

} // namespace

// QObject has to stay the first base class, as moc requires. The fixture is inherited protected:
// its window, controller and helpers serve the tests but are no part of the test object's public
// interface.
class TestMiniHelp : public QObject, protected MiniWindowTestKit::SideFormsFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyPoorItemGivesAdviceAgain();
    void guideFollowsTheAlertClick();
    void helpMenu_data();
    void helpMenu();
    void menuButtonForwarder();
    void scanningTipsLink();
    void scanToAppHintAfterShow_data();
    void scanToAppHintAfterShow();
    void scanToAppHintNotOffered_data();
    void scanToAppHintNotOffered();
    void scanToAppHintWaitsForThePanel();
    void scanToAppAnswerIsStored_data();
    void scanToAppAnswerIsStored();
    void typingFailureIsTold_data();
    void typingFailureIsTold();

private:
    // Attaches the form of that side and shows its panel.
    void showSide(int side);
    // The element the settings writer makes of the mini window's hint box.
    QString writtenScanToAppElement();

    // Replaced by init() before each test; nothing in this class deletes it.
    GlobalSettings *m_settings = nullptr;
};

void TestMiniHelp::init()
{
    m_settings = MiniWindowTestKit::freshSettings();
    // Tests start online. everyPoorItemGivesAdviceAgain() goes offline on purpose to get a balloon
    // on the screen.
    m_settings->handleInternetConnectionChanged(true);
    makeWindow();
    // Has to follow makeWindow(), since the connections are made on that window's controller.
    connect(m_controller.get(), &MiniMasterForm::messageFormRequested, helpApp(), &HelpApplication::showMessageForm);
    connect(m_controller.get(), &MiniMasterForm::scanningTipsRequested, helpApp(),
            &HelpApplication::showPreferencesScanningTips);
    helpApp()->calls.clear();
}

void TestMiniHelp::cleanup()
{
    dropWindow();
}

void TestMiniHelp::showSide(int side)
{
    // The form is attached before the panel is shown. Requests recorded up to the end of this
    // method are thrown away, so a test sees only those it causes itself.
    attach(side);
    m_controller->show(OCR_WINDOW_PANEL);
    helpApp()->calls.clear();
}

// A new item re-arms the alert; a good one lowers it and takes the alert's
// balloon away.
void TestMiniHelp::everyPoorItemGivesAdviceAgain()
{
    showSide(0);
    m_controller->setCurrentData(item(QStringLiteral("first"), enumValidationResultStatus::SLOW_BAD));
    m_controller->setCurrentData(item(QStringLiteral("second"), enumValidationResultStatus::JERKY_BAD));
    // Two poor items in a row, with different faults, give one request each: the alert still
    // standing from the first does not swallow the second.
    QCOMPARE(helpApp()->calls,
             (QStringList{"showMessageForm(first, 0)", "showMessageForm(second, 0)"}));

    // Translation switched on while offline raises the balloon. Its visibility is checked first,
    // because otherwise the later check that it has gone would pass without proving anything.
    m_settings->handleInternetConnectionChanged(false);
    m_controller->setIsTranslationActive(true);
    QVERIFY(ui().frameBalloon->isVisible());
    m_settings->handleInternetConnectionChanged(true);
    m_controller->setCurrentData(item(QStringLiteral("good"), enumValidationResultStatus::OK));
    QVERIFY(!m_controller->getIsAlertActivated());
    QVERIFY(!ui().frameBalloon->isVisible());
    QCOMPARE(pictureOf(ui().pbAlert), QStringLiteral("help.png"));
}

void TestMiniHelp::guideFollowsTheAlertClick()
{
    showSide(0);
    // showGuide names both a method without arguments and a signal carrying the item, so qOverload
    // has to pick the signal.
    QSignalSpy guides(m_controller.get(), qOverload<QSharedPointer<ProcessedImageData>>(&MiniMasterForm::showGuide));
    const auto poor = item(QStringLiteral("poor"), enumValidationResultStatus::TEXTOUT_BAD);
    m_controller->setCurrentData(poor);
    m_controller->showGuide();
    QCOMPARE(guides.count(), 1);
    // Compares shared pointers, so the guide must carry the very item that was set, not an equal
    // copy.
    QCOMPARE(guides.constFirst().constFirst().value<QSharedPointer<ProcessedImageData>>(), poor);

    // A tooltip takes the guide away until the alert is clicked again.
    QHelpEvent tooltip(QEvent::ToolTip, QPoint(1, 1), ui().pbCopyOcr->mapToGlobal(QPoint(1, 1)));
    // The filter is called directly rather than through event delivery, and true means that it
    // consumed the tooltip event.
    QVERIFY(m_controller->OnGeneralEventFilter(ui().pbCopyOcr, &tooltip));
    m_controller->showGuide();
    // Still 1: the call after the tooltip emitted nothing. The alert click below makes the next
    // call count, giving 2.
    QCOMPARE(guides.count(), 1);
    m_controller->on_pbAlert_clicked(true);
    m_controller->showGuide();
    QCOMPARE(guides.count(), 2);
}

void TestMiniHelp::helpMenu_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left form") << 0;
    QTest::newRow("right form") << 1;
}

// Without an alert the help button opens the help menu under it, closing
// the drop-down menu; a press elsewhere in the window or a raised alert
// closes it.
void TestMiniHelp::helpMenu()
{
    QFETCH(int, side);
    showSide(side);
    auto *menu = m_form->findChild<QuestionMarkMenuForm *>();
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), SIGNAL(hidePopup()));

    m_controller->on_pbAlert_clicked(true);

    QCOMPARE(recorder.lines(), QStringList{"hidePopup()"});
    QVERIFY(menu->isVisible());
    const QPushButton *help = ui().pbAlert;
    const int helpX = help->mapTo(m_form, QPoint(0, 0)).x();
    // The menu overhangs the button by 5 px on its outer side. With the button at x 200, 30 wide,
    // and a menu 120 wide, the left form expects 195; the right form expects 200 + 30 - 120 + 5 =
    // 115, so the menu ends at 235, 5 px past the button's end at 230.
    const int x = side ? helpX + help->width() - menu->width() + 5 : helpX - 5;
    const QWidget *holder = help->parentWidget();
    // The top of the menu lies at the lower edge of the button's parent widget, not of the button
    // itself.
    QCOMPARE(menu->pos(), QPoint(x, holder->mapTo(m_form, QPoint(0, holder->height())).y()));
    // The window shows only its painted region: the menu must be part of it.
    QVERIFY(m_form->rect().contains(menu->geometry()));
    // Subtracting the painted region leaves an empty region only if it covers the menu completely;
    // a partial overlap would leave a rest.
    QVERIFY((QRegion(menu->geometry()) - m_form->paintedRegion()).isEmpty());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // False lets the press go on to the label: closing the menu must not eat the click.
    QVERIFY(!m_controller->OnGeneralEventFilter(ui().lblActionHeader, &press));
    QVERIFY(!menu->isVisible());

    // Opened again so that the poor item has a menu to close. The final comparison also shows that
    // neither opening of the menu asked for a message form.
    m_controller->on_pbAlert_clicked(true);
    m_controller->setCurrentData(item(QStringLiteral("poor"), enumValidationResultStatus::SLOW_BAD));
    QVERIFY(!menu->isVisible());
    QCOMPARE(helpApp()->calls, QStringList{"showMessageForm(poor, " + QString::number(side) + ")"});
}

void TestMiniHelp::menuButtonForwarder()
{
    showSide(1);
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), SIGNAL(hidePopup()));
    recorder.watch(m_controller.get(), SIGNAL(showPopup(QWidget *, Qt::LayoutDirection)));
    m_controller->pbQuickStartModeShowPopUp_clicked(true, Qt::RightToLeft);
    m_controller->pbQuickStartModeShowPopUp_clicked(false, Qt::RightToLeft);
    // The checked click gives hidePopup and then showPopup, the unchecked one only hidePopup.
    // Index 1 below is therefore the showPopup call, whose first argument is the button the menu
    // belongs to.
    QCOMPARE(recorder.names(), (QStringList{"hidePopup", "showPopup", "hidePopup"}));
    QCOMPARE(recorder.arguments().at(1).constFirst().value<QWidget *>(),
             static_cast<QWidget *>(ui().pbQuickStartModeShowPopUp));
}

void TestMiniHelp::scanningTipsLink()
{
    showSide(0);
    m_controller->on_pbShowInfo_clicked();
    QCOMPARE(helpApp()->calls, QStringList{"showPreferencesScanningTips()"});
}

QString TestMiniHelp::writtenScanToAppElement()
{
    AutoUpdate autoUpdate;
    ChoiceDialogs dialogs([] {});
    WindowValues values(&autoUpdate, &dialogs, m_controller.get());
    GlobalSettings::setWindowValues(&values);
    QString text;
    QXmlStreamWriter writer(&text);
    m_settings->writeXml(writer, QStringLiteral("UserSettings"));
    // The settings hold a pointer to a local object, so it must be taken back before this method
    // returns.
    GlobalSettings::setWindowValues(nullptr);
    const int start = text.indexOf(QLatin1String("<showScanToAppMsg"));
    // Cuts from the tag's start through its closing "/>". With the tag at 40 and "/>" at 67, the
    // length is 67 + 2 - 40 = 29, exactly one element. A missing element gives an empty string,
    // which fails the caller's comparison.
    return start < 0 ? QString() : text.mid(start, text.indexOf(QLatin1String("/>"), start) + 2 - start);
}

void TestMiniHelp::scanToAppHintAfterShow_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("across"); // thirds of the mode switch's width
    QTest::newRow("left form") << 0 << 2;
    QTest::newRow("right form") << 1 << 1;
}

// show() comes back with the hint on the screen and still waiting for its
// answer, with no window blocked; the arrow points at the top of the mode
// switch, and a window near the top has made room for the hint above it.
void TestMiniHelp::scanToAppHintAfterShow()
{
    QFETCH(int, side);
    QFETCH(int, across);
    attach(side);
    // Placed near the top before showing, so that show() has to move the window down until its y
    // equals the hint's height.
    m_controller->moveWindow(20);
    m_controller->show(OCR_WINDOW_PANEL);

    ScanToAppMsgForm *hint = scanToAppHint();
    QVERIFY(hint->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(m_form->y(), hint->height());
    QPushButton *modeSwitch = ui().pbOpenHideOcrAndTrans;
    const int arrowHeight = hint->findChild<QPushButton *>(QStringLiteral("pushButton_4"))->height();
    // The arrow's point is taken at the middle of the hint's width and half an arrow height above
    // its lower edge. A hint at (100, 0) of 200 x 120 with an arrow 20 high gives (200, 110).
    const QPoint arrow = hint->pos() + QPoint(hint->width() / 2, hint->height() - arrowHeight / 2);
    // Multiplying before the integer division keeps the thirds exact enough: a switch 90 wide
    // gives 60 on the left form and 30 on the right.
    QCOMPARE(arrow, modeSwitch->mapToGlobal(QPoint(modeSwitch->width() * across / 3, 0)));

    // Shown again before the answer: not offered again, so it stays where it
    // was even though the window has moved.
    const QPoint shownAt = hint->pos();
    m_controller->moveWindow(250);
    m_controller->show();
    QCOMPARE(hint->pos(), shownAt);

    // Hiding the window takes the hint along; the next showing of the run
    // does not bring it back.
    m_controller->hide();
    QVERIFY(hint->isHidden());
    m_controller->show();
    QVERIFY(hint->isHidden());
}

void TestMiniHelp::scanToAppHintNotOffered_data()
{
    QTest::addColumn<bool>("stored"); // "showScanToAppMsg"
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("visible");
    // Each row spoils just one of the three conditions for the offer: setting on, panel mode,
    // window shown.
    QTest::newRow("turned off") << false << int(OCR_WINDOW_PANEL) << true;
    QTest::newRow("strip") << true << int(OCR_WINDOW_MINIMIZED) << true;
    QTest::newRow("window hidden") << true << int(OCR_WINDOW_PANEL) << false;
}

void TestMiniHelp::scanToAppHintNotOffered()
{
    QFETCH(bool, stored);
    QFETCH(int, mode);
    QFETCH(bool, visible);
    MiniWindowTestKit::loadShowScanToAppMsg(m_settings, stored);
    attach(0);
    if (visible)
        m_controller->show(OCRWindowMode(mode));
    else
        m_controller->setMode(OCRWindowMode(mode));
    QVERIFY(scanToAppHint()->isHidden());
}

void TestMiniHelp::scanToAppHintWaitsForThePanel()
{
    attach(0);
    // Showing the strip must not use up the run's single offer; the hint comes when the panel
    // first opens.
    m_controller->show(OCR_WINDOW_MINIMIZED);
    QVERIFY(scanToAppHint()->isHidden());
    m_controller->on_pbMaximize_clicked();
    QVERIFY(scanToAppHint()->isVisible());
}

void TestMiniHelp::scanToAppAnswerIsStored_data()
{
    QTest::addColumn<bool>("stored"); // "showScanToAppMsg" as loaded
    QTest::addColumn<bool>("shown");  // the window shows its panel
    QTest::addColumn<bool>("tick");   // "Don't show again"
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("written");
    // Only a ticked box turns the stored value to 0, whichever button closes the hint. An empty
    // button name means that no button is clicked, and an unanswered hint leaves the setting as
    // loaded.
    QTest::newRow("got it") << true << true << false << "pushButtonOk" << 1;
    QTest::newRow("don't show again, got it") << true << true << true << "pushButtonOk" << 0;
    QTest::newRow("don't show again, closed") << true << true << true << "pushButtonClose" << 0;
    QTest::newRow("not answered") << true << true << false << QString() << 1;
    QTest::newRow("turned off, shown") << false << true << false << QString() << 0;
    QTest::newRow("turned off, not shown") << false << false << false << QString() << 0;
}

// The box's answer is what the settings writer stores; opening the panel
// again later in the run keeps it.
void TestMiniHelp::scanToAppAnswerIsStored()
{
    QFETCH(bool, stored);
    QFETCH(bool, shown);
    QFETCH(bool, tick);
    QFETCH(QString, button);
    QFETCH(int, written);
    MiniWindowTestKit::loadShowScanToAppMsg(m_settings, stored);
    if (shown) {
        showSide(0);
        ScanToAppMsgForm *hint = scanToAppHint();
        if (tick)
            hint->findChild<QCheckBox *>(QStringLiteral("dontShowAgainCB"))->click();
        if (!button.isEmpty())
            click(hint, button);
        // Goes to the strip and back to reopen the panel, which would expose code that resets the
        // answer on each opening.
        m_controller->on_pbMinimize_clicked();
        m_controller->on_pbMaximize_clicked();
    }
    QCOMPARE(writtenScanToAppElement(), QStringLiteral("<showScanToAppMsg value=\"%1\"/>").arg(written));
}

// The balloon beside the help button says why a scan was not typed, in the
// interface language; told in the strip, it shows once the panel does.
void TestMiniHelp::typingFailureIsTold_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, panel") << "en_US" << int(OCR_WINDOW_PANEL) << int(TypingFailure::UnknownOwner)
                                    << "The scan was not typed: the window in front does not tell which "
                                       "application it belongs to.";
    QTest::newRow("German, strip") << "de_DE" << int(OCR_WINDOW_MINIMIZED) << int(TypingFailure::NoDestination)
                                   << QStringLiteral("Der Scan wurde nicht eingegeben: Es ist kein Fenster einer "
                                                     "anderen Anwendung ge\u00f6ffnet, in das getippt werden kann.");
    QTest::newRow("Hebrew, panel") << "he_IL" << int(OCR_WINDOW_PANEL) << int(TypingFailure::TypingUnavailable)
                                   << QStringLiteral("\u05d1\u05e9\u05d5\u05dc\u05d7\u05df \u05e2\u05d1\u05d5"
                                                     "\u05d3\u05d4 \u05d6\u05d4 \u05dc\u05d0 \u05e0\u05d9\u05ea"
                                                     "\u05df \u05dc\u05d4\u05e7\u05dc\u05d9\u05d3 \u05e1\u05e8"
                                                     "\u05d9\u05e7\u05d5\u05ea \u05dc\u05d9\u05d9\u05e9\u05d5"
                                                     "\u05de\u05d9\u05dd \u05d0\u05d7\u05e8\u05d9\u05dd.");
}

void TestMiniHelp::typingFailureIsTold()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(int, cause);
    QFETCH(QString, text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QUOVI_TRANSLATIONS_DIR "/kavri_%1.qm").arg(locale)));
    // Installed before the form is attached and the failure is told, so that both happen in the
    // row's language.
    QCoreApplication::installTranslator(&translator);
    attach(0);
    m_controller->show(OCRWindowMode(mode));
    m_controller->showTypingFailure(cause);
    if (mode == OCR_WINDOW_MINIMIZED) {
        // The strip must keep the balloon back; switching to the panel then has to bring it up
        // without the failure being told again.
        QVERIFY(!ui().frameBalloon->isVisible());
        m_controller->setMode(OCR_WINDOW_PANEL);
    }
    // The text is compared after the translator is gone, so the balloon must already hold the
    // translated words.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(ui().frameBalloon->isVisible());
    QCOMPARE(ui().frameBalloon->text(), text);
}

int main(int argc, char *argv[])
{
    // Written out instead of using a QTest main macro because helpApp() needs this application
    // class. It is created before the test object, as widgets need a running application.
    HelpApplication app(argc, argv);
    TestMiniHelp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_minihelp.moc"

/*
 * Tests the popup that MessageForm shows beside the mini window: its text, its place, when it goes
 * away and what its link asks for. init() builds a new side form and mini window for each run, and
 * besideMiniWindow() gives the popup a function that returns the current form, which has to happen
 * before it is shown. Where no translator is installed the popup shows the translation key itself,
 * so the tests can compare keys.
 */
#include "widgets/MessageForm.h"

#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "resources/QuoviResources.h"
#include "support/FakeTranslator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Takes a plain int so that a verdict outside the known ones, such as 8, can be passed too.
QSharedPointer<ProcessedImageData> item(int scanCorrection)
{
    QSharedPointer<ProcessedImageData> data(new ProcessedImageData(nullptr));
    data->set_ScanCorrection(static_cast<enumValidationResultStatus>(scanCorrection));
    return data;
}

// Finds the label by its object name, so a rename in the form has to be repeated here.
QString message(MessageForm &popup)
{
    return popup.findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
}

} // namespace

class TestMessageForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textKeyPerVerdict_data();
    void textKeyPerVerdict();
    void placedBesideSideForm_data();
    void placedBesideSideForm();
    void longerTextEndsAtTheRightEdge();
    void otherSideLeavesPopupWhereItIs();
    void nothingShowsWhileMiniWindowHidden();
    void nullItemShowsNothing();
    void timeoutHidesAndPointerPostpones();
    void newerShowingOutlivesEarlierTimeout();
    void nonPositiveTimeoutKeepsPopup();
    void speechErrorKeepsScanTipItem();
    void speechErrorToldOncePerCause();
    void languageChangeKeepsShownMessage();
    void linkAsksForScanningTips_data();
    void linkAsksForScanningTips();

private:
    // The popup shows beside the side form the mini window drives, as the
    // application object sets it up.
    void besideMiniWindow(MessageForm &popup);

    // Both are made in init() and deleted in cleanup(), so no test finds a position or visibility
    // left by another.
    MiniForm *m_SideForm = nullptr;
    MiniMasterForm *m_MiniWindow = nullptr;
};

void TestMessageForm::initTestCase()
{
    initQuoviResources();
}

void TestMessageForm::init()
{
    m_SideForm = new MiniForm;
    m_MiniWindow = new MiniMasterForm;
    m_MiniWindow->setUI(m_SideForm, WIDGET_SIDE_LEFT);
    // Leaves room above the form. The popup's bottom row then lies at 400 + 24 = 424, and with its
    // height of 80 its top row lies at 345.
    m_SideForm->move(m_SideForm->x(), 400);
    // The popup stays hidden while the side form is, so without this the tests that expect it
    // would fail.
    m_SideForm->show();
}

void TestMessageForm::cleanup()
{
    // The mini window goes first because it was given the side form, which therefore still exists
    // while the mini window is destroyed.
    delete m_MiniWindow;
    delete m_SideForm;
}

void TestMessageForm::besideMiniWindow(MessageForm &popup)
{
    // The form is looked up when the popup calls the function, not here, so it gets the form that
    // is current at that time.
    popup.setSideForm([this]() -> QWidget * { return m_MiniWindow->currentForm(); });
}

void TestMessageForm::textKeyPerVerdict_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("key");
    // The order matters, as the index is the verdict: 2 stands for JERKY_BAD and must give the key
    // "enumValidationResultStatus::JERKY_BAD".
    const char *const keys[] = {"OK", "SLOW_BAD", "JERKY_BAD", "TEXTOUT_BAD", "SLOW_JERKY_BAD", "SLOW_TEXTOUT_BAD",
                                "JERKY_TEXTOUT_BAD", "SLOW_JERKY_TEXTOUT_BAD"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(keys[i]) << i << QStringLiteral("enumValidationResultStatus::") + QLatin1String(keys[i]);
    // The first value after the table. The popup still appears, but with an empty text.
    QTest::newRow("unknown") << 8 << QString();
}

void TestMessageForm::textKeyPerVerdict()
{
    QFETCH(int, verdict);
    QFETCH(QString, key);
    MessageForm popup;
    besideMiniWindow(popup);
    // A time-out of 0 sets no end, so the popup cannot vanish before the checks.
    popup.show(item(verdict), WIDGET_SIDE_RIGHT, 0);
    QVERIFY(popup.isVisible());
    QCOMPARE(message(popup), key);
}

void TestMessageForm::placedBesideSideForm_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left") << int(WIDGET_SIDE_LEFT);
    QTest::newRow("right") << int(WIDGET_SIDE_RIGHT);
}

void TestMessageForm::placedBesideSideForm()
{
    QFETCH(int, side);
    FakeTranslator translator;
    // This is the key of verdict 2, shown below. The line break makes the text take two lines, for
    // which the height of 80 has to be right.
    translator.add("MessageForm", "enumValidationResultStatus::JERKY_BAD",
                   QStringLiteral("Scanning unevenly.\nHold the pen steady."));
    QCoreApplication::installTranslator(&translator);
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(item(2), WidgetSide(side), 0);
    // Taken out before the first QCOMPARE, since a failing one leaves the function at once.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(popup.height(), 80);
    // The bottom row lies 24 pixels below the side form's top.
    QCOMPARE(popup.geometry().bottom(), m_SideForm->y() + 24);
    // QRect::right() is the last column inside the rectangle, hence the added 1: on a screen 1920
    // wide it has to be 1919.
    if (side == WIDGET_SIDE_LEFT)
        QCOMPARE(popup.x(), 0);
    else
        QCOMPARE(popup.geometry().right() + 1, QGuiApplication::primaryScreen()->availableGeometry().width());
}

// A longer text than the one shown before: the popup is placed by its new
// width, so on the right it still ends at the screen edge once laid out.
void TestMessageForm::longerTextEndsAtTheRightEdge()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.showTtsError(WIDGET_SIDE_RIGHT, QStringLiteral("Short"));
    // Lets the layout settle on the narrow width first; that is the outdated width the second
    // showing must not be placed by.
    QCoreApplication::processEvents();
    popup.hide();
    popup.showTtsError(WIDGET_SIDE_RIGHT, QString(60, QLatin1Char('w')));
    QCoreApplication::processEvents();

    QCOMPARE(popup.geometry().right() + 1, QGuiApplication::primaryScreen()->availableGeometry().width());
}

void TestMessageForm::otherSideLeavesPopupWhereItIs()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.move(123, 45);
    // The value 7 is cast in as a side the popup has no place for, so it has to stay at the point
    // it was just moved to.
    popup.show(item(1), WidgetSide(7), 0);
    QCOMPARE(popup.pos(), QPoint(123, 45));
}

void TestMessageForm::nothingShowsWhileMiniWindowHidden()
{
    MessageForm popup;
    besideMiniWindow(popup);
    // Both kinds of message are tried against the hidden form, as each is shown through a method
    // of its own.
    m_SideForm->hide();
    popup.show(item(1), WIDGET_SIDE_RIGHT, 4000);
    popup.showTtsError(WIDGET_SIDE_RIGHT, QStringLiteral("no voice"));
    QVERIFY(popup.isHidden());
}

void TestMessageForm::nullItemShowsNothing()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(QSharedPointer<ProcessedImageData>(), WIDGET_SIDE_RIGHT, 4000);
    QVERIFY(popup.isHidden());
}

void TestMessageForm::timeoutHidesAndPointerPostpones()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(item(3), WIDGET_SIDE_RIGHT, 10);
    // Qt's underMouse() reads this attribute, so setting it by hand acts as a pointer resting on
    // the popup.
    popup.setAttribute(Qt::WA_UnderMouse, true);
    QTest::qWait(100); // measures that the 10 ms time-out has passed
    QVERIFY(popup.isVisible()); // the pointer rests on it: looked at again in 2000 ms
    popup.setAttribute(Qt::WA_UnderMouse, false);
    // The popup is only looked at again up to 2000 ms after the first time-out, so the limit has
    // to be well above that.
    QTRY_VERIFY_WITH_TIMEOUT(popup.isHidden(), 5000);
}

void TestMessageForm::newerShowingOutlivesEarlierTimeout()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(item(1), WIDGET_SIDE_RIGHT, 50);
    // This time-out cannot pass during the test, so if the popup went within the 200 ms below, the
    // first showing's 50 ms would have hidden it.
    popup.show(item(2), WIDGET_SIDE_RIGHT, 60000);
    QTest::qWait(200); // measures that the earlier 50 ms time-out has passed
    QVERIFY(popup.isVisible());
}

void TestMessageForm::nonPositiveTimeoutKeepsPopup()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(item(1), WIDGET_SIDE_RIGHT, 50);
    // A showing without an end also has to call off the end already set by the one before.
    popup.show(item(1), WIDGET_SIDE_RIGHT, 0);
    QTest::qWait(200); // measures that the earlier 50 ms time-out has passed
    QVERIFY(popup.isVisible());
}

void TestMessageForm::speechErrorKeepsScanTipItem()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(item(1), WIDGET_SIDE_LEFT, 0);
    // Replaces the text only; linkAsksForScanningTips checks that the earlier item is still held.
    popup.showTtsError(WIDGET_SIDE_LEFT, QStringLiteral("TtsError::GENERAL_ERROR"));
    QCOMPARE(message(popup), QStringLiteral("TtsError::GENERAL_ERROR"));
    QVERIFY(popup.isVisible());
    // The link still has an item to open the tips for; the window switch
    // itself belongs to the application object.
}

// A user pressing read aloud again and again while it is not set up sees
// the one message go after its time; another cause replaces it, and the
// next failure after it went is told again.
void TestMessageForm::speechErrorToldOncePerCause()
{
    MessageForm popup;
    besideMiniWindow(popup);
    const QString notSetUp = QStringLiteral("TtsError::NOT_SET_UP");
    popup.showTtsError(WIDGET_SIDE_RIGHT, notSetUp);
    QVERIFY(popup.isVisible());
    QTimer presses;
    connect(&presses, &QTimer::timeout, &popup, [&] { popup.showTtsError(WIDGET_SIDE_RIGHT, notSetUp); });
    // Repeats the same error every 300 ms. If each repetition started the popup's time anew, it
    // would never hide and the wait below would run out.
    presses.start(300);
    QTRY_VERIFY_WITH_TIMEOUT(popup.isHidden(), 12000);
    // The next press would count as a new failure and show the popup again, so the timer stops as
    // soon as the hiding has been seen.
    presses.stop();

    popup.showTtsError(WIDGET_SIDE_RIGHT, notSetUp);
    QVERIFY(popup.isVisible());
    // The popup is still up here, so a different cause has to replace the text at once rather than
    // wait for the first to go.
    popup.showTtsError(WIDGET_SIDE_RIGHT, QStringLiteral("TtsError::NO_INTERNET_CONNECTION"));
    QCOMPARE(message(popup), QStringLiteral("TtsError::NO_INTERNET_CONNECTION"));
}

void TestMessageForm::languageChangeKeepsShownMessage()
{
    MessageForm popup;
    besideMiniWindow(popup);
    popup.show(item(1), WIDGET_SIDE_LEFT, 0);
    // Installed after the popup was shown, so the new link text can only come from its handling of
    // the language change. processEvents() delivers that event.
    FakeTranslator translator;
    translator.add("MessageForm", "scanning tips", QStringLiteral("Scan-Tipps"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(popup.findChild<QPushButton *>(QStringLiteral("pushButton"))->text(), QStringLiteral("Scan-Tipps"));
    // Setting the texts anew must not clear the message or put the form's initial text in its
    // place; verdict 1 still reads SLOW_BAD.
    QCOMPARE(message(popup), QStringLiteral("enumValidationResultStatus::SLOW_BAD"));
    QCoreApplication::removeTranslator(&translator);
}

void TestMessageForm::linkAsksForScanningTips_data()
{
    QTest::addColumn<bool>("scanTip");
    QTest::addColumn<bool>("speechError");
    QTest::addColumn<int>("requests");
    QTest::newRow("scan tip") << true << false << 1;
    // The speech error covers the tip's text but the tip stays held, so the link still has
    // something to ask for.
    QTest::newRow("speech error after a scan tip") << true << true << 1;
    QTest::newRow("speech error alone") << false << true << 0;
    QTest::newRow("nothing shown") << false << false << 0;
}

// Only a held scan tip opens the scanning tips.
void TestMessageForm::linkAsksForScanningTips()
{
    QFETCH(bool, scanTip);
    QFETCH(bool, speechError);
    QFETCH(int, requests);
    MessageForm popup;
    besideMiniWindow(popup);
    if (scanTip)
        popup.show(item(1), WIDGET_SIDE_LEFT, 0);
    if (speechError)
        popup.showTtsError(WIDGET_SIDE_LEFT, QStringLiteral("TtsError::GENERAL_ERROR"));
    // Attached after the showings, so it counts only what the click sets off.
    QSignalSpy asked(&popup, &MessageForm::scanningTipsRequested);
    // click() works on a hidden button too, which the row without any message needs.
    popup.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(asked.count(), requests);
}

QTEST_MAIN(TestMessageForm)
#include "tst_messageform.moc"

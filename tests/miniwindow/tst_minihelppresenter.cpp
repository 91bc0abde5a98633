/*
 * Drives MiniHelpPresenter against a real left or right form and checks the alert picture, the
 * balloon, the guide flag and the requests it emits. init() builds the presenter and turns its two
 * signals into lines of m_requests; showSide() then supplies the form, which has to happen before
 * ui() is used. The shown item is shared: a test assigns m_shownItem first and then calls
 * newItemShown(), which takes no argument. Tooltip events are handed straight to the presenter's
 * filter methods, so their answers can be compared.
 */
#include "MiniWindowTestKit.h"

#include "app/IFeatureSwitches.h"
#include "app/InternetStatus.h"
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniHelpPresenter.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniScannerIndicators.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"
#include "widgets/BalloonWidget.h"
#include "widgets/QMousePushButton.h"

#include <QCursor>
#include <QHelpEvent>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

using MiniWindowTestKit::item;
using MiniWindowTestKit::pictureOf;

// The controller's switches of the online features.
struct Switches : IFeatureSwitches
{
    // Fixed off, so translation is the only one of the two switches a test can vary.
    bool getIsTtsActive() const override { return false; }
    bool getIsTranslationActive() const override { return translation; }
    // A plain flag that announces nothing when it changes; alert() therefore calls setAlert()
    // after setting it.
    bool translation = false;
};

} // namespace

class TestMiniHelpPresenter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void alert_data();
    void alert();
    void guideFollowsTheAlertClick();
    void tooltips_data();
    void tooltips();
    void typingFailureWaitsForThePanel();

private:
    // Makes the form of that side (0 left, 1 right), shown, and attaches it.
    void showSide(int side);
    // Dereferences the form, so it may be called only after showSide().
    MiniUiRef &ui() { return *m_form->uiRef(); }

    GlobalSettings *m_settings = nullptr;
    Switches m_switches;
    // Declared before m_help, which is built with it, so that it is destroyed after the presenter.
    Item m_shownItem;
    std::unique_ptr<MiniInterface> m_form;
    std::unique_ptr<InternetStatus> m_internetStatus;
    std::unique_ptr<MiniScannerIndicators> m_indicators;
    std::unique_ptr<MiniHelpPresenter> m_help;
    // One line per request in the order of emission, with the arguments written out, so a single
    // list comparison checks kind, item, side and number.
    QStringList m_requests;
};

void TestMiniHelpPresenter::init()
{
    m_settings = MiniWindowTestKit::freshSettings();
    // Starts online, so an alert about a missing connection appears only where a test takes the
    // connection down.
    m_settings->handleInternetConnectionChanged(true);
    m_switches.translation = false;
    m_shownItem.reset();
    m_internetStatus = std::make_unique<InternetStatus>(nullptr, &m_switches);
    m_indicators = std::make_unique<MiniScannerIndicators>();
    m_help = std::make_unique<MiniHelpPresenter>(*m_indicators, *m_internetStatus, m_shownItem);
    m_requests.clear();
    // The item is dereferenced unchecked: a request must carry one. The side is written as its
    // number, so the right form gives "scanAdviceWanted(scanned, 1)".
    connect(m_help.get(), &MiniHelpPresenter::scanAdviceWanted, this, [this](const Item &shown, WidgetSide side) {
        m_requests << QStringLiteral("scanAdviceWanted(%1, %2)").arg(shown->get_Text()).arg(int(side));
    });
    connect(m_help.get(), &MiniHelpPresenter::guideWanted, this,
            [this](const Item &shown) { m_requests << QStringLiteral("guideWanted(%1)").arg(shown->get_Text()); });
}

void TestMiniHelpPresenter::cleanup()
{
    // Taken down in reverse: the presenter was built on the indicators and the internet status,
    // and both it and the indicators are attached to the form's widgets, so the form goes last.
    m_help.reset();
    m_indicators.reset();
    m_internetStatus.reset();
    m_form.reset();
}

void TestMiniHelpPresenter::showSide(int side)
{
    // Any non-zero side makes the right form, but the number itself is passed on as WidgetSide
    // below, so keep to 0 and 1.
    if (side)
        m_form = std::make_unique<MiniRightForm>();
    else
        m_form = std::make_unique<MiniForm>();
    // The indicators get the widgets and put their state on them before the presenter, which is
    // built on them, is attached.
    m_indicators->attach(m_form->uiRef());
    m_indicators->applyState();
    m_help->attach(m_form.get(), WidgetSide(side));
    m_help->moveMenuToForm();
    // Needed for the balloon checks: isVisible() is false for a child as long as its window is not
    // shown.
    m_form->show();
}

void TestMiniHelpPresenter::alert_data()
{
    QTest::addColumn<int>("side");
    // Otherwise the number is cast to enumValidationResultStatus; 0 is the good scan and the rows
    // use 1, 3 and 7 as poor ones.
    QTest::addColumn<int>("quality"); // -1: no item shown
    QTest::addColumn<bool>("translationOffline");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("balloon");
    QTest::addColumn<bool>("guide");

    QTest::newRow("good scan") << 0 << 0 << false << false << QStringList() << false << false;
    QTest::newRow("poor scan") << 0 << 1 << false << true << QStringList{"scanAdviceWanted(scanned, 0)"} << false
                               << true;
    QTest::newRow("poor scan, right side") << 1 << 7 << false << true
                                           << QStringList{"scanAdviceWanted(scanned, 1)"} << false << true;
    QTest::newRow("translation offline") << 0 << 0 << true << true << QStringList() << true << false;
    // The missing connection wins over the poor scan: the balloon gives the reason, no scan advice
    // is requested and the guide stays off, although scanError() is still true for quality 3.
    QTest::newRow("poor scan, translation offline") << 0 << 3 << true << true << QStringList() << true << false;
    QTest::newRow("nothing shown") << 0 << -1 << false << false << QStringList() << false << false;
    // The offline alert does not depend on an item: it is raised with nothing shown as well.
    QTest::newRow("nothing shown, translation offline") << 0 << -1 << true << true << QStringList() << true << false;
}

// A new item re-arms the alert: a poor scan beeps and asks for the scan-tip
// popup beside the window, a missing online feature says so in the balloon.
void TestMiniHelpPresenter::alert()
{
    QFETCH(int, side);
    QFETCH(int, quality);
    QFETCH(bool, translationOffline);
    QFETCH(bool, raised);
    QFETCH(QStringList, requests);
    QFETCH(bool, balloon);
    QFETCH(bool, guide);
    showSide(side);
    // Both halves are needed, a lost connection and translation switched on; setAlert() then makes
    // the presenter look at them again.
    if (translationOffline) {
        m_settings->handleInternetConnectionChanged(false);
        m_switches.translation = true;
        m_help->setAlert();
    }
    // Drops whatever the set-up requested, so that the comparison covers only the step below.
    m_requests.clear();

    if (quality >= 0) {
        m_shownItem = item(QStringLiteral("scanned"), enumValidationResultStatus(quality));
        m_help->newItemShown();
    } else {
        // Without an item there is nothing to announce, so the alert is worked out directly with
        // m_shownItem still null.
        m_help->setAlert();
    }

    QCOMPARE(m_help->alertActivated(), raised);
    // False for -1 as well as for 0: neither a missing item nor a good one is a scan error.
    QCOMPARE(m_help->scanError(), quality > 0);
    // The button has two pictures, and the raised alert alone decides between them, whether its
    // cause is the scan or the connection.
    QCOMPARE(pictureOf(ui().pbAlert), QString::fromLatin1(raised ? "error.png" : "help.png"));
    QCOMPARE(m_requests, requests);
    QCOMPARE(ui().frameBalloon->isVisible(), balloon);
    // A shown balloon says why the alert is up.
    if (balloon)
        QCOMPARE(ui().frameBalloon->text(), QStringLiteral("Translation needs an internet connection."));
    QCOMPARE(m_help->guideEnabled(), guide);
}

// Follows the guide flag through its life: on after a poor scan, off after a consumed tooltip, on
// again after a click on the alert. While it is off, guideClicked() emits nothing.
void TestMiniHelpPresenter::guideFollowsTheAlertClick()
{
    showSide(0);
    m_shownItem = item(QStringLiteral("poor"), enumValidationResultStatus::TEXTOUT_BAD);
    m_help->newItemShown();
    // Showing a poor item has already asked for scan advice; that line must go before the guide's
    // requests are compared.
    m_requests.clear();
    m_help->guideClicked();
    QCOMPARE(m_requests, QStringList{"guideWanted(poor)"});

    // A tooltip takes the guide away until the alert is clicked again.
    QHelpEvent tooltip(QEvent::ToolTip, QPoint(1, 1), ui().pbCopyOcr->mapToGlobal(QPoint(1, 1)));
    QVERIFY(m_help->filterFormEvent(ui().pbCopyOcr, &tooltip));
    m_help->guideClicked();
    // Still one line: the second click came while the guide was off.
    QCOMPARE(m_requests, QStringList{"guideWanted(poor)"});
    m_help->alertClicked();
    m_help->guideClicked();
    // The click on the alert adds the advice line and brings the guide back, so the last
    // guideClicked() adds the third line.
    QCOMPARE(m_requests, (QStringList{"guideWanted(poor)", "scanAdviceWanted(poor, 0)", "guideWanted(poor)"}));
}

void TestMiniHelpPresenter::tooltips_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("widget");
    // A word that tooltips() turns into a state of the window or a place of the cursor; empty
    // leaves the defaults.
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("ownButtons"); // the side form's own filter asks
    QTest::addColumn<QString>("text");    // empty: no balloon
    // The filter's answer: true stops the event there. It is separate from the balloon, since the
    // menu button, battery and help rows show a text and still let the event pass.
    QTest::addColumn<bool>("consumed");
    QTest::newRow("copy") << 0 << "pbCopyOcr" << "" << false << "COPY_TOOLTIP_MSG" << true;
    QTest::newRow("delete, own buttons") << 1 << "pbDeleteOcr" << "" << true << "DELETE_TOOLTIP_MSG" << true;
    QTest::newRow("enabled translation switch") << 0 << "pbShowTranslation" << "" << false << "" << false;
    QTest::newRow("disabled translation switch")
        << 0 << "pbShowTranslation" << "disabled" << false << "TRANSLATION_DISABLED_TOOLTIP_MSG" << true;
    // The same widget as in the next row, asked through the other filter: the own-button filter
    // has no answer for the header, the form filter does.
    QTest::newRow("header, own buttons") << 0 << "lblActionHeader" << "" << true << "" << false;
    QTest::newRow("header") << 0 << "lblActionHeader" << "" << false << "Scan Mode" << true;
    QTest::newRow("header, no scanner") << 1 << "lblActionHeader" << "no scanner" << false
                                        << "DISCONNECTED_TOOLTIP_MSG" << true;
    QTest::newRow("minimize") << 0 << "pbMinimize" << "" << false << "Minimize" << true;
    QTest::newRow("switch, upper half") << 0 << "pbOpenHideOcrAndTrans" << "upper" << false
                                        << "Scan to other apps. Scanned\nor translated text is typed in" << true;
    QTest::newRow("switch, lower half") << 1 << "pbOpenHideOcrAndTrans" << "lower" << false << "Quovi App"
                                        << true;
    QTest::newRow("menu button") << 0 << "pbQuickStartModeShowPopUp" << "" << false << "Settings" << false;
    // A pair with the next row: the battery has a text only once a level is known.
    QTest::newRow("battery without level") << 0 << "pbBattery" << "" << false << "" << false;
    QTest::newRow("battery") << 0 << "pbBattery" << "battery" << false << "Battery" << false;
    QTest::newRow("help") << 1 << "pbAlert" << "" << false << "Help and support" << false;
    QTest::newRow("alert") << 1 << "pbAlert" << "alert" << false << "TROUBLESHOOTING_TOOLTIP_MSG" << false;
    QTest::newRow("help mode") << 1 << "pbAlert" << "help mode" << false << "" << false;
    QTest::newRow("logo") << 0 << "lblLogo" << "" << false << "" << false;
}

// The first matching row of the tooltip table shows the balloon with its
// text; the rows of the window's own buttons consume the tooltip and take
// the guide away.
void TestMiniHelpPresenter::tooltips()
{
    QFETCH(int, side);
    QFETCH(QString, widget);
    QFETCH(QString, condition);
    QFETCH(bool, ownButtons);
    QFETCH(QString, text);
    QFETCH(bool, consumed);
    showSide(side);
    // Connects the scanner for all rows but "no scanner", which expects the header's disconnected
    // text.
    m_indicators->setConnected(condition != QLatin1String("no scanner"));
    if (condition == QLatin1String("disabled"))
        ui().pbShowTranslation->setEnabled(false);
    if (condition == QLatin1String("battery"))
        m_indicators->setBatteryPercentage(60);
    if (condition == QLatin1String("help mode"))
        m_help->setHelpActivated(true);
    if (condition == QLatin1String("alert")) {
        m_shownItem = item(QStringLiteral("poor"), enumValidationResultStatus::SLOW_BAD);
        m_help->newItemShown();
    }
    // Set on by hand after the set-up, so that a guide found off at the end was taken away by this
    // tooltip. For the same reason a balloon left from the set-up is hidden next.
    m_help->setGuideEnabled(true);
    m_help->hideBalloon(true);
    QWidget *target = m_form->findChild<QWidget *>(widget);
    QVERIFY(target);
    // Five pixels from the top for "upper", five from the bottom otherwise: on a widget 40 high, y
    // is 5 or 35. Only the open and hide switch has a different text for each half.
    const QPoint local(target->width() / 2, condition == QLatin1String("upper") ? 5 : target->height() - 5);
    // The real cursor goes where the event says it is, so both sources of the position agree.
    QCursor::setPos(target->mapToGlobal(local));
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));

    const bool answer = ownButtons ? m_help->filterOwnButtonEvent(target, &help)
                                   : m_help->filterFormEvent(target, &help);
    QCOMPARE(answer, consumed);
    QCOMPARE(ui().frameBalloon->isVisible(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(ui().frameBalloon->text(), text);
    // The guide was on before, so it survives exactly where the event was let through: "battery"
    // shows a balloon and keeps it, "copy" loses it.
    QCOMPARE(m_help->guideEnabled(), !consumed);
}

// The strip has no room for the balloon: the reason waits for the panel.
void TestMiniHelpPresenter::typingFailureWaitsForThePanel()
{
    showSide(0);
    // The flag false stands for the strip, true for the open panel, here and in
    // tellUntoldTypingFailure().
    m_help->tellTypingFailure(0, false);
    QVERIFY(!ui().frameBalloon->isVisible());
    // Asking while the panel is still closed must not use the reason up, or the call with true
    // would have nothing to show.
    m_help->tellUntoldTypingFailure(false);
    QVERIFY(!ui().frameBalloon->isVisible());
    m_help->tellUntoldTypingFailure(true);
    QVERIFY(ui().frameBalloon->isVisible());
    const QString told = ui().frameBalloon->text();
    QVERIFY(!told.isEmpty());

    // Told once: a later panel shows nothing again.
    m_help->hideBalloon(true);
    // The balloon was hidden first, so a visible one here could only come from a reason told
    // twice.
    m_help->tellUntoldTypingFailure(true);
    QVERIFY(!ui().frameBalloon->isVisible());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; without it the meta-object that Qt Test uses to find the slots is missing.
QTEST_MAIN(TestMiniHelpPresenter)
#include "tst_minihelppresenter.moc"

#include "MiniWindowTestKit.h"
#include "support/SignalRecorder.h"

#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "onboarding/QuestionMarkMenuForm.h"
#include "settings/GlobalSettings.h"
#include "widgets/BalloonWidget.h"
#include "widgets/QMousePushButton.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The application object's slots that the mini window calls by name.
class HelpApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
    QStringList calls;

public slots:
    void showMessageForm(QSharedPointer<ProcessedImageData> item, WidgetSide side)
    {
        calls << QStringLiteral("showMessageForm(%1, %2)").arg(item->get_Text()).arg(int(side));
    }
    void showPreferencesScanningTips() { calls << QStringLiteral("showPreferencesScanningTips()"); }
};

namespace {

HelpApplication *helpApp()
{
    return static_cast<HelpApplication *>(QCoreApplication::instance());
}

QSharedPointer<ProcessedImageData> item(const QString &text, enumValidationResultStatus quality)
{
    auto made = QSharedPointer<ProcessedImageData>::create();
    made->set_Text(&text);
    made->set_ScanCorrection(quality);
    return made;
}

QString pictureOf(const QPushButton *button)
{
    const QString sheet = button->styleSheet();
    for (const char *picture : {"error.png", "help-activated.png", "help.png"}) {
        if (sheet.contains(QLatin1String(picture)))
            return QLatin1String(picture);
    }
    return sheet;
}

} // namespace

class TestMiniHelp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void alert_data();
    void alert();
    void everyPoorItemGivesAdviceAgain();
    void guideFollowsTheAlertClick();
    void helpMenu_data();
    void helpMenu();
    void menuButtonForwarder();
    void scanningTipsLink();

private:
    void attach(int side);
    MiniUiRef &ui() { return *m_form->uiRef(); }

    GlobalSettings *m_settings = nullptr;
    std::unique_ptr<MiniForm> m_left;
    std::unique_ptr<MiniRightForm> m_right;
    MiniInterface *m_form = nullptr;
    std::unique_ptr<MiniMasterForm> m_controller;
};

void TestMiniHelp::init()
{
    m_settings = MiniWindowTestKit::freshSettings();
    m_settings->handleInternetConnectionChanged(true);
    m_left = std::make_unique<MiniForm>();
    m_right = std::make_unique<MiniRightForm>();
    m_controller = std::make_unique<MiniMasterForm>();
    helpApp()->calls.clear();
}

void TestMiniHelp::cleanup()
{
    // The shown item is shared by every controller of the program.
    if (m_form)
        m_controller->setCurrentData({});
    m_form = nullptr;
    m_controller.reset();
    m_left.reset();
    m_right.reset();
}

void TestMiniHelp::attach(int side)
{
    m_form = side ? static_cast<MiniInterface *>(m_right.get()) : m_left.get();
    m_controller->setUI(m_form, WidgetSide(side));
    m_controller->show(OCR_WINDOW_PANEL);
    helpApp()->calls.clear();
}

void TestMiniHelp::alert_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("quality"); // -1: no item shown
    QTest::addColumn<bool>("translationOffline");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("balloon");
    QTest::addColumn<bool>("guide");

    QTest::newRow("good scan") << 0 << 0 << false << false << QStringList() << false << false;
    QTest::newRow("poor scan") << 0 << 1 << false << true << QStringList{"showMessageForm(scanned, 0)"} << false
                               << true;
    QTest::newRow("poor scan, right side") << 1 << 7 << false << true
                                           << QStringList{"showMessageForm(scanned, 1)"} << false << true;
    QTest::newRow("translation offline") << 0 << 0 << true << true << QStringList() << true << false;
    QTest::newRow("poor scan, translation offline") << 0 << 3 << true << true << QStringList() << true << false;
    QTest::newRow("nothing shown") << 0 << -1 << false << false << QStringList() << false << false;
    QTest::newRow("nothing shown, translation offline") << 0 << -1 << true << true << QStringList() << true << false;
}

void TestMiniHelp::alert()
{
    QFETCH(int, side);
    QFETCH(int, quality);
    QFETCH(bool, translationOffline);
    QFETCH(bool, raised);
    QFETCH(QStringList, calls);
    QFETCH(bool, balloon);
    QFETCH(bool, guide);
    attach(side);
    if (translationOffline) {
        m_settings->handleInternetConnectionChanged(false);
        m_controller->setIsTranslationActive(true);
    }
    helpApp()->calls.clear();

    if (quality >= 0)
        m_controller->setCurrentData(item(QStringLiteral("scanned"), enumValidationResultStatus(quality)));
    else
        m_controller->setAlert();

    QCOMPARE(m_controller->getIsAlertActivated(), raised);
    QCOMPARE(pictureOf(ui().pbAlert), QString::fromLatin1(raised ? "error.png" : "help.png"));
    QCOMPARE(helpApp()->calls, calls);
    QCOMPARE(ui().frameBalloon->isVisible(), balloon);
    QCOMPARE(m_controller->getIsGuideEnabled(), guide);
}

// A new item re-arms the alert; a good one lowers it and takes the alert's
// balloon away.
void TestMiniHelp::everyPoorItemGivesAdviceAgain()
{
    attach(0);
    m_controller->setCurrentData(item(QStringLiteral("first"), enumValidationResultStatus::SLOW_BAD));
    m_controller->setCurrentData(item(QStringLiteral("second"), enumValidationResultStatus::JERKY_BAD));
    QCOMPARE(helpApp()->calls,
             (QStringList{"showMessageForm(first, 0)", "showMessageForm(second, 0)"}));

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
    attach(0);
    QSignalSpy guides(m_controller.get(), qOverload<QSharedPointer<ProcessedImageData>>(&MiniMasterForm::showGuide));
    const auto poor = item(QStringLiteral("poor"), enumValidationResultStatus::TEXTOUT_BAD);
    m_controller->setCurrentData(poor);
    m_controller->showGuide();
    QCOMPARE(guides.count(), 1);
    QCOMPARE(guides.constFirst().constFirst().value<QSharedPointer<ProcessedImageData>>(), poor);

    // A tooltip takes the guide away until the alert is clicked again.
    QHelpEvent tooltip(QEvent::ToolTip, QPoint(1, 1), ui().pbCopyOcr->mapToGlobal(QPoint(1, 1)));
    QVERIFY(m_controller->OnGeneralEventFilter(ui().pbCopyOcr, &tooltip));
    m_controller->showGuide();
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
    attach(side);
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
    const int x = side ? helpX + help->width() - menu->width() + 5 : helpX - 5;
    const QWidget *holder = help->parentWidget();
    QCOMPARE(menu->pos(), QPoint(x, holder->mapTo(m_form, QPoint(0, holder->height())).y()));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!m_controller->OnGeneralEventFilter(ui().lblActionHeader, &press));
    QVERIFY(!menu->isVisible());

    m_controller->on_pbAlert_clicked(true);
    m_controller->setCurrentData(item(QStringLiteral("poor"), enumValidationResultStatus::SLOW_BAD));
    QVERIFY(!menu->isVisible());
    QCOMPARE(helpApp()->calls, QStringList{"showMessageForm(poor, " + QString::number(side) + ")"});
}

void TestMiniHelp::menuButtonForwarder()
{
    attach(1);
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), SIGNAL(hidePopup()));
    recorder.watch(m_controller.get(), SIGNAL(showPopup(QWidget *, Qt::LayoutDirection)));
    m_controller->pbQuickStartModeShowPopUp_clicked(true, Qt::RightToLeft);
    m_controller->pbQuickStartModeShowPopUp_clicked(false, Qt::RightToLeft);
    QCOMPARE(recorder.names(), (QStringList{"hidePopup", "showPopup", "hidePopup"}));
    QCOMPARE(recorder.arguments().at(1).constFirst().value<QWidget *>(),
             static_cast<QWidget *>(ui().pbQuickStartModeShowPopUp));
}

void TestMiniHelp::scanningTipsLink()
{
    attach(0);
    m_controller->on_pbShowInfo_clicked();
    QCOMPARE(helpApp()->calls, QStringList{"showPreferencesScanningTips()"});
}

int main(int argc, char *argv[])
{
    HelpApplication app(argc, argv);
    TestMiniHelp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_minihelp.moc"

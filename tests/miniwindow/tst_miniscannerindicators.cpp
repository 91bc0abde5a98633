/*
 * Feeds scanner, battery, charging and scan events to MiniScannerIndicators and checks the widgets
 * of the attached form, the stored state and the signals that come out. State can enter in two
 * ways: the set functions take effect at once, while the report functions are shown when
 * handlePostedEvents() runs the queued work. apply() turns short codes into these calls, so that
 * the data tables can list whole sequences. init() connects the signals to m_signals, which tests
 * clear after their setup to see just what the step under test emits. Restyling is counted by an
 * event filter put on a widget.
 */
#include "MiniWindowTestKit.h"
#include "support/FakeTranslator.h"
#include "support/PostedEvents.h"

#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniScannerIndicators.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"
#include "widgets/QMouseFrame.h"
#include "widgets/QResizePB.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace {

// Counts the style changes a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    // Read directly by the tests. It starts to rise once the object is installed as an event
    // filter on a widget.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // The event is passed on, so the watched widget restyles as usual while it is counted.
        return false;
    }
};

// One event for the indicators: "c1"/"c0" scanner connected or not, "p"
// battery percentage alone, "k1"/"k0" charging alone, "b" battery
// percentage ("B" while charging), "s1"/"s0" scan started or ended. With a
// leading "r" the engine reports it, to be shown at the next turn of the
// event loop.
void apply(MiniScannerIndicators &indicators, const QString &event)
{
    const bool reported = event.startsWith(QLatin1Char('r'));
    const QString what = reported ? event.mid(1) : event;
    // For example, "rB40" is a report with the rest "B40", so the value is 40 and the battery is
    // charging. For the codes that end in 0 or 1 the value is the switch itself.
    const int value = what.mid(1).toInt();
    switch (what.at(0).toLatin1()) {
    case 'c':
        reported ? indicators.reportConnected(value == 1) : indicators.setConnected(value == 1);
        break;
    // The percentage alone and charging alone have no report function, so a leading "r" would make
    // no difference to these two codes.
    case 'p':
        indicators.setBatteryPercentage(value);
        break;
    case 'k':
        indicators.setCharging(value == 1);
        break;
    case 'b':
    case 'B': {
        const bool charging = what.at(0) == QLatin1Char('B');
        reported ? indicators.reportBattery(value, charging) : indicators.setBattery(value, charging);
        break;
    }
    default:
        reported ? indicators.reportScanning(value == 1) : indicators.setScanning(value == 1);
        break;
    }
}

// The look of the disconnected scanner.
const char *const kMarked[] = {"frameMain", "pbShowInfo", "frameSmall", "lblLogo", "pbOpenHideOcrAndTrans"};

} // namespace

class TestMiniScannerIndicators : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void events_data();
    void events();
    void battery_data();
    void battery();
    void repeatedBatteryStateRestylesNothing();
    void floodShowsTheLastReport_data();
    void floodShowsTheLastReport();
    void header_data();
    void header();
    void stateFollowsTheAttachedForm();

private:
    MiniUiRef &ui() { return *m_form->uiRef(); }
    // The battery picture shown, 0 when the battery is hidden.
    int batteryLevel();
    // Refreshes the header whenever the controller would.
    void refreshHeaderLikeTheController();

    GlobalSettings *m_settings = nullptr;
    std::unique_ptr<MiniForm> m_form;
    std::unique_ptr<MiniScannerIndicators> m_indicators;
    // The signals in the order they arrived, as text such as "connectionShown(0)", so that one
    // comparison covers kind, argument and order.
    QStringList m_signals;
};

void TestMiniScannerIndicators::init()
{
    m_settings = MiniWindowTestKit::freshSettings();
    m_form = std::make_unique<MiniForm>();
    m_indicators = std::make_unique<MiniScannerIndicators>();
    // The indicators draw on the widgets of the form, so they must be attached before applyState()
    // can show anything.
    m_indicators->attach(m_form->uiRef());
    m_indicators->applyState();
    // The same test object serves every test, so entries from the last one are dropped. The
    // signals are connected only after applyState(), which keeps the set-up out of the log.
    m_signals.clear();
    connect(m_indicators.get(), &MiniScannerIndicators::connectionShown, this,
            [this](bool connected) { m_signals << QStringLiteral("connectionShown(%1)").arg(int(connected)); });
    connect(m_indicators.get(), &MiniScannerIndicators::scanningChanged, this,
            [this]() { m_signals << QStringLiteral("scanningChanged"); });
    connect(m_indicators.get(), &MiniScannerIndicators::chargingShown, this,
            [this]() { m_signals << QStringLiteral("chargingShown"); });
    connect(m_indicators.get(), &MiniScannerIndicators::translationRefused, this,
            [this]() { m_signals << QStringLiteral("translationRefused"); });
}

void TestMiniScannerIndicators::cleanup()
{
    // The indicators go first because they are attached to the widgets that the form owns.
    m_indicators.reset();
    m_form.reset();
}

int TestMiniScannerIndicators::batteryLevel()
{
    // isVisibleTo() answers whether the widget would be visible if the form were, so the form need
    // not be on screen.
    if (!ui().pbBattery->isVisibleTo(m_form.get()))
        return 0;
    const QString sheet = ui().pbBattery->styleSheet();
    for (int level = 1; level <= 6; ++level) {
        if (sheet.contains(QStringLiteral("battery-%1.png").arg(level)))
            return level;
    }
    // Visible without a known picture. The value matches no row, so such a state fails the
    // comparison instead of passing for a hidden battery.
    return -1;
}

// The indicators only signal that the connection or the scan changed; the header is redrawn by
// whoever listens. These connections play that part, with translation off, so that a flood also
// reaches the header.
void TestMiniScannerIndicators::refreshHeaderLikeTheController()
{
    connect(m_indicators.get(), &MiniScannerIndicators::connectionShown, this,
            [this]() { m_indicators->showHeader(false); });
    connect(m_indicators.get(), &MiniScannerIndicators::scanningChanged, this,
            [this]() { m_indicators->showHeader(false); });
}

void TestMiniScannerIndicators::events_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("level"); // the battery picture, 0: hidden
    QTest::addColumn<bool>("charging");
    QTest::addColumn<int>("gap"); // beside the charger
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<QStringList>("emitted"); // after the first event

    QTest::newRow("first start") << QStringList{"c0"} << false << 0 << false << 0 << false << QStringList();
    QTest::newRow("connected") << QStringList{"c1"} << true << 0 << false << 0 << false << QStringList();
    // 55 percent gives picture 3. The gap of 10 appears when the battery is shown without the
    // charger; the next row shows the charger taking that place.
    QTest::newRow("battery") << QStringList{"c1", "b55"} << true << 3 << false << 10 << false << QStringList();
    QTest::newRow("charging takes the gap")
        << QStringList{"c1", "b40", "B40"} << true << 4 << true << 0 << false << QStringList{"chargingShown"};
    // chargingShown is missing from the list because there is no battery picture beside the
    // charger. The row above, with a level, does emit it.
    QTest::newRow("charging without a level only shows the charger")
        << QStringList{"c1", "k1"} << true << 0 << true << 0 << false << QStringList();
    // Taking away the level and then the charger hides both and emits nothing more: the single
    // chargingShown comes from "B40".
    QTest::newRow("level gone, charging ended")
        << QStringList{"c1", "B40", "p0", "k0"} << true << 0 << false << 0 << false
        << QStringList{"chargingShown"};
    QTest::newRow("disconnect while charging")
        << QStringList{"c1", "B70", "c0"} << false << 0 << false << 0 << false
        << QStringList{"chargingShown", "connectionShown(0)"};
    // The 90 percent from before the disconnect must not come back with the new connection; the
    // battery stays hidden until a level is given again.
    QTest::newRow("a connect leaves the battery to the next report")
        << QStringList{"c1", "b90", "c0", "c1"} << true << 0 << false << 0 << false
        << QStringList{"connectionShown(0)", "connectionShown(1)"};
    QTest::newRow("scanning") << QStringList{"c1", "s1"} << true << 0 << false << 0 << true
                              << QStringList{"scanningChanged"};
    QTest::newRow("scan ended") << QStringList{"c1", "s1", "s0"} << true << 0 << false << 0 << false
                                << QStringList{"scanningChanged", "scanningChanged"};
    // connectionShown(1) is listed although "rc1" is the first event: a report emits when the
    // event loop runs, which is after events() has cleared the log.
    QTest::newRow("reported") << QStringList{"rc1", "rB20", "rs1"} << true << 5 << true << 0 << true
                              << QStringList{"connectionShown(1)", "chargingShown", "scanningChanged"};
    // The battery report and the disconnect wait together and are shown as one result, so the 20
    // percent leaves no trace on the window.
    QTest::newRow("reported disconnect forgets the battery")
        << QStringList{"c1", "rb20", "rc0"} << false << 0 << false << 0 << false
        << QStringList{"connectionShown(0)"};
}

void TestMiniScannerIndicators::events()
{
    QFETCH(QStringList, events);
    QFETCH(bool, connected);
    QFETCH(int, level);
    QFETCH(bool, charging);
    QFETCH(int, gap);
    QFETCH(bool, scanning);
    QFETCH(QStringList, emitted);
    // The first event brings the indicators to a starting state, and its immediate signals are
    // dropped so that a row lists only what follows.
    apply(*m_indicators, events.takeFirst());
    m_signals.clear();
    for (const QString &event : qAsConst(events))
        apply(*m_indicators, event);
    // Runs the work queued by the reports. Rows without a leading "r" have taken effect already.
    QVERIFY(handlePostedEvents());

    QCOMPARE(m_indicators->connected(), connected);
    QCOMPARE(batteryLevel(), level);
    // The stored percentage and the picture must agree: a hidden battery also means that no
    // positive level is remembered.
    QCOMPARE(m_indicators->batteryPercentage() > 0, level > 0);
    QCOMPARE(m_indicators->charging(), charging);
    QCOMPARE(ui().pbCharger->isVisibleTo(m_form.get()), charging);
    QCOMPARE(ui().spacerBattery->sizeHint(), QSize(gap, gap));
    QCOMPARE(m_indicators->scanning(), scanning);
    // Each of these widgets carries the "error" property while the scanner is disconnected and
    // must lose it on connection.
    for (const char *name : kMarked)
        QCOMPARE(m_form->findChild<QWidget *>(QLatin1String(name))->property("error").toBool(), !connected);
    QCOMPARE(m_signals, emitted);
}

void TestMiniScannerIndicators::battery_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("level"); // 0: hidden
    // The values sit on both sides of each limit: 84 is still picture 1 and 83 is picture 2, and
    // so on down to 16 and 15. Picture 1 stands for the fullest battery, and zero or less hides
    // it. 150 and -3 cover values outside the percentage range.
    const int rows[][2] = {{150, 1}, {100, 1}, {84, 1}, {83, 2}, {67, 2}, {66, 3}, {50, 3}, {49, 4}, {33, 4},
                           {32, 5},  {16, 5},  {15, 6}, {1, 6},   {0, 0},  {-3, 0}};
    for (const auto &row : rows)
        QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void TestMiniScannerIndicators::battery()
{
    QFETCH(int, percentage);
    QFETCH(int, level);
    m_indicators->setConnected(true);
    m_indicators->setBatteryPercentage(percentage);
    // The value is kept as given, even outside the range: 150 reads back as 150 and -3 as -3. Only
    // the choice of picture levels them out.
    QCOMPARE(m_indicators->batteryPercentage(), percentage);
    QCOMPARE(ui().pbBattery->isVisibleTo(m_form.get()), level > 0);
    if (level > 0) {
        QCOMPARE(ui().pbBattery->styleSheet(),
                 QStringLiteral("background-image:url(:/Images/widget/Images/widget/battery-%1.png);"
                                "background-position: center center;")
                     .arg(level));
    }
}

// The engine repeats its battery state many times a second at worst: a
// repeat, or a level that shows the same picture, costs no restyling.
void TestMiniScannerIndicators::repeatedBatteryStateRestylesNothing()
{
    m_indicators->setConnected(true);
    m_indicators->setBattery(90, false);
    StyleChangeCounter counter;
    // Installed after the first level is shown, so the change to picture 1 does not count.
    ui().pbBattery->installEventFilter(&counter);
    // 90 and 95 both lie at 84 or above and so share picture 1. A hundred changes of the number
    // must therefore cause no style change.
    for (int i = 0; i < 100; ++i)
        m_indicators->setBattery(i % 2 == 0 ? 90 : 95, false);
    QCOMPARE(counter.count, 0);
    // 40 percent needs picture 4. The count has to rise now, which also proves that the counter
    // was watching during the loop.
    m_indicators->setBattery(40, false);
    QVERIFY(counter.count > 0);
    QVERIFY(ui().pbBattery->styleSheet().contains(QLatin1String("battery-4.png")));
}

// The engine may report its state thousands of times a second: the window
// restyles once for a flood and ends showing what the reports one by one
// would have left.
void TestMiniScannerIndicators::floodShowsTheLastReport_data()
{
    QTest::addColumn<QStringList>("cycle"); // repeated 500 times
    QTest::addColumn<int>("level");         // the battery picture, 0: hidden
    QTest::addColumn<bool>("charging");
    QTest::addColumn<QString>("header");
    const QString scan = QStringLiteral("Scan text");
    const QString disconnected = QStringLiteral("Disconnected");
    QTest::newRow("two battery pictures") << QStringList{"rb10", "rb90"} << 1 << false << scan;
    QTest::newRow("charging and not") << QStringList{"rb10", "rB40"} << 4 << true << scan;
    // Ending connected is not enough to show the battery: the disconnect in each cycle forgets the
    // level, and no battery report follows it.
    QTest::newRow("disconnected and connected") << QStringList{"rc0", "rc1"} << 0 << false << scan;
    QTest::newRow("connected and disconnected") << QStringList{"rc1", "rc0"} << 0 << false << disconnected;
    // A battery report that comes after the disconnect is shown all the same, so picture 2 and the
    // charger appear under a "Disconnected" header.
    QTest::newRow("battery after a disconnect") << QStringList{"rc0", "rB70"} << 2 << true << disconnected;
    // This row and the next hold the same reports in a different order. Here the disconnect comes
    // after the 20 percent and erases it; below, the battery is reported last and picture 5
    // remains.
    QTest::newRow("battery, then a reconnect") << QStringList{"rb20", "rc0", "rc1"} << 0 << false << scan;
    QTest::newRow("reconnect, then battery") << QStringList{"rc0", "rc1", "rb20"} << 5 << false << scan;
    // No battery report is part of this cycle, so the 80 percent set before the flood stays and
    // shows picture 2.
    QTest::newRow("scan started and ended") << QStringList{"rs0", "rs1"} << 2 << false
                                            << QStringLiteral("Scanning...");
}

void TestMiniScannerIndicators::floodShowsTheLastReport()
{
    QFETCH(QStringList, cycle);
    QFETCH(int, level);
    QFETCH(bool, charging);
    QFETCH(QString, header);
    refreshHeaderLikeTheController();
    // A known start: connected with 80 percent, which is picture 2. It is shown in full before the
    // counters are installed, so it costs none of the allowed restyles.
    for (const QString &first : {QStringLiteral("rc1"), QStringLiteral("rb80")})
        apply(*m_indicators, first);
    QVERIFY(handlePostedEvents());
    QVERIFY(ui().pbBattery->styleSheet().contains(QLatin1String("battery-2.png")));
    StyleChangeCounter batteryStyle;
    ui().pbBattery->installEventFilter(&batteryStyle);
    StyleChangeCounter headerStyle;
    ui().lblActionHeader->installEventFilter(&headerStyle);

    // The event loop does not run inside these loops, so up to 1500 reports are waiting when
    // handlePostedEvents() is called.
    for (int i = 0; i < 500; ++i) {
        for (const QString &each : qAsConst(cycle))
            apply(*m_indicators, each);
    }
    QVERIFY(handlePostedEvents());
    QCOMPARE(!ui().pbBattery->isHidden(), level > 0);
    if (level > 0)
        QVERIFY(ui().pbBattery->styleSheet().contains(QStringLiteral("battery-%1.png").arg(level)));
    QCOMPARE(!ui().pbCharger->isHidden(), charging);
    QCOMPARE(ui().lblActionHeader->text(), header);
    QCOMPARE(ui().frameMain->property("error").toBool(), header == QLatin1String("Disconnected"));
    // At most a disconnect and a reconnect restyle, whatever the flood.
    QVERIFY2(batteryStyle.count <= 2, qPrintable(QString::number(batteryStyle.count)));
    QVERIFY2(headerStyle.count <= 2, qPrintable(QString::number(headerStyle.count)));
}

void TestMiniScannerIndicators::header_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<bool>("translation");
    QTest::addColumn<int>("scanType");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QString>("languages"); // empty and hidden without a scanner
    QTest::addColumn<bool>("translationOffered");

    // Only a disconnected scanner that is not scanning gets the underlined header. The row below
    // shows that a running scan wins over the missing connection.
    QTest::newRow("disconnected") << false << false << false << 0 << "Disconnected" << true << "" << true;
    QTest::newRow("scanning while disconnected") << false << true << false << 0 << "Scanning..." << false << ""
                                                 << true;
    // The language label is visible here, because the scanner is connected, but it stays empty
    // during the scan.
    QTest::newRow("scanning") << true << true << true << 0 << "Scanning..." << false << "" << true;
    QTest::newRow("text") << true << false << false << 0 << "Scan text" << false << "In English" << true;
    QTest::newRow("translate text") << true << false << true << 0 << "Translate text" << false << "En > En" << true;
    QTest::newRow("single word") << true << false << false << 1 << "Scan " << false << "In English" << true;
    QTest::newRow("image") << true << false << false << 2 << "Scan image" << false << "In English" << false;
    // The header, the languages and the icon are those of an image scan without translation,
    // although translation was asked for.
    QTest::newRow("image switches translation off")
        << true << false << true << 2 << "Scan image" << false << "In English" << false;
    QTest::newRow("numbers") << true << false << false << 3 << "Scan numbers" << false << "In English" << false;
    QTest::newRow("translate table") << true << false << true << 4 << "Translate table" << false << "En > En"
                                     << true;
    QTest::newRow("barcode") << true << false << true << 5 << "Scan barcode" << false << "In English" << false;
}

void TestMiniScannerIndicators::header()
{
    QFETCH(bool, connected);
    QFETCH(bool, scanning);
    QFETCH(bool, translation);
    QFETCH(int, scanType);
    QFETCH(QString, header);
    QFETCH(bool, underlined);
    QFETCH(QString, languages);
    QFETCH(bool, translationOffered);
    FakeTranslator translator;
    // Gives the language pair a known form, so the test can expect "En > En" whatever the
    // installed texts are.
    translator.add("QObject", "LANGUAGE_FROM_TO_STR", QStringLiteral("%1 > %2"));
    QCoreApplication::installTranslator(&translator);

    m_indicators->setConnected(connected);
    m_indicators->setScanning(scanning);
    // showHeader() is not told the scan type and takes it from the settings, so it must be stored
    // before the call.
    m_settings->setScanType(ScanType(scanType));
    // Drops what the set-up emitted; from here on only showHeader() can add to the log.
    m_signals.clear();
    m_indicators->showHeader(translation);

    QCOMPARE(ui().lblActionHeader->text(), header);
    QCOMPARE(ui().lblActionHeader->styleSheet().contains(QStringLiteral("text-decoration: underline;")), underlined);
    QVERIFY(ui().lblActionHeader->styleSheet().startsWith(
        QStringLiteral("color:rgb(245, 245, 245); font: 8pt 'Open Sans'; font-size:13px;")));
    QCOMPARE(ui().lblFromToLang_2->isVisibleTo(m_form.get()), connected);
    if (connected)
        QCOMPARE(ui().lblFromToLang_2->text(), languages);
    QCOMPARE(ui().pbShowTranslation->isEnabled(), translationOffered);
    // The button is marked in exactly the cases where it is disabled, that is for images, numbers
    // and barcodes.
    QCOMPARE(ui().pbShowTranslation->property("urgent").toBool(), !translationOffered);
    // A switched-on translation the scan mode cannot have must go off.
    const bool refused = translation && !translationOffered;
    // For an image or a barcode with translation on, one translationRefused is expected. For
    // numbers translation was off already, so nothing is emitted.
    QCOMPARE(m_signals, refused ? QStringList{"translationRefused"} : QStringList());
    // Indexed by scan type. Type 0 uses the entry here only with translation on and
    // "Text_Small_White" otherwise; type 1 has no entry and is skipped by the check below.
    const char *icons[] = {"Translate_Mid_white", "", "Image_Small_White", "Numbers_Small_White",
                           "Tables_Small_White", "Barcode_Small_White"};
    if (scanType != 1) {
        const QString expected = scanType == 0 && !translation ? QStringLiteral("Text_Small_White")
                                                               : QLatin1String(icons[scanType]);
        const QIcon icon(QStringLiteral(":/Images/Icons/Images/icon/%1.png").arg(expected));
        // QIcon has no comparison of its own, so both icons are rendered at 16 pixels and compared
        // as images.
        QCOMPARE(ui().pbMaximize->icon().pixmap(16).toImage(), icon.pixmap(16).toImage());
    }
    QCoreApplication::removeTranslator(&translator);
}

// The other side's form shows what the first one showed, whatever it showed
// before; the state stays.
void TestMiniScannerIndicators::stateFollowsTheAttachedForm()
{
    m_indicators->setConnected(true);
    m_indicators->setBattery(55, true);
    MiniForm other;
    // Attaching moves the output to the other form but does not draw the state there; the two
    // calls that follow do that.
    m_indicators->attach(other.uiRef());
    m_indicators->showCharging();
    m_indicators->applyState();
    const MiniUiRef &shown = *other.uiRef();
    QVERIFY(shown.pbBattery->isVisibleTo(&other));
    // 55 percent lies between 50 and 66 and so gives picture 3. The gap is 0 as the charger is
    // shown beside it.
    QVERIFY(shown.pbBattery->styleSheet().contains(QLatin1String("battery-3.png")));
    QVERIFY(shown.pbCharger->isVisibleTo(&other));
    QCOMPARE(shown.spacerBattery->sizeHint(), QSize(0, 0));
    QCOMPARE(shown.frameMain->property("error").toBool(), false);
    // Level and charging are read back from the indicators, since changing the form must not reset
    // what they remember.
    QCOMPARE(m_indicators->batteryPercentage(), 55);
    QVERIFY(m_indicators->charging());
}

QTEST_MAIN(TestMiniScannerIndicators)
#include "tst_miniscannerindicators.moc"

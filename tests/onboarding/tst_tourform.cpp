/*
 * Drives the tour form as its surroundings would and reads the outcome from its widgets, from
 * signal spies and from the usage events it reports. Engine notices enter through report(), scans
 * through handleOCR() with items from makeItem(), and user actions through click(). init() gives
 * each test row a new engine and a new tour, while the settings and the Statistics observer, which
 * fills m_events, last for the whole run. showAt() takes the tour to a page by its own buttons, so
 * a test clears m_events afterwards when it wants only the events of its next step.
 */
#include "app/QApp.h"
#include "engine/EngineCodes.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "onboarding/TourForm.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"
#include "support/DefaultSettings.h"
#include "support/FakeTranslator.h"
#include "support/FormPart.h"
#include "support/RecordingBluetoothSettings.h"
#include "support/RecordingLinkOpener.h"
#include "support/ScopedPlatformObject.h"
#include "widgets/QMouseFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QMediaPlayer>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVideoWidget>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One usage event as handed to Statistics: "type/subtype" and its payload.
struct Event {
    QString kind;
    QJsonObject payload;
};

// Builds a scan result for handleOCR(). correction is cast unchecked to the validation status: the
// rows of practicePage_data() that expect a tips button use values other than 0. The images are
// left unset unless asked for.
QSharedPointer<ProcessedImageData> makeItem(const QString &text, int correction = 0, bool images = false)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->set_Text(&text);
    item->set_ScanCorrection(static_cast<enumValidationResultStatus>(correction));
    if (images) {
        // 640 bytes serve both images: 40 x 16 for the processed one and 16 x 40 for the raw one.
        const QByteArray pixels(40 * 16, char(200));
        item->set_ProcessedImage(&pixels, 40, 16);
        item->set_RawImage(&pixels, 16, 40);
    }
    return item;
}

// Expected list for comparisons such as "the same event three times"; times of 0 gives an empty
// list.
template <typename T> QList<T> repeated(const T &value, int times)
{
    QList<T> list;
    for (int i = 0; i < times; ++i)
        list << value;
    return list;
}

// Hands the status to the engine's own message handler, so it reaches the tour only through the
// signals connected in init(). The tests look at the tour right after this call, without waiting.
void report(ScannerEngine &engine, EngineStatus status)
{
    engine.handleEngineHostMessage(status, 0);
}

} // namespace

// The quick-start tour on its own: pages and navigation, the connect page,
// the practice pages, the settings page against a real settings object,
// usage events and links.
class TestTourForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstPage_data();
    void firstPage();
    void opensCentredOnScreen();
    void navigation();
    void connectPage_data();
    void connectPage();
    void connectOnlyContinueCloses();
    void closeButton();
    void pageVisits();
    void practicePage_data();
    void practicePage();
    void translationResult();
    void scanningTipsPassLastItem();
    void videoMovesBetweenPages();
    void animationsRunWhileShown_data();
    void animationsRunWhileShown();
    void settingsPage();
    void interfaceLanguagesFilledQuietly();
    void languageChangeKeepsWhatIsShown_data();
    void languageChangeKeepsWhatIsShown();
    void rightToLeftParagraphsThroughLanguageChanges();
    void links();

private:
    template <typename T> T *child(const char *name) const { return formPart<T>(*m_tour, name); }
    // QPushButton::click() does nothing on a disabled button but works on a hidden one, so a test
    // that cares whether the button can be seen has to check that itself.
    void click(const char *name) const { child<QPushButton>(name)->click(); }
    QStringList eventKinds() const;
    // Shows the tour and moves it on to page.
    void showAt(int page);

    // Members are destroyed in reverse order, so the tour goes before the engine whose pointer it
    // was given, and both go before the settings. Keep this order when adding members.
    std::unique_ptr<DefaultSettings> m_settings;
    std::unique_ptr<ScannerEngine> m_engine;
    std::unique_ptr<TourForm> m_tour;
    // Events in the order reported. init() empties the list after building the tour, and tests
    // empty it again before the step they examine.
    QList<Event> m_events;
};

void TestTourForm::initTestCase()
{
    m_settings = std::make_unique<DefaultSettings>();
    // If this fails, Qt Test runs none of the test functions.
    QVERIFY(m_settings->load());
    // The tests compare English button texts such as "Next" and "Done", so the language is fixed
    // here.
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
    Statistics::getInstance()->setObserver(
        [this](const QJsonObject &payload, const QString &type, const QString &subtype) {
            // Type and subtype are joined, so "scan" and "text" are stored as "scan/text", the
            // form the tests compare with.
            m_events.append({type + QLatin1Char('/') + subtype, payload});
        });
}

// Runs before each test function and again before each data row, so no page, mode or connection
// state carries over from one row to the next.
void TestTourForm::init()
{
    m_engine = std::make_unique<ScannerEngine>();
    m_tour = std::make_unique<TourForm>(m_engine.get());
    // Having the engine's pointer is not enough for these two notices: without the connections,
    // report() would leave the tour on its connection choice.
    connect(m_engine.get(), &ScannerEngine::scannerConnected, m_tour.get(), &TourForm::scannerConnected);
    connect(m_engine.get(), &ScannerEngine::BLEDongleConnected, m_tour.get(), &TourForm::BLEDongleConnected);
    m_tour->init();
    // Comes last, so that events reported while the tour is built and initialised don't count in a
    // test.
    m_events.clear();
}

void TestTourForm::cleanup()
{
    // The tour was given a plain pointer to the engine and so must be destroyed first.
    m_tour.reset();
    m_engine.reset();
}

// Drops the payloads, so that the number, order and kind of events can be checked in one
// comparison.
QStringList TestTourForm::eventKinds() const
{
    QStringList kinds;
    for (const Event &event : m_events)
        kinds << event.kind;
    return kinds;
}

// Only moves forward: Continue leaves the connect page, Next leaves the pages after it. From page
// 0, showAt(3) clicks Continue once and Next twice. For a page behind the current one nothing is
// clicked and the final comparison fails. That failure returns from this helper only; the calling
// test runs on.
void TestTourForm::showAt(int page)
{
    m_tour->show();
    if (m_tour->currentPage() == TourForm::kConnectPage && page > TourForm::kConnectPage)
        click("pbContinue");
    while (m_tour->currentPage() < page)
        click("pbTourNext");
    QCOMPARE(m_tour->currentPage(), page);
}

// page is the index expected in the outer stack, subPage the one in the connect page's inner
// stack. The two are independent: the "scanner" row starts on page 1 while the inner stack already
// stands at 5.
void TestTourForm::firstPage_data()
{
    QTest::addColumn<bool>("scanner");
    QTest::addColumn<bool>("connectOnly");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("subPage");
    QTest::newRow("no scanner") << false << false << 0 << 0;
    // The notice came while the connect page was current.
    QTest::newRow("scanner") << true << false << 1 << 5;
    QTest::newRow("connect only, no scanner") << false << true << 0 << 0;
    // Connect-only mode holds the tour on page 0, although a connected scanner would otherwise let
    // it start on page 1.
    QTest::newRow("connect only, scanner") << true << true << 0 << 5;
}

void TestTourForm::firstPage()
{
    QFETCH(bool, scanner);
    QFETCH(bool, connectOnly);
    QFETCH(int, page);
    QFETCH(int, subPage);
    // Both the notice and the mode must be in place before show(), which is where the starting
    // page is decided.
    if (scanner)
        report(*m_engine, ENGINE_APP_SCANNER_CONNECTED);
    if (connectOnly)
        m_tour->setOneTimeConnectOnly();
    QSignalSpy shown(m_tour.get(), &TourForm::onTourShow);
    m_tour->show();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(m_tour->currentPage(), page);
    QCOMPARE(child<QStackedWidget>("tourStackedWidget")->currentIndex(), page);
    QCOMPARE(child<QStackedWidget>("swScannerConnection")->currentIndex(), subPage);
}

// Centred at the size it shows with, not at a new window's default size.
void TestTourForm::opensCentredOnScreen()
{
    m_tour->show();
    // Measured against the whole screen, not the work area without task bars.
    QCOMPARE(m_tour->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

// Walks forward through the pages after the connect page, checking buttons, dots and requested
// scan types on each, then finishes the tour and opens it again.
void TestTourForm::navigation()
{
    QSignalSpy scanTypes(m_tour.get(), &TourForm::setScanType);
    m_tour->show();
    // The row for a page is at index page - 1, since the connect page has none. Each page change
    // must emit scan type 0 first; three pages then ask for their own: 1 on page 5, 2 on page 6
    // and 5 on page 9. The last page differs in its button text.
    const struct {
        bool back;
        const char *next;
        QList<int> scanTypes;
    } pages[] = {
        {false, "Next", {0}},    {true, "Next", {0}}, {true, "Next", {0}},    {true, "Next", {0}},
        {true, "Next", {0, 1}},  {true, "Next", {0, 2}}, {true, "Next", {0}}, {true, "Next", {0}},
        {true, "Next", {0, 5}},  {true, "Done", {0}},
    };
    for (int page = TourForm::kVideoPage; page <= TourForm::kLastPage; ++page) {
        // Emptied before the click, so that the list holds what this one page change emitted.
        scanTypes.clear();
        click(page == TourForm::kVideoPage ? "pbContinue" : "pbTourNext");
        const auto &expected = pages[page - 1];
        QCOMPARE(m_tour->currentPage(), page);
        QCOMPARE(child<QPushButton>("pbTourBack")->isVisible(), expected.back);
        QCOMPARE(child<QPushButton>("pbTourNext")->text(), QLatin1String(expected.next));
        QList<int> types;
        for (const QList<QVariant> &arguments : qAsConst(scanTypes))
            types << arguments.at(0).toInt();
        QCOMPARE(types, expected.scanTypes);
        // The ten dots are numbered from 0 and the pages they stand for from 1: on page 4 rbPage3
        // is checked and the other nine are not.
        for (int dot = 0; dot < 10; ++dot)
            QCOMPARE(child<QRadioButton>(qPrintable(QStringLiteral("rbPage%1").arg(dot)))->isChecked(), dot == page - 1);
        QCOMPARE(child<QStackedWidget>("tourStackedWidget")->height(), 351);
    }
    QSignalSpy closed(m_tour.get(), &TourForm::onTourClose);
    click("pbTourNext");
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_tour->isVisible());
    // Finishing only hides the tour and leaves the page as it was. It is the next show() that goes
    // back to the start, here the connect page, as no scanner was reported.
    QCOMPARE(m_tour->currentPage(), TourForm::kLastPage);

    m_tour->show();
    QCOMPARE(m_tour->currentPage(), TourForm::kConnectPage);
    // Back on the first page must change nothing, rather than step below page 0.
    click("pbTourBack");
    QCOMPARE(m_tour->currentPage(), TourForm::kConnectPage);
    QVERIFY(!child<QPushButton>("pbTourNext")->isVisible());
}

// A step is either the name of a button to click or one of the four notices that connectPage()
// knows. The outer stack is 401 high while the inner one shows the choice (0) or the connected
// page (5), and 351 high on sub-pages 1 to 4.
void TestTourForm::connectPage_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("subPage");
    QTest::addColumn<int>("stackHeight");
    QTest::newRow("choice") << QStringList() << 0 << 401;
    QTest::newRow("usb") << QStringList{"pbConnectViaUSB"} << 1 << 351;
    QTest::newRow("embedded bluetooth") << QStringList{"pbConnectViaBTEmbedded"} << 4 << 351;
    QTest::newRow("dongle missing") << QStringList{"pbConnectViaBTDongle"} << 2 << 351;
    QTest::newRow("dongle plugged in") << QStringList{"pbConnectViaBTDongle", "dongle+"} << 3 << 351;
    // Pulling the dongle out leads back to the choice, not to sub-page 2, which asks for a dongle.
    QTest::newRow("dongle removed") << QStringList{"pbConnectViaBTDongle", "dongle+", "dongle-"} << 0 << 401;
    QTest::newRow("found while searching") << QStringList{"pbConnectViaUSB", "scanner+"} << 5 << 401;
    QTest::newRow("lost when connected") << QStringList{"pbConnectViaUSB", "scanner+", "scanner-"} << 0 << 401;
    QTest::newRow("back returns to the choice") << QStringList{"pbConnectViaUSB", "pbTourBack"} << 0 << 401;
    // The scanner is reported while page 1 is shown. Back on the connect page the choice stands
    // there, not sub-page 5.
    QTest::newRow("notice on another page dropped")
        << QStringList{"pbContinue", "scanner+", "pbTourBack"} << 0 << 401;
}

void TestTourForm::connectPage()
{
    QFETCH(QStringList, steps);
    QFETCH(int, subPage);
    QFETCH(int, stackHeight);
    m_tour->show();
    const QMap<QString, EngineStatus> notices{
        {QStringLiteral("scanner+"), ENGINE_APP_SCANNER_CONNECTED},
        {QStringLiteral("scanner-"), ENGINE_APP_SCANNER_DISCONNECTED},
        {QStringLiteral("dongle+"), ENGINE_APP_BLE_DONGLE_CONNECTED},
        {QStringLiteral("dongle-"), ENGINE_APP_BLE_DONGLE_DISCONNECTED},
    };
    // A step that isn't a key of notices is taken for a button name, so a new notice has to be
    // added to the map before a row can use it.
    for (const QString &step : qAsConst(steps)) {
        if (notices.contains(step))
            report(*m_engine, notices.value(step));
        else
            click(qPrintable(step));
    }
    QCOMPARE(m_tour->currentPage(), TourForm::kConnectPage);
    QCOMPARE(child<QStackedWidget>("swScannerConnection")->currentIndex(), subPage);
    QCOMPARE(child<QStackedWidget>("tourStackedWidget")->height(), stackHeight);
}

// In this mode Continue ends the tour instead of leading to the next page.
void TestTourForm::connectOnlyContinueCloses()
{
    report(*m_engine, ENGINE_APP_SCANNER_CONNECTED);
    m_tour->setOneTimeConnectOnly();
    m_tour->show();
    QSignalSpy closed(m_tour.get(), &TourForm::onTourClose);
    click("pbContinue");
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_tour->isVisible());
    // The mode was for one show only.
    m_tour->show();
    // The scanner is still connected, so an ordinary show starts past the connect page, as in the
    // "scanner" row of firstPage_data().
    QCOMPARE(m_tour->currentPage(), TourForm::kVideoPage);
}

void TestTourForm::closeButton()
{
    showAt(TourForm::kBarcodePage);
    // The spies are made after the walk to the page, so they count only what the close button
    // causes. Besides closing, it must call off a pending scan selection exactly once.
    QSignalSpy closed(m_tour.get(), &TourForm::onTourClose);
    QSignalSpy cancelled(m_tour.get(), &TourForm::scanSelectCancelled);
    click("pbTourClose");
    QVERIFY(!m_tour->isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(cancelled.count(), 1);
}

// The scanner is reported first so that the tour opens on page 1 and each click below is a plain
// page change.
void TestTourForm::pageVisits()
{
    report(*m_engine, ENGINE_APP_SCANNER_CONNECTED);
    m_tour->show();
    QCOMPARE(m_tour->currentPage(), TourForm::kVideoPage);
    m_events.clear();
    click("pbTourNext");
    click("pbTourNext");
    click("pbTourBack");
    // One visit for each change, backwards too. The names count from one: page 2 reports
    // "tour_third_page" and page 3 "tour_fourth_page".
    QCOMPARE(eventKinds(), repeated(QStringLiteral("ui/form_visit"), 3));
    QStringList forms;
    for (const Event &event : qAsConst(m_events))
        forms << event.payload.value(QStringLiteral("form")).toString();
    QCOMPARE(forms, (QStringList{"tour_third_page", "tour_fourth_page", "tour_third_page"}));

    // A show on the page last reported reports nothing.
    click("pbTourBack");
    // The step back has just reported page 1. Clearing after the hide drops that event, so the
    // list can only hold what the second show adds.
    m_tour->hide();
    m_events.clear();
    m_tour->show();
    QCOMPARE(m_tour->currentPage(), TourForm::kVideoPage);
    QVERIFY(m_events.isEmpty());
}

// Three columns switch checks off when empty: shownBy means that no text is compared, warning that
// no tips button may be visible, target that no usage event may be reported.
void TestTourForm::practicePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("correction");
    QTest::addColumn<bool>("images");
    QTest::addColumn<QString>("shownBy");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("target");

    const QString scanned = QStringLiteral("A line of printed text");
    QTest::newRow("text") << 3 << scanned << 0 << false << "lblPage01ScannedText" << scanned << "" << "internal";
    QTest::newRow("poor text") << 3 << scanned << 2 << false << "lblPage01ScannedText" << scanned
                               << "pbWarningTextScanTips" << "internal";
    // An empty scan leaves the placeholder standing, and despite its correction of 2 it brings
    // neither a tips button nor an event.
    QTest::newRow("empty text") << 3 << QString() << 2 << false << "lblPage01ScannedText"
                                << "The scanned text will appear here." << "" << "";
    QTest::newRow("to an application") << 4 << scanned << 0 << false << "textEditTourPage02" << scanned << ""
                                       << "external";
    QTest::newRow("poor to an application") << 4 << scanned << 5 << false << "textEditTourPage02" << scanned
                                            << "pbScanningTipsScanToWord" << "external";
    QTest::newRow("image") << 6 << QString() << 0 << true << "" << "" << "" << "internal";
    // The image page goes by the image: text alone shows nothing and isn't reported.
    QTest::newRow("no image") << 6 << scanned << 0 << false << "" << "" << "" << "";
    QTest::newRow("read aloud") << 7 << scanned << 0 << false << "lblTTSTourPage06" << scanned << "" << "internal";
    QTest::newRow("barcode") << 9 << QStringLiteral("9780201633610") << 0 << false << "lblBarcodeScan"
                             << "9780201633610" << "" << "internal";
    // This page only plays a video, so a scan arriving here is ignored.
    QTest::newRow("barcode video page") << 8 << scanned << 0 << false << "" << "" << "" << "";
    QTest::newRow("magic") << 10 << scanned << 0 << true << "lblTourText" << scanned << "" << "internal";
    QTest::newRow("poor magic") << 10 << scanned << 3 << true << "lblTourText" << scanned << "pbMagicScanTips"
                                << "internal";
}

// Delivers one scan to one page and checks the text shown, the tips buttons and the usage event
// with its payload.
void TestTourForm::practicePage()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(int, correction);
    QFETCH(bool, images);
    QFETCH(QString, shownBy);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    QFETCH(QString, target);
    // Set ahead of the scan, because the event must carry it as connection_type.
    m_tour->setConnectionType(QStringLiteral("ble"));
    showAt(page);
    m_events.clear();

    m_tour->handleOCR(makeItem(text, correction, images));
    if (!shownBy.isEmpty()) {
        // The rows name both labels and a text edit, so the widget is looked up as a plain QObject
        // and its type decides how the text is read.
        QObject *widget = m_tour->findChild<QObject *>(shownBy);
        const QString actual = qobject_cast<QTextEdit *>(widget) ? qobject_cast<QTextEdit *>(widget)->toPlainText()
                                                                 : qobject_cast<QLabel *>(widget)->text();
        QCOMPARE(actual, shown);
    }
    // All three are checked on each page. isVisible() is false for a button on a page that isn't
    // current, so just the current page's own button can pass as shown.
    for (const char *tips : {"pbWarningTextScanTips", "pbScanningTipsScanToWord", "pbMagicScanTips"})
        QCOMPARE(child<QPushButton>(tips)->isVisible(), warning == QLatin1String(tips));
    if (page == TourForm::kImagePage)
        QCOMPARE(!child<QLabel>("lblTourPage05Image")->pixmap(Qt::ReturnByValue).isNull(), images);
    if (warning == QLatin1String("pbMagicScanTips"))
        QCOMPARE(child<QLabel>("labelMagicTextWarning")->text(), QStringLiteral("GUIDE_PROBLEM_TEXTOUT_BAD"));

    if (target.isEmpty()) {
        QVERIFY(m_events.isEmpty());
        return;
    }
    // The image and barcode rows expect the text scan type as well; the rows differ in target and
    // payload instead.
    QCOMPARE(eventKinds(), QStringList{QStringLiteral("scan/") + Statistics::ScanTypeEnumToString(SCAN_TEXT)});
    const QJsonObject payload = m_events.constFirst().payload;
    QCOMPARE(payload.value(QStringLiteral("target")).toString(), target);
    QCOMPARE(payload.value(QStringLiteral("current_form")).toString(), QStringLiteral("tour"));
    QCOMPARE(payload.value(QStringLiteral("connection_type")).toString(), QStringLiteral("ble"));
    QCOMPARE(payload.value(QStringLiteral("ocr_text")).toString(), text);
    const bool readAloud = page == TourForm::kReadAloudPage;
    // Only the read-aloud page fills in a speech speed. A payload without a "tts" object reads as
    // an empty string here, so both forms count as not read aloud.
    QCOMPARE(payload.value(QStringLiteral("tts")).toObject().value(QStringLiteral("speed")).toString().isEmpty(),
             !readAloud);
}

// The source text arrives through handleOCR() and the translation later through
// getTranslatedText(), whose last argument says whether it failed. The failure is delivered first,
// so the second delivery also shows that a good result replaces the message.
void TestTourForm::translationResult()
{
    showAt(TourForm::kTranslatePage);
    const auto item = makeItem(QStringLiteral("scanned"));
    m_tour->handleOCR(item);
    QVERIFY(child<QLabel>("lblTourSrcText")->text().contains(QStringLiteral("scanned")));
    // The scan itself is not under test here; from now on only what the translation reports
    // counts.
    m_events.clear();

    QString error;
    m_tour->getTranslatedText(item, &error, LanguageMeta(), true);
    auto *result = child<QLabel>("lblTourTransText");
    QVERIFY(result->text().contains(QStringLiteral("Error Retriving Translation<br/> please check your internet connection")));
    // heightForWidth() gives the height the wrapped text needs at the label's present width. More
    // than the label's own height would cut the message off.
    QVERIFY2(result->heightForWidth(result->width()) <= result->height(), "the failure text runs out of its box");
    QVERIFY(m_events.isEmpty());

    QString translation = QStringLiteral("numérisé");
    m_tour->getTranslatedText(item, &translation, LanguageMeta(), false);
    QVERIFY(child<QLabel>("lblTourTransText")->text().contains(translation));
    QCOMPARE(eventKinds(), QStringList{QStringLiteral("scan/text")});
    QCOMPARE(m_events.constFirst().payload.value(QStringLiteral("trans_lang")).toString(), QStringLiteral("fr"));
}

// The poor scan brings up the tips button and the empty one comes after it. The guide must get the
// later item, not the one that caused the warning.
void TestTourForm::scanningTipsPassLastItem()
{
    showAt(TourForm::kTextPage);
    QSignalSpy guide(m_tour.get(), &TourForm::showGuide);
    const auto poor = makeItem(QStringLiteral("poor"), 1);
    m_tour->handleOCR(poor);
    const auto empty = makeItem(QString());
    m_tour->handleOCR(empty);
    click("pbWarningTextScanTips");
    QCOMPARE(guide.count(), 1);
    // Shared pointers compare by address, so this asks for the very same item, not for an equal
    // one.
    QCOMPARE(guide.at(0).at(0).value<QSharedPointer<ProcessedImageData>>(), empty);
}

void TestTourForm::videoMovesBetweenPages()
{
    // A tour never shown holds no media pipeline.
    QVERIFY(m_tour->findChildren<QMediaPlayer *>().isEmpty());
    // Searches the whole subtree of the named canvas, so the video widget may sit at any depth
    // below it.
    const auto videoIn = [this](const char *canvas) {
        return !child<QWidget>(canvas)->findChildren<QVideoWidget *>().isEmpty();
    };
    const auto media = [this] { return m_tour->mediaPlayer()->media().request().url().toLocalFile(); };
    showAt(TourForm::kVideoPage);
    QVERIFY(videoIn("videoCanvas"));
    QCOMPARE(media(), TourForm::getVideoFile(QStringLiteral("Quovi 7 tutorial.mov")));
    showAt(TourForm::kBarcodeVideoPage);
    QVERIFY(videoIn("page_barcodeVid"));
    QVERIFY(!videoIn("videoCanvas"));
    QCOMPARE(media(), TourForm::getVideoFile(QStringLiteral("barcode.mov")));
    // Goes back button by button, because showAt() can only move forward. Passing through the
    // pages also checks that the first video is loaded again on return.
    while (m_tour->currentPage() > TourForm::kVideoPage)
        click("pbTourBack");
    QVERIFY(videoIn("videoCanvas"));
    QCOMPARE(media(), TourForm::getVideoFile(QStringLiteral("Quovi 7 tutorial.mov")));
}

void TestTourForm::animationsRunWhileShown_data()
{
    QTest::addColumn<QString>("way");
    // The row name doubles as the key into putAway, so a new way must be added in both places.
    for (const char *way : {"hide", "close", "close button"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// Hidden, the animations hold their frame and keep no timer running; shown
// again, they go on from that frame.
void TestTourForm::animationsRunWhileShown()
{
    QFETCH(QString, way);
    const QMap<QString, std::function<void()>> putAway{
        {QStringLiteral("hide"), [this] { m_tour->hide(); }},
        {QStringLiteral("close"), [this] { m_tour->close(); }},
        {QStringLiteral("close button"), [this] { click("pbTourClose"); }},
    };
    // The movies belong to the form. label->movie() is null where none was set, which is checked
    // before the first state is read.
    const QList<QMovie *> movies{child<QLabel>("lblBarAnimation")->movie(), child<QLabel>("lblAni1")->movie()};
    const auto states = [&movies] {
        QList<QMovie::MovieState> result;
        for (const QMovie *movie : movies)
            result.append(movie->state());
        return result;
    };
    QVERIFY(!movies.contains(nullptr));
    QCOMPARE(states(), repeated(QMovie::NotRunning, 2));

    m_tour->show();
    QCOMPARE(states(), repeated(QMovie::Running, 2));
    for (const QMovie *movie : movies)
        QTRY_VERIFY(movie->currentFrameNumber() > 0);

    putAway.value(way)();
    QVERIFY(!m_tour->isVisible());
    // Paused and not NotRunning: a stopped QMovie would start again at its first frame.
    QCOMPARE(states(), repeated(QMovie::Paused, 2));
    QList<int> frames;
    for (const QMovie *movie : movies)
        frames.append(movie->currentFrameNumber());

    m_tour->show();
    QCOMPARE(states(), repeated(QMovie::Running, 2));
    // Compared straight after show(), before the event loop can run the movies' timers and move
    // them on.
    for (int i = 0; i < movies.size(); ++i)
        QCOMPARE(movies.at(i)->currentFrameNumber(), frames.at(i));
}

// The page against a settings object, wired as the application wires it.
void TestTourForm::settingsPage()
{
    GlobalSettings *settings = QApp::getSettings();
    m_tour->setEngineLanguages(settings->getEngineLanguages());
    TourForm *tour = m_tour.get();
    // Changes have to travel both ways: the tour's signals go into the settings, and the settings'
    // own changes come back to the widgets. reqSendAnonymusStats is a question, answered through a
    // reference argument, so it needs a direct connection with both objects in one thread.
    connect(tour, &TourForm::scanningHandSelectionChanged, settings, &GlobalSettings::setScanningHand);
    connect(tour, &TourForm::changeLanguage, settings, &GlobalSettings::setPreferredLanguage);
    connect(tour, &TourForm::onSendAnonymusStatsChanged, settings, &GlobalSettings::setSendAnonymusStats);
    connect(tour, &TourForm::reqSendAnonymusStats, settings, &GlobalSettings::getSendAnonymusStats);
    connect(settings, &GlobalSettings::scanningHandChanged, tour, &TourForm::setScaningHand);
    connect(settings, &GlobalSettings::selectedEngineLanguageChanged, tour, &TourForm::setEngineLanguage);
    connect(settings, &GlobalSettings::sendAnonymusStatsChanged, tour, &TourForm::setSendAnonymusStats);
    showAt(TourForm::kSettingsPage);
    m_events.clear();

    // Whatever hand was stored, starting from the right makes the click on the left a real change.
    settings->setScanningHand(HAND_RIGHT);
    click("pbLeftHanded");
    // Preset to the opposite of the expected answer, so the variable can't supply it by chance.
    HandSide hand = HAND_RIGHT;
    QCOMPARE(settings->getScanningHand(hand), HAND_LEFT);
    QVERIFY(child<QPushButton>("pbLeftHanded")->isChecked());
    QVERIFY(!child<QPushButton>("pbRightHanded")->isChecked());
    settings->setScanningHand(HAND_RIGHT);
    QVERIFY(child<QPushButton>("pbRightHanded")->isChecked());
    QVERIFY(!child<QPushButton>("pbLeftHanded")->isChecked());
    // 5 is neither hand; the choice made before has to stay.
    m_tour->setScaningHand(static_cast<HandSide>(5));
    QVERIFY(child<QPushButton>("pbRightHanded")->isChecked());
    // A click on the hand already chosen still reports it.
    click("pbRightHanded");
    // One event for each of the two clicks. The changes made through the settings object are not
    // the user's and must add none.
    QCOMPARE(eventKinds(), repeated(QStringLiteral("settings/modify"), 2));
    QCOMPARE(m_events.last().payload.value(QStringLiteral("scanning_hand")).toString(), QStringLiteral("right"));

    QComboBox *languages = child<QComboBox>("cmbScanningLanguage");
    const EngineLanguageMeta before = settings->getSelectedEngineLanguage();
    // Picks whichever of the first two entries isn't current, so the list needs at least two
    // languages. QComboBox emits nothing when the index stays the same.
    const int other = languages->currentIndex() == 0 ? 1 : 0;
    languages->setCurrentIndex(other);
    const EngineLanguageMeta chosen = languages->itemData(other).value<EngineLanguageMeta>();
    QCOMPARE(settings->getSelectedEngineLanguage().value, chosen.value);
    QVERIFY(chosen.value != before.value);
    // The other direction: a change in the settings must move the combo box's selection.
    settings->setPreferredLanguage(before);
    QCOMPARE(languages->itemData(languages->currentIndex()).value<EngineLanguageMeta>().value, before.value);
    QVERIFY(!child<QLabel>("label_22")->text().isEmpty());

    QCheckBox *box = child<QCheckBox>("cbSendAnonymusStats");
    bool consent = false;
    // Toggles from whatever state was stored. The settings must follow the box here, and the box
    // must follow the settings below.
    box->setChecked(!box->isChecked());
    settings->getSendAnonymusStats(consent);
    QCOMPARE(consent, box->isChecked());
    settings->setSendAnonymusStats(!consent);
    QCOMPARE(box->isChecked(), !consent);
}

// Filling the list also selects the entry for the default locale. That selection isn't the user's,
// so it must neither emit the signal nor be reported; the index change further down must do both.
void TestTourForm::interfaceLanguagesFilledQuietly()
{
    QSignalSpy chosen(m_tour.get(), &TourForm::interfaceLanguageSelectionChanged);
    QList<LocaleTrans> locales{LocaleTrans(QStringLiteral("en_US")), LocaleTrans(QStringLiteral("de_DE")),
                               LocaleTrans(QStringLiteral("he_IL"))};
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    m_tour->setInterfaceLanguages(locales);
    // Put back before the comparisons, as a failing one returns at once and would leave German as
    // the default for later tests.
    QLocale::setDefault(previous);
    QComboBox *combo = child<QComboBox>("cmbInterfaceLanguage");
    QCOMPARE(combo->count(), locales.size());
    QCOMPARE(combo->currentData().value<LocaleTrans>().lang, QStringLiteral("de_DE"));
    QCOMPARE(chosen.count(), 0);
    QVERIFY(m_events.isEmpty());

    combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QLocale>(), combo->currentData().value<LocaleTrans>().locale);
    QCOMPARE(eventKinds(), QStringList{QStringLiteral("settings/modify")});
}

// next is the translated text of pbTourNext, expected on the connect page too, where that button
// is hidden. It is "Fertig" on the last page alone, so retranslating must not reset it to the word
// for "Next".
void TestTourForm::languageChangeKeepsWhatIsShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QString>("shownBy");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("header");
    QTest::newRow("connect page") << TourForm::kConnectPage << "" << "" << "Weiter" << "";
    QTest::newRow("text page, nothing scanned")
        << TourForm::kTextPage << "" << "" << "Weiter" << "SCHNELLSTART";
    QTest::newRow("text page") << TourForm::kTextPage << "A printed line" << "lblPage01ScannedText" << "Weiter"
                               << "SCHNELLSTART";
    QTest::newRow("read-aloud page") << TourForm::kReadAloudPage << "A printed line" << "lblTTSTourPage06"
                                     << "Weiter" << "SCHNELLSTART";
    QTest::newRow("last page") << TourForm::kLastPage << "A printed line" << "lblTourText" << "Fertig"
                               << "SCHNELLSTART";
}

// After a change of the interface language the tour shows what it showed,
// in the new language.
void TestTourForm::languageChangeKeepsWhatIsShown()
{
    QFETCH(int, page);
    QFETCH(QString, scanned);
    QFETCH(QString, shownBy);
    QFETCH(QString, next);
    QFETCH(QString, header);
    showAt(page);
    if (!scanned.isEmpty())
        m_tour->handleOCR(makeItem(scanned));

    FakeTranslator translator;
    translator.add("TourForm", "Back", QStringLiteral("Zurück"));
    translator.add("TourForm", "Next", QStringLiteral("Weiter"));
    translator.add("TourForm", "Done", QStringLiteral("Fertig"));
    translator.add("TourForm", "QUICK START", QStringLiteral("SCHNELLSTART"));
    translator.add("TourForm", "The scanned text will appear here.", QStringLiteral("Hier erscheint der Text."));
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // The form handles a sent event before sendEvent() returns, so its texts are set while the
    // translator is installed, and it can be removed before the comparisons.
    QCoreApplication::sendEvent(m_tour.get(), &change);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(child<QPushButton>("pbTourBack")->text(), QStringLiteral("Zurück"));
    QCOMPARE(child<QPushButton>("pbTourNext")->text(), next);
    QCOMPARE(child<QPushButton>("pbTourHeader")->text(), header);
    QCOMPARE(m_tour->currentPage(), page);
    // The scan belongs to the user and must survive the change, while the placeholder, checked
    // below, belongs to the form and must be translated.
    if (!shownBy.isEmpty())
        QCOMPARE(child<QLabel>(shownBy.toLatin1().constData())->text(), scanned);
    if (page == TourForm::kTextPage && scanned.isEmpty())
        QCOMPARE(child<QLabel>("lblPage01ScannedText")->text(), QStringLiteral("Hier erscheint der Text."));
}

namespace {

// The columns a label paints in, from its leftmost to its rightmost.
QPair<int, int> inkExtent(QLabel *label)
{
    const QImage image = label->grab().toImage();
    // The top left pixel is taken as background, so the text must not reach into that corner.
    const QRgb background = image.pixel(0, 0);
    // Starts inverted, so that the first painted pixel sets both ends: ink in columns 12 to 80
    // gives {12, 80}, and a label without ink keeps {width, -1}.
    QPair<int, int> extent{image.width(), -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                extent = {qMin(extent.first, x), qMax(extent.second, x)};
        }
    }
    return extent;
}

} // namespace

// Hebrew reads from the right, also a sentence that opens with the
// product's name; back in English the texts are exactly the form's, and
// the scan shown keeps the direction of its own letters throughout.
void TestTourForm::rightToLeftParagraphsThroughLanguageChanges()
{
    // Serves as the translator's key and so must match the form's English string letter for
    // letter, markup included.
    const char *const source =
        "<html><head/><body><p>Lintervale provides immediate translation to over 50 languages,</p></body></html>";
    showAt(TourForm::kTranslatePage);
    m_tour->handleOCR(makeItem(QStringLiteral("scanned")));
    auto *paragraph = child<QLabel>("label_2");
    auto *scan = child<QLabel>("lblTourSrcText");
    // Taken before any change, as the yardstick for the way back in each round.
    const QString english = paragraph->text();
    const QString shownScan = scan->text();
    // The header's close button stands at the edge where the reader
    // finishes, and the Connect page's choices read in the reader's order.
    const auto mirrored = [this] {
        const QWidget *close = child<QWidget>("pbTourClose");
        const int closeX = close->mapTo(m_tour.get(), close->rect().center()).x();
        const bool usbFirstFromRight = child<QWidget>("pbConnectViaUSB")->x() > child<QWidget>("pbConnectViaBTEmbedded")->x();
        // Both signs must hold for the tour to count as mirrored: the close button in the left
        // half, and the USB choice to the right of the Bluetooth one.
        return closeX < m_tour->width() / 2 && usbFirstFromRight;
    };
    QVERIFY(!mirrored());
    FakeTranslator hebrew;
    // The sentence opens with Latin letters. A direction guessed from the first letter would be
    // left to right, which is the case the ink check below is for.
    hebrew.add("TourForm", source,
               QStringLiteral("<html><head/><body><p>Quovi \u05de\u05e1\u05e4\u05e7 \u05ea\u05e8\u05d2\u05d5\u05dd "
                              "\u05de\u05d9\u05d9\u05d3\u05d9,</p></body></html>"));

    // The second round starts from what the first one left behind, so a direction or markup not
    // fully undone shows up there.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::installTranslator(&hebrew);
        m_tour->setLayoutDirection(Qt::RightToLeft);
        // No change event is sent by hand here, so the check retries with the event loop running
        // until the form has caught up. In a paragraph 300 wide, the leftmost ink must lie beyond
        // column 150.
        QTRY_VERIFY2(inkExtent(paragraph).first > paragraph->width() / 2,
                     qPrintable(QStringLiteral("round %1: ink from %2").arg(round).arg(inkExtent(paragraph).first)));
        QCOMPARE(scan->text(), shownScan);
        QVERIFY2(mirrored(), qPrintable(QStringLiteral("round %1, right to left").arg(round)));

        QCoreApplication::removeTranslator(&hebrew);
        m_tour->setLayoutDirection(Qt::LeftToRight);
        // Compared in full, so direction markup added for Hebrew must be gone again, not merely
        // without effect.
        QTRY_COMPARE(paragraph->text(), english);
        QCOMPARE(scan->text(), shownScan);
        QVERIFY2(!mirrored(), qPrintable(QStringLiteral("round %1, left to right").arg(round)));
    }
}

void TestTourForm::links()
{
    RecordingLinkOpener opener;
    const ScopedPlatformObject<LinkOpener> openerInstalled(opener);
    RecordingBluetoothSettings bluetooth;
    const ScopedPlatformObject<BluetoothSettings> bluetoothInstalled(bluetooth);
    GlobalSettings *settings = QApp::getSettings();
    settings->setServiceSetting(ServiceSetting::TroubleshootingAddress, QString());
    // The frame's click is invoked by name, and invokeMethod() returns false if there is no such
    // method, hence the QVERIFY. With no address set, the click must open nothing.
    QVERIFY(QMetaObject::invokeMethod(child<QMouseFrame>("frame_LinkTrouble_1"), "click"));
    QVERIFY(opener.opened().isEmpty());

    settings->setServiceSetting(ServiceSetting::TroubleshootingAddress, QStringLiteral("https://support.example"));
    // The three frames lead to the same page, made of the configured address and a fixed path.
    for (const char *frame : {"frame_LinkTrouble_1", "frame_LinkTrouble_2", "frame_LinkTrouble_3"})
        QVERIFY(QMetaObject::invokeMethod(child<QMouseFrame>(frame), "click"));
    QCOMPARE(opener.opened().size(), 3);
    for (const QUrl &url : opener.opened())
        QCOMPARE(url, QUrl(QStringLiteral("https://support.example/support/QuoviGlide7")));
    // This one must ask for the system's Bluetooth settings, which are a separate platform object
    // from the link opener.
    QVERIFY(QMetaObject::invokeMethod(child<QMouseFrame>("frame_LinkBLE"), "click"));
    QCOMPARE(bluetooth.opened(), 1);
}

QTEST_MAIN(TestTourForm)
#include "tst_tourform.moc"

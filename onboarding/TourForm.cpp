/*
 * Runs a guided tour of pages: connecting a scanner, two videos, practice pages that show real
 * scans, and a choice of languages and hand. setPage() is the centre: it switches the stack,
 * reports the visit, loads a video page's film and calls reset(), which reads m_CurrentPage, so
 * callers set that member first. Scans arrive in handleOCR(), which keeps the last one for the
 * guide and the usage events and hands it to the page now on top. Filling the language combos
 * raises the same signals as a user's choice, so flags hold those back while texts are rebuilt.
 */
#include "onboarding/TourForm.h"

#include "ui_TourForm.h"

#include "app/QApp.h"
#include "engine/DataReq.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "onboarding/GuideKeys.h"
#include "platform/BluetoothSettings.h"
#include "platform/LinkOpener.h"
#include "services/Statistics.h"
#include "services/UsageEvents.h"
#include "settings/GlobalSettings.h"
#include "speech/ProxyReadAloud.h"
#include "widgets/DirectionalPlacement.h"
#include "widgets/HeaderDrag.h"
#include "widgets/ParagraphDirection.h"
#include "widgets/Repolish.h"
#include "widgets/VideoPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMovie>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcTour, "quovi.onboarding.tour")

const char *const kPageForms[] = {
    "tour_first_page",   "tour_second_page", "tour_third_page", "tour_fourth_page",
    "tour_fifth_page",   "tour_sixth_page",  "tour_seventh_page", "tour_eighth_page",
    "tour_ninth_page",   "tour_tenth_page",  "tour_eleventh_page",
};

// The name init() looks for among the translation languages. It is a key to compare with, not a
// word to show.
const QString kFrenchKey = QStringLiteral("APP_ENGINE_LNG_FRENCH");
// Starts with a slash and is appended as it stands, so the configured site address should not end
// with one.
const QString kTroubleshootPath = QStringLiteral("/support/QuoviGlide7");
const QString kLoadingAnimation = QStringLiteral(":/Images/tour/Images/tour/loading-animation.gif");
const QString kPairingAnimation =
    QStringLiteral(":/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/Animation-pairing-blue.gif");

// The stack's height below its top edge: 351 pixels over the navigation bar's
// top, 401 covering the bar.
constexpr int kShortStackHeight = 351;
constexpr int kTallStackHeight = 401;

// Fallback target for the translation page, for when the settings are absent or list no language
// named kFrenchKey. Both speech ids are "fr".
LanguageMeta builtInFrench()
{
    const QMap<QString, QString> speechIds{{LanguageMeta::EXT_TTS_ID, QStringLiteral("fr")},
                                           {LanguageMeta::GOOGLE_TTS_ID, QStringLiteral("fr")}};
    const QString french = QStringLiteral("French");
    return LanguageMeta(QStringLiteral("fr"), french, french, french, speechIds);
}

void setAllVisible(const QList<QWidget *> &widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

// A scanned image scaled into the label.
void showScaled(QLabel *label, const QImage *image, Qt::AspectRatioMode mode)
{
    // Scales to the label's present size. The mode decides the fit: the image page keeps the
    // proportions, while the raw and processed pictures of the last page fill their boxes.
    label->setPixmap(
        QPixmap::fromImage(image->scaled(label->size(), mode, Qt::SmoothTransformation)));
}

} // namespace

// The order matters: setupUi() comes first because the rest touches its widgets, and the paragraph
// helper and the video panel must exist before setPage(), whose reset() uses both. init() is not
// called here, so m_DemoTarget stays empty until init() runs, by a direct call or through a
// language change.
TourForm::TourForm(ScannerEngine *engine, QWidget *parent)
    : QCloseableWidget(parent)
    , m_Engine(engine)
    , m_ConnectionState(this)
    , m_DemoTarget()
    , m_LoadingAnimation(new QMovie(this))
    , m_PairingAnimation(new QMovie(this))
    , m_Ui(std::make_unique<Ui::TourForm>())
{
    m_Ui->setupUi(this);
    // Set only after setupUi(), since changeEvent() reaches into widgets that do not exist before
    // it.
    m_FormReady = true;
    prepareWidgets();
    m_Paragraphs = new ParagraphDirection(this);
    // Scans and their translations read in the direction of their letters.
    for (QLabel *content : {m_Ui->lblPage01ScannedText, m_Ui->lblTourSrcText, m_Ui->lblTourTransText,
                            m_Ui->lblTTSTourPage06, m_Ui->lblBarcodeScan, m_Ui->lblTourText})
        m_Paragraphs->keepOwnDirection(content);

    // Changing the flags hides a widget in Qt, so this belongs before the first show.
    setWindowFlags(Qt::FramelessWindowHint);
    openCentred();
    setLayoutStyle(nullptr);
    // The frameless window has no title bar to drag by; without this filter eventFilter() gets no
    // mouse events from the header.
    m_Ui->pbTourHeader->installEventFilter(this);

    buildVideoView();
    m_TutorialVideoPath = getVideoFile(QStringLiteral("Quovi 7 tutorial.mov"));
    m_BarcodeVideoPath = getVideoFile(QStringLiteral("barcode.mov"));
    openFile(m_TutorialVideoPath);

    // The form is still hidden here, so this prepares the connect page without choosing a scan
    // type or starting a video.
    setPage(kConnectPage);

    for (QComboBox *combo : {m_Ui->cmbInterfaceLanguage, m_Ui->cmbScanningLanguage}) {
        // A combo has a line edit only while it is editable, so this must come before the next two
        // calls. The read-only line edit gives control of the text's alignment without letting the
        // user type a language.
        combo->setEditable(true);
        combo->lineEdit()->setReadOnly(true);
        combo->lineEdit()->setAlignment(Qt::AlignLeft);
    }
    m_Ui->handsLayout->setSpacing(12);
    prepareAnimations();
}

TourForm::~TourForm() = default;

// Must run once for a form: a second run would connect the signals again, and each click would
// then arrive twice.
void TourForm::prepareWidgets()
{
    for (QMouseFrame *frame : {m_Ui->frame_LinkTrouble_1, m_Ui->frame_LinkTrouble_2, m_Ui->frame_LinkTrouble_3})
        connect(frame, &QMouseFrame::click, this, &TourForm::onLinkTroubleClick);
    connect(m_Ui->frame_LinkBLE, &QMouseFrame::click, this, &TourForm::onLinkBLEClick);
    for (QMouseFrame *frame :
         {m_Ui->frame_LinkTrouble_1, m_Ui->frame_LinkTrouble_2, m_Ui->frame_LinkTrouble_3, m_Ui->frame_LinkBLE})
        frame->disableMultiClickEvents();

    m_Ui->lblBarcodeScan->setAlignment(Qt::AlignCenter);
    for (QLabel *label : {m_Ui->lblPage01ScannedText, m_Ui->lblTTSTourPage06, m_Ui->lblTourText})
        label->setWordWrap(true);
    m_Ui->textEditTourPage02->setWordWrapMode(QTextOption::WordWrap);

    // Warnings start hidden and appear only after a scan that needs them. The choice of a
    // Bluetooth dongle starts hidden too, though its click is connected below.
    setAllVisible({m_Ui->labelMagicTextWarning, m_Ui->lblMagicWarnig, m_Ui->pbMagicScanTips,
                m_Ui->pbConnectViaBTDongle},
               false);
    // With the dongle button hidden, the other two share the row at y 150: USB from x 150,
    // embedded Bluetooth from x 275. These are the left-to-right places.
    m_Ui->pbConnectViaBTEmbedded->move(275, 150);
    m_Ui->pbConnectViaUSB->move(150, 150);
    // The header's close button and the pages' placed widgets mirror with
    // the interface's direction, as the layouts mirror theirs.
    new DirectionalPlacement(this);

    for (QPushButton *button : {m_Ui->pbConnectViaUSB, m_Ui->pbConnectViaBTEmbedded, m_Ui->pbConnectViaBTDongle})
        connect(button, &QPushButton::clicked, this, &TourForm::onInputSelectionChanged);
    for (QPushButton *button : {m_Ui->pbLeftHanded, m_Ui->pbRightHanded})
        connect(button, &QPushButton::clicked, this, &TourForm::onScaningHandSelectionChanged);
    connect(m_Ui->cmbInterfaceLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TourForm::onInterfaceLanguageSelectionChanged);
    connect(m_Ui->cbSendAnonymusStats, &QCheckBox::stateChanged, this, &TourForm::checkBoxChanged);
}

// Gives both canvases a layout without margins before the first move, because moveVideoTo() uses
// canvas->layout() without a test. The panel is created without a parent and gets its owner when
// it enters a layout.
void TourForm::buildVideoView()
{
    // The video and its controls move between the two video pages as one.
    m_Video = new VideoPanel(VideoPanel::Controls);
    for (QWidget *canvas : {m_Ui->videoCanvas, m_Ui->page_barcodeVid}) {
        auto *layout = new QVBoxLayout(canvas);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    moveVideoTo(m_Ui->videoCanvas);
}

// Adding the panel to a layout reparents it, which also takes it out of the other canvas. When it
// already sits in this canvas nothing happens, so repeated calls for the same page are harmless.
void TourForm::moveVideoTo(QWidget *canvas)
{
    if (m_Video->parentWidget() != canvas)
        canvas->layout()->addWidget(m_Video);
}

// Two labels share each movie, so their pictures stay in step and one frame timer serves both.
// Nothing starts here; runAnimations() does that when the tour is shown.
void TourForm::prepareAnimations()
{
    const struct {
        QMovie *movie;
        QString file;
        QList<QLabel *> labels;
    } animations[] = {
        {m_LoadingAnimation, kLoadingAnimation, {m_Ui->lblBarAnimation, m_Ui->lblBarAnimation_2}},
        {m_PairingAnimation, kPairingAnimation, {m_Ui->lblAni1, m_Ui->lblAni2}},
    };
    for (const auto &animation : animations) {
        QFile file(animation.file);
        // If the resource cannot be opened, the labels keep what the form gave them and the movie
        // stays without a file, so runAnimations() finds it invalid and passes over it.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        animation.movie->setFileName(animation.file);
        for (QLabel *label : animation.labels)
            label->setMovie(animation.movie);
    }
}

// A hidden tour's animations wait where they are: their frame timers would
// wake an idle program for nothing.
void TourForm::runAnimations(bool run)
{
    for (QMovie *movie : {m_LoadingAnimation, m_PairingAnimation}) {
        if (!movie->isValid())
            continue;
        // The first show finds the movie not running and starts it. Later shows find it paused and
        // resume at the same frame, as setPaused(false) does; a hide pauses it.
        if (run && movie->state() == QMovie::NotRunning)
            movie->start();
        else
            movie->setPaused(!run);
    }
}

// The videos are expected beside the executable, not among the resources. Whether the file exists
// is not tested here.
QString TourForm::getVideoFile(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// ---- Showing, pages and navigation ----

void TourForm::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    runAnimations(true);
    // Must be set before setPage() below, which reports page visits only while this is true. It is
    // not cleared on hiding.
    m_Viewed = true;
    emit practiceBegins();
    emit onTourShow();
    int page = kVideoPage;
    // A tour asked only to connect, or one without a connected scanner, starts on the connect
    // page; otherwise it starts with the video. The connection state is rebuilt from the engine
    // because scannerConnected() and BLEDongleConnected() ignore changes that come while another
    // page is open.
    if (m_ConnectionState.isConnectOnly() || !m_Engine || !m_Engine->get_isScannerConnected()) {
        m_ConnectionState.rebuildFromEngine();
        page = kConnectPage;
    }
    // Set before setPage(), because reset() and setLayoutStyle() read the member and would
    // otherwise prepare the widgets for the page left behind.
    m_CurrentPage = page;
    m_Ui->tourStackedWidget->setCurrentIndex(page);
    setPage(page);
    bool sendStats = false;
    // The receiver answers by writing into sendStats, so it has to be connected directly. Without
    // an answer the box ends up unchecked. If setChecked() changes the box, checkBoxChanged() runs
    // as for a click.
    emit reqSendAnonymusStats(sendStats);
    m_Ui->cbSendAnonymusStats->setChecked(sendStats);
}

// A minimised tour is still open.
void TourForm::hideEvent(QHideEvent *event)
{
    runAnimations(false);
    if (!event->spontaneous())
        emit practiceEnds();
    QCloseableWidget::hideEvent(event);
}

// The path for a close from the window system. The video is paused first so that its sound does
// not go on behind a closed window. QWidget's handler is called directly, past QCloseableWidget.
void TourForm::closeEvent(QCloseEvent *event)
{
    pause();
    emit onTourClose();
    QWidget::closeEvent(event);
}

void TourForm::hide()
{
    m_ConnectionState.resetOneTimeConnectOnly();
    QCloseableWidget::hide();
}

// Lasts for one showing: hide() and closeTour() both clear it. It must be set before the tour is
// shown, since showEvent() reads it to pick the first page.
void TourForm::setOneTimeConnectOnly()
{
    m_ConnectionState.setOneTimeConnectOnly();
}

// The buttons' way to end the tour. It hides the form without a close event, so it emits
// onTourClose itself, and closeEvent() does not emit a second one.
void TourForm::closeTour()
{
    m_ConnectionState.resetOneTimeConnectOnly();
    QCloseableWidget::hide();
    emit onTourClose();
}

// Makes page the one on show. Callers set m_CurrentPage to the same value first: this method uses
// its argument for the stack, the dots and the video, but reset() works from the member, and the
// two must not disagree.
void TourForm::setPage(int page)
{
    // The last page reported, program-wide: a show on the same page
    // reports no second visit.
    static int lastIndex = -1;
    // m_Viewed keeps the page set by the constructor out of the usage events, since nobody has
    // seen it yet.
    if (page != lastIndex && m_Viewed) {
        lastIndex = page;
        sendUiStatisticsEvent(page);
    }
    m_Ui->pbTourBack->setVisible(true);
    m_Ui->tourStackedWidget->setCurrentIndex(page);
    setDots(page);
    // The first video page offers no way back, so the button shown a few steps above is hidden
    // again here.
    if (page == kVideoPage) {
        m_Ui->pbTourBack->hide();
        moveVideoTo(m_Ui->videoCanvas);
        openFile(m_TutorialVideoPath);
    } else if (page == kBarcodeVideoPage) {
        moveVideoTo(m_Ui->page_barcodeVid);
        openFile(m_BarcodeVideoPath);
    }
    // reset() pauses the player, and that has to come before play(), which toggles: on a film
    // still running, the toggle would stop it.
    reset();
    if ((page == kVideoPage || page == kBarcodeVideoPage) && isVisible())
        play();
}

// The ten dots stand for pages 1 to 10, so page 3 checks the dot at index 2, rbPage2. The connect
// page hides them all.
void TourForm::setDots(int page)
{
    const QList<QRadioButton *> dots = {m_Ui->rbPage0, m_Ui->rbPage1, m_Ui->rbPage2, m_Ui->rbPage3,
                                        m_Ui->rbPage4, m_Ui->rbPage5, m_Ui->rbPage6, m_Ui->rbPage7,
                                        m_Ui->rbPage8, m_Ui->rbPage9};
    for (int i = 0; i < dots.size(); ++i) {
        QRadioButton *dot = dots.at(i);
        dot->setVisible(page != kConnectPage);
        // An auto-exclusive button refuses to be unchecked on its own.
        dot->setAutoExclusive(false);
        dot->setChecked(page == i + 1);
        dot->setAutoExclusive(true);
    }
}

// Clears what the text and scan-to-app pages held and brings buttons, scan type and height into
// line with m_CurrentPage. It runs at each page change, so a practice scan on those two pages is
// gone when the user returns.
void TourForm::reset()
{
    setLayoutStyle(nullptr);
    pause();
    setAllVisible({m_Ui->pbTourPage01Warning, m_Ui->lblTourPage01Warning, m_Ui->pbWarningTextScanTips}, false);
    m_Ui->lblPage01ScannedText->setText(tr("The scanned text will appear here."));
    // The label holds its placeholder again, so it leaves the set of results; otherwise
    // retranslateForm() would keep the placeholder in the old language.
    m_ScanResultLabels.remove(m_Ui->lblPage01ScannedText);
    setAllVisible({m_Ui->pbTourPage01Warning_2, m_Ui->lblTourPage01Warning_2, m_Ui->pbScanningTipsScanToWord}, false);
    m_Ui->textEditTourPage02->setText(QString());

    const int page = m_CurrentPage;
    showNavigationTexts();
    m_Ui->pbTourNext->setVisible(page != kConnectPage);
    if (page == kScanToAppPage)
        m_Ui->textEditTourPage02->setFocus();

    if (isVisible()) {
        // Text is the default, and three practice pages then replace it, so on the barcode page
        // receivers get SCAN_TEXT followed by SCAN_BARCODE. A hidden tour emits neither, which
        // keeps its preparation from changing how the scanner works.
        emit setScanType(SCAN_TEXT);
        if (page == kBarcodePage)
            emit setScanType(SCAN_BARCODE);
        else if (page == kImagePage)
            emit setScanType(SCAN_IMAGE);
        else if (page == kTranslatePage)
            emit setScanType(SCAN_SINGLE_WORD);
    }

    // The tall stack covers the navigation bar, so it is allowed on the connect page alone, and
    // there only if the connection state wants it.
    setStackHeight(page == kConnectPage && m_ConnectionState.wantsTallStack());
    m_Paragraphs->apply();
}

// Depends on m_CurrentPage: the last page offers "Done" in place of "Next", and the connect page
// has an empty header. retranslateForm() calls it again because retranslateUi() overwrites these
// texts.
void TourForm::showNavigationTexts()
{
    m_Ui->pbTourBack->setText(tr("Back"));
    m_Ui->pbTourNext->setText(m_CurrentPage == kLastPage ? tr("Done") : tr("Next"));
    m_Ui->pbTourHeader->setText(m_CurrentPage == kConnectPage ? QString() : tr("QUICK START"));
}

// Scan results go through here rather than straight to setText(): a label that is not in the set
// loses its result to the form's own text at the next language change.
void TourForm::showResult(QLabel *label, const QString &text)
{
    label->setText(text);
    m_ScanResultLabels.insert(label);
}

// Changes the height alone and keeps the top edge, so the stack grows downward by 50 pixels, from
// 351 to 401.
void TourForm::setStackHeight(bool tall)
{
    QRect geometry = m_Ui->tourStackedWidget->geometry();
    geometry.setHeight(tall ? kTallStackHeight : kShortStackHeight);
    m_Ui->tourStackedWidget->setGeometry(geometry);
}

void TourForm::on_pbTourNext_clicked()
{
    // Past the last page the tour closes first and is reset afterwards. By then the form is
    // hidden, so setPage() neither emits a scan type nor starts a video. m_CurrentPage stays on
    // the last page until the next showEvent() picks a new one.
    if (m_CurrentPage + 1 > kLastPage) {
        closeTour();
        setPage(kLastPage);
        return;
    }
    ++m_CurrentPage;
    setPage(m_CurrentPage);
}

void TourForm::on_pbTourBack_clicked()
{
    // On the connect page, back leads from one way of connecting to the
    // choice between them.
    if (m_CurrentPage == kConnectPage && m_ConnectionState.inputType() != DEV_NONE) {
        m_ConnectionState.InputSelectionChanged(DEV_NONE);
        return;
    }
    // Stops at the connect page, so the page number cannot fall below the first one; setPage()
    // then just prepares that page again.
    if (m_CurrentPage > kConnectPage)
        --m_CurrentPage;
    setPage(m_CurrentPage);
}

void TourForm::on_pbContinue_clicked()
{
    // When the tour was opened only to connect a scanner, continuing ends it; otherwise the videos
    // and practice pages follow.
    if (m_ConnectionState.isConnectOnly()) {
        closeTour();
        return;
    }
    m_CurrentPage = kVideoPage;
    setPage(kVideoPage);
}

void TourForm::on_pbTourClose_clicked()
{
    // closeTour() does not pause, so the video is stopped here before the form goes.
    pause();
    closeTour();
    emit scanSelectCancelled();
}

// The header drags the window; the press point stays under the pointer.
bool TourForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Ui->pbTourHeader)
        HeaderDrag::follow(this, event, HeaderDrag::Top::Free);
    return QCloseableWidget::eventFilter(watched, event);
}

void TourForm::changeEvent(QEvent *event)
{
    // The form raises style events while it is being built.
    if (!m_FormReady) {
        QCloseableWidget::changeEvent(event);
        return;
    }
    switch (event->type()) {
    case QEvent::LanguageChange: {
        // While this is set, on_cmbScanningLanguage_currentIndexChanged() emits nothing, so
        // refilling the combo does not look like a new scanning language. It is cleared after the
        // last refill, and a new early exit from this case would have to clear it too.
        m_LanguageChange = true;
        retranslateForm();
        init();
        const GlobalSettings *settings = QApp::getSettings();
        if (settings) {
            // Read from the settings and not from the combo, because the refill below loses the
            // combo's current entry. setEngineLanguage() then selects this language in the new
            // list.
            const EngineLanguageMeta current = settings->getSelectedEngineLanguage();
            setSourceLanguageLabel(current);
            fillEngineLanguages(settings->getEngineLanguages());
            setEngineLanguage(current);
        }
        // The warning is stored as a key and not as text, so that it can be translated afresh here
        // after retranslateUi() has replaced it.
        m_Ui->labelMagicTextWarning->setText(tr(m_MagicWarningKey.toUtf8().constData()));
        setInterfaceLanguages(m_Locales);
        // The translated texts bring the colour tokens back; a label shown
        // with them would have its style text rejected.
        if (settings)
            QApp::HandleStyleChange(this);
        m_LanguageChange = false;
        break;
    }
    case QEvent::StyleChange: setLayoutStyle(nullptr); break;
    case QEvent::LayoutDirectionChange:
        m_Ui->tourStackedWidget->setLayoutDirection(layoutDirection());
        setLayoutStyle(nullptr);
        break;
    default: break;
    }
    QCloseableWidget::changeEvent(event);
}

// The form's texts include placeholders where scans are shown and the
// navigation texts of no particular page; what the user sees stays.
void TourForm::retranslateForm()
{
    // Results are saved before retranslateUi() overwrites every label and put back after it.
    // Labels outside the set simply take their new placeholder.
    QHash<QLabel *, QString> results;
    for (QLabel *label : qAsConst(m_ScanResultLabels))
        results.insert(label, label->text());
    m_Ui->retranslateUi(this);
    for (auto result = results.cbegin(); result != results.cend(); ++result)
        result.key()->setText(result.value());
    showNavigationTexts();
}

// With a style given, the stack and the form both take it. With null, the stack takes the form's
// present sheet and the form's own is left alone; changeEvent() passes null, since setting the
// form's sheet would raise StyleChange again. It also picks the back arrow, so reset() calls it at
// each page change.
void TourForm::setLayoutStyle(QString *style)
{
    setStyleSheetIfChanged(m_Ui->tourStackedWidget, style ? *style : styleSheet());
    const Qt::LayoutDirection direction = QApplication::layoutDirection();
    if (m_CurrentPage == kConnectPage) {
        // An empty url removes the arrow on the connect page. Elsewhere it points toward the start
        // of reading: right for right-to-left languages, left for the others.
        setStyleSheetIfChanged(m_Ui->pbTourBack, QStringLiteral("QPushButton#pbTourBack{background-image:url();}"));
    } else if (direction == Qt::RightToLeft) {
        setStyleSheetIfChanged(m_Ui->pbTourBack, QStringLiteral(
            "QPushButton#pbTourBack{background-image:url(:Images/tour/Images/tour/tour-arrow-right.png);}"));
    } else if (direction == Qt::LeftToRight) {
        setStyleSheetIfChanged(m_Ui->pbTourBack, QStringLiteral(
            "QPushButton#pbTourBack{background-image:url(:Images/tour/Images/tour/tour-arrow-left.png);}"));
    }
    if (style)
        setStyleSheetIfChanged(this, *style);
    if (QApp::getSettings())
        QApp::HandleStyleChange(this);
}

// ---- Connect page ----

void TourForm::applyConnectionState(int subPage, bool tallStack)
{
    // Sub-page and height change together. reset() works out the same height from wantsTallStack()
    // at a page change, so both must agree for a given state.
    m_Ui->swScannerConnection->setCurrentIndex(subPage);
    setStackHeight(tallStack);
}

// Dropped while another page is open, so a scanner that disconnects during practice does not
// disturb the tour. showEvent() catches up by rebuilding the state from the engine.
void TourForm::scannerConnected(bool connected)
{
    if (m_CurrentPage == kConnectPage)
        m_ConnectionState.setScannerConnected(connected);
}

void TourForm::BLEDongleConnected(bool present)
{
    if (m_CurrentPage == kConnectPage)
        m_ConnectionState.setBLEDongleConnected(present);
}

// Only kept here; sendScanStatistics() adds it to the events for later scans.
void TourForm::setConnectionType(QString type)
{
    m_ConnectionType = type;
}

// One slot serves the three buttons and tells them apart by sender(), so it has to be reached
// through a signal. Called directly it finds no button and passes DEV_NONE, the state in which
// nothing is chosen.
void TourForm::onInputSelectionChanged()
{
    const QObject *button = sender();
    DevType input = DEV_NONE;
    if (button == m_Ui->pbConnectViaUSB)
        input = DEV_USB;
    else if (button == m_Ui->pbConnectViaBTEmbedded)
        input = DEV_BT_EMBEDDED;
    else if (button == m_Ui->pbConnectViaBTDongle)
        input = DEV_BT_DONGLE;
    m_ConnectionState.InputSelectionChanged(input);
}

// The maker's troubleshooting page for the scanner; its site is a setting.
void TourForm::onLinkTroubleClick()
{
    const GlobalSettings *settings = QApp::getSettings();
    const QString site = settings ? settings->getServiceSetting(ServiceSetting::TroubleshootingAddress) : QString();
    // Missing settings and an unset address both end up here as an empty string; the click then
    // leaves only a log entry.
    if (site.isEmpty()) {
        qCWarning(lcTour) << "no support site is set; the troubleshooting page cannot be opened";
        return;
    }
    LinkOpener::instance().open(QUrl(site + kTroubleshootPath));
}

void TourForm::onLinkBLEClick()
{
    BluetoothSettings::instance().open();
}

// ---- Videos ----

QMediaPlayer *TourForm::mediaPlayer()
{
    return m_Video->player();
}

void TourForm::openFile(QString path)
{
    m_Video->open(path);
}

// A toggle and not a plain start: the caller must know that the player is paused. setPage() makes
// sure of it by calling reset() first.
void TourForm::play()
{
    m_Video->togglePlay();
}

void TourForm::pause()
{
    m_Video->pause();
}

// ---- Practice pages ----

void TourForm::handleOCR(QSharedPointer<ProcessedImageData> item)
{
    if (!item)
        return;
    // Both members are set before the page methods run: checkQuality() reads the correction, while
    // the guide buttons and the translation event use the item.
    m_LastScanCorrection = item->get_ScanCorrection();
    // Kept even when the current page shows nothing for it, so a guide button always refers to the
    // latest scan and not to the latest one displayed.
    m_LastItem = item;
    const QString action = Statistics::ScanTypeEnumToString(item->getScanType());
    m_Ui->pbTourBack->setVisible(true);
    // Goes by the page the stack really shows. The connect page and the barcode video page have no
    // case, so a scan that arrives there is stored but neither displayed nor reported.
    switch (m_Ui->tourStackedWidget->currentIndex()) {
    case kVideoPage: m_Ui->pbTourBack->hide(); break;
    case kTextPage: showScannedText(item, action); break;
    case kScanToAppPage: showScanToApp(item, action); break;
    case kTranslatePage: showForTranslation(item); break;
    case kImagePage: showImage(item, action); break;
    case kReadAloudPage: showForReading(item, action); break;
    case kBarcodePage:
        // A scan without text leaves the former result in place and sends no event; the text,
        // translation and reading pages do the same.
        if (!item->get_Text().isEmpty()) {
            showResult(m_Ui->lblBarcodeScan, item->get_Text());
            sendScanStatistics(QStringLiteral("scan"), action, QStringLiteral("internal"), false, false, false, item);
        }
        break;
    case kLastPage: showMagic(item, action); break;
    default: break;
    }
}

// The text must be in its label before the warning row is judged, so the user sees what the
// warning is about. The event goes out for poor scans as well.
void TourForm::showScannedText(const QSharedPointer<ProcessedImageData> &item, const QString &action)
{
    if (item->get_Text().isEmpty())
        return;
    showResult(m_Ui->lblPage01ScannedText, item->get_Text());
    checkQuality({m_Ui->pbTourPage01Warning, m_Ui->lblTourPage01Warning, m_Ui->pbWarningTextScanTips});
    sendScanStatistics(QStringLiteral("scan"), action, QStringLiteral("internal"), false, false, false, item);
}

// The text box is filled before the test for empty text, so an empty scan also replaces what the
// box held. The target is reported as "external", since the page stands in for another program.
void TourForm::showScanToApp(const QSharedPointer<ProcessedImageData> &item, const QString &action)
{
    DataReq request(item, LanguageMeta(), false);
    m_Ui->textEditTourPage02->setPlainText(request.getText());
    if (item->get_Text().isEmpty())
        return;
    checkQuality({m_Ui->pbTourPage01Warning_2, m_Ui->lblTourPage01Warning_2, m_Ui->pbScanningTipsScanToWord});
    sendScanStatistics(QStringLiteral("scan"), action, QStringLiteral("external"), false, false, false, item);
}

void TourForm::showForTranslation(const QSharedPointer<ProcessedImageData> &item)
{
    if (item->get_Text().isEmpty())
        return;
    showResult(m_Ui->lblTourSrcText,
               QStringLiteral("<html><head/><body><p align='center' style='line-height:23px;'>%1</p></body></html>")
                   .arg(item->get_Text()));
    // Asks for the translation of this scan into the demo language. The answer is shown by
    // getTranslatedText(), which also sends the usage event; none is sent from here.
    item->retriveTranslation(item, m_DemoTarget);
}

void TourForm::showImage(const QSharedPointer<ProcessedImageData> &item, const QString &action)
{
    const QImage *image = item->get_ProcessedImage();
    if (image->isNull())
        return;
    showScaled(m_Ui->lblTourPage05Image, image, Qt::KeepAspectRatio);
    sendScanStatistics(QStringLiteral("scan"), action, QStringLiteral("internal"), false, false, false, item);
}

void TourForm::showForReading(const QSharedPointer<ProcessedImageData> &item, const QString &action)
{
    if (item->get_Text().isEmpty())
        return;
    showResult(m_Ui->lblTTSTourPage06, item->get_Text());
    // Reads what the label holds rather than the item's text, so the user hears the words on the
    // page. readAloud() takes any markup out first.
    readAloud(item, m_Ui->lblTTSTourPage06->text());
    sendScanStatistics(QStringLiteral("scan"), action, QStringLiteral("internal"), true, false, false, item);
}

// Raw and processed pictures are tested one by one, so a missing one leaves its label as it was.
// Unlike on the other pages, text is shown even when it is empty, and the event is sent in each
// case.
void TourForm::showMagic(const QSharedPointer<ProcessedImageData> &item, const QString &action)
{
    if (!item->get_RawImage()->isNull())
        showScaled(m_Ui->lblTourRaw, item->get_RawImage(), Qt::IgnoreAspectRatio);
    if (!item->get_ProcessedImage()->isNull())
        showScaled(m_Ui->lblTourProcessed, item->get_ProcessedImage(), Qt::IgnoreAspectRatio);
    showResult(m_Ui->lblTourText, item->get_Text());
    showMagicWarning(item->get_ScanCorrection());
    sendScanStatistics(QStringLiteral("scan"), action, QStringLiteral("internal"), false, false, false, item);
}

// Works from m_LastScanCorrection, so handleOCR() must have stored the new scan's value first. An
// OK scan hides the row without a sound; any other result leaves it visible and beeps.
void TourForm::checkQuality(const QList<QWidget *> &warningRow)
{
    setAllVisible(warningRow, true);
    if (m_LastScanCorrection == enumValidationResultStatus::OK) {
        setAllVisible(warningRow, false);
        return;
    }
    QApplication::beep();
}

void TourForm::showMagicWarning(enumValidationResultStatus status)
{
    const QList<QWidget *> warning = {m_Ui->lblMagicWarnig, m_Ui->labelMagicTextWarning, m_Ui->pbMagicScanTips};
    if (status == enumValidationResultStatus::OK) {
        setAllVisible(warning, false);
        return;
    }
    // Only the key is kept, so a later language change can translate it again. A status named X
    // gives GUIDE_PROBLEM_X; a status without a name leaves the former key in use.
    const QString name = guideKeyName(status);
    if (!name.isEmpty())
        m_MagicWarningKey = QStringLiteral("GUIDE_PROBLEM_") + name;
    m_Ui->labelMagicTextWarning->setText(tr(m_MagicWarningKey.toUtf8().constData()));
    setAllVisible(warning, true);
}

// The text without markup, in the selected voice ("female" unless it is
// the male one), the scan language and the voice speed setting.
void TourForm::readAloud(const QSharedPointer<ProcessedImageData> &item, const QString &text)
{
    // Without an application object the worker is null, and it is passed on as such to
    // ProxyReadAloud.
    HttpRequestWorker *worker = QApp::getInstance() ? QApp::getInstance()->getHttpRequestWorker() : nullptr;
    QString plain = text;
    // Takes out everything from a "<" to the next ">", so "<b>cat</b>" is spoken as "cat" and no
    // tag names are read out.
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    ProxyReadAloud::read(worker, QApp::getSettings(), plain, item->getScanLanguage().id);
}

void TourForm::getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *text, LanguageMeta language,
                                 bool isError)
{
    Q_UNUSED(language)
    if (isError) {
        // The box is sized for a translated word; the longer failure text
        // takes a smaller size to stay inside it.
        const QString failure = tr("Error Retriving Translation\n please check your internet connection");
        // The text is escaped first and the line break replaced after that. In the other order the
        // <br/> would be escaped as well and appear as letters.
        showResult(m_Ui->lblTourTransText,
                   QStringLiteral("<html><body><p align='center' style='font-size:12px'>%1</p></body></html>")
                       .arg(failure.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"))));
        return;
    }
    // A failure is shown without either of these; a successful answer needs both, and without them
    // the label keeps what it had.
    if (!item || !text)
        return;
    showResult(m_Ui->lblTourTransText,
               QStringLiteral("<html><head/><body><p align='center'><a name='result_box'/>%1</p></body></html>")
                   .arg(*text));
    if (m_Viewed && m_LastItem) {
        // One set of texts for every translation event of the program.
        static const QStringList s_strArray = {QStringLiteral("scan"), QStringLiteral("text"),
                                               QStringLiteral("internal")};
        // The event describes m_LastItem, the latest scan, and not the item this answer came with.
        // Of the events sent from the tour, it is the one marked as translated.
        sendScanStatistics(s_strArray.at(0), s_strArray.at(1), s_strArray.at(2), false, false, true, m_LastItem);
    }
}

// Chooses the language the translation page works with and shows its name. The built-in French is
// set first and gives way to the entry of that name in the settings, if there is one. A language
// change runs this again, because the shown name depends on the interface language.
void TourForm::init()
{
    m_DemoTarget = builtInFrench();
    if (const GlobalSettings *settings = QApp::getSettings()) {
        const QList<LanguageMeta> languages = settings->getTranslationLanguages();
        for (const LanguageMeta &language : languages) {
            if (language.name == kFrenchKey)
                m_DemoTarget = language;
        }
    }
    m_Ui->lblToLanguage->setText(
        QStringLiteral("<center>\n<table>\n<tr>\n<td>%1</td><td valign='middle'><img "
                       "src=':/Images/tour/Images/tour/arrow-down-gray.png'></td>\n</tr>\t\n</table>\n</center>")
            .arg(m_DemoTarget.getTr(QApp::getCurrentLanguage()).name));
    // Comes after the texts have changed, since the width is taken from the present text.
    fitTitles();
}

// The connection pages' titles are designed for a short text beside nothing
// but free space; a longer translation widens its title toward its reading
// end rather than being cut, a shorter one keeps the designed box (its
// minimum width).
void TourForm::fitTitles()
{
    for (QLabel *title : {m_Ui->label_24, m_Ui->label_37}) {
        title->ensurePolished(); // its font size comes from its style sheet
        // Holds the right edge for right-to-left text. Qt's right() is left + width - 1, hence the
        // + 1 below: a title at x 100 and 50 wide has its right edge at 149; widened to 80 it
        // moves to 149 - 80 + 1 = 70, and the edge stays at 149.
        const int readingStart = title->geometry().right();
        title->resize(qMax(title->minimumWidth(), title->sizeHint().width()), title->height());
        if (title->isRightToLeft())
            title->move(readingStart - title->width() + 1, title->y());
    }
}

// Three guide buttons on three pages do the same thing: they pass the latest scan, which may be
// null if none has arrived yet.
void TourForm::on_pbWarningTextScanTips_clicked()
{
    emit showGuide(m_LastItem);
}

void TourForm::on_pbScanningTipsScanToWord_clicked()
{
    emit showGuide(m_LastItem);
}

void TourForm::on_pbMagicScanTips_clicked()
{
    emit showGuide(m_LastItem);
}

// ---- Settings page ----

void TourForm::onScaningHandSelectionChanged(bool checked)
{
    Q_UNUSED(checked)
    const bool left = sender() == m_Ui->pbLeftHanded;
    const HandSide hand = left ? HAND_LEFT : HAND_RIGHT;
    // The choice goes out first, then both buttons are set outright. Clicking the hand already
    // chosen therefore leaves it checked rather than switching it off.
    emit scanningHandSelectionChanged(hand);
    (left ? m_Ui->pbLeftHanded : m_Ui->pbRightHanded)->setChecked(true);
    (left ? m_Ui->pbRightHanded : m_Ui->pbLeftHanded)->setChecked(false);
    // Starts as the default locale and is replaced from the settings if there are any, because the
    // settings event carries both language and hand.
    QLocale locale;
    if (const GlobalSettings *settings = QApp::getSettings())
        settings->getLocale(locale);
    sendSettingsStatisticsEvent(locale, hand);
}

// For a value that comes from outside. The buttons are connected by clicked(), which setChecked()
// does not emit, so this reports no choice back. Values other than left and right leave the
// buttons alone.
void TourForm::setScaningHand(HandSide hand)
{
    if (hand != HAND_LEFT && hand != HAND_RIGHT)
        return;
    m_Ui->pbLeftHanded->setChecked(hand == HAND_LEFT);
    m_Ui->pbRightHanded->setChecked(hand == HAND_RIGHT);
}

void TourForm::setInterfaceLanguages(QList<LocaleTrans> &locales)
{
    // Filling the combo selects entries; none of them is the user's choice.
    m_InterfaceLanguageSetup = true;
    // A copy is kept because changeEvent() passes it in again after a language change to rebuild
    // the names.
    m_Locales = locales;
    const QString current = QApp::getCurrentLanguage();
    std::sort(m_Locales.begin(), m_Locales.end(), PtrLessByLang{current});
    QComboBox *combo = m_Ui->cmbInterfaceLanguage;
    combo->clear();
    for (const LocaleTrans &entry : qAsConst(m_Locales))
        combo->addItem(entry.getTr(current).name, QVariant::fromValue(entry));
    QLocale locale;
    // Asks for the interface language in use; the receiver writes it into locale, so the
    // connection has to be direct. This happens before the setup flag is cleared, so selecting the
    // entry is not taken for a choice.
    emit reqLocal(locale);
    setInterfaceLanguage(locale);
    m_InterfaceLanguageSetup = false;
}

// Selects the entry whose locale is equal and leaves the combo alone when there is none. Outside
// setInterfaceLanguages() the flag is off, so a change made here is handled like the user's own.
void TourForm::setInterfaceLanguage(QLocale &locale)
{
    QComboBox *combo = m_Ui->cmbInterfaceLanguage;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<LocaleTrans>().locale == locale) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void TourForm::onInterfaceLanguageSelectionChanged(int index)
{
    // Clearing the combo gives index -1, which has no entry behind it; the flag covers the valid
    // indexes that arise while the list is filled.
    if (m_InterfaceLanguageSetup || index < 0)
        return;
    const QLocale locale = m_Ui->cmbInterfaceLanguage->itemData(index).value<LocaleTrans>().locale;
    emit interfaceLanguageSelectionChanged(locale);
    // The right hand is assumed unless the settings say otherwise; the event needs a hand even
    // though only the language changed.
    HandSide hand = HAND_RIGHT;
    if (const GlobalSettings *settings = QApp::getSettings())
        settings->getScanningHand(hand);
    sendSettingsStatisticsEvent(locale, hand);
}

void TourForm::setEngineLanguages(QList<EngineLanguageMeta> languages)
{
    fillEngineLanguages(languages);
}

// Takes its own copy, so sorting does not reorder the caller's list. Each entry carries the whole
// language object, which the selection slot and setEngineLanguage() read back.
void TourForm::fillEngineLanguages(QList<EngineLanguageMeta> languages)
{
    const QString current = QApp::getCurrentLanguage();
    std::sort(languages.begin(), languages.end(), PtrLessByLang{current});
    QComboBox *combo = m_Ui->cmbScanningLanguage;
    combo->clear();
    for (const EngineLanguageMeta &language : qAsConst(languages))
        combo->addItem(language.getTr(current).name, QVariant::fromValue(language));
}

// Matches by value and not by the shown name, which changes with the interface language. If no
// entry matches, the combo stays as it is, but the label still names the language given.
void TourForm::setEngineLanguage(EngineLanguageMeta language)
{
    QComboBox *combo = m_Ui->cmbScanningLanguage;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<EngineLanguageMeta>().value == language.value) {
            combo->setCurrentIndex(i);
            break;
        }
    }
    setSourceLanguageLabel(language);
}

void TourForm::setSourceLanguageLabel(const EngineLanguageMeta &language)
{
    const QString pattern = tr("TOUR_FROM_LANG_TRANS");
    const QString name = language.getTr(QApp::getCurrentLanguage()).name;
    // An untranslated key has no place for the name.
    m_Ui->label_22->setText(pattern.contains(QLatin1String("%1")) ? pattern.arg(name) : pattern);
}

void TourForm::on_cmbScanningLanguage_currentIndexChanged(int index)
{
    // Two cases are not a choice: the refill during a language change, and index -1 after the
    // combo is cleared. Other changes of the entry are passed on.
    if (m_LanguageChange || index < 0)
        return;
    emit changeLanguage(m_Ui->cmbScanningLanguage->itemData(index).value<EngineLanguageMeta>());
}

void TourForm::on_pbInterfaceLangOpen_clicked()
{
    m_Ui->cmbInterfaceLanguage->showPopup();
}

void TourForm::on_pbScanningLangOpen_clicked()
{
    m_Ui->cmbScanningLanguage->showPopup();
}

// stateChanged also comes from setChecked(), so values set by showEvent() or
// setSendAnonymusStats() pass through here when they change the box. The partly checked state is
// ignored. Statistics is told directly, in addition to the signal.
void TourForm::checkBoxChanged(int state)
{
    if (sender() != m_Ui->cbSendAnonymusStats || (state != Qt::Unchecked && state != Qt::Checked))
        return;
    const bool on = state == Qt::Checked;
    emit onSendAnonymusStatsChanged(on);
    Statistics::getInstance()->setShouldSendStat(on);
}

void TourForm::setSendAnonymusStats(bool status)
{
    m_Ui->cbSendAnonymusStats->setChecked(status);
}

// ---- Usage events ----

void TourForm::sendUiStatisticsEvent(int page)
{
    // Guards the table lookup below. kPageForms has eleven names, at indexes 0 to 10, so a new
    // page needs a name there at its own number.
    if (page < kConnectPage || page > kLastPage)
        return;
    Statistics *statistics = Statistics::getInstance();
    statistics->sendStatistics(statistics->createFormVisitEvent(QLatin1String(kPageForms[page])),
                               QStringLiteral("ui"), QStringLiteral("form_visit"));
}

void TourForm::sendSettingsStatisticsEvent(QLocale locale, HandSide hand)
{
    UsageEvents::sendSettingsEvent(locale, hand, QStringLiteral("modify"));
}

// The one way out for the tour's scan events. It adds what the callers leave out: the demo
// language, the connection type and "tour" as the place the scan was made.
void TourForm::sendScanStatistics(QString category, QString action, QString target, bool readAloud,
                                  bool speakTranslation, bool translated, QSharedPointer<ProcessedImageData> item)
{
    // The translation is looked up only for a translated scan that has an item; other events carry
    // an empty text.
    const QString translation = translated && item ? item->getTranslationText(m_DemoTarget) : QString();
    const UsageEvents::Scan scan{item, m_DemoTarget.id, translation, target, m_ConnectionType,
                                 QStringLiteral("tour"), readAloud, speakTranslation, translated};
    UsageEvents::sendScanEvent(scan, QApp::getSettings(), category, action);
}

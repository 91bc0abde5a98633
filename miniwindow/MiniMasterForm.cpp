#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniUiRef.h"
#include "miniwindow/MiniWindowLog.h"
#include "settings/GlobalSettings.h"
#include "widgets/BalloonWidget.h"
#include "widgets/QMouseFrame.h"
#include "widgets/Repolish.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

// The window is always this high; its width follows the panel's layout.
constexpr int kWindowHeight = 300;

} // namespace

Q_LOGGING_CATEGORY(lcMiniWindow, "quovi.miniwindow.window")

QSharedPointer<ProcessedImageData> MiniMasterForm::m_currentData;
QMap<QWidget *, TrPair> MiniMasterForm::m_trList;

MiniMasterForm::MiniMasterForm(QObject *parent)
    : QObject(parent)
{
    connect(this, &MiniMasterForm::newOCRText, this, &MiniMasterForm::isTTSNeeded);
    m_copyPool.setMaxThreadCount(1);
    connectNavigation();
    connectIndicators();
    connectHelp();
}

// The history answers through the controller's own signals, which the
// application object wires by signature.
void MiniMasterForm::connectNavigation()
{
    connect(&m_navigation, &MiniHistoryNavigation::stopReadingWanted, this, &MiniMasterForm::stopSayOutAload);
    connect(&m_navigation, &MiniHistoryNavigation::firstWanted, this, &MiniMasterForm::getFirstOcrText);
    connect(&m_navigation, &MiniHistoryNavigation::previousWanted, this, &MiniMasterForm::getPreviusOcrText);
    connect(&m_navigation, &MiniHistoryNavigation::nextWanted, this, &MiniMasterForm::getNextOcrText);
    connect(&m_navigation, &MiniHistoryNavigation::lastWanted, this, &MiniMasterForm::getLastOcrText);
    connect(&m_navigation, &MiniHistoryNavigation::reached, this,
            [this](QSharedPointer<ProcessedImageData> item) { setProcessedImageData(item, true, true); });
    connect(&m_navigation, &MiniHistoryNavigation::deleteAllWanted, this, &MiniMasterForm::deleteAll);
    connect(&m_navigation, &MiniHistoryNavigation::deleteCurrentWanted, this, &MiniMasterForm::deleteCurrent);
}

MiniMasterForm::~MiniMasterForm() = default;

QRect MiniMasterForm::availableGeometry() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void MiniMasterForm::setUI(MiniInterface *form, WidgetSide side)
{
    m_side = side;
    MiniInterface *previous = m_ui;
    const QRect available = availableGeometry();
    int y = available.top() + available.height() / 2;
    if (previous) {
        previous->setController(nullptr);
        y = previous->y();
    }

    m_ui = form;
    form->setController(this);
    m_navigation.attach(m_uiRef);
    m_indicators.attach(m_uiRef);
    m_help.attach(form, side);
    moveWindow(y);
    scrollTextViewDown();
    m_uiRef->txtOCRText->setEnabled(false);
    installEventFilters(form);

    setupState();
    if (previous && previous != form) {
        takeOverShownItem(previous);
        carryOverVisibility(previous);
    }
    m_help.moveMenuToForm();
}

// The controller's visibility belongs to the controller, not to a form: a
// form attached while the mini window shows is shown in place of the one
// it replaces, so the flag never claims a form on screen that is hidden.
void MiniMasterForm::carryOverVisibility(MiniInterface *from)
{
    if (!m_isVisible)
        return;
    from->hide();
    m_ui->show();
}

// Each widget of either form gets the controller's filter exactly once,
// however often the forms are swapped, and it sees their events first.
void MiniMasterForm::installEventFilters(QWidget *form)
{
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        widget->removeEventFilter(&m_eventFilter);
        widget->installEventFilter(&m_eventFilter);
    }
}

void MiniMasterForm::scrollTextViewDown()
{
    QTextEdit *view = m_uiRef->txtOCRText;
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->setReadOnly(true);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The history re-announces its count and arrows after an attach, but not the
// shown item itself: the text view and picture come from the form that was
// attached before, so the newly attached form never shows a stale item.
void MiniMasterForm::takeOverShownItem(MiniInterface *from)
{
    const MiniUiRef &old = *from->uiRef();
    m_uiRef->txtOCRText->setHtml(old.txtOCRText->toHtml());
    m_uiRef->txtOCRText->verticalScrollBar()->setValue(m_uiRef->txtOCRText->verticalScrollBar()->maximum());
    const QPixmap picture = old.lblOCRText->pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        m_uiRef->lblOCRText->clear();
    else
        m_uiRef->lblOCRText->setPixmap(picture);
    m_uiRef->lblOCRText->setVisible(old.lblOCRText->isVisibleTo(from));
    m_uiRef->frameNoScanAvailable->setVisible(old.frameNoScanAvailable->isVisibleTo(from));
    m_uiRef->lblOcrStack->setText(old.lblOcrStack->text());
}

void MiniMasterForm::setupState()
{
    MiniUiRef &ui = *m_uiRef;
    QWidget *placeholder = ui.lblScanningText;
    if (!m_trList.contains(placeholder)) {
        // The registry outlives any one form; an entry leaves with its widget.
        connect(placeholder, &QObject::destroyed, [placeholder]() { m_trList.remove(placeholder); });
    }
    m_trList[placeholder] = TrPair("MiniMasterForm", ui.lblScanningText,
                                          QList<const char *>{QT_TRANSLATE_NOOP("MiniMasterForm",
                                                                                "DISCONNECTED_SCAN_SCANNING_TEXT"),
                                                              QT_TRANSLATE_NOOP("MiniMasterForm",
                                                                                "CONNECTED_SCAN_SCANNING_TEXT")},
                                          {});
    setMode(m_mode);
    if (m_isTranslatedTextError)
        setIsTranslatedTextError(true);
    else
        setTranslatedText(m_translatedText);
    setAlert();
    setIsAlertActivated(m_help.alertActivated());
    setCurrentData(m_currentData);

    m_indicators.showCharging();
    setActionText();
    setTranslationLanguages(m_translationLanguages);
    setTranslationLanguage(m_translationLanguage);
    setScanningLanguages(m_scanningLanguages);
    setScanningLanguage(m_scanningLanguage);

    setIsTranslationActive(m_isTranslationActive);
    bool tts = m_isTtsActive;
    setIsTtsActive(tts);
    bool translationTts = m_isTranslationTtsActive;
    setIsTranslationTtsActive(translationTts);
    setIsOCRControlsVisable(m_isOCRControlsVisable);
    m_indicators.applyState();
    m_navigation.applyState();

    repaintMini();
    setActionText();
    setAlert();
    init();
}

void MiniMasterForm::moveWindow(int y)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = availableGeometry();
    // The desktop's top bar is a height below the screen's own top; the work
    // area's own offsets place the window on the primary screen wherever it
    // lies in the virtual desktop.
    const int minY = (screen ? screen->geometry().top() : 0) + GlobalSettings::getMinScreenYValue();
    const int maxY = available.top() + available.height() - kWindowHeight;

    int x = available.left();
    if (m_ui->getInterfaceLayoutDirection() == 1)
        x = available.left() + available.width() - m_uiRef->stackedWidget->width();
    if (y > maxY)
        y = maxY;
    else
        y = qMax(y, minY);

    m_justMoved = true;
    m_ui->move(x, y);
}

void MiniMasterForm::repaintMini()
{
    m_uiRef->miniFrame->setStyleSheet(m_uiRef->miniFrame->styleSheet());
    m_uiRef->miniFrame->update();
    // Straight to the width the panel asks for: a passing full-screen width
    // reached the display, and a compositing manager kept showing its
    // unpainted part beside the window.
    m_ui->setFixedSize(m_uiRef->gridLayout_5->sizeHint().width(), kWindowHeight);
    m_ui->update();
    m_ui->updateInputShape();
}

void MiniMasterForm::setMode(OCRWindowMode mode)
{
    MiniUiRef &ui = *m_uiRef;
    m_justMoved = false;
    if (mode == OCR_WINDOW_PANEL) {
        ui.stackedWidget->setCurrentWidget(ui.page1);
        m_mode = OCR_WINDOW_PANEL;
    } else if (mode == OCR_WINDOW_MINIMIZED) {
        ui.stackedWidget->setCurrentWidget(ui.page0);
        m_mode = OCR_WINDOW_MINIMIZED;
    }
    repolish(ui.frameMain);
    repolish(ui.frameSmall);
    repolish(ui.midOCRFrameTriangle);
    hideBalloon();
    repaintMini();
    m_ui->repaint();
    showScanToAppPopup();
    m_help.tellUntoldTypingFailure(m_mode == OCR_WINDOW_PANEL);
}

void MiniMasterForm::on_pbMaximize_clicked()
{
    if (!m_justMoved)
        setMode(OCR_WINDOW_PANEL);
    m_justMoved = false;
}

void MiniMasterForm::on_pbMinimize_clicked()
{
    setMode(OCR_WINDOW_MINIMIZED);
}

void MiniMasterForm::show(OCRWindowMode mode)
{
    GlobalSettings *settings = QApp::getSettings();
    const ScanType type = settings->scanType();
    if (type >= SCAN_IMAGE && type <= SCAN_BARCODE)
        settings->setScanType(SCAN_TEXT);
    setMode(mode);
    show();
    repaintMini();
}

void MiniMasterForm::show()
{
    if (!m_firstShowDone)
        setIsOCRControlsVisable(true);
    if (!m_isVisible) {
        m_isVisible = true;
        m_ui->show();
        emit OnShow();
    }
    repaintMini();
    showScanToAppPopup();
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        emit checkForUpdates();
    }
}

void MiniMasterForm::hide()
{
    if (m_isVisible) {
        m_isVisible = false;
        m_ui->hide();
        emit OnHide();
    }
    repaintMini();
    m_help.hideScanToAppHint();
}

void MiniMasterForm::setIsVisible(bool visible)
{
    if (visible != m_isVisible) {
        m_isVisible = visible;
        if (visible) {
            m_ui->show();
            emit OnShow();
        } else {
            m_ui->hide();
            emit OnHide();
        }
    }
    repaintMini();
}

bool MiniMasterForm::isVisible() const
{
    return m_ui && m_ui->isVisible();
}

void MiniMasterForm::setIsOCRControlsVisable(bool visible)
{
    MiniUiRef &ui = *m_uiRef;
    m_isOCRControlsVisable = visible;
    ui.f1->setVisible(visible);
    ui.endOCRFrameTriangle->setVisible(visible);
    ui.midOCRFrameTriangle->setVisible(visible);
    ui.pbOpenHideOcrAndTrans->setChecked(visible);

    ui.pbSayOutAloud->setVisible(visible && !m_isTranslationActive && m_navigation.count() > 0);

    const bool translationShown = visible && m_isTranslationActive;
    ui.f2->setVisible(translationShown);
    ui.endOCRFrameTriangle->setVisible(translationShown);
    ui.pbShowTranslation->setChecked(translationShown);
    setStyleProperty(ui.frameMain, "urgent", visible);
    setStyleProperty(ui.midOCRFrameTriangle, "urgent", translationShown);

    bool on = true;
    if (m_isTranslationTtsActive && !m_isTranslationActive)
        setIsTtsActive(on);
    else if (m_isTtsActive && m_isTranslationActive)
        setIsTranslationTtsActive(on);
    repaintMini();
}

void MiniMasterForm::on_pbOpenHideOcrAndTrans_clicked(bool checked)
{
    emit hidePopup();
    setIsOCRControlsVisable(checked);
}

void MiniMasterForm::setStyle()
{
    repaintMini();
    setActionText();
}

void MiniMasterForm::changeEvent(QEvent *event)
{
    // The stack keeps its designed direction, the docked side's: laid out
    // in the language's direction, the strip would stand at the far end of
    // its row, away from the edge it hangs from.
    if (event->type() == QEvent::LayoutDirectionChange) {
        moveWindow(m_ui->y());
        m_ui->setLayoutStyle();
        m_ui->placeTargetLanguage();
    }
    if (event->type() == QEvent::LanguageChange) {
        for (auto it = m_trList.begin(); it != m_trList.end(); ++it)
            it.value().translate();
        scrollTextViewDown();
        init();
    }
}

#include "miniwindow/DropDownMenuForm.h"

#include "miniwindow/MenuPlacement.h"

#include "app/QApp.h"
#include "preferences/LanguageSelectionForm.h"
#include "settings/GlobalSettings.h"
#include "ui_DropDownMenuForm.h"
#include "widgets/BalloonWidget.h"
#include "widgets/MenuDismissal.h"
#include "widgets/TrPair.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLocale>
#include <QRegion>
#include <QScreen>
#include <QStackedWidget>

namespace {

const char *const kContext = "DropDownMenuForm";
constexpr int kMainColumnHeight = 211;
constexpr int kWidthLeftToRight = 211;
constexpr int kWidthRightToLeft = 224;
constexpr int kScanTypeListHeight = 150;

struct ScanTypeText
{
    ScanType type;
    const char *text;
};

// The texts lblScanType shows, in the context of the menu.
const ScanTypeText kScanTypeTexts[] = {
    {SCAN_TEXT, QT_TRANSLATE_NOOP("DropDownMenuForm", "Text")},
    {SCAN_IMAGE, QT_TRANSLATE_NOOP("DropDownMenuForm", "Image")},
    {SCAN_NUMBERS, QT_TRANSLATE_NOOP("DropDownMenuForm", "Numbers")},
    {SCAN_TABLE, QT_TRANSLATE_NOOP("DropDownMenuForm", "Table")},
    {SCAN_BARCODE, QT_TRANSLATE_NOOP("DropDownMenuForm", "Barcode")},
};

// The untranslated text, kept by the label's translation record so that
// a later interface language shows it translated too.
const char *scanTypeSource(ScanType type)
{
    for (const ScanTypeText &entry : kScanTypeTexts) {
        if (entry.type == type)
            return entry.text;
    }
    return "";
}

// The language rows' padding, and the current one's check mark, by
// direction: the mark stands where the name ends for its reader, with room
// between them, and the name keeps a margin at the edge it starts from
// ("left" aligns with the leading edge, which right to left is the right).
QString languageRowSheet(bool leftToRight, bool current)
{
    const char *start = leftToRight ? "left" : "right";
    const char *end = leftToRight ? "right" : "left";
    QString sheet = QStringLiteral("QPushButton { text-align: left; padding-%1: 15px; padding-%2: %3px; ")
                        .arg(QLatin1String(start), QLatin1String(end))
                        .arg(current ? 30 : 10);
    if (current)
        sheet += QStringLiteral("background-position: %1 center; ").arg(QLatin1String(end));
    return sheet + QLatin1Char('}');
}

// Row i shows the full name of entry i; rows without an entry stay empty.
template<typename Language>
void showLanguages(const QList<QWidget *> &rows, const QList<Language> &languages)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (i < languages.size())
            TrPair::GlobalGet(rows.at(i))->setLanguage(languages.at(i), false);
        else
            TrPair::setValue(rows.at(i), QString());
    }
}

} // namespace

DropDownMenuForm::DropDownMenuForm(QWidget *parent)
    : QCloseableWidget(parent)
    , ui(std::make_unique<Ui_DropDownMenuForm>())
    , m_dismissal(new MenuDismissal(this))
{
    // Flags before widgets: a window that has its widgets goes through all
    // of them again when its flags change.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    ui->pbWirelessToggle->hide();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);

    // In the order of the scan types' rows as the settings number them.
    m_scanTypeRows = {ui->pbScanType_Text, ui->pbScanType_Numbers, ui->pbScanType_Image, ui->pbScanType_Table,
                      ui->pbScanType_Barcode};
    ui->pbScanType_Text->setChildBtn(ui->pbScanType_Textp);
    ui->pbScanType_Image->setChildBtn(ui->pbScanType_Imagep);
    ui->pbScanType_Numbers->setChildBtn(ui->pbScanType_Numbersp);
    ui->pbScanType_Barcode->setChildBtn(ui->pbScanType_Barcodep);
    ui->pbScanType_Table->setChildBtn(ui->pbScanType_Tablep);

    ui->swSideMenus->hide();
    m_mainRows = {ui->pbOpenScanType,    ui->pbOpenInputLanguage, ui->pbOpenTranslateLang, ui->pbReadAloudToggle,
                  ui->pbWirelessToggle, ui->pbOpenSettings,      ui->pbCloseApp};
    m_sideMenus = {ui->frameScanTypeMenu, ui->frameInputLanguage, ui->frameTransLanguage};
    installEventFilter(this);

    for (QMouseFrame *row : qAsConst(m_scanTypeRows))
        connect(row, &QMouseFrame::click, this, &DropDownMenuForm::scanTypeSelected);
    // The row takes every click, also one on its check box, and handles it
    // after the mouse event is over.
    connect(ui->pbOpenTranslateLang, &QMouseFrame::click, this, &DropDownMenuForm::handleTranslationOnOffClicked,
            Qt::QueuedConnection);
    ui->pbOpenTranslateLang->disableMultiClickEvents();

    const QList<QWidget *> values = {ui->pbCurrInputLangSelect, ui->pbFirstInputLangSelect,
                                     ui->pbSecondInputLangSelect, ui->pbThirdInputLangSelect,
                                     ui->pbCurrTransLangSelect,  ui->pbFirstTransLangSelect,
                                     ui->pbSecondTransLangSelect, ui->pbThirdTransLangSelect,
                                     ui->lblScanType,            ui->lblInputLang,
                                     ui->lblTransLang,           ui->lblReadAloud,
                                     ui->lblWireless};
    for (QWidget *value : values)
        TrPair::CreateGlobal(kContext, value, QVariant(QString()));
    ui->frameScanTypeMenu->setFixedHeight(kScanTypeListHeight);
    connect(m_dismissal, &MenuDismissal::dismissed, this, &DropDownMenuForm::hideOption);
    // The settings announce only a scan type that changes: the first-start
    // type is never announced, yet the list shows it marked.
    setScanType(m_scanType);
}

DropDownMenuForm::~DropDownMenuForm() = default;

bool DropDownMenuForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && isVisible() && qobject_cast<BalloonWidget *>(watched))
        raise();
    return QCloseableWidget::eventFilter(watched, event);
}

void DropDownMenuForm::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        setLocale(QLocale(QLocale::system().name()));
        break;
    case QEvent::LanguageChange:
        ui->retranslateUi(this);
        TrPair::TranslateGlobal();
        break;
    default:
        break;
    }
    QCloseableWidget::changeEvent(event);
}

void DropDownMenuForm::setDirection(Qt::LayoutDirection dir)
{
    const QList<QWidget *> widgets = {this, ui->swSideMenus, ui->pageScanTypes, ui->frame, ui->frame2};
    for (QWidget *widget : widgets)
        widget->setLayoutDirection(dir);
    const QList<QWidget *> currentRows = {ui->pbCurrInputLangSelect, ui->pbCurrTransLangSelect};
    const QList<QWidget *> otherRows = {ui->pbFirstInputLangSelect, ui->pbSecondInputLangSelect,
                                        ui->pbThirdInputLangSelect, ui->pbFirstTransLangSelect,
                                        ui->pbSecondTransLangSelect, ui->pbThirdTransLangSelect};
    // The rows read in the interface's direction, whichever way the menu
    // opens.
    const Qt::LayoutDirection reading = QGuiApplication::layoutDirection();
    const bool leftToRight = reading != Qt::RightToLeft;
    for (QWidget *row : currentRows + otherRows) {
        row->setLayoutDirection(reading);
        row->setStyleSheet(languageRowSheet(leftToRight, currentRows.contains(row)));
    }
}

void DropDownMenuForm::init()
{
    m_hoveredItem = nullptr;
    if (QApp *app = QApp::getInstance())
        app->setCursorWatcher(this);
}

void DropDownMenuForm::LoadEngineLang(QList<EngineLanguageMeta>)
{
}

void DropDownMenuForm::LoadTransLang(QList<LanguageMeta>)
{
}

// ---- opening and closing ------------------------------------------------

void DropDownMenuForm::showInit(QWidget *context, Qt::LayoutDirection dir)
{
    m_anchor = context;
    m_dismissal->setOpener(context);
    setDirection(dir);
    const bool leftToRight = dir != Qt::RightToLeft;
    const int width = leftToRight ? kWidthLeftToRight : kWidthRightToLeft;
    ui->frameQuickStart->setMinimumWidth(width);
    ui->frameQuickStart->setMaximumWidth(width);
    ui->frameQuickStart->resize(width, kMainColumnHeight);
    ui->swSideMenus->hide();
    updateShape();

    const QScreen *screen = context->screen() ? context->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect anchor(context->mapToGlobal(QPoint(0, 0)), context->size());
    const MenuPlacement placement = MenuPlacement::below(anchor, rect(), reach(), area, leftToRight);
    move(placement.menuPos);
    if (placement.anchorRise > 0) {
        QWidget *window = context->window();
        window->move(window->pos() - QPoint(0, placement.anchorRise));
    }
    // The anchor's balloons stay until what they tell is over; the open menu
    // is read over them, also over one that comes while it is open.
    for (BalloonWidget *balloon : context->window()->findChildren<BalloonWidget *>())
        balloon->installEventFilter(this);
    show();
    raise();
    QCoreApplication::processEvents();
}

QRegion DropDownMenuForm::paintedRegion() const
{
    QList<QWidget *> parts = m_sideMenus;
    for (QMouseFrame *row : m_mainRows)
        parts.append(row);
    QRegion region;
    for (const QWidget *part : qAsConst(parts)) {
        if (part->isVisibleTo(this))
            region += QRect(part->mapTo(this, QPoint(0, 0)), part->size());
    }
    return region;
}

// A change of direction, width or side list leaves the layouts' last
// geometry in place until the next layout pass; the menu needs the new one
// now.
void DropDownMenuForm::layOut()
{
    QList<QLayout *> layouts{ui->formLayout};
    for (QWidget *list : qAsConst(m_sideMenus))
        layouts.append(list->parentWidget()->layout());
    for (QLayout *layout : qAsConst(layouts)) {
        if (layout) {
            layout->invalidate();
            layout->activate();
        }
    }
}

QPoint DropDownMenuForm::rowsPos() const
{
    return ui->frameQuickStart->mapTo(this, QPoint(0, 0));
}

// The rows together with every side list they can open, in the window's
// coordinates; measured while the window is still hidden.
QRect DropDownMenuForm::reach()
{
    QStackedWidget *lists = ui->swSideMenus;
    const int page = lists->currentIndex();
    const QPoint rows = rowsPos();
    QRect all = paintedRegion().boundingRect();
    lists->show();
    for (int index = 0; index < lists->count(); ++index) {
        lists->setCurrentIndex(index);
        layOut();
        all |= paintedRegion().boundingRect().translated(rows - rowsPos());
    }
    lists->hide();
    lists->setCurrentIndex(page);
    layOut();
    return all;
}

// The window is as large as what it paints, the rows and the open side
// list, and takes input and shows only there: nothing of it hides or takes
// the clicks of what lies beside the menu, also without a compositor to
// make it see-through. The rows keep their place on the screen (the form
// layout would move them when a list opens or closes beside them); the
// window grows and shrinks around them.
void DropDownMenuForm::updateShape()
{
    layOut();
    const QPoint drift = rowsPos() - m_rowsPos;
    const QRegion painted = paintedRegion();
    const QRect bounds = painted.boundingRect();
    if (bounds.isEmpty())
        return;
    ui->layoutWidget->move(ui->layoutWidget->pos() - bounds.topLeft());
    setGeometry(QRect(pos() + bounds.topLeft() - drift, bounds.size()));
    setMask(painted.translated(-bounds.topLeft()));
    m_rowsPos = rowsPos();
}

void DropDownMenuForm::hideOption()
{
    emit onHide();
    ui->swSideMenus->hide();
    updateShape();
    QCoreApplication::processEvents();
    hide();
}

// ---- cursor watch -------------------------------------------------------

void DropDownMenuForm::checkCursor(QPoint position)
{
    if (!isVisible()) {
        m_hoveredItem = nullptr;
        return;
    }
    if (position == m_lastCursorPos)
        return;
    m_lastCursorPos = position;

    QWidget *row = hitMainRow(position);
    for (QMouseFrame *mainRow : qAsConst(m_mainRows))
        mainRow->setChecked(mainRow == row);
    if (row && row == m_hoveredItem)
        return;
    QWidget *list = nullptr;
    if (!row) {
        list = hitSideMenu(position);
        if (list && list == m_hoveredItem)
            return;
    }
    m_hoveredItem = row ? row : list;
    actOnHovered();
}

// Rows count 10 px beyond their left and right edges and 5 px beyond their
// top and bottom; where neighbours overlap the upper row wins.
QWidget *DropDownMenuForm::hitMainRow(const QPoint &position) const
{
    for (QMouseFrame *row : m_mainRows) {
        if (!row->isVisible())
            continue;
        const QRect area(row->mapToGlobal(QPoint(0, 0)), row->size());
        if (area.adjusted(-10, -5, 10, 5).contains(position))
            return row;
    }
    return nullptr;
}

QWidget *DropDownMenuForm::hitSideMenu(const QPoint &position) const
{
    for (QWidget *list : m_sideMenus) {
        if (!list->isVisible())
            continue;
        const QRect area(list->mapToGlobal(QPoint(0, 0)), list->size());
        if (area.adjusted(0, -5, 10, 5).contains(position))
            return list;
    }
    return nullptr;
}

void DropDownMenuForm::actOnHovered()
{
    const struct
    {
        QWidget *opener;
        QWidget *list;
        int page;
    } sideLists[] = {
        {ui->pbOpenScanType, ui->frameScanTypeMenu, 0},
        {ui->pbOpenInputLanguage, ui->frameInputLanguage, 1},
        {ui->pbOpenTranslateLang, ui->frameTransLanguage, 2},
    };
    if (!m_hoveredItem)
        return;
    for (const auto &entry : sideLists) {
        if (m_hoveredItem == entry.opener) {
            ui->swSideMenus->setCurrentIndex(entry.page);
            ui->swSideMenus->show();
            updateShape();
            return;
        }
        if (m_hoveredItem == entry.list) {
            static_cast<QMouseFrame *>(entry.opener)->setChecked(true);
            return;
        }
    }
    ui->swSideMenus->hide();
    updateShape();
}

// ---- values from the settings -------------------------------------------

void DropDownMenuForm::setPreferredLanguages(QList<EngineLanguageMeta> &languages)
{
    const QList<QWidget *> rows = {ui->pbCurrInputLangSelect, ui->pbFirstInputLangSelect, ui->pbSecondInputLangSelect,
                                   ui->pbThirdInputLangSelect};
    showLanguages(rows, languages);
}

// The translation rows show the recent languages the other way round: the
// most recently used (the list's last entry) first.
void DropDownMenuForm::setTranslateLanguages(QList<LanguageMeta> &languages)
{
    const QList<QWidget *> rows = {ui->pbCurrTransLangSelect, ui->pbThirdTransLangSelect, ui->pbSecondTransLangSelect,
                                   ui->pbFirstTransLangSelect};
    showLanguages(rows, languages);
}

void DropDownMenuForm::setInputLangOnMenu(EngineLanguageMeta language)
{
    TrPair::GlobalGet(ui->lblInputLang)->setLanguage(language, false);
}

void DropDownMenuForm::setTransLangOnMenu(LanguageMeta language)
{
    TrPair::GlobalGet(ui->lblTransLang)->setLanguage(language, false);
}

void DropDownMenuForm::setScanType(ScanType sType)
{
    const int row = QList<ScanType>{SCAN_TEXT, SCAN_NUMBERS, SCAN_IMAGE, SCAN_TABLE, SCAN_BARCODE}.indexOf(sType);
    if (row >= 0)
        markScanType(m_scanTypeRows.at(row));
}

void DropDownMenuForm::handleTtsEngineChanged(bool &isOn)
{
    showReadAloud(isOn);
    ui->cbxReadAloud->setChecked(QApp::getSettings()->ttsEnabled());
}

void DropDownMenuForm::handleTtsTranslationChanged(bool &isOn)
{
    handleTtsEngineChanged(isOn);
}

void DropDownMenuForm::HandleTranslationActivationChange(bool isActive)
{
    ui->cbxTranslate->setChecked(isActive);
}

void DropDownMenuForm::HandleWirelessState(bool state)
{
    ui->cbxWireless->setChecked(state);
    TrPair::CreateGlobalText(kContext, ui->lblWireless, state ? QT_TR_NOOP("Enabled") : QT_TR_NOOP("Disabled"));
}

void DropDownMenuForm::on_readAloudFromMiniFormPressed(bool pressed)
{
    ui->cbxReadAloud->setChecked(pressed);
    showReadAloud(pressed);
}

void DropDownMenuForm::showReadAloud(bool isOn)
{
    TrPair::CreateGlobalText(kContext, ui->lblReadAloud, isOn ? QT_TR_NOOP("On") : QT_TR_NOOP("Off"));
}

// ---- choices ------------------------------------------------------------

// One mouse release may reach a row as several clicks (its button loses
// the press when the menu hides, and the release goes on to the row): only
// the first, while the menu is shown, is a choice.
void DropDownMenuForm::scanTypeSelected()
{
    auto *row = qobject_cast<QMouseFrame *>(sender());
    if (!isVisible() || !m_scanTypeRows.contains(row))
        return;
    markScanType(row);
    emit scanTypeChanged(m_scanType);
    hideOption();
}

void DropDownMenuForm::markScanType(QMouseFrame *row)
{
    for (QMouseFrame *each : qAsConst(m_scanTypeRows)) {
        each->setChecked(each == row);
        each->setStyleSheet(each->styleSheet());
    }
    static const ScanType kTypes[] = {SCAN_TEXT, SCAN_NUMBERS, SCAN_IMAGE, SCAN_TABLE, SCAN_BARCODE};
    m_scanType = kTypes[m_scanTypeRows.indexOf(row)];
    TrPair::CreateGlobalText(kContext, ui->lblScanType, scanTypeSource(m_scanType));
    TrPair::GlobalGet(ui->lblScanType)->translate();
}

void DropDownMenuForm::on_pbFirstInputLangSelect_clicked()
{
    hideOption();
    emit selectedLanguageChanged(1);
}

void DropDownMenuForm::on_pbSecondInputLangSelect_clicked()
{
    hideOption();
    emit selectedLanguageChanged(2);
}

void DropDownMenuForm::on_pbThirdInputLangSelect_clicked()
{
    hideOption();
    emit selectedLanguageChanged(3);
}

// Choosing a translation language also switches translation on.
void DropDownMenuForm::chooseTranslationLanguage(int index)
{
    hideOption();
    emit selectedTransLanguageChanged(index);
    bool on = true;
    QApp::getSettings()->setTranslationActivation(on);
}

void DropDownMenuForm::on_pbFirstTransLangSelect_clicked()
{
    chooseTranslationLanguage(3);
}

void DropDownMenuForm::on_pbSecondTransLangSelect_clicked()
{
    chooseTranslationLanguage(2);
}

void DropDownMenuForm::on_pbThirdTransLangSelect_clicked()
{
    chooseTranslationLanguage(1);
}

void DropDownMenuForm::on_pbCurrInputLangSelect_clicked()
{
    hide();
}

void DropDownMenuForm::on_pbCurrTransLangSelect_clicked()
{
    hide();
}

void DropDownMenuForm::on_pbShowAllInputLangSelect_clicked()
{
    hide();
    hideOption();
    if (QApp *app = QApp::getInstance())
        app->getLanguageSelectionForm()->ShowEngine();
}

void DropDownMenuForm::on_pbShowAllTransLangSelect_clicked()
{
    hide();
    hideOption();
    if (QApp *app = QApp::getInstance())
        app->getLanguageSelectionForm()->ShowTrans();
}

void DropDownMenuForm::requestTranslationToggle()
{
    bool requested = !QApp::getSettings()->translationActive();
    emit OnTranslationActivationChange(requested);
}

// Queued from the row's click: by then a click that also closed the menu
// has done so, and the toggle is dropped.
void DropDownMenuForm::handleTranslationOnOffClicked()
{
    if (isVisible())
        requestTranslationToggle();
}

void DropDownMenuForm::on_cbxTranslate_clicked()
{
    requestTranslationToggle();
}

void DropDownMenuForm::on_cbxReadAloud_clicked(bool checked)
{
    emit readAloudButtonPressed(checked);
    showReadAloud(checked);
}

void DropDownMenuForm::on_cbxWireless_clicked(bool checked)
{
    QApp::getSettings()->setWirelessState(checked);
}

void DropDownMenuForm::on_pbPreferences_clicked()
{
    hideOption();
    emit showPreferences();
}

void DropDownMenuForm::on_pbQuit_clicked()
{
    QCoreApplication::quit();
}

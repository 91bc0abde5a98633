#include "preferences/LanguageSelectionForm.h"

#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "ui_LanguageSelectionForm.h"
#include "widgets/Repolish.h"
#include "widgets/ShownRect.h"
#include "widgets/TrPair.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const char *const kContext = "LanguageSelectionForm";
// The dynamic property the style sheet marks the current language's button by.
const char *const kCurrentMark = "urgent";
// Room around the grid besides the layout margins and the header: the
// vertical scroll bar of a grid taller than the room fits in it.
constexpr int kWindowExtra = 30;
// The style text puts the check mark before the name, in the left padding,
// so that it never stands beside the next column's name. Right to left the
// padding and the text move to the right but the picture would not.
const char *const kRightToLeftButtons = "QPushButton { background-position: right center; }";

QRect workArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int rowsPerColumn(int count, int columns)
{
    return static_cast<int>(std::ceil(static_cast<double>(count) / columns));
}

// The width a button needs for its name in bold, the look of the current
// language, besides the margins and padding of its style.
int neededWidth(QPushButton *button)
{
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, LanguageSelectionForm::DropDownMenuForm_ITEM_WIDTH,
                        LanguageSelectionForm::DropDownMenuForm_ITEM_HEIGHT);
    const int box = option.rect.width()
        - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    QFont bold = button->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(button->text()) + box;
}

// Column by column, each column as wide as its widest button.
QList<int> columnWidths(const QList<int> &needed, int columns)
{
    const int rows = rowsPerColumn(needed.size(), columns);
    QList<int> widths;
    for (int i = 0; i < needed.size(); ++i) {
        if (i % rows == 0)
            widths << LanguageSelectionForm::DropDownMenuForm_ITEM_WIDTH;
        widths.last() = qMax(widths.last(), needed.at(i));
    }
    return widths;
}

int total(const QList<int> &widths)
{
    return std::accumulate(widths.cbegin(), widths.cend(), 0);
}

QList<int> neededWidths(const QList<QPushButton *> &buttons)
{
    QList<int> needed;
    for (QPushButton *button : buttons)
        needed << neededWidth(button);
    return needed;
}

// The widths of the most columns, up to the row size, whose grid fits the
// room; fewer columns make a taller grid, which scrolls where it does not
// fit.
QList<int> fittingColumns(const QList<int> &needed, int roomWidth)
{
    for (int columns = qMin(int(LanguageSelectionForm::DropDownMenuForm_ROW_SIZE), needed.size()); columns > 1;
         --columns) {
        const QList<int> widths = columnWidths(needed, columns);
        if (total(widths) <= roomWidth)
            return widths;
    }
    return columnWidths(needed, 1);
}

} // namespace

LanguageSelectionForm::LanguageSelectionForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui_LanguageSelectionForm>())
{
    ui->setupUi(this);
    setHeader(ui->Header);
    setButtons({ui->pbClose});
    onLayoutDirectionChange();
}

LanguageSelectionForm::~LanguageSelectionForm() = default;

int LanguageSelectionForm::onButtonClick(QWidget *button)
{
    return button == ui->pbClose ? 1 : 0;
}

void LanguageSelectionForm::setWindowsToKeepClear(const QList<QWidget *> &windows)
{
    m_keptClear.clear();
    for (QWidget *window : windows)
        m_keptClear << window;
}

void LanguageSelectionForm::onLayoutDirectionChange()
{
    const QString sheet = layoutDirection() == Qt::RightToLeft ? QLatin1String(kRightToLeftButtons) : QString();
    setStyleSheetIfChanged(ui->EngineContents, sheet);
    setStyleSheetIfChanged(ui->TranslateContents, sheet);
}

void LanguageSelectionForm::clearButtons(QList<QPushButton *> &buttons, QGridLayout *grid, const char *handler)
{
    for (QPushButton *button : qAsConst(buttons)) {
        disconnect(button, SIGNAL(clicked(bool)), this, handler);
        grid->removeWidget(button);
        button->deleteLater();
    }
    buttons.clear();
}

template<typename Language>
QList<QPushButton *> LanguageSelectionForm::fillGrid(QList<Language> &languages, QGridLayout *grid,
                                                     const char *handler)
{
    std::sort(languages.begin(), languages.end(), PtrLengLessByLang{QApp::getCurrentLanguage()});
    QList<QPushButton *> buttons;
    for (const Language &language : qAsConst(languages)) {
        auto *button = new QPushButton(grid->parentWidget());
        TrPair::CreateGlobal(kContext, button, language);
        button->setFlat(true);
        button->setCheckable(true);
        // Not the current language until marked so; each new list of
        // preferred languages marks every button, which then styles again
        // only the ones that change.
        button->setProperty(kCurrentMark, false);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, SIGNAL(clicked(bool)), this, handler);
        buttons.append(button);
    }
    // Measured when shown: polishing every button here would only slow the
    // start.
    const QList<int> least = QVector<int>(buttons.size(), DropDownMenuForm_ITEM_WIDTH).toList();
    placeButtons(buttons, grid, fittingColumns(least, freeArea().width() - chrome().width()));
    return buttons;
}

void LanguageSelectionForm::placeButtons(const QList<QPushButton *> &buttons, QGridLayout *grid,
                                         const QList<int> &widths)
{
    if (buttons.isEmpty())
        return;
    for (QPushButton *button : buttons)
        grid->removeWidget(button);
    const int rows = rowsPerColumn(buttons.size(), widths.size());
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->setFixedWidth(widths.at(i / rows));
        grid->addWidget(buttons.at(i), i % rows, i / rows);
    }
}

void LanguageSelectionForm::LoadEngineLang(QList<EngineLanguageMeta> languages)
{
    if (languages.isEmpty())
        return;
    const char *handler = SLOT(handleEngineButtonClick(bool));
    clearButtons(m_engineButtons, ui->EngLanguageBtns, handler);
    m_engineButtons = fillGrid(languages, ui->EngLanguageBtns, handler);
    m_engineButtonByCode.clear();
    m_engineLanguageByButton.clear();
    for (int i = 0; i < languages.size(); ++i) {
        QPushButton *button = m_engineButtons.at(i);
        button->setFixedHeight(DropDownMenuForm_ITEM_HEIGHT);
        m_engineButtonByCode.insert(languages.at(i).value, button);
        m_engineLanguageByButton.insert(button, languages.at(i));
        TrPair::GlobalGet(button)->setLanguage(languages.at(i), false);
    }
}

void LanguageSelectionForm::LoadTransLang(QList<LanguageMeta> languages)
{
    if (languages.isEmpty())
        return;
    const char *handler = SLOT(handleTranslationButtonClick(bool));
    clearButtons(m_transButtons, ui->TransLanguageBtns, handler);
    m_transButtons = fillGrid(languages, ui->TransLanguageBtns, handler);
    m_transButtonById.clear();
    m_transLanguageByButton.clear();
    for (int i = 0; i < languages.size(); ++i) {
        QPushButton *button = m_transButtons.at(i);
        button->setMaximumHeight(DropDownMenuForm_ITEM_HEIGHT);
        m_transButtonById.insert(languages.at(i).id, button);
        m_transLanguageByButton.insert(button, languages.at(i));
        TrPair::GlobalGet(button)->setLanguage(languages.at(i), false);
    }
}

void LanguageSelectionForm::ShowEngine()
{
    showPage(0, m_engineButtons, ui->EngLanguageBtns);
}

void LanguageSelectionForm::ShowTrans()
{
    showPage(1, m_transButtons, ui->TransLanguageBtns);
}

// The names follow the interface language, so the columns are measured
// again each time the picker opens.
void LanguageSelectionForm::showPage(int page, const QList<QPushButton *> &buttons, QGridLayout *grid)
{
    ui->stackedWidget->setCurrentIndex(page);
    const QRect room = freeArea();
    const QList<int> widths = fittingColumns(neededWidths(buttons), room.width() - chrome().width());
    placeButtons(buttons, grid, widths);
    const int rows = qBound(1, rowsPerColumn(buttons.size(), qMax(1, widths.size())),
                            (room.height() - chrome().height()) / DropDownMenuForm_ITEM_HEIGHT);
    WinResize(total(widths), rows, room);
    show();
}

void LanguageSelectionForm::WinResize(int gridWidth, int rows, const QRect &room)
{
    const QSize size(gridWidth + chrome().width(), DropDownMenuForm_ITEM_HEIGHT * rows + chrome().height());
    const int x = (room.left() + room.right()) / 2 - size.width() / 2;
    const int y = (room.top() + room.bottom()) / 2 - size.height() / 2;
    const QRect work = workArea();
    resize(size);
    move(qBound(work.left(), x, work.right() + 1 - size.width()),
         qBound(work.top(), y, work.bottom() + 1 - size.height()));
}

QRect LanguageSelectionForm::freeArea() const
{
    const QRect work = workArea();
    QRect taken;
    for (const QPointer<QWidget> &window : m_keptClear) {
        if (window && window->isVisible())
            taken |= shownRect(window);
    }
    taken &= work;
    if (taken.isEmpty())
        return work;
    const QRect before(work.topLeft(), QPoint(taken.left() - 1, work.bottom()));
    const QRect after(QPoint(taken.right() + 1, work.top()), work.bottomRight());
    return before.width() >= after.width() ? before : after;
}

// The window's size around its grid: the layout margins, the header and
// the extra room.
QSize LanguageSelectionForm::chrome() const
{
    const QMargins margins = ui->gridLayout->contentsMargins();
    return QSize(margins.left() + margins.right() + kWindowExtra,
                 margins.top() + margins.bottom() + ui->Header->minimumHeight() + kWindowExtra);
}

void LanguageSelectionForm::mark(QPushButton *button, bool current)
{
    button->setChecked(current);
    setStyleProperty(button, kCurrentMark, current);
}

void LanguageSelectionForm::setPreferredLanguages(QList<EngineLanguageMeta> &languages)
{
    for (QPushButton *button : qAsConst(m_engineButtons))
        mark(button, false);
    if (QPushButton *button = languages.isEmpty() ? nullptr : m_engineButtonByCode.value(languages.first().value))
        mark(button, true);
}

void LanguageSelectionForm::setTranslateLanguages(QList<LanguageMeta> &languages)
{
    for (QPushButton *button : qAsConst(m_transButtons))
        mark(button, false);
    if (QPushButton *button = languages.isEmpty() ? nullptr : m_transButtonById.value(languages.first().id))
        mark(button, true);
}

void LanguageSelectionForm::handleEngineButtonClick(bool)
{
    const EngineLanguageMeta language = m_engineLanguageByButton.value(qobject_cast<QPushButton *>(sender()));
    if (!isVisible())
        return;
    emit engineLanguageSelectionChanged(language);
    windowClose();
}

// Choosing a translation language also switches translation on.
void LanguageSelectionForm::handleTranslationButtonClick(bool)
{
    LanguageMeta language = m_transLanguageByButton.value(qobject_cast<QPushButton *>(sender()));
    if (!isVisible())
        return;
    emit translationLanguageSelectionChanged(language);
    bool on = true;
    QApp::getSettings()->setTranslationActivation(on);
    windowClose();
}

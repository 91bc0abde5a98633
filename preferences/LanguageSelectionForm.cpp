#include "preferences/LanguageSelectionForm.h"

#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "ui_LanguageSelectionForm.h"
#include "widgets/Repolish.h"
#include "widgets/TrPair.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const char *const kContext = "LanguageSelectionForm";
// Room around the grid besides the layout margins and the header.
constexpr int kWindowExtra = 30;

QRect screenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

int rowsPerColumn(int count, int columns)
{
    return static_cast<int>(std::ceil(static_cast<double>(count) / columns));
}

} // namespace

LanguageSelectionForm::LanguageSelectionForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui_LanguageSelectionForm>())
{
    ui->setupUi(this);
    setHeader(ui->Header);
    setButtons({ui->pbClose});
}

LanguageSelectionForm::~LanguageSelectionForm() = default;

int LanguageSelectionForm::onButtonClick(QWidget *button)
{
    return button == ui->pbClose ? 1 : 0;
}

// At least one column, also on a screen narrower than one button.
int LanguageSelectionForm::columnCount()
{
    return qBound(1, screenGeometry().width() / DropDownMenuForm_ITEM_WIDTH, int(DropDownMenuForm_ROW_SIZE));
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
    const int rows = rowsPerColumn(languages.size(), columnCount());
    QList<QPushButton *> buttons;
    int row = 0;
    int column = 0;
    for (const Language &language : qAsConst(languages)) {
        if (row >= rows) {
            ++column;
            row = 0;
        }
        auto *button = new QPushButton(grid->parentWidget());
        TrPair::CreateGlobal(kContext, button, language);
        button->setFlat(true);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        grid->addWidget(button, row, column);
        connect(button, SIGNAL(clicked(bool)), this, handler);
        buttons.append(button);
        ++row;
    }
    return buttons;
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
        button->setFixedSize(DropDownMenuForm_ITEM_WIDTH, DropDownMenuForm_ITEM_HEIGHT);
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
        button->setFixedWidth(DropDownMenuForm_ITEM_WIDTH);
        button->setMaximumHeight(DropDownMenuForm_ITEM_HEIGHT);
        m_transButtonById.insert(languages.at(i).id, button);
        m_transLanguageByButton.insert(button, languages.at(i));
        TrPair::GlobalGet(button)->setLanguage(languages.at(i), false);
    }
}

void LanguageSelectionForm::ShowEngine()
{
    showPage(0, m_engineButtons.size());
}

void LanguageSelectionForm::ShowTrans()
{
    showPage(1, m_transButtons.size());
}

void LanguageSelectionForm::showPage(int page, int buttonCount)
{
    ui->stackedWidget->setCurrentIndex(page);
    const int columns = columnCount();
    const int rows = qMin(rowsPerColumn(buttonCount, columns),
                          screenGeometry().height() / DropDownMenuForm_ITEM_HEIGHT);
    WinResize(columns, rows);
    show();
}

void LanguageSelectionForm::WinResize(int columns, int rows)
{
    const QMargins margins = ui->gridLayout->contentsMargins();
    const int width = DropDownMenuForm_ITEM_WIDTH * columns + margins.left() + margins.right() + kWindowExtra;
    const int height = DropDownMenuForm_ITEM_HEIGHT * rows + margins.top() + margins.bottom()
        + ui->Header->height() + kWindowExtra;
    const QRect screen = screenGeometry();
    resize(width, height);
    move((screen.left() + screen.right()) / 2 - width / 2, (screen.top() + screen.bottom()) / 2 - height / 2);
}

void LanguageSelectionForm::mark(QPushButton *button, bool current)
{
    button->setChecked(current);
    button->setProperty("urgent", current);
    repolish(button);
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

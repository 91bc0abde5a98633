#include "preferences/LanguageSelectionForm.h"

#include "widgets/Repolish.h"
#include "widgets/TrPair.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

LanguageSelectionForm::LanguageSelectionForm(QWidget *parent)
    : BorderlessWindow(parent)
    , m_Pages(new QStackedWidget(this))
    , m_EngineGrid(new QGridLayout(new QWidget(m_Pages)))
    , m_TransGrid(new QGridLayout(new QWidget(m_Pages)))
{
    setObjectName(QStringLiteral("LanguageSelectionForm"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_Pages);
    for (QGridLayout *grid : {m_EngineGrid, m_TransGrid}) {
        grid->setSpacing(0);
        m_Pages->addWidget(grid->parentWidget());
    }
}

void LanguageSelectionForm::clearButtons(QList<QPushButton *> &buttons)
{
    for (QPushButton *button : qAsConst(buttons)) {
        button->disconnect();
        if (QWidget *owner = button->parentWidget())
            owner->layout()->removeWidget(button);
        button->deleteLater();
    }
    buttons.clear();
}

QPushButton *LanguageSelectionForm::addButton(QGridLayout *grid, int index)
{
    auto *button = new QPushButton(grid->parentWidget());
    button->setFlat(true);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    grid->addWidget(button, index / DropDownMenuForm_ROW_SIZE, index % DropDownMenuForm_ROW_SIZE);
    return button;
}

void LanguageSelectionForm::LoadEngineLang(QList<EngineLanguageMeta> languages)
{
    clearButtons(m_engineButtons);
    m_engineButtonByCode.clear();
    m_engineLanguageByButton.clear();
    for (const EngineLanguageMeta &language : qAsConst(languages)) {
        QPushButton *button = addButton(m_EngineGrid, m_engineButtons.size());
        button->setFixedSize(DropDownMenuForm_ITEM_WIDTH, DropDownMenuForm_ITEM_HEIGHT);
        TrPair::CreateGlobal("LanguageSelectionForm", button, language);
        m_engineButtons.append(button);
        m_engineButtonByCode.insert(language.value, button);
        m_engineLanguageByButton.insert(button, language);
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (isVisible())
                emit engineLanguageSelectionChanged(m_engineLanguageByButton.value(button));
        });
    }
}

void LanguageSelectionForm::LoadTransLang(QList<LanguageMeta> languages)
{
    clearButtons(m_transButtons);
    m_transButtonById.clear();
    m_transLanguageByButton.clear();
    for (const LanguageMeta &language : qAsConst(languages)) {
        QPushButton *button = addButton(m_TransGrid, m_transButtons.size());
        TrPair::CreateGlobal("LanguageSelectionForm", button, language);
        m_transButtons.append(button);
        m_transButtonById.insert(language.id, button);
        m_transLanguageByButton.insert(button, language);
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (!isVisible())
                return;
            LanguageMeta language = m_transLanguageByButton.value(button);
            emit translationLanguageSelectionChanged(language);
        });
    }
}

void LanguageSelectionForm::mark(QPushButton *button, bool preferred)
{
    button->setChecked(preferred);
    button->setProperty("urgent", preferred);
    repolish(button);
}

void LanguageSelectionForm::setPreferredLanguages(QList<EngineLanguageMeta> &languages)
{
    for (QPushButton *button : qAsConst(m_engineButtons))
        mark(button, false);
    for (const EngineLanguageMeta &language : qAsConst(languages)) {
        if (QPushButton *button = m_engineButtonByCode.value(language.value))
            mark(button, true);
    }
}

void LanguageSelectionForm::setTranslateLanguages(QList<LanguageMeta> &languages)
{
    for (QPushButton *button : qAsConst(m_transButtons))
        mark(button, false);
    for (const LanguageMeta &language : qAsConst(languages)) {
        if (QPushButton *button = m_transButtonById.value(language.id))
            mark(button, true);
    }
}

void LanguageSelectionForm::ShowEngine()
{
    m_Pages->setCurrentIndex(0);
    show();
}

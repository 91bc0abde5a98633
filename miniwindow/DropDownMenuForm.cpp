#include "miniwindow/DropDownMenuForm.h"

namespace {

constexpr int kWidthLeftToRight = 211;
constexpr int kWidthRightToLeft = 224;

} // namespace

DropDownMenuForm::DropDownMenuForm(QWidget *parent)
    : QCloseableWidget(parent)
{
    setObjectName(QStringLiteral("DropDownMenuForm"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void DropDownMenuForm::showInit(QWidget *anchor, Qt::LayoutDirection direction)
{
    setLayoutDirection(direction);
    const bool leftToRight = direction != Qt::RightToLeft;
    resize(leftToRight ? kWidthLeftToRight : kWidthRightToLeft, height());
    if (anchor) {
        const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
        move(leftToRight ? topLeft.x() + anchor->width() : topLeft.x() - width(), topLeft.y());
    }
    show();
    raise();
}

void DropDownMenuForm::hideOption()
{
    emit onHide();
    hide();
}

void DropDownMenuForm::HandleWirelessState(bool isOn)
{
    m_wirelessOn = isOn;
}

void DropDownMenuForm::HandleTranslationActivationChange(bool isActive)
{
    m_translationActive = isActive;
}

void DropDownMenuForm::handleTtsTranslationChanged(bool &isActive)
{
    m_ttsTranslationActive = isActive;
}

void DropDownMenuForm::handleTtsEngineChanged(bool &isActive)
{
    m_ttsActive = isActive;
}

void DropDownMenuForm::on_readAloudFromMiniFormPressed(bool pressed)
{
    m_readAloudPressed = pressed;
}

void DropDownMenuForm::setPreferredLanguages(QList<EngineLanguageMeta> &languages)
{
    m_preferredLanguages = languages;
}

void DropDownMenuForm::setTranslateLanguages(QList<LanguageMeta> &languages)
{
    m_translateLanguages = languages;
}

void DropDownMenuForm::setScanType(ScanType type)
{
    m_scanType = type;
}

void DropDownMenuForm::setInputLangOnMenu(EngineLanguageMeta language)
{
    m_inputLanguage = language;
}

void DropDownMenuForm::setTransLangOnMenu(LanguageMeta language)
{
    m_translationLanguage = language;
}

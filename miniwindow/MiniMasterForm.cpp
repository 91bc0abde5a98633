#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "miniwindow/MiniInterface.h"

#include <algorithm>

MiniMasterForm::MiniMasterForm(QObject *parent)
    : QObject(parent)
{
}

void MiniMasterForm::setUI(MiniInterface *form, WidgetSide side)
{
    if (m_Form && m_Form != form)
        m_Form->setController(nullptr);
    m_Form = form;
    m_Side = side;
    if (m_Form)
        m_Form->setController(this);
}

bool MiniMasterForm::isVisible() const
{
    return m_Form && m_Form->isVisible();
}

void MiniMasterForm::setScanningLanguages(QList<EngineLanguageMeta> &languages)
{
    m_ScanningLanguages = languages;
    std::sort(m_ScanningLanguages.begin(), m_ScanningLanguages.end(), PtrLengLessByLang{QApp::getCurrentLanguage()});
}

void MiniMasterForm::setTranslationLanguages(QList<LanguageMeta> &languages)
{
    m_TranslationLanguages = languages;
    std::sort(m_TranslationLanguages.begin(), m_TranslationLanguages.end(),
              PtrLengLessByLang{QApp::getCurrentLanguage()});
}

void MiniMasterForm::show()
{
    const bool firstShow = m_FirstShow;
    m_FirstShow = false;
    if (m_Form && !m_Form->isVisible()) {
        m_Form->show();
        emit OnShow();
    }
    if (firstShow)
        emit checkForUpdates();
}

void MiniMasterForm::hide()
{
    if (m_Form && m_Form->isVisible()) {
        m_Form->hide();
        emit OnHide();
    }
}

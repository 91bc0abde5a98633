// Current and preferred languages of GlobalSettings.
#include "settings/GlobalSettings.h"
#include "settings/SettingsLog.h"

#include "platform/SystemInfo.h"

#include <QtDebug>

namespace {
// Makes entry index (from 1) of preferred current and moves the old current
// one to the end of the list. False for an index outside the list.
template <typename Record>
bool rotate(QList<Record> &preferred, Record &current, int index)
{
    if (index < 1 || index > preferred.size())
        return false;
    const Record picked = preferred.takeAt(index - 1);
    preferred.append(current);
    current = picked;
    return true;
}

// Puts language among the preferred ones, dropping the oldest entry, and
// returns its position counted from 1.
template <typename Record>
int makePreferred(QList<Record> &preferred, const Record &language)
{
    if (!preferred.contains(language)) {
        if (!preferred.isEmpty())
            preferred.removeFirst();
        preferred.append(language);
    }
    return preferred.indexOf(language) + 1;
}
} // namespace

void GlobalSettings::setEngineLanguage(int index)
{
    if (!rotate(m_PreferredEngineLanguages, m_CurrentEngineLanguage, index))
        return;
    emit selectedEngineLanguageChanged(m_CurrentEngineLanguage);
    publishPreferredLanguages();
}

void GlobalSettings::setTranslationLanguage(int index)
{
    if (!rotate(m_PreferredTranslationLanguages, m_CurrentTranslationLanguage, index))
        return;
    emit selectedTranslationLanguageChanged(m_CurrentTranslationLanguage);
    publishPreferredTranslationLanguages();
}

// The catalogue record of the code stands for the argument; the list is
// announced at the end in every case (after a switch therefore twice).
void GlobalSettings::setPreferredLanguage(const EngineLanguageMeta &preLang)
{
    const EngineLanguageMeta language = m_Catalogue.engineLanguage(preLang.value);
    if (language != m_CurrentEngineLanguage)
        setEngineLanguage(makePreferred(m_PreferredEngineLanguages, language));
    publishPreferredLanguages();
}

void GlobalSettings::setPreferredTranslationLanguage(LanguageMeta &prefLang)
{
    const LanguageMeta language = m_Catalogue.translationLanguage(prefLang.id);
    if (language != m_CurrentTranslationLanguage)
        setTranslationLanguage(makePreferred(m_PreferredTranslationLanguages, language));
    publishPreferredTranslationLanguages();
}

void GlobalSettings::publishPreferredLanguages()
{
    QList<EngineLanguageMeta> published{m_CurrentEngineLanguage};
    published += m_PreferredEngineLanguages;
    emit preferredLanguagesChanged(published);
}

void GlobalSettings::publishPreferredTranslationLanguages()
{
    QList<LanguageMeta> published{m_CurrentTranslationLanguage};
    published += m_PreferredTranslationLanguages;
    emit preferredTranslationLanguagesChanged(published);
}

QLocale GlobalSettings::getSystemLocal() const
{
    const QString name = SystemInfo::instance().localeName();
    qCDebug(lcSettings).noquote() << "sysLocale =  " + name;
    return QLocale(name);
}

// The program folder is s_ApplicationPath, the executable's folder that the
// program entry stores.
void GlobalSettings::initLanguage()
{
    announceLoadPhase(QT_TR_NOOP("languages"));
    if (m_Catalogue.findAvailableLocales(s_ApplicationPath).contains(m_Locale.name()))
        return;
    const QLocale english(QStringLiteral("en_US"));
    if (english != m_Locale) {
        m_Locale = english;
        emit localeChanged(m_Locale);
    }
}

/*
 * Gives the language records their name look-up, equality, conversion and sort order. The getTr
 * methods search a record's own name map and build a fall-back entry when the asked interface
 * language is absent. The sort functors all go through nameLess, which takes both names from getTr
 * and compares them with a collator cached per thread. isLanguageTranslatable depends on the
 * installed settings object, and registerLanguageMetaTypes has to run before a queued signal
 * carries one of the records.
 */
#include "settings/LangageCommon.h"
#include "settings/SettingsLog.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QCollator>
#include <QDebug>
#include <QHash>
#include <algorithm>

// Both texts contain "TtsId" when case is ignored, which is how the catalogue parser recognises
// the attributes it stores in ttsIds; a key without that part would not be read back.
const QString LanguageMeta::GOOGLE_TTS_ID = QStringLiteral("GoogleTtsId");
const QString LanguageMeta::EXT_TTS_ID = QStringLiteral("extTtsId");
const QString EngineLanguageMeta::GOOGLE_TTS_ID = QStringLiteral("GoogleTtsId");
const QString EngineLanguageMeta::EXT_TTS_ID = QStringLiteral("extTtsId");

NameSortPair::NameSortPair(const QString &lang, const QString &name, const QString &shortName)
    : lang(lang)
    , name(name)
    , shortName(shortName)
{
}

LanguageMeta::LanguageMeta(const QString &id, const QString &name, const QString &shortName, const QString &tts,
                           const QMap<QString, QString> &ttsIds)
    : id(id)
    , name(name)
    , shortName(shortName)
    , tts(tts)
{
    for (auto it = ttsIds.constBegin(); it != ttsIds.constEnd(); ++it) {
        qCDebug(lcSettings).noquote() << "key: " + it.key() << "value: " + it.value();
        // The parameter hides the member of the same name, so "this->" is needed to reach the
        // record's own map.
        this->ttsIds.insert(it.key(), it.value());
    }
}

NameSortPair LanguageMeta::getTr(const QString &lang) const
{
    const auto it = tr.constFind(lang);
    if (it != tr.constEnd())
        return it.value();
    return NameSortPair(id, name, shortName);
}

bool LanguageMeta::operator==(const LanguageMeta &other) const
{
    return id == other.id && name == other.name && shortName == other.shortName && tts == other.tts;
}

EngineLanguageMeta EngineLanguageMeta::getNone()
{
    // A new record starts as English with code 220, so the code and the four texts must be reset
    // one by one; the maps and extTtsId start empty, and translateable stays true.
    EngineLanguageMeta none;
    none.value = NONE_VALUE;
    none.id.clear();
    none.name.clear();
    none.shortName.clear();
    none.tts.clear();
    return none;
}

NameSortPair EngineLanguageMeta::getTr(const QString &lang) const
{
    const auto it = tr.constFind(lang);
    if (it != tr.constEnd())
        return it.value();
    return NameSortPair(lang, name, shortName);
}

LanguageMeta EngineLanguageMeta::toLanguageMeta() const
{
    // The constructor copies the speech ids but leaves tr empty, so the names are added
    // afterwards.
    LanguageMeta language(id, name, shortName, tts, ttsIds);
    for (auto it = tr.constBegin(); it != tr.constEnd(); ++it)
        language.tr.insert(it.key(), it.value());
    return language;
}

bool EngineLanguageMeta::operator==(const EngineLanguageMeta &other) const
{
    return value == other.value && id == other.id && name == other.name && shortName == other.shortName
        && tts == other.tts;
}

LocaleTrans::LocaleTrans()
    : LocaleTrans(QStringLiteral("en_US"))
{
}

// An unknown locale name makes QLocale fall back to the "C" locale, while lang keeps the text as
// given.
LocaleTrans::LocaleTrans(const QString &lang)
    : locale(lang)
    , lang(lang)
{
}

NameSortPair LocaleTrans::getTr(const QString &lang) const
{
    const auto it = names.constFind(lang);
    if (it != names.constEnd())
        return it.value();
    // The parameter hides the member: the plain lang is the asked interface language, this->lang
    // the record's own locale name.
    return NameSortPair(lang, this->lang, this->lang);
}

bool LocaleTrans::operator==(const LocaleTrans &other) const
{
    return lang == other.lang && locale == other.locale;
}

bool isLanguageTranslatable(const EngineLanguageMeta &language)
{
    // Needs a settings object installed in ProgramObjects. The local list keeps both iterators on
    // the same container.
    const QList<LanguageMeta> languages = ProgramObjects::getSettings()->getTranslationLanguages();
    return std::any_of(languages.constBegin(), languages.constEnd(),
                       [&language](const LanguageMeta &candidate) { return candidate.name == language.name; });
}

namespace {
// A collator is costly to make and a sort compares often.
const QCollator &collatorFor(const QString &lang)
{
    // One cache per thread, so no lock is needed. The returned reference is meant for immediate
    // use, as a later insertion may move the entries.
    thread_local QHash<QString, QCollator> collators;
    auto found = collators.find(lang);
    if (found == collators.end())
        found = collators.insert(lang, QCollator(QLocale(lang)));
    return found.value();
}

template <typename Record>
bool nameLess(const QString &lang, const Record &a, const Record &b)
{
    // Equal names give false in both directions, as the strict ordering of a sort requires.
    return collatorFor(lang).compare(a.getTr(lang).name, b.getTr(lang).name) < 0;
}
} // namespace

bool PtrLessByLang::operator()(const LocaleTrans &a, const LocaleTrans &b) const
{
    return nameLess(lang, a, b);
}

bool PtrLessByLang::operator()(const EngineLanguageMeta &a, const EngineLanguageMeta &b) const
{
    return nameLess(lang, a, b);
}

bool PtrLengLessByLang::operator()(const LanguageMeta &a, const LanguageMeta &b) const
{
    return nameLess(lang, a, b);
}

bool PtrLengLessByLang::operator()(const EngineLanguageMeta &a, const EngineLanguageMeta &b) const
{
    return nameLess(lang, a, b);
}

void registerLanguageMetaTypes()
{
    qRegisterMetaType<LanguageMeta>("LanguageMeta");
    qRegisterMetaType<EngineLanguageMeta>("EngineLanguageMeta");
    qRegisterMetaType<LocaleTrans>("LocaleTrans");
    qRegisterMetaType<QList<LanguageMeta>>("QList<LanguageMeta>");
    qRegisterMetaType<QList<EngineLanguageMeta>>("QList<EngineLanguageMeta>");
    qRegisterMetaType<QList<LocaleTrans>>("QList<LocaleTrans>");
    // Signals that hand lists on by non-const reference carry the "&" in
    // their queued argument type names.
    qRegisterMetaType<QList<LanguageMeta>>("QList<LanguageMeta>&");
    qRegisterMetaType<QList<EngineLanguageMeta>>("QList<EngineLanguageMeta>&");
    qRegisterMetaType<QList<LocaleTrans>>("QList<LocaleTrans>&");
}

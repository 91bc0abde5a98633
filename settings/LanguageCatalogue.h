#pragma once

#include "settings/LangageCommon.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QLocale;
class QXmlStreamReader;
class QXmlStreamWriter;

// The system's list of languages: the OCR languages by code, the
// translation languages by id and the interface languages by locale name,
// each with its names in every interface language; and the interface
// languages that have a translation file.
//
// Filled from the catalogue elements of the settings files, wherever they
// stand; look-ups never add entries. Plain data: it belongs to the thread
// of its owner, and the parsers let that thread's events run as they read.
class LanguageCatalogue
{
public:
    // Each parser is called with the reader on the start element of its
    // record and reads up to the record's end element, the end of the input
    // or a reader error; on any other token it gives the default record.
    static LanguageMeta parseLanguage(QXmlStreamReader &reader);
    static EngineLanguageMeta parseEngineLanguage(QXmlStreamReader &reader);
    static LocaleTrans parseLocaleTrans(QXmlStreamReader &reader);

    // Takes the catalogue element the reader stands on (Languages, Language,
    // EngineLanguage, LocaleTr); a record replaces one of the same key.
    // False, with nothing read, for any other element.
    bool readElement(QXmlStreamReader &reader);
    // The catalogue section of the catalogue file, which reads back into
    // equal maps.
    void write(QXmlStreamWriter &writer) const;

    // All OCR languages by ascending code / translation languages by id.
    QList<EngineLanguageMeta> engineLanguages() const { return m_EngineLanguages.values(); }
    QList<LanguageMeta> translationLanguages() const { return m_TranslationLanguages.values(); }
    int engineLanguageCount() const { return m_EngineLanguages.size(); }
    int translationLanguageCount() const { return m_TranslationLanguages.size(); }
    // The record of the code or id; the default record when there is none.
    EngineLanguageMeta engineLanguage(EngineLanguage code) const;
    LanguageMeta translationLanguage(const QString &id) const;
    // The first OCR language by ascending code whose short name starts with
    // the locale name's two letters (any case); else code 220.
    EngineLanguageMeta engineLanguageFromLocale(const QLocale &locale) const;

    // Interface languages with a translation file, in file-name order.
    const QList<LocaleTrans> &availableLocales() const { return m_AvailableLocales; }
    // Adds the interface languages that have a translation file
    // ("kavri_NAME.qm") in folder to the available ones, and gives the
    // locale names of all translation files there, catalogued or not.
    QStringList findAvailableLocales(const QString &folder);

private:
    QMap<EngineLanguage, EngineLanguageMeta> m_EngineLanguages;
    QMap<QString, LanguageMeta> m_TranslationLanguages;
    QMap<QString, LocaleTrans> m_LocaleTrans;
    // Written back unchanged; nothing else reads it.
    QString m_SelectedLanguageId;
    QList<LocaleTrans> m_AvailableLocales;
};

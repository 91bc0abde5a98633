#pragma once

#include <QList>
#include <QLocale>
#include <QMap>
#include <QMetaType>
#include <QString>

// Numeric OCR language code understood by the scanner engine.
using EngineLanguage = qint32;

// The name of a language as shown in one interface language.
struct NameSortPair
{
    NameSortPair() = default;
    NameSortPair(const QString &lang, const QString &name, const QString &shortName);

    QString lang;      // interface locale name this entry belongs to, e.g. "de_DE"
    QString name;      // display name in that interface language
    QString shortName; // short label in that interface language, e.g. "De"
    QString extra;     // the record's fourth text; every constructor sets "" and nothing reads it
};

// A translation and read-aloud language, keyed by its text id.
struct LanguageMeta
{
    static const QString GOOGLE_TTS_ID;
    static const QString EXT_TTS_ID;

    LanguageMeta() = default;
    // Sets the four texts and copies ttsIds entry by entry; tr stays empty.
    LanguageMeta(const QString &id, const QString &name, const QString &shortName, const QString &tts,
                 const QMap<QString, QString> &ttsIds);

    // The names under lang; without them (id, name, shortName): the first
    // field is the language id, not the asked locale.
    NameSortPair getTr(const QString &lang) const;

    // Compares id, name, shortName and tts; tr and ttsIds play no part.
    bool operator==(const LanguageMeta &other) const;
    bool operator!=(const LanguageMeta &other) const { return !(*this == other); }

    QMap<QString, NameSortPair> tr;
    QString id = QStringLiteral("en");
    QString name = QStringLiteral("English");
    QString shortName = QStringLiteral("En");
    QString tts = QStringLiteral("English");
    QMap<QString, QString> ttsIds;
};

// An OCR language, keyed by its engine code.
struct EngineLanguageMeta
{
    static const QString GOOGLE_TTS_ID;
    static const QString EXT_TTS_ID;
    // The code the engine gets for scans that need no text recognition; no
    // catalogue holds it.
    static constexpr EngineLanguage NONE_VALUE = 329;

    // The no-language record: code 329, empty texts and maps.
    static EngineLanguageMeta getNone();

    // The names under lang; without them (lang, name, shortName).
    NameSortPair getTr(const QString &lang) const;
    // The translation language with the same id, texts, speech ids and
    // names; value, extTtsId and translateable are not carried over.
    LanguageMeta toLanguageMeta() const;

    // Compares value, id, name, shortName and tts; extTtsId, translateable
    // and both maps play no part.
    bool operator==(const EngineLanguageMeta &other) const;
    bool operator!=(const EngineLanguageMeta &other) const { return !(*this == other); }

    EngineLanguage value = 220;
    QMap<QString, QString> ttsIds;
    QMap<QString, NameSortPair> tr;
    QString id = QStringLiteral("en");
    QString name = QStringLiteral("English");
    QString shortName = QStringLiteral("En");
    QString tts = QStringLiteral("English");
    QString extTtsId;
    bool translateable = true;
};

// An interface language (a locale of the program's own user interface).
struct LocaleTrans
{
    LocaleTrans();
    explicit LocaleTrans(const QString &lang);

    // The names under lang; without them (lang, this record's lang, this
    // record's lang), so an interface language without names shows its
    // locale name.
    NameSortPair getTr(const QString &lang) const;

    // Compares lang, then locale; names play no part.
    bool operator==(const LocaleTrans &other) const;
    bool operator!=(const LocaleTrans &other) const { return !(*this == other); }

    QLocale locale;
    QString lang;
    QMap<QString, NameSortPair> names;
};

// True when the translation catalogue of the program's settings object
// holds a language with the OCR language's name key; the OCR language's
// translateable flag plays no part.
bool isLanguageTranslatable(const EngineLanguageMeta &language);

// Orders records by their display name in one interface language, as a
// reader of that language sorts (its collation: "Dänisch" before
// "Deutsch"); a record without a name there takes part with its getTr
// fall-back.
struct PtrLessByLang
{
    QString lang;

    bool operator()(const LocaleTrans &a, const LocaleTrans &b) const;
    bool operator()(const EngineLanguageMeta &a, const EngineLanguageMeta &b) const;
};

struct PtrLengLessByLang
{
    QString lang;

    bool operator()(const LanguageMeta &a, const LanguageMeta &b) const;
    bool operator()(const EngineLanguageMeta &a, const EngineLanguageMeta &b) const;
};

// Registers the language records, and the list forms the settings signals
// pass by reference, for queued connections.
void registerLanguageMetaTypes();

Q_DECLARE_METATYPE(LanguageMeta)
Q_DECLARE_METATYPE(EngineLanguageMeta)
Q_DECLARE_METATYPE(LocaleTrans)

/*
 * Turns catalogue elements of an XML stream into language records, keeps them in maps keyed by
 * code, id or locale name, and writes them back as three sections. readElement chooses a parser by
 * element name; the parser moves the reader to the end of its record, and only then is the
 * finished record stored. The look-ups read those maps and fall back to default records.
 * findAvailableLocales matches translation files against the interface languages already stored,
 * so the catalogue has to be read before it is called.
 */
#include "settings/LanguageCatalogue.h"
#include "settings/SettingsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace {
// Reads the tokens of the record's element up to its end, the end of the
// input or a reader error, handing each Tr start element to takeTr. True
// when it stopped at the element's end.
template <typename TakeTr>
bool readRecordChildren(QXmlStreamReader &reader, bool letEventsRun, TakeTr takeTr)
{
    // Copied, because the reader's name changes with every token read.
    const QString elementName = reader.name().toString();
    while (!reader.atEnd() && !reader.hasError()) {
        // Event handlers may run here in the middle of a record, so they must leave this reader
        // alone. The record is not in the catalogue yet.
        if (letEventsRun)
            QCoreApplication::processEvents();
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Tr"))
            takeTr(reader.attributes());
        // The loop has already moved past the start tag, so the next token with this name ends the
        // record; text tokens have an empty name. An element without children, such as <Language
        // id="de"/>, ends on the first pass. A record must not contain an element of its own name.
        if (reader.name() == elementName)
            return true;
    }
    // The input ended or broke off first; the parsers still return what they have gathered.
    return false;
}

void copyIfPresent(const QXmlStreamAttributes &attributes, const QString &name, QString &field)
{
    // A missing attribute leaves the record's default, such as "English" for the name; one that is
    // present but empty replaces it with an empty text.
    if (attributes.hasAttribute(name))
        field = attributes.value(name).toString();
}

QMap<QString, QString> speechIds(const QXmlStreamAttributes &attributes)
{
    QMap<QString, QString> ids;
    for (const QXmlStreamAttribute &attribute : attributes) {
        // "extTtsId" and "GoogleTtsId" match, "tts" does not. The key keeps the attribute's
        // spelling, so it is written back under the same name.
        if (attribute.name().contains(QLatin1String("TtsId"), Qt::CaseInsensitive))
            ids.insert(attribute.name().toString(), attribute.value().toString());
    }
    return ids;
}

// A language name is kept only with locale, name and short name.
void takeLanguageTr(const QXmlStreamAttributes &attributes, QMap<QString, NameSortPair> &tr)
{
    const QString lang = attributes.value(QLatin1String("lang")).toString();
    const QString name = attributes.value(QLatin1String("name")).toString();
    const QString shortName = attributes.value(QLatin1String("shortName")).toString();
    // A later entry for the same locale replaces the earlier one.
    if (!lang.isEmpty() && !name.isEmpty() && !shortName.isEmpty())
        tr.insert(lang, NameSortPair(lang, name, shortName));
}

void writeTr(QXmlStreamWriter &writer, const QMap<QString, NameSortPair> &tr)
{
    for (const NameSortPair &pair : tr) {
        // An empty element takes attributes until the next element is written and needs no
        // writeEndElement.
        writer.writeEmptyElement(QStringLiteral("Tr"));
        writer.writeAttribute(QStringLiteral("lang"), pair.lang);
        writer.writeAttribute(QStringLiteral("name"), pair.name);
        writer.writeAttribute(QStringLiteral("shortName"), pair.shortName);
    }
}

void writeSpeechIds(QXmlStreamWriter &writer, const QMap<QString, QString> &ids)
{
    // Call this straight after the start element's own attributes and before any Tr child, since
    // the writer accepts attributes only while the start tag is open.
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
        writer.writeAttribute(it.key(), it.value());
}
} // namespace

LanguageMeta LanguageCatalogue::parseLanguage(QXmlStreamReader &reader)
{
    LanguageMeta language;
    if (!reader.isStartElement())
        return language;
    // A copy that stays valid while the reader moves on to the children.
    const QXmlStreamAttributes attributes = reader.attributes();
    copyIfPresent(attributes, QStringLiteral("id"), language.id);
    copyIfPresent(attributes, QStringLiteral("name"), language.name);
    copyIfPresent(attributes, QStringLiteral("shortName"), language.shortName);
    copyIfPresent(attributes, QStringLiteral("tts"), language.tts);
    QCoreApplication::processEvents();
    language.ttsIds = speechIds(attributes);
    if (readRecordChildren(reader, true, [&language](const QXmlStreamAttributes &tr) { takeLanguageTr(tr, language.tr); }))
        qCDebug(lcSettings).noquote() << "langSettings.name: " + language.name;
    return language;
}

EngineLanguageMeta LanguageCatalogue::parseEngineLanguage(QXmlStreamReader &reader)
{
    EngineLanguageMeta language;
    if (!reader.isStartElement())
        return language;
    const QXmlStreamAttributes attributes = reader.attributes();
    // A value that is not a number becomes 0; only a missing attribute keeps the default 220.
    if (attributes.hasAttribute(QLatin1String("value")))
        language.value = attributes.value(QLatin1String("value")).toInt();
    copyIfPresent(attributes, QStringLiteral("id"), language.id);
    copyIfPresent(attributes, QStringLiteral("name"), language.name);
    copyIfPresent(attributes, QStringLiteral("shortName"), language.shortName);
    copyIfPresent(attributes, QStringLiteral("tts"), language.tts);
    copyIfPresent(attributes, QStringLiteral("extTtsId"), language.extTtsId);
    if (attributes.hasAttribute(QLatin1String("translateable"))) {
        bool isNumber = false;
        // Only the number 1 means true: "0" and "true" both give false, while a missing attribute
        // keeps the default true.
        language.translateable = attributes.value(QLatin1String("translateable")).toInt(&isNumber) == 1 && isNumber;
    }
    language.ttsIds = speechIds(attributes);
    if (readRecordChildren(reader, false, [&language](const QXmlStreamAttributes &tr) { takeLanguageTr(tr, language.tr); }))
        qCDebug(lcSettings).noquote() << "engLanguage.name: " + language.name;
    return language;
}

// An interface language's names carry no short name: the name stands for it.
LocaleTrans LanguageCatalogue::parseLocaleTrans(QXmlStreamReader &reader)
{
    if (!reader.isStartElement())
        return LocaleTrans();
    LocaleTrans locale(reader.attributes().value(QLatin1String("lang")).toString());
    readRecordChildren(reader, false, [&locale](const QXmlStreamAttributes &tr) {
        const QString lang = tr.value(QLatin1String("lang")).toString();
        const QString name = tr.value(QLatin1String("name")).toString();
        if (!lang.isEmpty() && !name.isEmpty())
            locale.names.insert(lang, NameSortPair(lang, name, name));
    });
    return locale;
}

// extTtsId is not written by itself: it comes back through its speech-id
// entry on the next read.
void LanguageCatalogue::write(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(QStringLiteral("Languages"));
    writer.writeAttribute(QStringLiteral("selectedId"), m_SelectedLanguageId);
    // Maps iterate in key order, so equal catalogues are written in the same order.
    for (const LanguageMeta &language : m_TranslationLanguages) {
        writer.writeStartElement(QStringLiteral("Language"));
        writer.writeAttribute(QStringLiteral("id"), language.id);
        writer.writeAttribute(QStringLiteral("name"), language.name);
        writer.writeAttribute(QStringLiteral("shortName"), language.shortName);
        writer.writeAttribute(QStringLiteral("tts"), language.tts);
        writeSpeechIds(writer, language.ttsIds);
        writeTr(writer, language.tr);
        writer.writeEndElement();
    }
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("EngineLanguages"));
    for (const EngineLanguageMeta &language : m_EngineLanguages) {
        writer.writeStartElement(QStringLiteral("EngineLanguage"));
        writer.writeAttribute(QStringLiteral("value"), QString::number(language.value));
        writer.writeAttribute(QStringLiteral("id"), language.id);
        writer.writeAttribute(QStringLiteral("name"), language.name);
        writer.writeAttribute(QStringLiteral("shortName"), language.shortName);
        writer.writeAttribute(QStringLiteral("tts"), language.tts);
        // Written as a digit because the parser accepts only the number 1 as true.
        writer.writeAttribute(QStringLiteral("translateable"), language.translateable ? QStringLiteral("1")
                                                                                       : QStringLiteral("0"));
        writeSpeechIds(writer, language.ttsIds);
        writeTr(writer, language.tr);
        writer.writeEndElement();
    }
    writer.writeEndElement();

    // The section is "LocaleTrans" but its records are "LocaleTr"; readElement compares whole
    // names and so does not take the section for a record.
    writer.writeStartElement(QStringLiteral("LocaleTrans"));
    for (const LocaleTrans &locale : m_LocaleTrans) {
        writer.writeStartElement(QStringLiteral("LocaleTr"));
        writer.writeAttribute(QStringLiteral("lang"), locale.lang);
        // No short name is written, as parseLocaleTrans fills it from the name.
        for (const NameSortPair &pair : locale.names) {
            writer.writeEmptyElement(QStringLiteral("Tr"));
            writer.writeAttribute(QStringLiteral("lang"), pair.lang);
            writer.writeAttribute(QStringLiteral("name"), pair.name);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

namespace {
void logPlatformLocales()
{
    qCDebug(lcSettings) << "lang list:\n";
    // Three "any" arguments match every locale Qt knows; the list is long, so events run between
    // entries.
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    for (const QLocale &locale : locales) {
        QCoreApplication::processEvents();
        qCDebug(lcSettings) << "language: " << QLocale::languageToString(locale.language()) << "name: " << locale.name()
                 << "nativeCountryName: " << locale.nativeCountryName()
                 << "nativeLanguageName: " << locale.nativeLanguageName();
    }
    qCDebug(lcSettings) << "\n-------------";
}

// "kavri_pt_BR.qm" -> "pt_BR"
QString fileLocaleName(const QString &fileName)
{
    // Cuts at the last dot, giving "kavri_pt_BR", then keeps what follows the first underscore;
    // cutting at the last underscore would leave only "BR".
    const QString base = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
    return base.mid(base.indexOf(QLatin1Char('_')) + 1);
}
} // namespace

QStringList LanguageCatalogue::findAvailableLocales(const QString &folder)
{
    logPlatformLocales();
    qCDebug(lcSettings).noquote() << "file langPath: " + folder;
    const QStringList files = QDir(folder).entryList({QStringLiteral("kavri_*.qm")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    QStringList found;
    for (const QString &file : files) {
        QCoreApplication::processEvents();
        // QLocale completes short names: "kavri_de.qm" gives "de" and then "de_DE", the form in
        // which the catalogue's lang keys must be written to be found below.
        const QString name = QLocale(fileLocaleName(file)).name();
        qCDebug(lcSettings).noquote() << "file locale: " + name;
        const auto entry = m_LocaleTrans.constFind(name);
        // Repeated calls, or two files for one locale, add the language only once, whereas the
        // returned list gets one name per file.
        if (entry != m_LocaleTrans.constEnd() && !m_AvailableLocales.contains(entry.value()))
            m_AvailableLocales.append(entry.value());
        found.append(name);
    }
    return found;
}

// Elements are recognised by name alone, wherever they stand.
bool LanguageCatalogue::readElement(QXmlStreamReader &reader)
{
    const QString name = reader.name().toString();
    // Only the attribute is taken; the reader stays on the start tag, so the caller meets the
    // Language children as it reads on.
    if (name == QLatin1String("Languages")) {
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QLatin1String("selectedId")))
            m_SelectedLanguageId = attributes.value(QLatin1String("selectedId")).toString();
    } else if (name == QLatin1String("Language")) {
        const LanguageMeta language = parseLanguage(reader);
        // The key comes from the parsed record, so an element without an id is stored under the
        // default "en".
        m_TranslationLanguages.insert(language.id, language);
    } else if (name == QLatin1String("EngineLanguage")) {
        const EngineLanguageMeta language = parseEngineLanguage(reader);
        m_EngineLanguages.insert(language.value, language);
    } else if (name == QLatin1String("LocaleTr")) {
        const LocaleTrans locale = parseLocaleTrans(reader);
        m_LocaleTrans.insert(locale.lang, locale);
    } else {
        // The containers EngineLanguages and LocaleTrans end up here too; the caller just reads on
        // to their records.
        return false;
    }
    return true;
}

EngineLanguageMeta LanguageCatalogue::engineLanguage(EngineLanguage code) const
{
    // For an unknown code the result is the English default with value 220, not the code asked
    // for.
    return m_EngineLanguages.value(code, EngineLanguageMeta());
}

LanguageMeta LanguageCatalogue::translationLanguage(const QString &id) const
{
    return m_TranslationLanguages.value(id, LanguageMeta());
}

EngineLanguageMeta LanguageCatalogue::engineLanguageFromLocale(const QLocale &locale) const
{
    // For "de_AT" the prefix is "de", which matches a short name "De". The "C" locale gives only
    // "c", which equals no two-letter start and leads to the fall-back.
    const QString prefix = locale.name().toLower().left(2);
    for (auto it = m_EngineLanguages.constBegin(); it != m_EngineLanguages.constEnd(); ++it) {
        if (it.value().shortName.left(2).toLower() == prefix)
            return it.value();
    }
    // Works with an empty catalogue too, since the default record also has code 220.
    return engineLanguage(220);
}

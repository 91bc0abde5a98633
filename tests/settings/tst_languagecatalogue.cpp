/*
 * Feeds XML to LanguageCatalogue and checks the parsed records, the look-ups, the written text and
 * the list of interface languages. readInto() offers each start element it meets to the catalogue,
 * and written() goes the other way, so together they make a round trip. The single parsers are
 * tested apart from the catalogue, with startAt() placing the reader for them. Tests on the
 * built-in catalogue depend on initTestCase() having set up the resources.
 */
#include "settings/LanguageCatalogue.h"
#include "LanguageListText.h"
#include "SmallCatalogue.h"
#include "resources/QuoviResources.h"

#include <QtTest>

namespace {
// Reads every start element of text into the catalogue; the names of the
// elements it did not take.
QStringList readInto(LanguageCatalogue &catalogue, const QString &text)
{
    QStringList left;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        // A record that is taken is read up to its end, so its inner Tr elements do not show up in
        // this loop. A refused element leaves the reader where it was, and its children are
        // offered next.
        if (reader.isStartElement() && !catalogue.readElement(reader))
            left << reader.name().toString();
    }
    return left;
}

QString written(const LanguageCatalogue &catalogue)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    // The catalogue writes several elements side by side, so a root is added here to make the text
    // readable again by readInto().
    writer.writeStartElement(QStringLiteral("Settings"));
    catalogue.write(writer);
    writer.writeEndElement();
    return text;
}

// The reader on the first start element of text.
void startAt(QXmlStreamReader &reader, const QString &text)
{
    // The reader should be a fresh one, because addData() appends to whatever it already holds.
    reader.addData(text);
    reader.readNextStartElement();
}

// If the resource cannot be opened the text is empty; the catalogue then stays empty and the
// counts expected from it fail.
QString builtInCatalogue()
{
    QFile file(QStringLiteral(":/SettingsQuovi.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Keeps the order of the list, so comparing the result also checks the sorting.
QString names(const QList<LocaleTrans> &locales)
{
    QStringList list;
    for (const LocaleTrans &locale : locales)
        list << locale.lang;
    return list.join(QLatin1Char(','));
}

} // namespace

class TestLanguageCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void engineLanguageAttributes_data();
    void engineLanguageAttributes();
    void languageAttributes();
    void namesNeedEveryPart();
    void parserStopsAtItsEndElement();
    void parserOffAStartElement();
    void elementsByNameAlone();
    void laterRecordReplaces();
    void lookUpsAddNothing();
    void engineLanguageFromLocale_data();
    void engineLanguageFromLocale();
    void builtInCatalogue();
    void writtenCatalogueReadsBackEqual();
    void availableLocales_data();
    void availableLocales();
};

void TestLanguageCatalogue::initTestCase()
{
    // Has to happen before the first path starting with ":/" is opened.
    initQuoviResources();
}

void TestLanguageCatalogue::engineLanguageAttributes_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("translateable");
    QTest::addColumn<QString>("extTtsId");
    QTest::newRow("translateable false") << R"(value="357" translateable="false")" << 357 << false << "";
    QTest::newRow("translateable 1") << R"(value="357" translateable="1")" << 357 << true << "";
    QTest::newRow("translateable 0") << R"(value="357" translateable="0")" << 357 << false << "";
    QTest::newRow("translateable absent") << R"(value="357")" << 357 << true << "";
    // A code that is present but unreadable gives 0, while an absent one, as in the next row,
    // keeps the default 220.
    QTest::newRow("code not an integer") << R"(value="x1")" << 0 << true << "";
    QTest::newRow("code absent") << R"(id="de")" << 220 << true << "";
    QTest::newRow("extTtsId in both places") << R"(value="230" extTtsId="he")" << 230 << true << "he";
}

void TestLanguageCatalogue::engineLanguageAttributes()
{
    QFETCH(QString, attributes);
    QFETCH(int, code);
    QFETCH(bool, translateable);
    QFETCH(QString, extTtsId);
    QXmlStreamReader reader;
    startAt(reader, QStringLiteral("<EngineLanguage %1/>").arg(attributes));
    const EngineLanguageMeta language = LanguageCatalogue::parseEngineLanguage(reader);
    QCOMPARE(language.value, code);
    QCOMPARE(language.translateable, translateable);
    QCOMPARE(language.extTtsId, extTtsId);
    // The id is kept twice, in its own field and in ttsIds. For rows without an id, value() gives
    // an empty text, which is what they expect.
    QCOMPARE(language.ttsIds.value(QStringLiteral("extTtsId")), extTtsId);
}

// Absent attributes keep the defaults; every attribute naming a speech id,
// in any case, is kept under its name as written.
void TestLanguageCatalogue::languageAttributes()
{
    QXmlStreamReader reader;
    startAt(reader, R"(<Language id="ro" name="APP_ENGINE_LNG_ROMANIAN" GoogleTtsId="ro" MYttsID="x" Other="y"/>)");
    const LanguageMeta language = LanguageCatalogue::parseLanguage(reader);
    QCOMPARE(language.id, QString("ro"));
    QCOMPARE(language.shortName, QString("En"));
    QCOMPARE(language.tts, QString("English"));
    QCOMPARE(language.ttsIds.keys(), QStringList({"GoogleTtsId", "MYttsID"}));
}

// A language's names need locale, name and short name; an interface
// language's names carry no short name, and the name stands for it.
void TestLanguageCatalogue::namesNeedEveryPart()
{
    // The first entry has an empty short name, the second is whole and the third lacks its locale.
    // Read as a language's names only he_IL is kept; read as an interface language's names de_DE
    // is kept too, with "Deutsch" as its short name, and the third is dropped both times.
    const QString names = R"(<Tr lang="de_DE" name="Deutsch" shortName=""/><Tr lang="he_IL" name="Hebräisch" shortName="He"/>)"
                          R"(<Tr lang="" name="x" shortName="x"/>)";
    QXmlStreamReader reader;
    startAt(reader, QStringLiteral("<Language id=\"iw\">%1</Language>").arg(names));
    const LanguageMeta language = LanguageCatalogue::parseLanguage(reader);
    QCOMPARE(language.tr.keys(), QStringList{"he_IL"});
    QXmlStreamReader localeReader;
    startAt(localeReader, QStringLiteral("<LocaleTr lang=\"he_IL\">%1</LocaleTr>").arg(names));
    const LocaleTrans locale = LanguageCatalogue::parseLocaleTrans(localeReader);
    QCOMPARE(locale.names.keys(), QStringList({"de_DE", "he_IL"}));
    QCOMPARE(locale.names.value("de_DE").shortName, QString("Deutsch"));
}

// What follows a record is the next element's, also for a name nested
// deeper; a record cut off keeps what came before the cut.
void TestLanguageCatalogue::parserStopsAtItsEndElement()
{
    QXmlStreamReader reader;
    // The it_IT name stands after the closing tag of Language, so it must not be taken, while
    // fr_FR inside x still belongs to the record.
    startAt(reader, R"(<Language id="de"><x><Tr lang="fr_FR" name="Allemand" shortName="Al"/></x></Language>)"
                    R"(<Tr lang="it_IT" name="Tedesco" shortName="Te"/>)");
    const LanguageMeta language = LanguageCatalogue::parseLanguage(reader);
    QCOMPARE(language.tr.keys(), QStringList{"fr_FR"});
    QVERIFY(reader.isEndElement());

    QXmlStreamReader cut;
    // The text breaks off inside the second Tr tag. The code and the finished fr_FR name are kept,
    // and the reader reports the error to the caller.
    startAt(cut, R"(<EngineLanguage value="228"><Tr lang="fr_FR" name="Allemand" shortName="Al"/><Tr lang)");
    const EngineLanguageMeta engine = LanguageCatalogue::parseEngineLanguage(cut);
    QCOMPARE(engine.value, 228);
    QCOMPARE(engine.tr.keys(), QStringList{"fr_FR"});
    QVERIFY(cut.hasError());
}

void TestLanguageCatalogue::parserOffAStartElement()
{
    // Nothing has been read yet, so the reader is on no element. Each parser then returns its
    // default record, although an element would follow.
    QXmlStreamReader reader(QStringLiteral("<EngineLanguage value=\"228\"/>"));
    QCOMPARE(LanguageCatalogue::parseEngineLanguage(reader), EngineLanguageMeta());
    QCOMPARE(LanguageCatalogue::parseLanguage(reader), LanguageMeta());
    QCOMPARE(LanguageCatalogue::parseLocaleTrans(reader), LocaleTrans());
}

// Records are taken wherever they stand; containers and other elements
// are left to the caller.
void TestLanguageCatalogue::elementsByNameAlone()
{
    LanguageCatalogue catalogue;
    const QStringList left = readInto(catalogue, R"(<Settings><HandSide selectedValue="1"/>
        <Language id="de"/><x><EngineLanguage value="228"/></x><LocaleTr lang="de_DE"/></Settings>)");
    QCOMPARE(left, QStringList({"Settings", "HandSide", "x"}));
    QCOMPARE(ids(catalogue.translationLanguages()), QString("de"));
    QCOMPARE(codes(catalogue.engineLanguages()), QString("228"));
    // Languages is not among the refused elements, because readElement() takes it. Its Language
    // children are still read, as the count of 6 in lookUpsAddNothing() shows.
    QCOMPARE(readInto(catalogue, SMALL_CATALOGUE), QStringList({"Settings", "LocaleTrans", "EngineLanguages"}));
}

void TestLanguageCatalogue::laterRecordReplaces()
{
    LanguageCatalogue catalogue;
    // The code is the key here, not the id: the second 228 replaces the first, while 236 and 237
    // both stay although they share the id "pt".
    readInto(catalogue, R"(<Settings><EngineLanguage value="228" name="first"/><EngineLanguage value="228" name="second"/>
        <EngineLanguage value="236" id="pt"/><EngineLanguage value="237" id="pt"/></Settings>)");
    QCOMPARE(codes(catalogue.engineLanguages()), QString("228,236,237"));
    QCOMPARE(catalogue.engineLanguage(228).name, QString("second"));
}

// A code or id the catalogue lacks gives the default record, and the
// catalogue keeps its size.
void TestLanguageCatalogue::lookUpsAddNothing()
{
    LanguageCatalogue catalogue;
    readInto(catalogue, SMALL_CATALOGUE);
    QCOMPARE(catalogue.engineLanguage(229), EngineLanguageMeta());
    QCOMPARE(catalogue.translationLanguage(QStringLiteral("fa")), LanguageMeta());
    QCOMPARE(catalogue.translationLanguage(QStringLiteral("iw")).ttsIds.value("extTtsId"), QString("he"));
    // Counted after the failed look-ups on purpose: a look-up that inserted a default record, as
    // operator[] of QMap does, would make these 8 and 7.
    QCOMPARE(catalogue.engineLanguageCount(), 7);
    QCOMPARE(catalogue.translationLanguageCount(), 6);
}

void TestLanguageCatalogue::engineLanguageFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("code");
    // The region need not match; the language part "fr" is enough to find code 227.
    QTest::newRow("fr_CA") << "fr_CA" << 227;
    // Gives German, 228, and not Swiss German, 357, whose id is "sg".
    QTest::newRow("de_CH") << "de_CH" << 228;
    // English stands under 11001100 and 220. The larger code comes first in the text, so the
    // choice goes by the code and not by the place in the text.
    QTest::newRow("en_US: the lowest code") << "en_US" << 220;
    // A language the catalogue lacks falls back to 220, the same code a record has by default.
    QTest::newRow("no match") << "sw_KE" << 220;
    QTest::newRow("no match, no short name starts so") << "km_KH" << 220;
}

void TestLanguageCatalogue::engineLanguageFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, code);
    LanguageCatalogue catalogue;
    readInto(catalogue, SMALL_CATALOGUE);
    QCOMPARE(catalogue.engineLanguageFromLocale(QLocale(locale)).value, code);
}

void TestLanguageCatalogue::builtInCatalogue()
{
    LanguageCatalogue catalogue;
    // The leading :: reaches the helper that reads the resource; the plain name would mean this
    // test function.
    readInto(catalogue, ::builtInCatalogue());
    // These numbers belong to the built-in resource, so adding or removing a language there means
    // changing them here.
    QCOMPARE(catalogue.engineLanguageCount(), 128);
    QCOMPARE(catalogue.translationLanguageCount(), 66);
    // The blank after LocaleTr keeps the LocaleTrans container out of the count.
    QCOMPARE(written(catalogue).count(QStringLiteral("<LocaleTr ")), 17);
    for (EngineLanguage absent : {364, 365, 367, 329})
        QCOMPARE(catalogue.engineLanguage(absent), EngineLanguageMeta());
    QVERIFY(!catalogue.engineLanguage(357).translateable);
    QCOMPARE(catalogue.engineLanguage(342).tts, QString("zu_ZA"));
    QCOMPARE(catalogue.translationLanguage(QStringLiteral("ro")).tts, QString("English"));
    QCOMPARE(catalogue.engineLanguage(228).getTr(QStringLiteral("ar_EG")).name, QString("APP_ENGINE_LNG_GERMAN"));
}

// Speech ids are written in key order and extTtsId only through them; the
// text read again writes the same.
void TestLanguageCatalogue::writtenCatalogueReadsBackEqual()
{
    LanguageCatalogue catalogue;
    readInto(catalogue, ::builtInCatalogue());
    const QString first = written(catalogue);
    QVERIFY(first.contains(R"(<Languages selectedId="iw">)"));
    // Capitals sort before small letters, so GoogleTtsId stands ahead of extTtsId.
    QVERIFY(first.contains(R"(<Language id="iw" name="APP_ENGINE_LNG_HEBREW" shortName="He" tts="Hebrew" GoogleTtsId="iw" extTtsId="he">)"));
    LanguageCatalogue again;
    readInto(again, first);
    // Compares two written texts, not the text with the resource, whose layout and attribute order
    // may differ from what write() produces.
    QCOMPARE(written(again), first);
    // Comparing the records as well catches a field that write() leaves out, since both texts
    // would lack it and still be equal.
    QCOMPARE(again.engineLanguages(), catalogue.engineLanguages());
    QCOMPARE(again.translationLanguages(), catalogue.translationLanguages());
    QCOMPARE(again.engineLanguage(220).extTtsId, QString("xx"));
}

void TestLanguageCatalogue::availableLocales_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QStringList>("found");
    // The files are listed with he_IL first, yet both results start with de_DE.
    QTest::newRow("file-name order") << QStringList{"kavri_he_IL.qm", "kavri_de_DE.qm"} << "de_DE,he_IL"
                                     << QStringList{"de_DE", "he_IL"};
    // A file named by the language alone counts as de_DE.
    QTest::newRow("short name") << QStringList{"kavri_de.qm"} << "de_DE" << QStringList{"de_DE"};
    QTest::newRow("none") << QStringList{} << "" << QStringList{};
    // The prefix matches in any case, so two files give pt_BR: found lists it twice, but it is
    // offered once. sv_SE is found but not offered, as the small catalogue has no LocaleTr for it,
    // and the file with the other prefix is ignored.
    QTest::newRow("uncatalogued, duplicates, other prefix")
        << QStringList{"kavri_sv_SE.qm", "KAVRI_pt_BR.qm", "kavri_pt_BR.qm", "other_de_DE.qm"} << "pt_BR"
        << QStringList{"pt_BR", "pt_BR", "sv_SE"};
}

void TestLanguageCatalogue::availableLocales()
{
    QFETCH(QStringList, files);
    QFETCH(QString, available);
    QFETCH(QStringList, found);
    QTemporaryDir folder;
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        // Two bytes are no real translation file; the search goes by the file names.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("qm") == 2);
    }
    LanguageCatalogue catalogue;
    readInto(catalogue, SMALL_CATALOGUE);
    QCOMPARE(catalogue.findAvailableLocales(folder.path()), found);
    QCOMPARE(names(catalogue.availableLocales()), available);
    // A second search must replace the earlier result; if it added to it, the names would appear
    // twice.
    catalogue.findAvailableLocales(folder.path());
    QCOMPARE(names(catalogue.availableLocales()), available);
}

QTEST_GUILESS_MAIN(TestLanguageCatalogue)
#include "tst_languagecatalogue.moc"

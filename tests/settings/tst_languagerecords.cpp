/*
 * Checks the language records: name lookup and its fallback, default and empty records, equality,
 * conversion, sorting, and passage through queued signals and QVariant. The helpers build records
 * with chosen fields and reduce lists to their names, so that an order can be compared as plain
 * text. A test with a _data partner runs once per row and fetches the row's columns by name. The
 * metatypes are registered before the first test, because the queued signal and the variants
 * depend on them.
 */
#include "settings/LangageCommon.h"

#include <QtTest>
#include <algorithm>

namespace {
// Starts from the default record, so fields not set here keep the values that defaults() checks,
// such as translateable being true and extTtsId being empty. The speech name tts takes the same
// text as name.
EngineLanguageMeta engineLanguage(EngineLanguage value, const QString &id, const QString &name, const QString &shortName)
{
    EngineLanguageMeta language;
    language.value = value;
    language.id = id;
    language.name = name;
    language.shortName = shortName;
    language.tts = name;
    return language;
}

// The empty last argument means no speech ids, and the constructor leaves tr empty. A record made
// here therefore always takes the fallback path of getTr() until a test inserts a translation.
LanguageMeta translationLanguage(const QString &id, const QString &name, const QString &shortName)
{
    return LanguageMeta(id, name, shortName, name, {});
}

// Keeps the order of the list, so comparing the result with an expected list checks a sort. It
// gives the raw name field, not the translated one the sort went by.
QStringList names(const QList<EngineLanguageMeta> &list)
{
    QStringList result;
    for (const EngineLanguageMeta &language : list)
        result << language.name;
    return result;
}

QStringList names(const QList<LanguageMeta> &list)
{
    QStringList result;
    for (const LanguageMeta &language : list)
        result << language.name;
    return result;
}
} // namespace

// Sends a list through a signal that passes it by non-const reference, as the
// settings object does.
class ListSender : public QObject
{
    Q_OBJECT
signals:
    // A queued emission stores a copy of the argument for later. Qt can do that only for a type
    // known to the metatype system; otherwise it drops the call with a warning.
    void listChanged(QList<EngineLanguageMeta> &languages);
};

class ListReceiver : public QObject
{
    Q_OBJECT
public:
    // A copy taken in the slot, because the queued argument is destroyed once the slot has
    // returned.
    QList<EngineLanguageMeta> received;
    // Null until the slot has run, then the thread that the slot ran on.
    QThread *receivedOn = nullptr;
public slots:
    void takeList(QList<EngineLanguageMeta> &languages)
    {
        received = languages;
        receivedOn = QThread::currentThread();
    }
};

class TestLanguageRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void getTrFallBack_data();
    void getTrFallBack();
    void getTrHit();
    void defaults();
    void none();
    void engineEquality_data();
    void engineEquality();
    void languageEquality_data();
    void languageEquality();
    void localeEquality();
    void toLanguageMeta();
    void speechIdKeys();
    void sortByTranslatedName();
    void sortTranslationLanguages_data();
    void sortTranslationLanguages();
    void sortLocales();
    void queuedList();
    void variantItemData();
};

// Qt Test calls this once before the first test function, so the registration is in place when
// queuedList() emits its signal.
void TestLanguageRecords::initTestCase()
{
    registerLanguageMetaTypes();
}

// Asks for a locale that the record has no translation for. The kinds of record differ in the lang
// they report: an OCR language echoes the asked "ar_EG", a translation language gives its own id
// "de", and an interface language echoes the asked locale but uses its own "de_DE" for both names.
void TestLanguageRecords::getTrFallBack_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("expected"); // lang, name, shortName

    QTest::newRow("OCR language: asked locale") << "engine" << "ar_EG"
                                               << QStringList{"ar_EG", "APP_ENGINE_LNG_GERMAN", "De"};
    QTest::newRow("translation language: own id") << "translation" << "ar_EG"
                                                   << QStringList{"de", "APP_ENGINE_LNG_GERMAN", "De"};
    QTest::newRow("interface language: its locale name") << "locale" << "fr_FR"
                                                          << QStringList{"fr_FR", "de_DE", "de_DE"};
    // The empty record has no name to fall back to, so only the asked locale comes back filled.
    QTest::newRow("no OCR language") << "none" << "he_IL" << QStringList{"he_IL", "", ""};
}

void TestLanguageRecords::getTrFallBack()
{
    QFETCH(QString, record);
    QFETCH(QString, asked);
    QFETCH(QStringList, expected);

    NameSortPair pair;
    // The record column picks the type to build, since the three types share no base that a test
    // column could carry. The last branch takes the "none" row.
    if (record == QLatin1String("engine"))
        pair = engineLanguage(228, "de", "APP_ENGINE_LNG_GERMAN", "De").getTr(asked);
    else if (record == QLatin1String("translation"))
        pair = translationLanguage("de", "APP_ENGINE_LNG_GERMAN", "De").getTr(asked);
    else if (record == QLatin1String("locale"))
        pair = LocaleTrans("de_DE").getTr(asked);
    else
        pair = EngineLanguageMeta::getNone().getTr(asked);

    QCOMPARE(QStringList({pair.lang, pair.name, pair.shortName}), expected);
    // The fallback leaves extra empty for each kind of record, so it is checked here rather than
    // in a column.
    QCOMPARE(pair.extra, QString());
}

// The counterpart of getTrFallBack(): the asked locale is present, so the stored pair is returned.
// OCR and translation languages keep their pairs in tr, interface languages in names, both keyed
// by the locale name.
void TestLanguageRecords::getTrHit()
{
    EngineLanguageMeta german = engineLanguage(228, "de", "APP_ENGINE_LNG_GERMAN", "De");
    german.tr.insert("fr_FR", NameSortPair("fr_FR", "Allemand", "Al"));
    LanguageMeta french = translationLanguage("fr", "APP_ENGINE_LNG_FRENCH", "Fr");
    french.tr.insert("de_DE", NameSortPair("de_DE", "Französisch", "Fr"));
    LocaleTrans hebrew("he_IL");
    hebrew.names.insert("en_US", NameSortPair("en_US", "Hebrew", "He"));

    QCOMPARE(german.getTr("fr_FR").name, QString("Allemand"));
    QCOMPARE(french.getTr("de_DE").name, QString("Französisch"));
    QCOMPARE(hebrew.getTr("en_US").shortName, QString("He"));
    // keys compare exactly
    QCOMPARE(german.getTr("fr_fr").name, QString("APP_ENGINE_LNG_GERMAN"));
}

// Pins what a record holds when nothing was read into it. Both language types start as English,
// and the OCR one carries the value 220, which the settings tests also expect when no system
// language matches.
void TestLanguageRecords::defaults()
{
    const EngineLanguageMeta engine;
    QCOMPARE(engine.value, 220);
    QCOMPARE(QStringList({engine.id, engine.name, engine.shortName, engine.tts}),
             QStringList({"en", "English", "En", "English"}));
    QVERIFY(engine.translateable);
    QVERIFY(engine.extTtsId.isEmpty());

    const LanguageMeta language;
    QCOMPARE(QStringList({language.id, language.name, language.shortName, language.tts}),
             QStringList({"en", "English", "En", "English"}));

    const LocaleTrans locale;
    QCOMPARE(locale.lang, QString("en_US"));
    QCOMPARE(locale.locale, QLocale("en_US"));
    QVERIFY(locale.names.isEmpty());

    // The constructor with three arguments leaves the fourth field empty.
    const NameSortPair pair("de_DE", "Deutsch", "De");
    QCOMPARE(pair.extra, QString());
}

// The empty record is not the same as a default one: its value is 329 and its texts are empty,
// while a default record is English with 220. translateable stays true, so that flag cannot be
// used to recognise it.
void TestLanguageRecords::none()
{
    const EngineLanguageMeta none = EngineLanguageMeta::getNone();
    QCOMPARE(none.value, 329);
    QVERIFY(none.translateable);
    QVERIFY(none.id.isEmpty() && none.name.isEmpty() && none.shortName.isEmpty() && none.tts.isEmpty());
    QVERIFY(none.ttsIds.isEmpty() && none.tr.isEmpty() && none.extTtsId.isEmpty());
    QVERIFY(none != EngineLanguageMeta());
}

// Splits the fields into those that make up a record's identity and those that equality ignores.
// Two records with the same value, id, names and tts count as equal even if their translations,
// speech ids or translateable flag differ, so a test that cares about those has to compare them
// separately.
void TestLanguageRecords::engineEquality_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("equal");
    QTest::newRow("value") << "value" << false;
    QTest::newRow("id") << "id" << false;
    QTest::newRow("name") << "name" << false;
    QTest::newRow("shortName") << "shortName" << false;
    QTest::newRow("tts") << "tts" << false;
    QTest::newRow("extTtsId") << "extTtsId" << true;
    QTest::newRow("translateable") << "translateable" << true;
    QTest::newRow("ttsIds") << "ttsIds" << true;
    QTest::newRow("tr") << "tr" << true;
}

// Changes one field of a copy per row, so a wrong result points at that field. The last branch
// serves the "tr" row.
void TestLanguageRecords::engineEquality()
{
    QFETCH(QString, field);
    QFETCH(bool, equal);
    const EngineLanguageMeta a = engineLanguage(227, "fr", "APP_ENGINE_LNG_FRENCH", "Fr");
    EngineLanguageMeta b = a;
    if (field == QLatin1String("value"))
        b.value = 228;
    else if (field == QLatin1String("id"))
        b.id = "fr_CA";
    else if (field == QLatin1String("name"))
        b.name = "French";
    else if (field == QLatin1String("shortName"))
        b.shortName = "FR";
    else if (field == QLatin1String("tts"))
        b.tts = "Francais";
    else if (field == QLatin1String("extTtsId"))
        b.extTtsId = "Celine";
    else if (field == QLatin1String("translateable"))
        b.translateable = false;
    else if (field == QLatin1String("ttsIds"))
        b.ttsIds.insert(EngineLanguageMeta::GOOGLE_TTS_ID, "fr-FR");
    else
        b.tr.insert("en_US", NameSortPair("en_US", "French", "Fr"));

    // Both operators are checked, so that they stay exact opposites.
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

// The same split as for OCR languages, without a numeric value: id, the two names and tts decide,
// while the speech ids and translations do not.
void TestLanguageRecords::languageEquality_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("equal");
    QTest::newRow("id") << "id" << false;
    QTest::newRow("name") << "name" << false;
    QTest::newRow("shortName") << "shortName" << false;
    QTest::newRow("tts") << "tts" << false;
    QTest::newRow("ttsIds") << "ttsIds" << true;
    QTest::newRow("tr") << "tr" << true;
}

// As in engineEquality(), one field of a copy differs per row, and the last branch serves the "tr"
// row.
void TestLanguageRecords::languageEquality()
{
    QFETCH(QString, field);
    QFETCH(bool, equal);
    const LanguageMeta a = translationLanguage("fr", "APP_ENGINE_LNG_FRENCH", "Fr");
    LanguageMeta b = a;
    if (field == QLatin1String("id"))
        b.id = "fr_CA";
    else if (field == QLatin1String("name"))
        b.name = "French";
    else if (field == QLatin1String("shortName"))
        b.shortName = "FR";
    else if (field == QLatin1String("tts"))
        b.tts = "Francais";
    else if (field == QLatin1String("ttsIds"))
        b.ttsIds.insert(LanguageMeta::EXT_TTS_ID, "Celine");
    else
        b.tr.insert("en_US", NameSortPair("en_US", "French", "Fr"));

    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

// Interface languages are equal when their locales are, whatever names they hold. The territory
// counts, so "de_DE" and "de_AT" differ.
void TestLanguageRecords::localeEquality()
{
    LocaleTrans a("de_DE");
    LocaleTrans b("de_DE");
    b.names.insert("en_US", NameSortPair("en_US", "German", "De"));
    QVERIFY(a == b);
    QVERIFY(a != LocaleTrans("de_AT"));
    // contains() goes through operator==, so a bare record without names finds the stored one that
    // has them.
    QVERIFY(QList<LocaleTrans>({LocaleTrans("he_IL"), b}).contains(a));
}

// Gives the source distinct speech ids and a translation, so that a field lost in the conversion
// shows up as a difference.
void TestLanguageRecords::toLanguageMeta()
{
    EngineLanguageMeta alphanumeric = engineLanguage(11001100, "en", "APP_ENGINE_LNG_ENGLISH_US", "En");
    alphanumeric.extTtsId = "Joanna";
    alphanumeric.translateable = false;
    alphanumeric.ttsIds.insert(EngineLanguageMeta::GOOGLE_TTS_ID, "en-US");
    alphanumeric.ttsIds.insert(EngineLanguageMeta::EXT_TTS_ID, "Joanna");
    alphanumeric.tr.insert("de_DE", NameSortPair("de_DE", "Englisch (USA)", "En"));

    const LanguageMeta language = alphanumeric.toLanguageMeta();
    QCOMPARE(language.id, QString("en"));
    QCOMPARE(language.name, QString("APP_ENGINE_LNG_ENGLISH_US"));
    QCOMPARE(language.shortName, QString("En"));
    QCOMPARE(language.tts, alphanumeric.tts);
    QCOMPARE(language.ttsIds, alphanumeric.ttsIds);
    // Looking the name up also proves that tr was carried over. Without it the fallback would
    // answer with the name key "APP_ENGINE_LNG_ENGLISH_US" and the lang "en".
    QCOMPARE(language.getTr("de_DE").name, QString("Englisch (USA)"));
    QCOMPARE(language.getTr("de_DE").lang, QString("de_DE"));
}

// Pins the exact spelling of the map keys, including the capital G in one and the small e in the
// other. The catalogue test looks for the same two strings in records read from the settings.
void TestLanguageRecords::speechIdKeys()
{
    QCOMPARE(LanguageMeta::GOOGLE_TTS_ID, QString("GoogleTtsId"));
    QCOMPARE(LanguageMeta::EXT_TTS_ID, QString("extTtsId"));
    // Both types must use the same keys, because toLanguageMeta() hands the speech ids over with
    // their keys unchanged.
    QCOMPARE(EngineLanguageMeta::GOOGLE_TTS_ID, LanguageMeta::GOOGLE_TTS_ID);
    QCOMPARE(EngineLanguageMeta::EXT_TTS_ID, LanguageMeta::EXT_TTS_ID);

    const LanguageMeta language("de", "APP_ENGINE_LNG_GERMAN", "De", "German",
                                {{LanguageMeta::GOOGLE_TTS_ID, "de-DE"}, {LanguageMeta::EXT_TTS_ID, "Marlene"}});
    QCOMPARE(language.ttsIds.value("GoogleTtsId"), QString("de-DE"));
    QCOMPARE(language.ttsIds.value("extTtsId"), QString("Marlene"));
    QVERIFY(language.tr.isEmpty());
}

// The sort goes by the name in the given locale, but names() shows the name keys. The texts
// compared are "afrikaans", "APP_ENGINE_LNG_LATIN", "French", "German" and "Zulu", and without
// regard to case that is already their order.
void TestLanguageRecords::sortByTranslatedName()
{
    EngineLanguageMeta german = engineLanguage(228, "de", "APP_ENGINE_LNG_GERMAN", "De");
    german.tr.insert("en_US", NameSortPair("en_US", "German", "De"));
    EngineLanguageMeta french = engineLanguage(227, "fr", "APP_ENGINE_LNG_FRENCH", "Fr");
    french.tr.insert("en_US", NameSortPair("en_US", "French", "Fr"));
    // Left without an "en_US" entry on purpose of the test: getTr() then yields the name key,
    // which starts with "AP" and so lands between "afrikaans" and "French".
    EngineLanguageMeta latin = engineLanguage(331, "la", "APP_ENGINE_LNG_LATIN", "La");
    EngineLanguageMeta zulu = engineLanguage(342, "zu", "APP_ENGINE_LNG_ZULU", "Zu");
    zulu.tr.insert("en_US", NameSortPair("en_US", "Zulu", "Zu"));
    EngineLanguageMeta afrikaans = engineLanguage(271, "af", "APP_ENGINE_LNG_AFRIKAANS", "Af");
    afrikaans.tr.insert("en_US", NameSortPair("en_US", "afrikaans", "Af"));

    QList<EngineLanguageMeta> list{zulu, latin, afrikaans, german, french};
    std::sort(list.begin(), list.end(), PtrLessByLang{"en_US"});
    // the untranslated record sorts by its name key; case does not put a
    // lower-case name after every upper-case one
    QCOMPARE(names(list), QStringList({"APP_ENGINE_LNG_AFRIKAANS", "APP_ENGINE_LNG_LATIN", "APP_ENGINE_LNG_FRENCH",
                                       "APP_ENGINE_LNG_GERMAN", "APP_ENGINE_LNG_ZULU"}));

    // The second comparator must also put the lower-case name first. By character codes alone a
    // capital would come before it.
    std::sort(list.begin(), list.end(), PtrLengLessByLang{"en_US"});
    QCOMPARE(names(list).first(), QString("APP_ENGINE_LNG_AFRIKAANS"));
}

// Each row names two texts in the order they must come out. By character codes "Deutsch" would
// precede "Dänisch" and "Mongolisch" would precede "Māori", because the accented letters have
// higher codes than e and o, and "French" would precede "afrikaans".
void TestLanguageRecords::sortTranslationLanguages_data()
{
    QTest::addColumn<QString>("interfaceLanguage");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("umlaut with its base letter") << "de_DE" << QString::fromUtf8("Dänisch") << "Deutsch";
    QTest::newRow("macron with its base letter") << "de_DE" << QString::fromUtf8("Māori") << "Mongolisch";
    QTest::newRow("beyond the umlaut") << "de_DE" << QString::fromUtf8("Dänisch") << QString::fromUtf8("Hebräisch");
    QTest::newRow("lower case among upper") << "en_US" << "afrikaans" << "French";
    QTest::newRow("Hebrew letters") << "he_IL" << QString::fromUtf8("אנגלית") << QString::fromUtf8("גרמנית");
}

// Each pair in both input orders, so neither comes first by chance.
void TestLanguageRecords::sortTranslationLanguages()
{
    QFETCH(QString, interfaceLanguage);
    QFETCH(QString, first);
    QFETCH(QString, second);
    LanguageMeta one = translationLanguage("aa", "APP_ENGINE_LNG_ONE", "Aa");
    // The translated texts come from the row while the name keys stay fixed, so one expected list
    // serves all rows.
    one.tr.insert(interfaceLanguage, NameSortPair(interfaceLanguage, first, "Aa"));
    LanguageMeta other = translationLanguage("bb", "APP_ENGINE_LNG_OTHER", "Bb");
    other.tr.insert(interfaceLanguage, NameSortPair(interfaceLanguage, second, "Bb"));
    const QStringList expected{"APP_ENGINE_LNG_ONE", "APP_ENGINE_LNG_OTHER"};
    // The loop variable is a copy, which lets std::sort reorder it in place.
    for (QList<LanguageMeta> list : {QList<LanguageMeta>{one, other}, QList<LanguageMeta>{other, one}}) {
        std::sort(list.begin(), list.end(), PtrLengLessByLang{interfaceLanguage});
        QCOMPARE(names(list), expected);
    }
}

// Interface languages take their sort text from names. Sorted in "en_US" the texts are "English",
// "German" and, for the record without names, "ja_JP".
void TestLanguageRecords::sortLocales()
{
    LocaleTrans german("de_DE");
    german.names.insert("en_US", NameSortPair("en_US", "German", "De"));
    LocaleTrans english("en_US");
    english.names.insert("en_US", NameSortPair("en_US", "English", "En"));
    const LocaleTrans japanese("ja_JP"); // no names: sorts as "ja_JP"
    QList<LocaleTrans> list{japanese, german, english};
    std::sort(list.begin(), list.end(), PtrLessByLang{"en_US"});
    // Equality looks at the locale only, so this comparison checks the order and not the names.
    QCOMPARE(list, QList<LocaleTrans>({english, german, japanese}));
}

// Sends a list to a slot on another thread and checks that the contents arrive whole, including
// the translations and the empty record.
void TestLanguageRecords::queuedList()
{
    ListSender sender;
    ListReceiver receiver;
    QThread thread;
    // Done before the signal is emitted, so the call is queued to the new thread's event loop. An
    // object may only be moved if it has no parent.
    receiver.moveToThread(&thread);
    connect(&sender, &ListSender::listChanged, &receiver, &ListReceiver::takeList, Qt::QueuedConnection);
    thread.start();

    EngineLanguageMeta german = engineLanguage(228, "de", "APP_ENGINE_LNG_GERMAN", "De");
    german.tr.insert("en_US", NameSortPair("en_US", "German", "De"));
    QList<EngineLanguageMeta> list{german, EngineLanguageMeta::getNone()};
    emit sender.listChanged(list);
    list.clear(); // the queued copy must not depend on the sender's list

    // The slot runs at some later time, so the size is polled until it matches or the time limit
    // of the macro is reached.
    QTRY_COMPARE(receiver.received.size(), 2);
    QCOMPARE(receiver.receivedOn, &thread);
    QCOMPARE(receiver.received.at(0).getTr("en_US").name, QString("German"));
    QCOMPARE(receiver.received.at(1).value, 329);
    // The thread has to be finished before its QThread object goes out of scope, since destroying
    // a running one aborts the program.
    thread.quit();
    QVERIFY(thread.wait(5000));
}

// A record put into a QVariant, as item models do with their data, must come out again with its
// type and contents. The first check uses the record's own equality, the others compare a single
// identifying field.
void TestLanguageRecords::variantItemData()
{
    const EngineLanguageMeta german = engineLanguage(228, "de", "APP_ENGINE_LNG_GERMAN", "De");
    const QVariant data = QVariant::fromValue(german);
    QCOMPARE(data.value<EngineLanguageMeta>(), german);
    QCOMPARE(QVariant::fromValue(LocaleTrans("he_IL")).value<LocaleTrans>().lang, QString("he_IL"));
    QCOMPARE(QVariant::fromValue(translationLanguage("fr", "APP_ENGINE_LNG_FRENCH", "Fr")).value<LanguageMeta>().id,
             QString("fr"));
}

// Creates a QCoreApplication, which is enough for the event handling in queuedList() and needs no
// display. The moc output is included below because the Q_OBJECT classes are defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestLanguageRecords)
#include "tst_languagerecords.moc"

/*
 * Tests how GlobalSettings rotates the current and the preferred languages, for text recognition
 * and for translation. init() loads a small catalogue and then a user text that names languages by
 * code, which gives every test the same start. LanguageLog turns the signals into short lines, so
 * both their order and the lists they carry can be compared. The remaining tests cover lookup in
 * the catalogue, padding of short lists and the question whether a language can be translated.
 */
#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "LanguageListText.h"
#include "SmallCatalogue.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"

#include <QtTest>

namespace {
// The user settings text for the small catalogue: current X (220), preferred
// A, B, C (228, 227, 240); translation current "de", preferred nl, it, fr.
const char *const USER = R"(<Settings ver="14">
 <PreferredEngineLanguages selectedValue="220">
  <PreferredEngineLanguage value="228"/>
  <PreferredEngineLanguage value="227"/>
  <PreferredEngineLanguage value="240"/>
 </PreferredEngineLanguages>
 <PreferredTranslateLanguages selectedValue="de">
  <PreferredTranslateLanguage id="nl"/>
  <PreferredTranslateLanguage id="it"/>
  <PreferredTranslateLanguage id="fr"/>
 </PreferredTranslateLanguages>
</Settings>)";

// Records the language signals as "selected(code)" and "published(codes)".
class LanguageLog : public QObject
{
public:
    // The log is the context object of each connection, so Qt cuts them when it goes out of scope,
    // while the settings live on. The lists arrive as references that are not const; the lambdas
    // only read them, so listeners after the log get them unchanged.
    explicit LanguageLog(GlobalSettings &settings)
    {
        connect(&settings, &GlobalSettings::selectedEngineLanguageChanged, this,
                [this](const EngineLanguageMeta &l) { lines << QStringLiteral("selected(%1)").arg(l.value); });
        connect(&settings, &GlobalSettings::preferredLanguagesChanged, this,
                [this](QList<EngineLanguageMeta> &l) { lines << QStringLiteral("published(%1)").arg(codes(l)); });
        connect(&settings, &GlobalSettings::selectedTranslationLanguageChanged, this,
                [this](const LanguageMeta &l) { lines << QStringLiteral("selected(%1)").arg(l.id); });
        connect(&settings, &GlobalSettings::preferredTranslationLanguagesChanged, this,
                [this](QList<LanguageMeta> &l) { lines << QStringLiteral("published(%1)").arg(ids(l)); });
    }
    QStringList lines;
};
} // namespace

class TestSettingsLanguages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rotation_data();
    void rotation();
    void translationRotation();
    void preferredPassesThroughCatalogue();
    void preferredLists();
    void languageTranslatable();

private:
    // Replaced before every test and data row, so no rotation carries over to the next one.
    QScopedPointer<GlobalSettings> m_settings;
};

void TestSettingsLanguages::init()
{
    m_settings.reset(new GlobalSettings);
    // The catalogue has to be read first: the user text holds only codes, and the full records
    // come from the catalogue.
    QXmlStreamReader catalogue{QString::fromUtf8(SMALL_CATALOGUE)};
    QVERIFY(m_settings->readXml(catalogue));
    QXmlStreamReader user{QString::fromUtf8(USER)};
    QVERIFY(m_settings->readXml(user));
    QCOMPARE(m_settings->getSelectedEngineLanguage().value, 220);
}

// Start: current X = 220, preferred [A, B, C] = [228, 227, 240]; D = 231.
void TestSettingsLanguages::rotation_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QStringList>("signalLines");

    // Index 2 counts from 1 and picks B. It leaves the list, and the old current language goes to
    // the end: 228, 240, 220. The published list puts the new current language in front of these.
    QTest::newRow("menu entry 2") << "index" << 2 << 227 << "228,240,220"
                                  << QStringList{"selected(227)", "published(227,228,240,220)"};
    QTest::newRow("menu entry 1") << "index" << 1 << 228 << "227,240,220"
                                  << QStringList{"selected(228)", "published(228,227,240,220)"};
    // Index 0 stands for the current language in the published order, and 4 lies past the three
    // preferred ones; both are ignored without a signal.
    QTest::newRow("index 0 changes nothing") << "index" << 0 << 220 << "228,227,240" << QStringList{};
    QTest::newRow("index 4 changes nothing") << "index" << 4 << 220 << "228,227,240" << QStringList{};
    // D is not in the list, so the first entry, 228, drops out to make room for 220 at the end.
    // This route publishes the list twice, the menu route once.
    QTest::newRow("new language D")
        << "preferred" << 231 << 231 << "227,240,220"
        << QStringList{"selected(231)", "published(231,227,240,220)", "published(231,227,240,220)"};
    // B is already in the list, so it is taken out and no other entry is dropped.
    QTest::newRow("preferred B") << "preferred" << 227 << 227 << "228,240,220"
                                 << QStringList{"selected(227)", "published(227,228,240,220)",
                                                "published(227,228,240,220)"};
    // Choosing the current language again leaves the order alone and announces no selection, but
    // the list is still published once.
    QTest::newRow("current X") << "preferred" << 220 << 220 << "228,227,240"
                               << QStringList{"published(220,228,227,240)"};
    // the default record (code 220, "English") is not the catalogue's 220
    QTest::newRow("code not in the catalogue is the default record")
        << "preferred" << 999 << 220 << "227,240,220"
        << QStringList{"selected(220)", "published(220,227,240,220)", "published(220,227,240,220)"};
}

void TestSettingsLanguages::rotation()
{
    QFETCH(QString, call);
    QFETCH(int, argument);
    QFETCH(int, current);
    QFETCH(QString, preferred);
    QFETCH(QStringList, signalLines);

    GlobalSettings &s = *m_settings;
    // Created after init() has loaded both texts, so only the signals of the tested call are
    // recorded.
    LanguageLog log(s);
    if (call == QLatin1String("index")) {
        s.setEngineLanguage(argument);
    } else {
        // Only the code is filled in, so a matching record has to be looked up by it. An unknown
        // code such as 999 ends up as the default record, and the rotation then goes on as for a
        // new language.
        EngineLanguageMeta language; // display texts differ from the catalogue's
        language.value = argument;
        s.setPreferredLanguage(language);
    }
    QCOMPARE(log.lines, signalLines);
    QCOMPARE(s.getSelectedEngineLanguage().value, current);
    QList<EngineLanguageMeta> list;
    s.getPreferredLanguages(&list);
    // This getter leaves out the current language, unlike the published list, which begins with
    // it.
    QCOMPARE(codes(list), preferred);
    QCOMPARE(s.getEngineLanguages().size(), 7); // the catalogue is not changed
}

void TestSettingsLanguages::translationRotation()
{
    GlobalSettings &s = *m_settings;
    LanguageLog log(s);
    s.setTranslationLanguage(1);
    s.setTranslationLanguage(1); // alternates between two languages
    // From de with nl, it, fr the first call gives nl with it, fr, de; the second takes the new
    // first entry and gives it with fr, de, nl.
    QCOMPARE(log.lines, QStringList({"selected(nl)", "published(nl,it,fr,de)", "selected(it)",
                                     "published(it,fr,de,nl)"}));
    log.lines.clear();
    LanguageMeta english("en", "", "", "", {});
    // "en" is not among fr, de, nl, so fr drops out and the former current language, it, joins at
    // the end. The record passed in has no tts value, which shows below that the catalogue's
    // record is used.
    s.setPreferredTranslationLanguage(english);
    QCOMPARE(s.getTranslateTo().id, QString("en"));
    QCOMPARE(s.getTranslateTo().tts, QString("xx")); // the catalogue record
    QCOMPARE(log.lines, QStringList({"selected(en)", "published(en,de,nl,it)", "published(en,de,nl,it)"}));
    LanguageMeta current;
    s.getCurrentTranslationLanguage(current);
    QCOMPARE(current.id, QString("en"));
    QCOMPARE(s.getTranslationLanguages().size(), 6);
}

void TestSettingsLanguages::preferredPassesThroughCatalogue()
{
    EngineLanguageMeta current;
    m_settings->getCurrentEngineLanguage(current);
    // The user text gave no more than the code 220, so the name and tts value can only stem from
    // the catalogue.
    QCOMPARE(current.name, QString("APP_ENGINE_LNG_ENGLISH_US"));
    QCOMPARE(current.tts, QString("xx"));
}

// The user file's preferred lists: the OCR list keeps its last three
// entries, padded with default records when shorter.
void TestSettingsLanguages::preferredLists()
{
    // Uses an object of its own, because the one from init() already has three preferred
    // languages.
    GlobalSettings s;
    QXmlStreamReader catalogue{QString::fromUtf8(SMALL_CATALOGUE)};
    s.readXml(catalogue);
    QXmlStreamReader one{QStringLiteral("<Settings><PreferredEngineLanguage value='231'/></Settings>")};
    QVERIFY(s.readXml(one));
    QList<EngineLanguageMeta> list;
    s.getPreferredLanguages(&list);
    // The padding goes in front: one entry, 231, becomes default, default, 231, and the default
    // record has code 220.
    QCOMPARE(codes(list), QString("220,220,231"));
    QCOMPARE(list.at(0), EngineLanguageMeta());
    QVERIFY(!s.isValidSettings()); // no preferred translation languages
}

void TestSettingsLanguages::languageTranslatable()
{
    // isLanguageTranslatable() takes nothing but a language, so the settings with the translation
    // catalogue have to be installed while it is called.
    const ScopedSettings installed(m_settings.data());
    const QList<EngineLanguageMeta> engine = m_settings->getEngineLanguages();
    // Pins the catalogue's order, since the indexes below rely on it: 2 is 228, 4 is 240 and 5 is
    // 357.
    QCOMPARE(codes(engine), QString("220,227,228,231,240,357,11001100"));
    EngineLanguageMeta german = engine.at(2);
    german.translateable = false; // the flag plays no part
    QVERIFY(isLanguageTranslatable(german));
    const EngineLanguageMeta swissGerman = engine.at(5);
    QVERIFY(!swissGerman.translateable);
    QVERIFY(!isLanguageTranslatable(swissGerman));
    QVERIFY(!isLanguageTranslatable(engine.at(4))); // Spanish: not in this translation catalogue
}

QTEST_GUILESS_MAIN(TestSettingsLanguages)
#include "tst_settingslanguages.moc"

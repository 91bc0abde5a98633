/*
 * Checks the XML files built into the program as Qt resources against values pinned here, so that
 * an edit to a language list, colour or default shows up as a failing test. initTestCase registers
 * the resources and loads the language catalogue once, and the language tests then share that
 * document and only read it. The other tests load their own resource. Small helpers turn elements
 * into lists and joined strings, so that one comparison covers content, order and missing
 * attributes together. The last test also needs the source tree, because it reads the README.
 */
#include "resources/QuoviResources.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtTest>

namespace {

// Only warns on failure, since it runs outside a test function's own checks. The caller then gets
// a document without the expected elements, and its comparisons fail.
QDomDocument loadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot open" << path;
        return {};
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line))
        qWarning() << path << "line" << line << error;
    return document;
}

// Collects the elements at any depth, in document order. The tag name must match in full, so
// "Language" does not also return the "EngineLanguage" elements.
QList<QDomElement> elements(const QDomDocument& document, const QString& name)
{
    QList<QDomElement> result;
    const QDomNodeList nodes = document.elementsByTagName(name);
    for (int i = 0; i < nodes.size(); ++i)
        result.append(nodes.at(i).toElement());
    return result;
}

// Looks at direct children only and keeps order and repeats. Comparing the result with a list
// therefore also catches a translation that is doubled or out of place.
QStringList trLocales(const QDomElement& element)
{
    QStringList locales;
    for (QDomElement tr = element.firstChildElement(QStringLiteral("Tr")); !tr.isNull();
         tr = tr.nextSiblingElement(QStringLiteral("Tr")))
        locales.append(tr.attribute(QStringLiteral("lang")));
    return locales;
}

// Joins the values in the order of the names given. A missing attribute is written as "<absent>",
// which keeps it distinct from one that is present but empty.
QString attributes(const QDomElement& element, const QStringList& names)
{
    QStringList values;
    for (const QString& name : names)
        values.append(element.hasAttribute(name) ? element.attribute(name) : QStringLiteral("<absent>"));
    return values.join(QLatin1Char('|'));
}

// The order counts: the catalogue's lists are compared with this one element by element, and
// interfaceLanguages relies on ru_RU being at index 2.
const QStringList kInterfaceLocales = {
    QStringLiteral("he_IL"), QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("es_ES"),
    QStringLiteral("cs_CZ"), QStringLiteral("ja_JP"), QStringLiteral("zh_CN"), QStringLiteral("pt_BR"),
    QStringLiteral("nl_NL"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
    QStringLiteral("ko_KR"), QStringLiteral("pl_PL"), QStringLiteral("pt_PT"), QStringLiteral("ar_EG"),
    QStringLiteral("tr_TR")};

// Names of translation and OCR languages have no ar_EG entry, so it is taken out every time. That
// leaves 16 of the 17 locales, or 15 for a language that also lacks tr_TR. The remaining order is
// unchanged.
QStringList localesWithout(const QStringList& missing)
{
    QStringList locales = kInterfaceLocales;
    locales.removeAll(QStringLiteral("ar_EG"));
    for (const QString& locale : missing)
        locales.removeAll(locale);
    return locales;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wellFormed_data();
    void wellFormed();
    void noBuiltInAddress();
    void packageVersion();
    void interfaceLanguages();
    void translationLanguages();
    void translationRows_data();
    void translationRows();
    void ocrLanguages();
    void ocrRows_data();
    void ocrRows();
    void firstStartLanguageFollowsLocale_data();
    void firstStartLanguageFollowsLocale();
    void colourMap();
    void networkDefaults();

private:
    QDomDocument m_catalogue;
};

void TestResources::initTestCase()
{
    // Comes before the first ":/" path is opened, because Qt finds a resource only once it is
    // registered. A catalogue that fails to load gives only a warning here; its row in wellFormed
    // opens it again and fails.
    initQuoviResources();
    m_catalogue = loadResource(QStringLiteral(":/SettingsQuovi.xml"));
}

void TestResources::wellFormed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("version");
    QTest::newRow("catalogue") << ":/SettingsQuovi.xml" << "Settings" << "16";
    QTest::newRow("user settings") << ":/UserSettings.xml" << "Settings" << "14";
    QTest::newRow("interface language") << ":/Language.xml" << "Settings" << "14";
    QTest::newRow("network") << ":/NetSettings.xml" << "Settings" << "";
    QTest::newRow("package") << ":/Package.xml" << "PackageVersion" << "";
    QTest::newRow("colour map") << ":/ColorMapper.xml" << "ColorMaps" << "";
}

void TestResources::wellFormed()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(QString, version);
    // Opens and parses the file itself instead of using loadResource, so that a parse error fails
    // the test and its message gives the line.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QString error;
    int line = 0;
    QVERIFY2(document.setContent(&file, &error, &line),
             qPrintable(QStringLiteral("line %1: %2").arg(line).arg(error)));
    QCOMPARE(document.documentElement().tagName(), root);
    QCOMPARE(document.documentElement().attribute(QStringLiteral("ver")), version);
}

void TestResources::noBuiltInAddress()
{
    // A resource added to the program is covered only once it is listed here, and the same goes
    // for the rows of wellFormed_data.
    const QStringList paths = {QStringLiteral(":/SettingsQuovi.xml"), QStringLiteral(":/UserSettings.xml"),
                               QStringLiteral(":/Language.xml"), QStringLiteral(":/NetSettings.xml"),
                               QStringLiteral(":/Package.xml"), QStringLiteral(":/ColorMapper.xml")};
    for (const QString& path : paths) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The pattern below stops at the closing quote of the value, so only that one element is
        // cut out and the rest of the file is still searched.
        QString text = QString::fromUtf8(file.readAll());
        // The one address built in is the internet probe (networkDefaults).
        text.remove(QRegularExpression(QStringLiteral("<InternetMonitorDestination value=\"[^\"]*\"/>")));
        QVERIFY2(!text.contains(QLatin1String("://")) && !text.contains(QLatin1String("www.")), qPrintable(path));
    }
}

void TestResources::packageVersion()
{
    const QDomDocument package = loadResource(QStringLiteral(":/Package.xml"));
    // The version is stored as Base64 text inside the root element; 4.0.8 is written NC4wLjg=
    // there. Changing the package version means changing the expected value with it.
    const QByteArray encoded = package.documentElement().text().trimmed().toLatin1();
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(encoded)), QStringLiteral("4.0.8"));
}

void TestResources::interfaceLanguages()
{
    const QList<QDomElement> locales = elements(m_catalogue, QStringLiteral("LocaleTr"));
    QStringList langs;
    for (const QDomElement& locale : locales) {
        langs.append(locale.attribute(QStringLiteral("lang")));
        QCOMPARE(trLocales(locale), kInterfaceLocales);
        // One distinct name means that all 17 entries of a locale are the same, so a language is
        // listed under the same name whatever the interface language is. The loop takes every
        // child element, so a stray one without that name fails as well.
        QSet<QString> names;
        for (QDomElement tr = locale.firstChildElement(); !tr.isNull(); tr = tr.nextSiblingElement())
            names.insert(tr.attribute(QStringLiteral("name")));
        QCOMPARE(names.size(), 1);
    }
    QCOMPARE(langs, kInterfaceLocales);
    // Index 2 exists and is ru_RU, because the comparison above has just matched the whole list.
    // U+0050 is the Latin capital P, which looks like the Cyrillic letter U+0420 but is a
    // different character.
    const QDomElement russian = locales.at(2).firstChildElement();
    QCOMPARE(russian.attribute(QStringLiteral("name")).at(0), QChar(0x0050));
}

void TestResources::translationLanguages()
{
    const QList<QDomElement> languages = elements(m_catalogue, QStringLiteral("Language"));
    QCOMPARE(languages.size(), 66);
    // value(0) returns a null element if the list is empty, so a missing "Languages" element fails
    // the comparison where at(0) would stop the program. The preselected "iw" is the id of Hebrew.
    QCOMPARE(elements(m_catalogue, QStringLiteral("Languages")).value(0).attribute(QStringLiteral("selectedId")),
             QStringLiteral("iw"));
    // These six languages have no Turkish name in the catalogue. A name added there must also be
    // taken off this set, or the locale comparison below fails.
    const QSet<QString> withoutTurkish = {QStringLiteral("no"), QStringLiteral("ka"), QStringLiteral("hi"),
                                          QStringLiteral("hmn"), QStringLiteral("th"), QStringLiteral("ur")};
    QSet<QString> ids;
    int withoutSpeechIds = 0;
    for (const QDomElement& language : languages) {
        const QString id = language.attribute(QStringLiteral("id"));
        ids.insert(id);
        QVERIFY2(language.attribute(QStringLiteral("name")).startsWith(QLatin1String("APP_ENGINE_LNG_")), qPrintable(id));
        const QStringList missing = withoutTurkish.contains(id) ? QStringList{QStringLiteral("tr_TR")} : QStringList{};
        QCOMPARE(trLocales(language), localesWithout(missing));
        // Counts only the literal value "xx"; an absent attribute does not count. "en" and "sm" in
        // translationRows_data are two of the twelve.
        if (language.attribute(QStringLiteral("GoogleTtsId")) == QLatin1String("xx"))
            ++withoutSpeechIds;
    }
    // As many distinct ids as elements, so no id is used twice. translationRows depends on that
    // when it stops at the first match.
    QCOMPARE(ids.size(), 66);
    QCOMPARE(withoutSpeechIds, 12);
}

// The expected text lists name, tts, GoogleTtsId and extTtsId, in that order. For "iw" that gives
// the speech name Hebrew, then iw and he as the two ids.
void TestResources::translationRows_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en" << "APP_ENGINE_LNG_ENGLISH_US|xx|xx|xx";
    QTest::newRow("ro keeps the default speech name") << "ro" << "APP_ENGINE_LNG_ROMANIAN|<absent>|ro|ro";
    QTest::newRow("iw") << "iw" << "APP_ENGINE_LNG_HEBREW|Hebrew|iw|he";
    QTest::newRow("zh-CN") << "zh-CN" << "APP_ENGINE_LNG_CHINESE_SIMPLIFIED|Chinese|zh-CH|zh-CHS";
    QTest::newRow("zh-TW") << "zh-TW" << "APP_ENGINE_LNG_CHINESE_TRADITIONAL|Chinese|zh-TW|zh-CHT";
    QTest::newRow("hmn") << "hmn" << "APP_ENGINE_LNG_HMONG|Hmong|mwn|mww";
    QTest::newRow("af") << "af" << "APP_ENGINE_LNG_AFRIKAANS|Afrikaans|nl|nl";
    QTest::newRow("hy") << "hy" << "APP_ENGINE_LNG_ARMENIAN|Armenian|ru|ru";
    QTest::newRow("eu") << "eu" << "APP_ENGINE_LNG_BASQUE|Basque|eu-ES|eu";
    QTest::newRow("sm") << "sm" << "APP_ENGINE_LNG_SAMOAN|Samoan|xx|xx";
}

void TestResources::translationRows()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    // Must stay in the order used by the expected strings, since the values are compared as one
    // joined text.
    const QStringList names = {QStringLiteral("name"), QStringLiteral("tts"), QStringLiteral("GoogleTtsId"),
                               QStringLiteral("extTtsId")};
    for (const QDomElement& language : elements(m_catalogue, QStringLiteral("Language"))) {
        if (language.attribute(QStringLiteral("id")) == id) {
            QCOMPARE(attributes(language, names), expected);
            return;
        }
    }
    // Reached only when no element has the id, so a language dropped from the catalogue fails its
    // row and does not pass unchecked.
    QFAIL("no such translation language");
}

void TestResources::ocrLanguages()
{
    const QList<QDomElement> languages = elements(m_catalogue, QStringLiteral("EngineLanguage"));
    QCOMPARE(languages.size(), 128);
    QSet<int> codes;
    for (const QDomElement& language : languages) {
        const int code = language.attribute(QStringLiteral("value")).toInt();
        codes.insert(code);
        // Code 237, Brazilian Portuguese, is the one OCR language without a Spanish name.
        const QStringList missing = code == 237 ? QStringList{QStringLiteral("es_ES")} : QStringList{};
        QCOMPARE(trLocales(language), localesWithout(missing));
        // Checks both directions: Swiss German, 357, must have the attribute and no other language
        // may have it. Its value, "false", is checked in ocrRows.
        QCOMPARE(language.hasAttribute(QStringLiteral("translateable")), code == 357);
    }
    // Codes must be unique because ocrRows and the first-start test look languages up by them. A
    // value that is not a number reads as 0, so two of those would also lower this count.
    QCOMPARE(codes.size(), 128);
    for (int absent : {244, 249, 295, 329, 333, 339, 351, 352, 362, 363, 364, 365, 367})
        QVERIFY2(!codes.contains(absent), qPrintable(QString::number(absent)));
    QVERIFY(codes.contains(11001100));
}

// The expected text holds seven attributes in the order of the names in ocrRows, followed by the
// language's en_US name.
void TestResources::ocrRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    // This row and the English one agree in all seven attributes. Only the code and the final
    // English name tell them apart.
    QTest::newRow("alphanumeric")
        << 11001100 << "en|APP_ENGINE_LNG_ENGLISH_US|En|xx|xx|xx|<absent>|Alphanumeric";
    QTest::newRow("english") << 220 << "en|APP_ENGINE_LNG_ENGLISH_US|En|xx|xx|xx|<absent>|English";
    QTest::newRow("brazilian")
        << 237 << "pt|APP_ENGINE_LNG_PORTUGUESE_BRASILIAN|Br|Portuguese|br|br|<absent>|Portuguese (Brazil)";
    QTest::newRow("swiss german")
        << 357 << "sg|APP_ENGINE_LNG_SWISS_GERMAN|Sg|Swiss German|da|da|false|Swiss German";
    QTest::newRow("zulu") << 342 << "zu|APP_ENGINE_LNG_ZULU|Zu|zu_ZA|zu|zu|<absent>|Zulu";
    QTest::newRow("kazakh") << 359 << "kk|APP_ENGINE_LNG_KAZAKH|Kk|Kazakh|ikkt|kk|<absent>|Kazakh";
    QTest::newRow("cmc7") << 332 << "CMC7|APP_ENGINE_LNG_CMC7|CMC7|CMC7|en|en|<absent>|CMC7";
    QTest::newRow("german") << 228 << "de|APP_ENGINE_LNG_GERMAN|De|German|de|de|<absent>|German";
}

void TestResources::ocrRows()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    const QStringList names = {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("shortName"),
                               QStringLiteral("tts"), QStringLiteral("GoogleTtsId"), QStringLiteral("extTtsId"),
                               QStringLiteral("translateable")};
    for (const QDomElement& language : elements(m_catalogue, QStringLiteral("EngineLanguage"))) {
        if (language.attribute(QStringLiteral("value")).toInt() != code)
            continue;
        // Stays empty if there is no en_US entry, and the comparison then fails on the last field.
        QString englishName;
        for (QDomElement tr = language.firstChildElement(); !tr.isNull(); tr = tr.nextSiblingElement()) {
            if (tr.attribute(QStringLiteral("lang")) == QLatin1String("en_US"))
                englishName = tr.attribute(QStringLiteral("name"));
        }
        QCOMPARE(attributes(language, names) + QLatin1Char('|') + englishName, expected);
        return;
    }
    QFAIL("no such OCR language");
}

// pt_BR expects 236 and not 237, the Brazilian entry: that one has the short name "Br", which does
// not begin with "pt". Locales without a matching short name expect 220, English.
void TestResources::firstStartLanguageFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("code");
    QTest::newRow("de_DE") << "de_DE" << 228;
    QTest::newRow("en_US") << "en_US" << 220;
    QTest::newRow("fr_FR") << "fr_FR" << 227;
    QTest::newRow("zh_CN") << "zh_CN" << 222;
    QTest::newRow("he_IL") << "he_IL" << 230;
    QTest::newRow("pt_BR") << "pt_BR" << 236;
    QTest::newRow("ar_EG has none") << "ar_EG" << 220;
    QTest::newRow("hi_IN has none") << "hi_IN" << 220;
}

// The first start picks the first OCR language, in code order, whose short
// name begins with the locale's language; the catalogue must keep that right.
void TestResources::firstStartLanguageFollowsLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, code);
    // QMap iterates in ascending key order, so the order in the file does not matter. This decides
    // en_US, where 220 and 11001100 both have the short name "En" and the lower code must win.
    QMap<int, QString> shortNames;
    for (const QDomElement& language : elements(m_catalogue, QStringLiteral("EngineLanguage")))
        shortNames.insert(language.attribute(QStringLiteral("value")).toInt(),
                          language.attribute(QStringLiteral("shortName")));
    // English is the result when nothing matches, as for ar_EG and hi_IN.
    int found = 220;
    for (auto it = shortNames.constBegin(); it != shortNames.constEnd(); ++it) {
        // Compares two letters without regard to case: "De" matches de_DE, and the country part of
        // the locale plays no role.
        if (it.value().left(2).toLower() == locale.left(2).toLower()) {
            found = it.key();
            break;
        }
    }
    QCOMPARE(found, code);
}

void TestResources::colourMap()
{
    const QDomDocument document = loadResource(QStringLiteral(":/ColorMapper.xml"));
    const QList<QDomElement> entries = elements(document, QStringLiteral("ColorMap"));
    QCOMPARE(entries.size(), 122);
    QMap<QString, QDomElement> byToken;
    for (const QDomElement& entry : entries)
        byToken.insert(entry.attribute(QStringLiteral("value")), entry);
    // One fewer than the entries, so one token occurs twice. insert replaces the earlier entry,
    // and the lookups below see the later one.
    QCOMPARE(byToken.size(), 121);

    // A missing token or brand element gives a null element and in the end an empty string, so a
    // wrong name fails the comparison and does not crash.
    auto value = [&](const QString& token, const QString& brand) {
        return byToken.value(token).firstChildElement(brand).attribute(QStringLiteral("color"));
    };
    QCOMPARE(value(QStringLiteral("#COLMAP_B"), QStringLiteral("kavri")), QStringLiteral("#2c3d4c"));
    QCOMPARE(value(QStringLiteral("#COLMAP_A"), QStringLiteral("lintervale")), QStringLiteral("#ff3b00"));
    for (const QString& brand : {QStringLiteral("kavri"), QStringLiteral("kavriLux"), QStringLiteral("lintervale")})
        QCOMPARE(value(QStringLiteral("#COLMAP_J"), brand), QStringLiteral("#b0b0b0"));
    // The "color" attribute does not hold only colours: here it is a padding, and below it is the
    // path of a replacement image.
    QCOMPARE(value(QStringLiteral("ICON_PADDING_LEFT"), QStringLiteral("kavriLux")), QStringLiteral("80px"));
    QCOMPARE(value(QStringLiteral("Images/Splash/Images/Splash/splash-bg-qv.png"), QStringLiteral("kavriLux")),
             QStringLiteral("Images/Splash/Images/Splash/QVLux7-splashscreen-resize.png"));

    // Only kavriLux replaces this animation. The two hasAttribute checks would also pass if the
    // entry were missing, so the comparison after them is what proves that it exists.
    const QString pairing = QStringLiteral("Images/tour/PairingAnimationTrans.gif");
    QVERIFY(!byToken.value(pairing).firstChildElement(QStringLiteral("kavri")).hasAttribute(QStringLiteral("color")));
    QVERIFY(!byToken.value(pairing).firstChildElement(QStringLiteral("lintervale")).hasAttribute(QStringLiteral("color")));
    QCOMPARE(value(pairing, QStringLiteral("kavriLux")), QStringLiteral("Images/tour/bluetooth-animation-placement.png"));

    // Every other token has a value for all three keys; images keep their own path here.
    for (auto it = byToken.constBegin(); it != byToken.constEnd(); ++it) {
        if (it.key() == pairing)
            continue;
        for (const QString& brand : {QStringLiteral("kavri"), QStringLiteral("kavriLux"), QStringLiteral("lintervale")})
            QVERIFY2(!value(it.key(), brand).isEmpty(), qPrintable(it.key()));
        // An image token is itself a path, and kavri maps it to that same path. The other two
        // brands may point to a different file.
        if (it.key().contains(QLatin1String("Images/")))
            QCOMPARE(value(it.key(), QStringLiteral("kavri")), it.key());
    }
}

void TestResources::networkDefaults()
{
    const QDomDocument document = loadResource(QStringLiteral(":/NetSettings.xml"));
    // Gathers tag and value in document order, so the comparison also fails on a setting that is
    // added, removed or moved. The probe address is kept apart, because its rules are checked
    // below without fixing the address itself.
    QStringList values;
    QString probe;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("InternetMonitorDestination"))
            probe = e.attribute(QStringLiteral("value"));
        else
            values.append(e.tagName() + QLatin1Char('=') + e.attribute(QStringLiteral("value")));
    }
    QCOMPARE(values, QStringList({QStringLiteral("InternetMonitorTimeout=5000"),
                                  QStringLiteral("HelpReqTimeout=30000"),
                                  QStringLiteral("StatisticReqTimeout=5000"),
                                  QStringLiteral("CrashRepTimeout=5000"),
                                  QStringLiteral("UpdateManagerTimeout=600000"),
                                  QStringLiteral("UpdateManagerRETRIES=5")}));

    // A public web address that every install probes, named in the README
    // for administrators who want another.
    const QUrl url(probe, QUrl::StrictMode);
    // StrictMode makes a malformed address invalid where the default mode would try to repair it.
    // The dot in the host rules out bare names such as localhost.
    QVERIFY2(url.isValid() && !url.host().isEmpty() && url.host().contains(QLatin1Char('.')), qPrintable(probe));
    QVERIFY2(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"), qPrintable(probe));
    // The address must not carry a user name or password.
    QVERIFY(url.userInfo().isEmpty());
    QFile readme(QStringLiteral(QUOVI_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    // The README must contain the address exactly as the resource spells it, so the two have to be
    // changed together. An empty address, which any text would contain, has already failed above.
    QVERIFY2(readme.readAll().contains(probe.toUtf8()), qPrintable(probe));
}

// Starts the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"

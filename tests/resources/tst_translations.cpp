// The interface translation sources and the files the build makes of them.
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One <message> entry together with the context it stood in. finished stays false until
// readSource() has seen the entry's <translation> element.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Walks the XML once and keeps the latest context name for the messages that follow it. A message
// joins the list at its <translation> element, so <source> has to come before it. A file that
// cannot be opened gives an empty list, which the size check in everyTextIsTranslated() turns into
// a failure.
QList<Message> readSource(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // atEnd() also becomes true on malformed XML, so the messages read up to that point are
    // returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Read before readElementText(), which moves the reader on to the end tag, where the
            // attributes are gone. Whatever the type attribute holds, "unfinished" for instance,
            // counts as not finished.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    return messages;
}

// The parts a translation must keep: placeholders and colour-map tokens.
QStringList markers(const QString &text)
{
    // One digit is taken after the percent sign, so "%12" is found as "%1". The text "%2 of %1
    // #COLMAP_A" yields "#COLMAP_A", "%1", "%2" after sorting.
    static const QRegularExpression marker(QStringLiteral("%\\d|#COLMAP_[A-Z]"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a translation put its placeholders in another order. Repeats stay in the list,
    // so using "%1" twice differs from using it once.
    found.sort();
    return found;
}

// A translation key carries no placeholders itself; these are the ones its
// texts must hold (the code fills them in).
QStringList keyMarkers(const QString &source)
{
    // Matches keys such as "GuideForm::SOME_KEY" or "SOME_KEY". Ordinary text such as "Cancel"
    // ends in small letters, does not match, and must keep its own markers.
    static const QRegularExpression key(QStringLiteral("^[A-Z][A-Za-z]*(::)?[A-Z_]+$"));
    if (!key.match(source).hasMatch())
        return markers(source);
    // The list is written in sorted order because it is compared with the sorted result of
    // markers().
    if (source == QLatin1String("LANGUAGE_FROM_TO_STR"))
        return {QStringLiteral("%1"), QStringLiteral("%2")};
    if (source == QLatin1String("TOUR_FROM_LANG_TRANS"))
        return {QStringLiteral("%1")};
    // Texts behind other keys must hold neither placeholders nor colour tokens.
    return {};
}

const char *const kLocales[] = {"en_US", "de_DE", "he_IL"};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void compiledBesideTheProgram_data();
    void compiledBesideTheProgram();
};

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : kLocales)
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, locale);
    const QList<Message> messages =
        readSource(QStringLiteral(QUOVI_TRANSLATION_SOURCES "/kavri_%1.ts").arg(locale));
    // Without this an unreadable file would pass, since the loop below would have nothing to
    // check.
    QVERIFY(messages.size() > 50);
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(where));
        QVERIFY2(markers(message.translation) == keyMarkers(message.source), qPrintable(where));
    }
}

void TestTranslations::compiledBesideTheProgram_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US") << "en_US" << "Connect your scanner to start scanning";
    QTest::newRow("de_DE") << "de_DE" << "Schließen Sie Ihren Scanner an,\num mit dem Scannen zu beginnen";
    QTest::newRow("he_IL") << "he_IL" << "חבר את הסורק כדי להתחיל לסרוק";
}

void TestTranslations::compiledBesideTheProgram()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QUOVI_TRANSLATIONS_DIR "/kavri_%1.qm").arg(locale)));
    // Asks the loaded file directly; the translator is never installed, so one row cannot affect
    // the next.
    QCOMPARE(translator.translate("MiniMasterForm", "DISCONNECTED_SCAN_SCANNING_TEXT"), text);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

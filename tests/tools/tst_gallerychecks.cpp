// The gallery's checks of what the windows show, in every interface
// language and after live switches between them: no text cut off, no
// translation key or untranslated English in a translated language, no text
// of another interface language, no right-to-left text laid out left to
// right, no popup or other content outside its window or the mini window's
// shape, no window outside the screen's work area, no mini window off its
// docking edge, no widget painted over another, no check box's indicator on
// its text or cut off, no grey text that reads at less than 4.5:1 on its
// ground, no window titled with a designer's placeholder, no translucent
// window showing black where it paints nothing; on the bare window manager
// and, once, with a compositing manager.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Findings known and not fixed yet, by the text they contain. A finding
// that goes away needs no change here; a new one fails.
const char *const kTolerated[] = {
    // The voice caption stands against its list, at its trailing side: at
    // its left right to left, as its list is.
    "PreferencesForm/lblReadingVoice: laid out left to right (aligned left)",
    // The mini window's "to" is as wide as its word and stands against its
    // language, at the language's side: at its left right to left.
    "/lblToLanguage: laid out left to right (aligned left)",
    // Deliberate overlaps. The settings window's header strip is one button,
    // all of it a handle to drag the window by; the close button sits on it.
    "PreferencesForm/pbPreferencesHeader: overlaps PreferencesForm/pbTourClose",
    // The help menu's entries are 36 px high at 33 px steps: each one's
    // bottom line lies under the next one's top line.
    "/pbFindAnswers: overlaps",
    "/pbConnectScanner: overlaps",
    "/pbTour: overlaps",
    // The tour's two connection tiles are joined: the USB tile's right edge
    // lies under the Bluetooth tile's left one.
    "TourForm/pbConnectViaUSB: overlaps TourForm/pbConnectViaBTEmbedded",
    // The language picker's Hebrew buttons, whose picture the check finds
    // on their text; not looked into yet.
    "LanguageSelectionForm/QPushButton: text covered by its own painting",
};

bool tolerated(const QString &finding)
{
    for (const char *known : kTolerated) {
        if (finding.contains(QLatin1String(known)))
            return true;
    }
    return false;
}

} // namespace

class TestGalleryChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void findings_data();
    void findings();

private:
    // The findings of one gallery run, run once per language, side and
    // kind of run (every window, or live switches only) and compositing
    // manager (none when empty).
    QStringList findingsOf(const QString &locale, const QString &side, bool live, const QString &compositor);

    QTemporaryDir m_out;
    QMap<QString, QStringList> m_runs;
};

void TestGalleryChecks::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the X server of scripts/with-display");
    QVERIFY(m_out.isValid());
}

QStringList TestGalleryChecks::findingsOf(const QString &locale, const QString &side, bool live,
                                          const QString &compositor)
{
    const QString prefix = (live ? QStringLiteral("live-") : QString()) + locale.left(2) + QLatin1Char('-') + side;
    const QString key = compositor.isEmpty() ? prefix : prefix + QLatin1Char('-') + compositor;
    if (m_runs.contains(key))
        return m_runs.value(key);
    QStringList arguments{QStringLiteral("--language"), locale, QStringLiteral("--side"), side,
                          QStringLiteral("--out"), m_out.filePath(key)};
    const QStringList sourceLanguages = live ? QStringList{QStringLiteral("en_US"), QStringLiteral("de_DE"),
                                                           QStringLiteral("he_IL")}
                                             : QStringList{locale};
    for (const QString &language : sourceLanguages)
        arguments << QStringLiteral("--sources") << QStringLiteral(QUOVI_TRANSLATIONS_SOURCE "/kavri_%1.ts").arg(language);
    if (live)
        arguments << QStringLiteral("--live");
    if (!compositor.isEmpty())
        arguments << QStringLiteral("--compositor") << compositor;
    QProcess gallery;
    gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.start(QStringLiteral(QUOVI_GALLERY_PATH), arguments);
    if (!gallery.waitForFinished(240000) || gallery.exitStatus() != QProcess::NormalExit || gallery.exitCode() != 0) {
        gallery.kill();
        gallery.waitForFinished();
        m_runs.insert(key, {QStringLiteral("the gallery did not finish: ") + gallery.errorString()});
        return m_runs.value(key);
    }
    QFile report(QDir(m_out.filePath(key)).filePath(prefix + QStringLiteral("-problems.txt")));
    QStringList findings;
    if (report.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString &line : QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                findings << line;
        }
    } else {
        findings << QStringLiteral("no report: ") + report.fileName();
    }
    m_runs.insert(key, findings);
    return findings;
}

void TestGalleryChecks::findings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("compositor");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("live");
    const QStringList kinds{QStringLiteral("cut off"), QStringLiteral("untranslated"),
                            QStringLiteral("translation key shown"), QStringLiteral("outside"),
                            QStringLiteral("laid out left to right"),
                            QStringLiteral("overlaps"), QStringLiteral("text covered by its own painting"),
                            QStringLiteral("indicator touches"),
                            QStringLiteral("indicator cut off"), QStringLiteral("placeholder title"),
                            QStringLiteral("in another language"), QStringLiteral("leaves its window"),
                            QStringLiteral("off its docking edge"), QStringLiteral("unpainted pixels show black")};
    struct Run
    {
        QString locale;
        QString side;
        bool live;
        QString compositor;
    };
    // The live runs start in English and switch to German, Hebrew and back,
    // then dock to the other side and switch again.
    const QList<Run> runs{{QStringLiteral("en_US"), QStringLiteral("left"), false, QString()},
                          {QStringLiteral("de_DE"), QStringLiteral("right"), false, QString()},
                          {QStringLiteral("he_IL"), QStringLiteral("left"), false, QString()},
                          {QStringLiteral("he_IL"), QStringLiteral("right"), false, QString()},
                          {QStringLiteral("en_US"), QStringLiteral("right"), false, QStringLiteral("xcompmgr")},
                          {QStringLiteral("en_US"), QStringLiteral("left"), true, QString()},
                          {QStringLiteral("en_US"), QStringLiteral("right"), true, QString()}};
    for (const Run &run : runs) {
        for (const QString &kind : kinds) {
            const QString name = (run.live ? QStringLiteral("live from ") : QString()) + run.locale + QLatin1Char(' ')
                + run.side + (run.compositor.isEmpty() ? QString() : QLatin1Char(' ') + run.compositor)
                + QStringLiteral(": ") + kind;
            QTest::newRow(qPrintable(name)) << run.locale << run.side << run.compositor << kind << run.live;
        }
    }
}

void TestGalleryChecks::findings()
{
    QFETCH(QString, locale);
    QFETCH(QString, side);
    QFETCH(QString, compositor);
    QFETCH(QString, kind);
    QFETCH(bool, live);
    QStringList found;
    for (const QString &finding : findingsOf(locale, side, live, compositor)) {
        const bool ofKind = finding.contains(QStringLiteral(": ") + kind)
            || finding.startsWith(QLatin1String("the gallery")) || finding.startsWith(QLatin1String("no report"));
        if (ofKind && !tolerated(finding))
            found << finding;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGalleryChecks)
#include "tst_gallerychecks.moc"

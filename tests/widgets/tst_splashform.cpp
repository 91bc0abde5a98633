/*
 * Checks the splash window from the outside, through labels found by object name: the loading
 * text, the version values, the bar animation, the place on the screen, closing and a change of
 * language. Resources and settings are loaded once before the first form is made, and each test
 * then builds its own form. Expected texts are English except where a FakeTranslator supplies
 * others.
 */
#include "widgets/SplashForm.h"

#include "resources/QuoviResources.h"
#include "support/DefaultSettings.h"
#include "support/FakeTranslator.h"

#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

QLabel *label(QWidget &form, const char *name)
{
    QLabel *widget = form.findChild<QLabel *>(QLatin1String(name));
    // Ends the whole run, because the callers use the returned pointer without checking it.
    if (!widget)
        qFatal("missing label %s", name);
    return widget;
}

} // namespace

class TestSplashForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadingText_data();
    void loadingText();
    void showMeShowsVersionsAndAnimation();
    void showMeCentresOnScreen();
    void closeOnlyHides();
    void languageChangeRetranslatesForm();

private:
    std::unique_ptr<DefaultSettings> m_settings;
};

void TestSplashForm::initTestCase()
{
    initQuoviResources();
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
}

void TestSplashForm::loadingText_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("shown");
    // Without a phase the blank in front of it goes too, so the comma follows "Loading" directly.
    QTest::newRow("no phase") << QString() << QStringLiteral("Loading, please wait...");
    QTest::newRow("phase") << QStringLiteral("languages") << QStringLiteral("Loading languages, please wait...");
    // A placeholder inside the phase must come out as it went in; a further arg() on the assembled
    // text would replace it.
    QTest::newRow("percent in phase") << QStringLiteral("%1 done") << QStringLiteral("Loading %1 done, please wait...");
}

void TestSplashForm::loadingText()
{
    QFETCH(QString, phase);
    QFETCH(QString, shown);
    SplashForm splash;
    splash.setLoadingText(phase);
    QCOMPARE(label(splash, "loadingLabel")->text(), shown);
}

void TestSplashForm::showMeShowsVersionsAndAnimation()
{
    SplashForm splash;
    // Set first to show that showMe() drops an earlier phase: the text checked below is the one
    // without any.
    splash.setLoadingText(QStringLiteral("earlier"));
    splash.showMe();
    QVERIFY(splash.isVisible());
    QCOMPARE(label(splash, "loadingLabel")->text(), QStringLiteral("Loading, please wait..."));
    QCOMPARE(label(splash, "versionValueLabel")->text(), QStringLiteral("4.0.8"));
    QCOMPARE(label(splash, "packageVersionValueLabel")->text(), QStringLiteral("4.0.8"));
    QMovie *movie = label(splash, "lblBarAnimation")->movie();
    QVERIFY(movie);
    QCOMPARE(movie->state(), QMovie::Running);
    // A movie with a single frame could be running and still show a bar that never moves.
    QVERIFY(movie->frameCount() > 1);
}

void TestSplashForm::showMeCentresOnScreen()
{
    SplashForm splash;
    splash.showMe();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // Centres are whole pixels, so a window and a screen of unlike parity cannot meet exactly. One
    // pixel off in one direction passes; one off in both gives a distance of 2 and fails. It polls
    // because the window may still be moved after it is exposed.
    QTRY_VERIFY2((splash.frameGeometry().center() - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("splash centred at %1,%2, the screen at %3,%4")
                                .arg(splash.frameGeometry().center().x())
                                .arg(splash.frameGeometry().center().y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
}

void TestSplashForm::closeOnlyHides()
{
    SplashForm splash;
    splash.showMe();
    // close() answers false when the widget refuses the close event, yet the form must be gone
    // from view.
    QVERIFY(!splash.close());
    QVERIFY(splash.isHidden());
}

void TestSplashForm::languageChangeRetranslatesForm()
{
    SplashForm splash;
    splash.showMe();
    // Has to come after showMe(), which would reset the phase.
    splash.setLoadingText(QStringLiteral("settings"));
    FakeTranslator translator;
    translator.add("SplashForm", "version:", QStringLiteral("Version:"));
    translator.add("SplashForm", "Loading", QStringLiteral("Laden"));
    // The phase is looked up in another context than the form's own texts. Sources without an
    // entry here, such as "package version:", stay English.
    translator.add("GlobalSettings", "settings", QStringLiteral("Einstellungen"));
    QCoreApplication::installTranslator(&translator);
    // Top-level widgets receive the language change as a posted event, so the event loop must run
    // before the labels are read.
    QCoreApplication::processEvents();

    QCOMPARE(label(splash, "versionLabel")->text(), QStringLiteral("Version:"));
    QCOMPARE(label(splash, "packageVersionLabel")->text(), QStringLiteral("package version:"));
    // The phase shown when the language changes is shown in the new one.
    QCOMPARE(label(splash, "loadingLabel")->text(), QStringLiteral("Laden Einstellungen, please wait..."));
    // The values are not translatable texts, and retranslating the form must leave them in place.
    QCOMPARE(label(splash, "versionValueLabel")->text(), QStringLiteral("4.0.8"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSplashForm)
#include "tst_splashform.moc"

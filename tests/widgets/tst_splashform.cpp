#include "widgets/SplashForm.h"

#include "app/QApp.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"
#include "support/FakeTranslator.h"

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QtTest>

namespace {

QLabel *label(QWidget &form, const char *name)
{
    QLabel *widget = form.findChild<QLabel *>(QLatin1String(name));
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
    void closeOnlyHides();
    void languageChangeRetranslatesForm();
};

void TestSplashForm::initTestCase()
{
    initQuoviResources();
}

void TestSplashForm::loadingText_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no phase") << QString() << QStringLiteral("Loading, please wait...");
    QTest::newRow("phase") << QStringLiteral("languages") << QStringLiteral("Loading languages, please wait...");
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
    QCOMPARE(splash.size(), QSize(591, 331));
    splash.setLoadingText(QStringLiteral("earlier"));
    splash.showMe();
    QVERIFY(splash.isVisible());
    QCOMPARE(label(splash, "loadingLabel")->text(), QStringLiteral("Loading, please wait..."));
    QCOMPARE(label(splash, "versionValueLabel")->text(), QStringLiteral("4.0.8"));
    QCOMPARE(label(splash, "packageVersionValueLabel")->text(), QApp::getSettings()->getPackageVersion());
    QCOMPARE(splash.findChild<QFrame *>(QStringLiteral("frame"))->geometry(), QRect(100, 160, 241, 80));
    QMovie *movie = label(splash, "lblBarAnimation")->movie();
    QVERIFY(movie);
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(movie->frameCount() > 1);
}

void TestSplashForm::closeOnlyHides()
{
    SplashForm splash;
    splash.showMe();
    QVERIFY(!splash.close());
    QVERIFY(splash.isHidden());
}

void TestSplashForm::languageChangeRetranslatesForm()
{
    SplashForm splash;
    splash.showMe();
    splash.setLoadingText(QStringLiteral("settings"));
    FakeTranslator translator;
    translator.add("SplashForm", "version:", QStringLiteral("Version:"));
    translator.add("SplashForm", "Loading", QStringLiteral("Laden"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();

    QCOMPARE(label(splash, "versionLabel")->text(), QStringLiteral("Version:"));
    QCOMPARE(label(splash, "packageVersionLabel")->text(), QStringLiteral("package version:"));
    // The run-time texts stay until they are set again.
    QCOMPARE(label(splash, "loadingLabel")->text(), QStringLiteral("Loading settings, please wait..."));
    QCOMPARE(label(splash, "versionValueLabel")->text(), QStringLiteral("4.0.8"));
    splash.setLoadingText(QStringLiteral("settings"));
    QCOMPARE(label(splash, "loadingLabel")->text(), QStringLiteral("Laden settings, please wait..."));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSplashForm)
#include "tst_splashform.moc"

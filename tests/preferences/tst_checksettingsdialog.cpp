/*
 * Drives the settings check dialog through a real QApp and reads the outcome from its labels, its
 * visibility and the XML that the settings write. For each test init() builds a new
 * GlobalSettings, installs it as the application's own and primes it from a short XML text;
 * cleanup() puts the windows away and takes the installation back. The dialog comes from the
 * application object and is not rebuilt per test, so state left in it carries over unless init()
 * or the test sets it again. main() builds that application object itself, since both windows are
 * reached through it.
 */
#include "support/FakeTranslator.h"
#include "support/ScopedProgramObject.h"
#include "support/TempSettingsDir.h"

#include "app/QApp.h"
#include "preferences/CheckSettingsDialog.h"
#include "preferences/PreferencesForm.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The writer appends to the string, so a test can search the stored form of the settings without
// reading a settings file back.
QString writtenUserSettings(GlobalSettings &settings)
{
    QString text;
    QXmlStreamWriter writer(&text);
    settings.writeXml(writer, QStringLiteral("UserSettings"));
    return text;
}

// The name must be that of an existing QLabel somewhere below the dialog, as the pointer is used
// directly; findChild() searches nested widgets too.
QString labelText(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

// The settings check dialog of the application: what it shows, when it
// shows, and the "Don't show again" choice as the user settings file keeps
// it.
class TestCheckSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storedChoice_data();
    void storedChoice();
    void values_data();
    void values();
    void choices_data();
    void choices();
    void languageChangeKeepsValues();

private:
    CheckSettingsDialog *dialog() const { return QApp::getInstance()->getCheckSettingsDialog(); }
    void click(const char *name);

    TempSettingsDir m_dirs;
    // Declared before m_installedSettings, which refers to it: members are destroyed in reverse
    // order, so the installation ends before the settings object does.
    std::unique_ptr<GlobalSettings> m_settings;
    // Installs m_settings for one test; the application object's own, which
    // it deletes as it ends, is back in place after each.
    std::optional<ScopedSettings> m_installedSettings;
};

void TestCheckSettingsDialog::initTestCase()
{
    initQuoviResources();
    GlobalSettings::setDirectories(m_dirs.allUsersPath(), m_dirs.userPath());
    // The expected label texts are the English ones, and values() looks the engine language's name
    // up under en_US.
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
}

void TestCheckSettingsDialog::init()
{
    m_settings = std::make_unique<GlobalSettings>();
    m_installedSettings.emplace(m_settings.get());
    QVERIFY(m_settings->init(true));
    // The 1 is given explicitly because an earlier test may have left the dialog at "don't show",
    // and showCheckSettingsDialog() would then show nothing.
    QXmlStreamReader reader(QStringLiteral("<Settings ver=\"14\"><showSettingsDialog value=\"1\"/></Settings>"));
    QVERIFY(m_settings->readXml(reader));
}

void TestCheckSettingsDialog::cleanup()
{
    // The windows outlive the test, so they are put away by hand while this test's settings are
    // still installed.
    dialog()->close();
    QApp::getInstance()->getPreferencesForm()->hide();
    m_installedSettings.reset();
}

// QAbstractButton covers the push buttons and the check box alike. click() toggles the box and
// emits clicked() as a user's click does, which setChecked() would not.
void TestCheckSettingsDialog::click(const char *name)
{
    auto *widget = dialog()->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY(widget);
    widget->click();
}

void TestCheckSettingsDialog::storedChoice_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("shows");
    QTest::newRow("don't show") << "<showSettingsDialog value=\"0\"/>" << false;
    QTest::newRow("show") << "<showSettingsDialog value=\"1\"/>" << true;
    // The dialog keeps the choice it had; the program starts with it enabled.
    QTest::newRow("no element") << "" << true;
}

void TestCheckSettingsDialog::storedChoice()
{
    QFETCH(QString, element);
    QFETCH(bool, shows);
    // For the row without an element this is an empty Settings document, so the 1 read in init()
    // still holds and the dialog shows.
    QXmlStreamReader reader(QStringLiteral("<Settings ver=\"14\">%1</Settings>").arg(element));
    QVERIFY(m_settings->readXml(reader));
    dialog()->showCheckSettingsDialog();
    QCOMPARE(dialog()->isVisible(), shows);
}

void TestCheckSettingsDialog::values_data()
{
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("scanType");
    QTest::addColumn<QString>("handText");
    QTest::addColumn<QString>("typeText");
    QTest::newRow("right, text") << int(HAND_RIGHT) << int(SCAN_TEXT) << "Right handed" << "Text";
    QTest::newRow("left, numbers") << int(HAND_LEFT) << int(SCAN_NUMBERS) << "Left handed" << "Numbers";
    // Table and single word scans have no caption of their own here; both are shown as "Text".
    QTest::newRow("table shows text") << int(HAND_RIGHT) << int(SCAN_TABLE) << "Right handed" << "Text";
    QTest::newRow("single word") << int(HAND_LEFT) << int(SCAN_SINGLE_WORD) << "Left handed" << "Text";
    QTest::newRow("image") << int(HAND_RIGHT) << int(SCAN_IMAGE) << "Right handed" << "Image";
    QTest::newRow("barcode") << int(HAND_RIGHT) << int(SCAN_BARCODE) << "Right handed" << "Barcode";
}

void TestCheckSettingsDialog::values()
{
    QFETCH(int, hand);
    QFETCH(int, scanType);
    QFETCH(QString, handText);
    QFETCH(QString, typeText);
    m_settings->setScanningHand(HandSide(hand));
    m_settings->setScanType(ScanType(scanType));
    EngineLanguageMeta language;
    m_settings->getCurrentEngineLanguage(language);
    // An empty name would let the last comparison pass against a blank label.
    QVERIFY(!language.getTr(QStringLiteral("en_US")).name.isEmpty());

    dialog()->showCheckSettingsDialog();

    QVERIFY(dialog()->isVisible());
    QCOMPARE(labelText(dialog(), "scanningHandLabel"), handText);
    QCOMPARE(labelText(dialog(), "scanTypeLabel"), typeText);
    QCOMPARE(labelText(dialog(), "scanninLanguageLabel"), language.getTr(QStringLiteral("en_US")).name);
}

void TestCheckSettingsDialog::choices_data()
{
    QTest::addColumn<QStringList>("boxClicks"); // clicks on the box before the button
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("settingsPage"); // -1: the settings window stays hidden
    QTest::addColumn<QString>("stored");
    QTest::newRow("ok") << QStringList() << "okButton" << -1 << "1";
    QTest::newRow("don't show, settings") << QStringList{"on"} << "settingsButton" << 0 << "0";
    QTest::newRow("don't show, scanning tips") << QStringList{"on"} << "scanningTipsButton" << 1 << "0";
    // Two clicks leave the box as it started, so 1 stays stored and the dialog shows again.
    QTest::newRow("on and off again, ok") << QStringList{"on", "off"} << "okButton" << -1 << "1";
}

void TestCheckSettingsDialog::choices()
{
    QFETCH(QStringList, boxClicks);
    QFETCH(QString, button);
    QFETCH(int, settingsPage);
    QFETCH(QString, stored);
    PreferencesForm *preferences = QApp::getInstance()->getPreferencesForm();
    dialog()->showCheckSettingsDialog();
    QVERIFY(dialog()->isVisible());
    auto *box = dialog()->findChild<QCheckBox *>(QStringLiteral("dontShowAgainCB"));
    // An earlier row may have left the box ticked. From unticked, an odd number of clicks means
    // "don't show".
    box->setChecked(false);
    for (int i = 0; i < boxClicks.size(); ++i)
        click("dontShowAgainCB");

    click(button.toLatin1().constData());

    QVERIFY(dialog()->isHidden());
    QCOMPARE(preferences->isVisible(), settingsPage >= 0);
    if (settingsPage >= 0)
        QCOMPARE(preferences->findChild<QTabWidget *>()->currentIndex(), settingsPage);
    // The stored value is the reverse of the box: a ticked box is written as 0.
    QVERIFY(writtenUserSettings(*m_settings)
                .contains(QStringLiteral("<showSettingsDialog value=\"%1\"/>").arg(stored)));
    // The choice takes effect at once: after a stored 0 this call leaves the dialog hidden, with
    // no settings read in between.
    dialog()->showCheckSettingsDialog();
    QCOMPARE(dialog()->isVisible(), stored == QLatin1String("1"));
}

void TestCheckSettingsDialog::languageChangeKeepsValues()
{
    m_settings->setScanningHand(HAND_LEFT);
    m_settings->setScanType(SCAN_BARCODE);
    EngineLanguageMeta language;
    m_settings->getCurrentEngineLanguage(language);
    dialog()->showCheckSettingsDialog();
    QCOMPARE(labelText(dialog(), "scanTypeLabel"), QStringLiteral("Barcode"));

    FakeTranslator translator;
    translator.add("CheckSettingsDialog", "Scanning hand:", QStringLiteral("Scanhand:"));
    translator.add("CheckSettingsDialog", "Left handed", QStringLiteral("Linkshändig"));
    translator.add("CheckSettingsDialog", "Barcode", QStringLiteral("Strichcode"));
    QCoreApplication::installTranslator(&translator);
    // The language changes before the event is sent, because the scanning language label takes its
    // name from the current language while the event is handled. sendEvent() returns after that,
    // so translator and language can be taken back before the labels are compared.
    QApp::setCurrentLanguage(QStringLiteral("de_DE"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog(), &change);
    QCoreApplication::removeTranslator(&translator);
    QApp::setCurrentLanguage(QStringLiteral("en_US"));

    QCOMPARE(labelText(dialog(), "label_3"), QStringLiteral("Scanhand:"));
    QCOMPARE(labelText(dialog(), "scanningHandLabel"), QStringLiteral("Linkshändig"));
    QCOMPARE(labelText(dialog(), "scanninLanguageLabel"), language.getTr(QStringLiteral("de_DE")).name);
    QCOMPARE(labelText(dialog(), "scanTypeLabel"), QStringLiteral("Strichcode"));
}

// Written out in place of QTEST_MAIN because the tests need a QApp as their application object.
// The process id in its name keeps two runs at the same time apart.
int main(int argc, char **argv)
{
    QApp::initTypes();
    QApp app(QStringLiteral("Quovi settings check test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestCheckSettingsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checksettingsdialog.moc"

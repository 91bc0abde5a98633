#include "MiniWindowHistory.h"
#include "MiniWindowTestKit.h"
#include "support/RecordingItemTranslator.h"
#include "support/TempSettingsDir.h"

#include "app/QApp.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "preferences/CheckSettingsDialog.h"
#include "settings/GlobalSettings.h"

#include <QtTest>

#include <memory>

// The scanning-settings check the mini window offers when it shows the
// third item of the history on the program's first start: once per run.
// The offer is made once for the whole program, so the later starts are
// tested first.
class TestMiniSettingsCheck : public QObject, protected MiniWindowTestKit::SideFormsFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void laterStartsNeverOffer();
    void firstStartOffersOnTheThirdItemOnce();

private:
    // Scans count items; answers whether the dialog showed after each.
    QList<bool> scanAndWatch(int count);
    CheckSettingsDialog *dialog() const { return QApp::getInstance()->getCheckSettingsDialog(); }

    TempSettingsDir m_dirs;
    // The application object's own, which it deletes as it ends.
    GlobalSettings *m_appSettings = nullptr;
    ItemTranslator *m_appTranslator = nullptr;
    GlobalSettings *m_settings = nullptr;
    RecordingItemTranslator m_translator;
    std::unique_ptr<MiniWindowHistory> m_history;
};

void TestMiniSettingsCheck::initTestCase()
{
    GlobalSettings::setDirectories(m_dirs.allUsersPath(), m_dirs.userPath());
    m_appSettings = QApp::getSettings();
    m_appTranslator = QApp::getTranslator();
    QApp::setTranslator(&m_translator);
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
}

void TestMiniSettingsCheck::cleanupTestCase()
{
    QApp::setSettings(m_appSettings);
    QApp::setTranslator(m_appTranslator);
}

void TestMiniSettingsCheck::init()
{
    m_settings = MiniWindowTestKit::freshSettings();
    QVERIFY(m_settings->init(true));
    makeWindow();
    m_controller->setCurrentData({});
    m_history = std::make_unique<MiniWindowHistory>(m_controller.get(), m_settings);
    attach(WIDGET_SIDE_LEFT);
    m_controller->show();
    dialog()->setDontShowAgainCBStatus(false);
}

void TestMiniSettingsCheck::cleanup()
{
    dialog()->close();
    m_history.reset();
    dropWindow();
}

QList<bool> TestMiniSettingsCheck::scanAndWatch(int count)
{
    QList<bool> shown;
    for (int i = 0; i < count; ++i) {
        m_history->scan(QStringLiteral("line %1").arg(i + 1));
        shown << dialog()->isVisible();
        dialog()->close();
    }
    return shown;
}

void TestMiniSettingsCheck::laterStartsNeverOffer()
{
    m_settings->setIsFirstStart(false);
    QCOMPARE(scanAndWatch(4), (QList<bool>{false, false, false, false}));
}

void TestMiniSettingsCheck::firstStartOffersOnTheThirdItemOnce()
{
    m_settings->setIsFirstStart(true);
    QCOMPARE(scanAndWatch(4), (QList<bool>{false, false, true, false}));

    // Showing the third item again offers nothing.
    m_controller->setOCRText(2);
    QVERIFY(!dialog()->isVisible());
}

int main(int argc, char **argv)
{
    QApp::initTypes();
    QApp app(QStringLiteral("Quovi settings check offer test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestMiniSettingsCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_minisettingscheck.moc"

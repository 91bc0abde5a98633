/*
 * Clicks each entry of the help menu and checks what follows in the program around it: the signals
 * of the settings window and the number of envelopes handed to the Statistics sender.
 * initTestCase() stores two service addresses and installs a counting sender, which entry() reads
 * through m_envelopesSent and cleanupTestCase() takes away again. The other tests read the arrow's
 * style sheet for a given side and send change events straight to the form. main() builds a QApp
 * itself, because entry() reaches the settings window through it.
 */
#include "support/FakeTranslator.h"
#include "support/RecordingLinkOpener.h"
#include "support/ScopedPlatformObject.h"
#include "support/SignalRecorder.h"

#include "app/QApp.h"
#include "onboarding/QuestionMarkMenuForm.h"
#include "preferences/PreferencesForm.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kHelpCentre = QStringLiteral("http://127.0.0.1/support/QuoviGlide7");
const QString kSupportPage = QStringLiteral("https://127.0.0.1/en-us/conversation/new/2");

} // namespace

// The mini window's help menu: where each entry leads (which web page is
// tst_servicepage's), and where its arrow points.
class TestQuestionMarkMenuForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void entry_data();
    void entry();
    void arrowSide_data();
    void arrowSide();
    void languageAndLocaleChange();

private:
    // Raised by the sender on each call, whatever its arguments. entry() sets it to zero right
    // before the click, so that envelopes from building the forms don't count.
    int m_envelopesSent = 0;
};

void TestQuestionMarkMenuForm::initTestCase()
{
    GlobalSettings *settings = QApp::getSettings();
    settings->setServiceSetting(ServiceSetting::HelpCentreAddress, kHelpCentre);
    settings->setServiceSetting(ServiceSetting::SupportRequestAddress, kSupportPage);
    Statistics::getInstance()->setSender([this](bool, const QJsonDocument &) { ++m_envelopesSent; });
}

void TestQuestionMarkMenuForm::cleanupTestCase()
{
    // The installed sender captures this, so it has to go before the test object does.
    Statistics::getInstance()->setSender(Statistics::Sender());
}

void TestQuestionMarkMenuForm::entry_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("settingsWindowSignals");
    // The signal list is compared in order: for "connect scanner", ScannerSearchReq() must be
    // recorded before showScannerConnect().
    QTest::newRow("find answers") << "pbFindAnswers"
                                  << "Find answers" << QStringList();
    QTest::newRow("connect scanner") << "pbConnectScanner"
                                     << "Connect Scanner ..."
                                     << QStringList{"ScannerSearchReq()", "showScannerConnect()"};
    QTest::newRow("tour") << "pbTour"
                          << "Tour ..." << QStringList{"showTour()"};
    // The usage event is handed on, and only the serial-number event ever
    // leaves the program.
    QTest::newRow("contact support") << "pbContactSupport"
                                     << "Contact support ..." << QStringList();
}

void TestQuestionMarkMenuForm::entry()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QStringList, settingsWindowSignals);

    RecordingLinkOpener opener;
    // Declared after opener: locals are destroyed in reverse order, so this scope ends while
    // opener still exists.
    const ScopedPlatformObject<LinkOpener> installed(opener);
    SignalRecorder recorder;
    PreferencesForm *preferences = QApp::getInstance()->getPreferencesForm();
    // No row expects showContactUs(); it is watched so that a row fails if it is emitted after
    // all.
    for (const char *signal : {SIGNAL(ScannerSearchReq()), SIGNAL(showScannerConnect()), SIGNAL(showTour()),
                               SIGNAL(showContactUs())})
        QVERIFY(recorder.watch(preferences, signal));
    QuestionMarkMenuForm menu;
    menu.show();
    m_envelopesSent = 0;

    auto *entry = menu.findChild<QPushButton *>(button);
    QVERIFY(entry);
    QCOMPARE(entry->text(), text);
    QTest::mouseClick(entry, Qt::LeftButton);

    QVERIFY(menu.isHidden());
    QCOMPARE(recorder.lines(), settingsWindowSignals);
    QCOMPARE(m_envelopesSent, 0);
}

void TestQuestionMarkMenuForm::arrowSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("position");
    QTest::newRow("left") << 0 << "top left;}";
    QTest::newRow("right") << 1 << "top right;}";
    // 7 is neither of the two sides above and must fall back to the centre.
    QTest::newRow("other") << 7 << "top center;}";
}

void TestQuestionMarkMenuForm::arrowSide()
{
    QFETCH(int, side);
    QFETCH(QString, position);
    QuestionMarkMenuForm menu;
    menu.setSide(WidgetSide(side));
    const QString style = menu.findChild<QFrame *>(QStringLiteral("ArrowFrame"))->styleSheet();
    // The closing brace is part of the expected text, so the position must be the style sheet's
    // last declaration.
    QVERIFY2(style.endsWith(QStringLiteral("background-position: ") + position), qPrintable(style));
    QVERIFY(style.contains(
        QLatin1String("url(:/Images/notificationAndtooltip/Images/notificationAndtooltip/top_treangle.png)")));
}

void TestQuestionMarkMenuForm::languageAndLocaleChange()
{
    QuestionMarkMenuForm menu;
    // A locale set from outside doesn't last: after the event the menu must have the system's.
    menu.setLocale(QLocale(QStringLiteral("de_DE")));
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&menu, &localeChange);
    QCOMPARE(menu.locale().name(), QLocale(QLocale::system().name()).name());

    FakeTranslator translator;
    translator.add("QuestionMarkMenuForm", "Tour ...", QStringLiteral("Rundgang ..."));
    QCoreApplication::installTranslator(&translator);
    // Outside a running event loop the application announces no change.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&menu, &languageChange);
    // Read while the translator is installed but compared after its removal, since a failing
    // QCOMPARE leaves the function at once.
    const QString shown = menu.findChild<QPushButton *>(QStringLiteral("pbTour"))->text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, QStringLiteral("Rundgang ..."));
}

int main(int argc, char **argv)
{
    QApp::initTypes();
    // The process id gives each running copy its own application name.
    QApp app(QStringLiteral("Quovi help menu test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestQuestionMarkMenuForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_questionmarkmenuform.moc"

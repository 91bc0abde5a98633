/*
 * Drives a mini window form and its controller through Qt Test cases and checks the outcome in the
 * buttons, the settings object, the emitted signals and the requests that reach a local HTTPS
 * server. Each test starts from new settings, a new server and a new window, built by init() and
 * taken down by cleanup(). Text enters through the history's scan(), passes to the controller, and
 * comes out either as a signal caught by a recorder or lambda, or as a request that readings()
 * turns into one line of text. Table-driven tests take their rows from the matching _data slot.
 */
#include "MiniWindowHistory.h"
#include "MiniWindowTestKit.h"
#include "support/FakeWebServer.h"
#include "support/RecordingItemTranslator.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"
#include "support/TestCertificates.h"

#include "app/QApp.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"
#include "speech/HttpRequestWorker.h"
#include "widgets/QResizePB.h"

#include <QAction>
#include <QCollator>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

const QString kProxyPath = QStringLiteral("/Prod/synthesize");

// Keeps the menu's own order, which is what the sorting test compares. The button must already
// have a menu, since the pointer is used unchecked.
QStringList actionTexts(QPushButton *button)
{
    QStringList texts;
    for (const QAction *action : button->menu()->actions())
        texts << action->text();
    return texts;
}

} // namespace

// The mini window's switches against the real settings object, its
// language menus, and its read-aloud requests to the speech controller and
// to the speech proxy (a fake one over HTTPS).
class TestMiniToggles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void interlock_data();
    void interlock();
    void settingsChangesReachTheWindow();
    void cmc7HasNoSpeechNorTranslation();
    void menusAreSortedByInterfaceName_data();
    void menusAreSortedByInterfaceName();
    void languageMenusStayBesideTheirButton_data();
    void languageMenusStayBesideTheirButton();
    void choosingATargetReshowsTheItem();
    void readAloudButtonUsesTheProxy_data();
    void readAloudButtonUsesTheProxy();
    void failedReadingReturnsButtonsToIdle();
    void translationReadAloudSendsThePlainTranslation();
    void pressedButtonReadsEveryAnnouncedItem();
    void switchReadsThroughTheSpeechController();
    void features_data();
    void features();
    void readAloudAfterCompletion_data();
    void readAloudAfterCompletion();

private:
    // Valid only between init() and cleanup(), because it goes through m_form.
    MiniUiRef &ui() { return *m_form->uiRef(); }
    EngineLanguageMeta engineLanguage(const QString &id) const;
    LanguageMeta translationLanguage(const QString &id) const;
    // The proxy readings so far, each "voice|language|speed|text".
    QStringList readings() const;

    TempSettingsDir m_dirs;
    // Replaced by init() before each test and not deleted here, so a pointer or reference taken
    // from it must not be kept across tests.
    GlobalSettings *m_settings = nullptr;
    RecordingItemTranslator m_translator;
    // Takes the address of m_translator, so it has to stay declared after it: members are built in
    // declaration order and destroyed in reverse.
    const ScopedTranslator m_installedTranslator{&m_translator};
    // From here on the members are declared so that each one comes after those it is given
    // pointers to. Default destruction, which runs backwards, then matches the order cleanup()
    // uses.
    std::unique_ptr<FakeWebServer> m_proxy;
    std::unique_ptr<HttpRequestWorker> m_worker;
    std::unique_ptr<MiniForm> m_form;
    std::unique_ptr<MiniMasterForm> m_controller;
    std::unique_ptr<MiniWindowHistory> m_history;
};

// Runs once, before the first init(). The certificates must be trusted before an HTTPS request is
// made, and the directories set before init() asks for settings. A failed QVERIFY2 leaves the
// function at once, and Qt Test then runs none of the test functions.
void TestMiniToggles::initTestCase()
{
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    TestCertificates::instance().trustInProcess();
    GlobalSettings::setDirectories(m_dirs.allUsersPath(), m_dirs.userPath());
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
}

// Builds the chain from the bottom up: settings, server, worker, window, history. The server has
// to exist before its address can be stored in the settings, and the controller gets its worker,
// form and language lists before it is shown.
void TestMiniToggles::init()
{
    // Set again for each test because the menu tests switch to other interface languages and the
    // setting belongs to the whole program.
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
    m_settings = MiniWindowTestKit::freshSettings();
    QVERIFY(m_settings->init(true));
    // A new server per test means its request list starts empty, so tests can compare readings()
    // with an exact list.
    m_proxy = std::make_unique<FakeWebServer>(FakeWebServer::Scheme::Https);
    QVERIFY(m_proxy->isListening());
    m_settings->setServiceSetting(ServiceSetting::SpeechProxyAddress, m_proxy->url(QString()).toString());
    m_settings->setServiceSetting(ServiceSetting::SpeechProxyToken, QStringLiteral("proxy-token"));
    m_worker = std::make_unique<HttpRequestWorker>();

    m_form = std::make_unique<MiniForm>();
    m_controller = std::make_unique<MiniMasterForm>();
    m_controller->setSpeechProxy(m_worker.get());
    // The shown item is one per program; each test starts without one.
    m_controller->setCurrentData({});
    m_history = std::make_unique<MiniWindowHistory>(m_controller.get(), m_settings);
    m_controller->setUI(m_form.get(), WIDGET_SIDE_LEFT);
    QList<LanguageMeta> targets = m_settings->getTranslationLanguages();
    m_controller->setTranslationLanguages(targets);
    QList<EngineLanguageMeta> sources = m_settings->getEngineLanguages();
    m_controller->setScanningLanguages(sources);
    m_controller->show();
    m_settings->initSubscribers();
}

// Releases users before what they use: the history holds the controller's pointer, and the
// controller holds those of the form and the worker. Resetting the form or the worker first would
// leave the controller with dangling pointers.
void TestMiniToggles::cleanup()
{
    m_history.reset();
    m_controller.reset();
    m_form.reset();
    m_worker.reset();
    m_proxy.reset();
}

EngineLanguageMeta TestMiniToggles::engineLanguage(const QString &id) const
{
    return MiniWindowTestKit::engineLanguage(m_settings, id);
}

// Linear search by id. An unknown id gives a default-constructed language instead of a failure, so
// a caller that needs a real one has to check the result.
LanguageMeta TestMiniToggles::translationLanguage(const QString &id) const
{
    for (const LanguageMeta &language : m_settings->getTranslationLanguages()) {
        if (language.id == id)
            return language;
    }
    return LanguageMeta();
}

// Builds one line per request from its query values, in the order they were sent, joined by "|". A
// request for "x < y" with the female voice becomes "female|en|3|x < y". The order of the query
// parameters is therefore part of what the tests check.
QStringList TestMiniToggles::readings() const
{
    QStringList lines;
    for (const FakeWebServer::Request &request : m_proxy->requests()) {
        QStringList values;
        for (const auto &item : request.queryItems()) {
            // The token is left out so that expected lines hold only what concerns the reading.
            // Form encoding writes a space as "+", which is turned back here for the text value
            // alone.
            if (item.first != QLatin1String("token"))
                values << (item.first == QLatin1String("text") ? QString(item.second).replace(QLatin1Char('+'), QLatin1Char(' '))
                                                               : item.second);
        }
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}

// In each result the digits stand for translation, reading the text, and reading the translation.
// No row expects both readings at once: "the later switch wins" asks for all three and gets "101",
// because reading the translation is switched on last and turns reading the text off.
void TestMiniToggles::interlock_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<bool>("translation");
    QTest::addColumn<bool>("tts");
    QTest::addColumn<bool>("translationTts");
    QTest::addColumn<QString>("result"); // translation, tts, translation tts as 0/1
    QTest::newRow("read the text") << 0 << false << true << false << "010";
    QTest::newRow("read the translation") << 0 << true << false << true << "101";
    QTest::newRow("the later switch wins") << 0 << true << true << true << "101";
    QTest::newRow("image reads the text instead") << 2 << false << false << true << "010";
    QTest::newRow("image refuses translation") << 2 << true << false << false << "000";
    QTest::newRow("numbers refuse translation") << 3 << true << true << false << "010";
    QTest::newRow("table translates") << 4 << true << false << false << "100";
}

// The scan type is set first because it decides which switches are accepted. The order of the
// three switches after it matters too, as the "later switch wins" row depends on translation
// reading coming last.
void TestMiniToggles::interlock()
{
    QFETCH(int, scanType);
    QFETCH(bool, translation);
    QFETCH(bool, tts);
    QFETCH(bool, translationTts);
    QFETCH(QString, result);
    m_settings->setScanType(ScanType(scanType));
    m_controller->setIsTranslationActive(translation);
    // A false column makes no call at all, so that switch keeps the state it has from the fresh
    // settings or from the effect of the other switches.
    if (tts) {
        bool on = true;
        m_controller->setIsTtsActive(on);
    }
    if (translationTts) {
        bool on = true;
        m_controller->setIsTranslationTtsActive(on);
    }
    // Joins the three states into one string, so a failed comparison shows the whole combination
    // at once.
    const auto flags = [](bool a, bool b, bool c) {
        return QStringLiteral("%1%2%3").arg(int(a)).arg(int(b)).arg(int(c));
    };
    QCOMPARE(flags(m_controller->getIsTranslationActive(), m_controller->getIsTtsActive(),
                   m_controller->getIsTranslationTtsActive()),
             result);
    QCOMPARE(m_settings->translationActive(), result.at(0) == QLatin1Char('1'));
    // The settings have one flag that covers both kinds of reading, so either of the last two
    // digits makes it true. For "101" the rest is "01", which gives true; for "100" it is "00",
    // which gives false.
    QCOMPARE(m_settings->ttsEnabled(), result.mid(1).contains(QLatin1Char('1')));
    QCOMPARE(ui().pbSayOutAloud->isChecked(), result.at(1) == QLatin1Char('1'));
    QCOMPARE(ui().pbSayOutAloudTranslation->isChecked(), result.at(2) == QLatin1Char('1'));
    QCOMPARE(ui().pbShowTranslation->isChecked(), result.at(0) == QLatin1Char('1'));
}

// The opposite direction to interlock(): the changes are made on the settings object and must
// arrive in the controller and its buttons. Switching on text reading last must also switch
// translation reading off, so the interlock holds on this path as well.
void TestMiniToggles::settingsChangesReachTheWindow()
{
    bool on = true;
    m_settings->setTranslationActivation(on);
    QVERIFY(m_controller->getIsTranslationActive());
    // Set again before the call, so that it passes true whatever the previous call did with the
    // variable.
    on = true;
    m_settings->setTtsTranslationEnabled(on);
    QVERIFY(m_controller->getIsTranslationTtsActive());
    QVERIFY(ui().pbSayOutAloudTranslation->isChecked());
    on = true;
    m_settings->setTtsEngineEnabled(on);
    QVERIFY(m_controller->getIsTtsActive());
    QVERIFY(!m_controller->getIsTranslationTtsActive());
}

// Translation and its reading are switched on first, so that the later checks for "off" prove that
// choosing CMC7 cleared them.
void TestMiniToggles::cmc7HasNoSpeechNorTranslation()
{
    m_controller->setIsTranslationActive(true);
    bool on = true;
    m_controller->setIsTranslationTtsActive(on);
    // The language is changed through the settings here and through the controller further down,
    // so the test covers both directions: each side must take over the other's choice.
    m_settings->setPreferredLanguage(engineLanguage(QStringLiteral("CMC7")));
    QCOMPARE(m_controller->getScanningLanguage().id, QStringLiteral("CMC7"));
    QVERIFY(!ui().pbSayOutAloud->isEnabled());
    QVERIFY(!ui().pbShowTranslation->isEnabled());
    QVERIFY(ui().pbShowTranslation->property("urgent").toBool());
    QVERIFY(!m_controller->getIsTranslationActive());
    QVERIFY(!m_controller->getIsTtsActive());
    QVERIFY(!m_controller->getIsTranslationTtsActive());
    QVERIFY(!m_settings->translationActive());
    QVERIFY(!m_settings->ttsEnabled());

    m_controller->setScanningLanguage(engineLanguage(QStringLiteral("en")));
    QVERIFY(ui().pbSayOutAloud->isEnabled());
    QCOMPARE(m_settings->getSelectedEngineLanguage().id, QStringLiteral("en"));
}

void TestMiniToggles::menusAreSortedByInterfaceName_data()
{
    QTest::addColumn<QString>("interfaceLanguage");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Hebrew") << QStringLiteral("he_IL");
}

// init() filled the menus under English, so both lists are handed over again after the language
// change to rebuild the entries with the new names.
void TestMiniToggles::menusAreSortedByInterfaceName()
{
    QFETCH(QString, interfaceLanguage);
    QApp::setCurrentLanguage(interfaceLanguage);
    QList<LanguageMeta> targets = m_settings->getTranslationLanguages();
    m_controller->setTranslationLanguages(targets);
    QList<EngineLanguageMeta> sources = m_settings->getEngineLanguages();
    m_controller->setScanningLanguages(sources);

    QStringList targetNames;
    for (const LanguageMeta &language : m_settings->getTranslationLanguages())
        targetNames << language.getTr(interfaceLanguage).name;
    // As a reader of the interface language sorts: "Dänisch" before
    // "Deutsch".
    const QCollator collator{QLocale(interfaceLanguage)};
    // QCollator serves directly as the comparison function, so the expected order follows the
    // locale's rules and not the character codes.
    std::sort(targetNames.begin(), targetNames.end(), collator);
    // Guards against a comparison of empty or tiny lists, which would pass without showing
    // anything about sorting.
    QVERIFY(targetNames.size() > 3);
    QCOMPARE(actionTexts(ui().pbDestLanguage), targetNames);

    QStringList sourceNames;
    for (const EngineLanguageMeta &language : m_settings->getEngineLanguages())
        sourceNames << language.getTr(interfaceLanguage).name;
    std::sort(sourceNames.begin(), sourceNames.end(), collator);
    QCOMPARE(actionTexts(ui().pbLangMenu), sourceNames);
}

// windowTop is a choice, not a coordinate: a negative value places the window 10 pixels above the
// bottom of the work area, anything else 10 pixels below its top. The button column holds an
// object name for findChild().
void TestMiniToggles::languageMenusStayBesideTheirButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("windowTop");
    QTest::newRow("targets, room below") << QStringLiteral("pbDestLanguage") << 0;
    QTest::newRow("targets, room above") << QStringLiteral("pbDestLanguage") << -1;
}

// Longer than the screen, a language menu scrolls within the work area
// and leaves its button free: below it, or above it when there is more room
// there; every row can still be reached.
void TestMiniToggles::languageMenusStayBesideTheirButton()
{
    QFETCH(QString, button);
    QFETCH(int, windowTop);
    QApp::setCurrentLanguage(QStringLiteral("de_DE"));
    QList<LanguageMeta> targets = m_settings->getTranslationLanguages();
    m_controller->setTranslationLanguages(targets);
    QList<EngineLanguageMeta> sources = m_settings->getEngineLanguages();
    m_controller->setScanningLanguages(sources);
    // The mode, the controls and the translation switch are set so that the target button shows;
    // the test waits for that before opening its menu.
    m_controller->setMode(OCR_WINDOW_PANEL);
    m_controller->setIsOCRControlsVisable(true);
    m_controller->setIsTranslationActive(true);
    auto *opener = m_form->findChild<QPushButton *>(button);
    QVERIFY(opener);
    const QRect area = opener->screen()->availableGeometry();
    QWidget *window = opener->window();
    window->move(window->x(), windowTop < 0 ? area.bottom() - window->height() - 10 : area.top() + 10);
    QTRY_VERIFY(opener->isVisible());
    QMenu *menu = opener->menu();
    QVERIFY(menu);

    QRect shown;
    int rowsHeight = 0;
    bool lastReached = false;
    // showMenu() does not return until the menu closes, so the measuring is queued beforehand and
    // runs while the menu is open. The results go into locals captured by reference, which outlive
    // the callback because showMenu() is still on the stack.
    QTimer::singleShot(0, menu, [&] {
        QTRY_VERIFY(menu->isVisible());
        shown = menu->geometry();
        rowsHeight = menu->sizeHint().height();
        QAction *last = menu->actions().constLast();
        // Making the last action active scrolls it into view. Its rectangle then lies inside the
        // menu's own, which shows that the end of the list can be reached.
        menu->setActiveAction(last);
        lastReached = menu->rect().contains(menu->actionGeometry(last));
        // Ends the blocking showMenu() call, so the checks below run on the recorded values.
        menu->hide();
    });
    opener->showMenu();

    // Converted to screen coordinates, because the geometry of a popup menu is given in those.
    const QRect buttonRect(opener->mapToGlobal(QPoint(0, 0)), opener->size());
    QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                 .arg(shown.width()).arg(shown.height())));
    // The size hint covers all rows, so a smaller height proves that the menu really had to
    // scroll. A list short enough to fit would not test anything here.
    QVERIFY(shown.height() < rowsHeight);
    QVERIFY(!shown.intersects(buttonRect));
    // QRect::bottom() is the last row inside the rectangle, hence the offsets by one. A button
    // from 900 to 929 needs a menu ending at 899 above it or starting at 930 below it, with no gap
    // and no overlap.
    if (windowTop < 0)
        QCOMPARE(shown.bottom(), buttonRect.top() - 1);
    else
        QCOMPARE(shown.top(), buttonRect.bottom() + 1);
    QVERIFY(lastReached);
}

// The item is scanned before the recorder starts, so the recorded lines come from the choice of
// language alone. Their order counts: the item is pasted again first, then its translation is
// requested.
void TestMiniToggles::choosingATargetReshowsTheItem()
{
    m_controller->setIsTranslationActive(true);
    m_controller->setIsOCRControlsVisable(false);
    m_history->scan(QStringLiteral("hello"));
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "pasteRequest()");
    recorder.watch(m_controller.get(), "reqTranslationForCurrent()");

    const QString frenchName = translationLanguage(QStringLiteral("fr")).getTr(QStringLiteral("en_US")).name;
    QAction *french = nullptr;
    // The menu entry is found by its shown name, which is the en_US one because init() sets that
    // interface language.
    for (QAction *action : ui().pbDestLanguage->menu()->actions()) {
        if (action->text() == frenchName)
            french = action;
    }
    QVERIFY(french);
    french->trigger();
    QCOMPARE(m_settings->getTranslateTo().id, QStringLiteral("fr"));
    QCOMPARE(ui().pbDestLanguage->text(), frenchName);
    QCOMPARE(recorder.lines(), (QStringList{"pasteRequest()", "reqTranslationForCurrent()"}));
    // The same target again only refreshes the button.
    french->trigger();
    QCOMPARE(recorder.lines().size(), 2);
}

// The rows fix how settings become request values: speed 0 is sent as 3, 5 as 5 and -4 as 1. A
// voice named neither "female" nor "male", such as "Samantha", is sent as "female".
void TestMiniToggles::readAloudButtonUsesTheProxy_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("reading");
    QTest::newRow("female") << QStringLiteral("female") << 0 << "female|en|3|x < y";
    QTest::newRow("male, fast") << QStringLiteral("male") << 5 << "male|en|5|x < y";
    QTest::newRow("other voice, slow") << QStringLiteral("Samantha") << -4 << "female|en|1|x < y";
}

// Voice and speed are set before the click, since the request is made from it. Clicking the text
// button must also check the translation button, so the two show one common state. The request
// arrives asynchronously, hence the wait of up to ten seconds.
void TestMiniToggles::readAloudButtonUsesTheProxy()
{
    QFETCH(QString, voice);
    QFETCH(int, speed);
    QFETCH(QString, reading);
    m_settings->setVoice(QtSpeech::VoiceName{QStringLiteral("v1"), voice, QStringLiteral("en")});
    m_settings->setVoiceSpeed(speed);
    m_history->scan(QStringLiteral("x < y"));
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "readAloudFromMiniFormPressed(bool)");
    QTest::mouseClick(ui().pbSayOutAloud, Qt::LeftButton);
    QVERIFY(ui().pbSayOutAloudTranslation->isChecked());
    QCOMPARE(recorder.lines(), QStringList{"readAloudFromMiniFormPressed(true)"});
    QTRY_COMPARE_WITH_TIMEOUT(readings(), QStringList{reading}, 10000);
}

// A failure must undo the press completely: both buttons go back to unchecked and the signal is
// sent once more with false.
void TestMiniToggles::failedReadingReturnsButtonsToIdle()
{
    m_history->scan(QStringLiteral("x < y"));
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "readAloudFromMiniFormPressed(bool)");
    QTest::mouseClick(ui().pbSayOutAloud, Qt::LeftButton);
    QVERIFY(ui().pbSayOutAloud->isChecked());
    m_controller->readAloudFailed();
    QVERIFY(!ui().pbSayOutAloud->isChecked());
    QVERIFY(!ui().pbSayOutAloudTranslation->isChecked());
    QCOMPARE(recorder.lines(), QStringList({"readAloudFromMiniFormPressed(true)", "readAloudFromMiniFormPressed(false)"}));
    // A second report of the same failure changes nothing.
    m_controller->readAloudFailed();
    QCOMPARE(recorder.lines().size(), 2);
}

// The translation contains <, & and quotes, which differ between plain and HTML-escaped text. The
// window must hold the escaped form while the proxy receives the plain one.
void TestMiniToggles::translationReadAloudSendsThePlainTranslation()
{
    m_controller->setIsTranslationActive(true);
    const Item item = m_history->scan(QStringLiteral("a"));
    const QString translation = QStringLiteral("x < y & \"z\"");
    item->setTranslation(item, m_settings->getTranslateTo(), &translation, false);
    // Waits until the translation has reached the window; pressing the button earlier could read
    // something else.
    QTRY_VERIFY(m_controller->getTranslatedText().contains(QStringLiteral("&lt;")));
    m_controller->on_pbSayOutAloudTranslation_clicked(true);
    QVERIFY(ui().pbSayOutAloud->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(readings(), QStringList{"female|" + m_settings->getTranslateTo().id + "|3|" + translation}, 10000);
}

// While the button is pressed, each scan is read without another click. Once it is released,
// "three" and "four" pass unread, and pressing it again reads just the current item, "four".
void TestMiniToggles::pressedButtonReadsEveryAnnouncedItem()
{
    m_controller->on_readAloudDropDownMenuButtonPressed(true);
    QVERIFY(ui().pbSayOutAloud->isChecked());
    m_history->scan(QStringLiteral("one"));
    m_history->scan(QStringLiteral("two"));
    QTRY_COMPARE_WITH_TIMEOUT(readings().size(), 2, 10000);
    QStringList texts;
    for (const QString &reading : readings())
        texts << reading.section(QLatin1Char('|'), 3);
    // Readings are separate requests that may arrive in any order, so the texts are sorted before
    // they are compared.
    texts.sort();
    QCOMPARE(texts, (QStringList{"one", "two"}));

    m_controller->on_pbSayOutAloud_clicked(false);
    m_history->scan(QStringLiteral("three"));
    m_history->scan(QStringLiteral("four"));
    m_controller->on_pbSayOutAloud_clicked(true);
    // Waits for at least three so that a surplus reading does not end in a timeout; the exact
    // comparison below then shows which text was too many.
    QTRY_VERIFY_WITH_TIMEOUT(readings().size() >= 3, 10000);
    texts.clear();
    for (const QString &reading : readings())
        texts << reading.section(QLatin1Char('|'), 3);
    texts.sort();
    QCOMPARE(texts, (QStringList{"four", "one", "two"}));
}

// Here reading is started by the switch and not by the button, so the text leaves through the
// sayAloudOCR signal. The count goes 1 for "hello", 2 for "next", 3 for going back to "hello", and
// stays at 3 after the delete.
void TestMiniToggles::switchReadsThroughTheSpeechController()
{
    bool on = true;
    m_controller->setIsTtsActive(on);
    QList<DataReq> requests;
    connect(m_controller.get(), &MiniMasterForm::sayAloudOCR, this,
            [&requests](DataReq request) { requests.append(request); });
    const Item item = m_history->scan(QStringLiteral("hello"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().getText(), QStringLiteral("hello"));
    // The recognised text is read in the language it was scanned in, not in the translation
    // target.
    QCOMPARE(requests.first().getDestLanguage().id, item->getScanLanguage().id);
    // Browsing back reads the item again; a moved item (after a delete) not.
    m_history->scan(QStringLiteral("next"));
    m_controller->on_pbtnPrevOcr_clicked();
    QCOMPARE(requests.size(), 3);
    m_controller->on_pbDeleteOcr_clicked();
    QCOMPARE(requests.size(), 3);
}

void TestMiniToggles::features_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("features");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("offline") << QStringLiteral("en") << 0 << false;
    QTest::newRow("online") << QStringLiteral("en") << 62 << true;
    QTest::newRow("online, CMC7") << QStringLiteral("CMC7") << 62 << false;
}

void TestMiniToggles::features()
{
    QFETCH(QString, language);
    QFETCH(int, features);
    QFETCH(bool, enabled);
    m_controller->setScanningLanguage(engineLanguage(language));
    // Sends the opposite state first, so that the call under test is a real change: a row with 62
    // goes from 0 to 62, a row with 0 from 62 to 0.
    m_controller->OnFeatureAvailabilityChanged(Features(features ? 0 : 62));
    m_controller->OnFeatureAvailabilityChanged(Features(features));
    QCOMPARE(ui().pbSayOutAloud->isEnabled(), enabled);
}

void TestMiniToggles::readAloudAfterCompletion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("offline") << QStringLiteral("en") << false << false;
    QTest::newRow("online") << QStringLiteral("en") << true << true;
    QTest::newRow("online, CMC7") << QStringLiteral("CMC7") << true << false;
}

// When a reading ends, the button's state must be worked out again from the connection and the
// language: online with "en" enables it, while being offline or using CMC7 keeps it disabled.
void TestMiniToggles::readAloudAfterCompletion()
{
    QFETCH(QString, language);
    QFETCH(bool, online);
    QFETCH(bool, enabled);
    m_controller->setScanningLanguage(engineLanguage(language));
    m_settings->handleInternetConnectionChanged(online);
    // Disabled by hand, so that an enabled button afterwards can only be the work of
    // sayAloudCompleted().
    ui().pbSayOutAloud->setEnabled(false);
    m_controller->sayAloudCompleted();
    QCOMPARE(ui().pbSayOutAloud->isEnabled(), enabled);
}

QTEST_MAIN(TestMiniToggles)
#include "tst_minitoggles.moc"

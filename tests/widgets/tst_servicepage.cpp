// Where the help-centre and support entries lead, from the settings window
// and from the mini window's help menu alike, and what the user sees when
// there is nowhere to go.

#include "onboarding/QuestionMarkMenuForm.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"
#include "support/DefaultSettings.h"
#include "support/FormPart.h"
#include "support/RecordingLinkOpener.h"
#include "support/ScopedPlatformObject.h"
#include "widgets/ErrorMessageForm.h"
#include "widgets/ServicePage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A desktop without a browser: it records the link and opens nothing.
class RefusingLinkOpener : public RecordingLinkOpener
{
public:
    bool open(const QUrl &url) override
    {
        // Recorded before refusing, so a test can still see which link was tried; the false tells
        // the caller that nothing opened.
        RecordingLinkOpener::open(url);
        return false;
    }
};

// The texts of the program's popups shown (what went wrong, then what to
// do), each closed by its "Okay" once read.
QStringList takeMessages()
{
    QStringList texts;
    // The popup is made inside the tested code and the test holds no pointer to it, so it is
    // searched for among all top-level windows. One popup gives two texts, none gives an empty
    // list.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *popup = qobject_cast<ErrorMessageForm *>(window);
        if (popup && popup->isVisible()) {
            texts << formPart<QLabel>(*popup, "lblTopText")->text()
                  << formPart<QLabel>(*popup, "lblBottomText")->text();
            QTest::mouseClick(formPart<QPushButton>(*popup, "pbOk"), Qt::LeftButton);
            // A popup that stays open adds a third text, which makes the comparison with the
            // expected pair fail.
            if (popup->isVisible())
                texts << QStringLiteral("(still shown after Okay)");
        }
    }
    return texts;
}

// Compared exactly with the popup's lower text, so it has to follow the program's English wording
// to the letter.
const char kNoAddressWhy[] = "Its web address has not been set on this computer. Whoever installed Quovi here, "
                             "usually your administrator, can add it to Quovi's service settings.";

// Clicks the named entry of a window that one of the callers builds.
using Caller = std::function<void(const char *button)>;

} // namespace

// Lets a Caller travel in a QVariant, which a test data column requires. The macro must stand at
// global scope and before the first use of the type with addColumn().
Q_DECLARE_METATYPE(Caller)

class TestServicePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opens_data();
    void opens();
    void noAddressInInterfaceLanguage_data();
    void noAddressInInterfaceLanguage();

private:
    std::unique_ptr<DefaultSettings> m_settings;
};

void TestServicePage::initTestCase()
{
    m_settings = std::make_unique<DefaultSettings>();
    // A failure in initTestCase() keeps QtTest from running the test functions, so none of them
    // works with settings that did not load.
    QVERIFY(m_settings->load());
}

void TestServicePage::opens_data()
{
    QTest::addColumn<Caller>("caller");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("message");

    // The window lives only for the length of the call. A popup it raises must therefore outlive
    // it, because takeMessages() looks for the popup after the caller has returned.
    const Caller settingsWindow = [](const char *button) {
        PreferencesForm form;
        form.show();
        formPart<QPushButton>(form, button)->click();
    };
    const Caller helpMenu = [](const char *button) {
        QuestionMarkMenuForm menu;
        menu.show();
        formPart<QPushButton>(menu, button)->click();
    };
    // One entry for each button. The usual path is what a bare site address is completed with, and
    // the last member holds the two popup texts expected when no address is set. Both windows must
    // give the same results for the same page.
    const struct {
        const char *name;
        Caller caller;
        const char *button;
        ServiceSetting page;
        QString usualPath;
        QStringList noAddress;
    } entries[] = {
        {"settings window, help centre", settingsWindow, "pbVisitHelpCenter", ServiceSetting::HelpCentreAddress,
         "/support/QuoviGlide7", {"The help centre cannot be opened yet.", kNoAddressWhy}},
        {"settings window, support", settingsWindow, "pbContactSupport", ServiceSetting::SupportRequestAddress,
         "/en-us/conversation/new/2", {"The support page cannot be opened yet.", kNoAddressWhy}},
        {"help menu, help centre", helpMenu, "pbFindAnswers", ServiceSetting::HelpCentreAddress,
         "/support/QuoviGlide7", {"The help centre cannot be opened yet.", kNoAddressWhy}},
        {"help menu, support", helpMenu, "pbContactSupport", ServiceSetting::SupportRequestAddress,
         "/en-us/conversation/new/2", {"The support page cannot be opened yet.", kNoAddressWhy}},
    };
    const QStringList refused = {"The page could not be opened.",
                                 "No web browser opened it. Check that a web browser is installed and set as "
                                 "the default one, then try again."};
    for (const auto &entry : entries) {
        // Fills the three columns that all rows of an entry share and returns the row, so that
        // each line below streams the remaining four in column order: setting, desktopOpens,
        // opened, message. Four entries with six cases each make 24 rows.
        auto row = [&](const char *setting) -> QTestData & {
            return QTest::addRow("%s, %s", entry.name, setting)
                << entry.caller << QByteArray(entry.button) << int(entry.page);
        };
        row("site only") << "https://help.example" << true << "https://help.example" + entry.usualPath
                          << QStringList();
        // The slash at the end must not be doubled: the link is the same as for the site without
        // it.
        row("site and slash") << "https://help.example/" << true << "https://help.example" + entry.usualPath
                               << QStringList();
        // An address with a path of its own is opened as it stands, query included, and the usual
        // path is not added.
        row("whole page") << "https://help.example/de/start?from=app" << true
                           << "https://help.example/de/start?from=app" << QStringList();
        row("empty") << "" << true << "" << entry.noAddress;
        // Blanks count as no address: no link is tried although the desktop would open one, and
        // the popup is the same as for an empty setting.
        row("blanks") << "  " << true << "" << entry.noAddress;
        // The link is still expected among the opened ones, since the refusing opener records it
        // first; only the popup shows that it failed.
        row("no browser") << "https://help.example" << false << "https://help.example" + entry.usualPath
                           << refused;
    }
}

void TestServicePage::opens()
{
    QFETCH(Caller, caller);
    QFETCH(QByteArray, button);
    QFETCH(int, page);
    QFETCH(QString, setting);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, opened);
    QFETCH(QStringList, message);
    // Written anew for every row before the click, because the settings object is shared by all
    // rows and keeps the value of the row before.
    m_settings->get()->setServiceSetting(ServiceSetting(page), setting);
    std::unique_ptr<RecordingLinkOpener> links =
        desktopOpens ? std::make_unique<RecordingLinkOpener>() : std::make_unique<RefusingLinkOpener>();
    // Declared after the opener, so it is destroyed before the opener it refers to.
    const ScopedPlatformObject<LinkOpener> installed(*links);

    caller(button.constData());

    // An empty expectation means that no link was tried at all, which is not the same as a list
    // holding one empty link.
    QCOMPARE(links->opened(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QCOMPARE(takeMessages(), message);
}

// The popup speaks the interface language, not English.
void TestServicePage::noAddressInInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("what");
    QTest::newRow("German") << "de_DE" << QString::fromUtf8("Das Hilfe-Center lässt sich noch nicht öffnen.");
    QTest::newRow("Hebrew") << "he_IL" << QString::fromUtf8("לא ניתן עדיין לפתוח את מרכז העזרה.");
}

void TestServicePage::noAddressInInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, what);
    QTranslator translator;
    // The row's locale completes the file name, so de_DE loads kavri_de_DE.qm. Stopping here keeps
    // a missing catalogue from showing up later as a wrong text.
    QVERIFY(translator.load(QStringLiteral(QUOVI_TRANSLATIONS_DIR "/kavri_%1.qm").arg(locale)));
    QCoreApplication::installTranslator(&translator);
    m_settings->get()->setServiceSetting(ServiceSetting::HelpCentreAddress, QString());
    RecordingLinkOpener links;
    const ScopedPlatformObject<LinkOpener> installed(links);

    // Calls the page directly, since opens() already covers the way there from the buttons.
    ServicePage::open(ServiceSetting::HelpCentreAddress, m_settings->get());

    const QStringList shown = takeMessages();
    // Removed before the first comparison, because a failing check returns from the function at
    // once. The texts have been read by then, while the translation was still in force.
    QCoreApplication::removeTranslator(&translator);
    // Also guards first() and last() below, which must not be called on an empty list.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), what);
    // The lower text is not compared in full; that the English words "web address" are gone shows
    // that it was not left in English.
    QVERIFY2(!shown.last().contains(QLatin1String("web address")), qPrintable(shown.last()));
}

QTEST_MAIN(TestServicePage)
#include "tst_servicepage.moc"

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
#include "widgets/ServicePage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
        RecordingLinkOpener::open(url);
        return false;
    }
};

// The texts of the messages shown, each closed once read.
QStringList takeMessages()
{
    QStringList texts;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (box && box->isVisible()) {
            texts.append(box->text());
            box->close();
        }
    }
    return texts;
}

// Clicks the named entry of a window that one of the callers builds.
using Caller = std::function<void(const char *button)>;

} // namespace

Q_DECLARE_METATYPE(Caller)

class TestServicePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opens_data();
    void opens();

private:
    std::unique_ptr<DefaultSettings> m_settings;
};

void TestServicePage::initTestCase()
{
    m_settings = std::make_unique<DefaultSettings>();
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
    QTest::addColumn<QString>("message");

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
    const struct {
        const char *name;
        Caller caller;
        const char *button;
        ServiceSetting page;
        QString usualPath;
        QString noAddress;
    } entries[] = {
        {"settings window, help centre", settingsWindow, "pbVisitHelpCenter", ServiceSetting::HelpCentreAddress,
         "/support/QuoviGlide7", "No address is set for the help centre."},
        {"settings window, support", settingsWindow, "pbContactSupport", ServiceSetting::SupportRequestAddress,
         "/en-us/conversation/new/2", "No address is set for the support page."},
        {"help menu, help centre", helpMenu, "pbFindAnswers", ServiceSetting::HelpCentreAddress,
         "/support/QuoviGlide7", "No address is set for the help centre."},
        {"help menu, support", helpMenu, "pbContactSupport", ServiceSetting::SupportRequestAddress,
         "/en-us/conversation/new/2", "No address is set for the support page."},
    };
    const QString refused = QStringLiteral("The web browser could not open the page.");
    for (const auto &entry : entries) {
        auto row = [&](const char *setting) -> QTestData & {
            return QTest::addRow("%s, %s", entry.name, setting)
                << entry.caller << QByteArray(entry.button) << int(entry.page);
        };
        row("site only") << "https://help.example" << true << "https://help.example" + entry.usualPath << "";
        row("site and slash") << "https://help.example/" << true << "https://help.example" + entry.usualPath << "";
        row("whole page") << "https://help.example/de/start?from=app" << true
                           << "https://help.example/de/start?from=app" << "";
        row("empty") << "" << true << "" << entry.noAddress;
        row("blanks") << "  " << true << "" << entry.noAddress;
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
    QFETCH(QString, message);
    m_settings->get()->setServiceSetting(ServiceSetting(page), setting);
    std::unique_ptr<RecordingLinkOpener> links =
        desktopOpens ? std::make_unique<RecordingLinkOpener>() : std::make_unique<RefusingLinkOpener>();
    const ScopedPlatformObject<LinkOpener> installed(*links);

    caller(button.constData());

    QCOMPARE(links->opened(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QCOMPARE(takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
}

QTEST_MAIN(TestServicePage)
#include "tst_servicepage.moc"

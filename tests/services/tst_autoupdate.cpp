/*
 * Drives the update dialog without a network: a test calls checkForUpdatesHandler(), which emits
 * the request as a signal, and then hands a prepared XML reply to updateReqResultReadyHandler().
 * The dialog appears if its box is ticked, the reply is not an error and the version in it is
 * higher than 4.0.8. All tests share one settings object, installed before the first test and
 * removed after the last. Its first-start flag is normally false, and a test that changes it has
 * to put it back.
 */
#include "support/RecordingLinkOpener.h"

#include "app/QApp.h"
#include "services/AutoUpdate.h"
#include "settings/GlobalSettings.h"
#include "support/FormPart.h"
#include "support/ScopedPlatformObject.h"
#include "support/ScopedProgramObject.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <optional>

namespace {
// Builds a reply in the nested shape the dialog reads. Both values go in through one arg() call,
// so a "%2" inside the version would not be replaced by the address. They are not XML-escaped, so
// an address with "&" would make the reply malformed.
QString reply(const QString &version, const QString &url = QStringLiteral("http://127.0.0.1/p"))
{
    return QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                          "<GetReleaseVersionInfoResponse><Version>%1</Version><Url>%2</Url>"
                          "</GetReleaseVersionInfoResponse></soap:Body></soap:Envelope>")
        .arg(version, url);
}

// Puts "~" around every text of the dialog's context.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without loaded data calls itself empty, and installTranslator() then sends no
    // LanguageChange event.
    bool isEmpty() const override { return false; }
    // "Cancel" becomes "~Cancel~", which shows that a text really went through translation. A null
    // string for other contexts means "not found", so Qt goes on to its usual fallback.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "AutoUpdate") == 0 ? QLatin1Char('~') + QString::fromUtf8(sourceText) + QLatin1Char('~')
                                                   : QString();
    }
};

} // namespace

class TestAutoUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void serverVersionHigher_data();
    void serverVersionHigher();
    void requestNamesTheProgram();
    void newerVersionShowsWhenTicked_data();
    void newerVersionShowsWhenTicked();
    void firstStartTicksTheBox();
    void form();
    void buttons_data();
    void buttons();
    void checkBoxReportsTheSetting();
    void languageChangeRetranslates();

private:
    GlobalSettings *m_settings = nullptr;
    // Optional, so that the installation can start after the settings exist and end before they
    // are deleted.
    std::optional<ScopedSettings> m_installedSettings;
};

void TestAutoUpdate::initTestCase()
{
    m_settings = new GlobalSettings;
    m_settings->setIsFirstStart(false);
    m_installedSettings.emplace(m_settings);
}

void TestAutoUpdate::cleanupTestCase()
{
    // The order matters: the settings must stop being the installed ones before they are deleted.
    m_installedSettings.reset();
    delete m_settings;
}

// The rows compare with 4.0.8. "4.0.10" is higher because 10 exceeds 8 as a number, though as text
// "10" sorts before "8". "3.9" is lower because its first segment already decides. Empty or
// non-numeric versions never count as higher.
void TestAutoUpdate::serverVersionHigher_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("higher");
    QTest::newRow("numeric segments") << QStringLiteral("4.0.10") << true;
    QTest::newRow("same") << QStringLiteral("4.0.8") << false;
    QTest::newRow("older") << QStringLiteral("3.9") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("unreadable") << QStringLiteral("latest") << false;
}

void TestAutoUpdate::serverVersionHigher()
{
    QFETCH(QString, server);
    QFETCH(bool, higher);
    QCOMPARE(AutoUpdate::isServerVersionHigher(QStringLiteral("4.0.8"), server), higher);
}

// The signal has to be emitted once, within the call itself, as the spy is read without an event
// loop in between. The expected version, 4.0.8, is also the one the other rows of this test class
// are measured against.
void TestAutoUpdate::requestNamesTheProgram()
{
    AutoUpdate dialog;
    QSignalSpy request(&dialog, &AutoUpdate::sendUpdateRequest);
    dialog.checkForUpdatesHandler();
    QCOMPARE(request.count(), 1);
    QCOMPARE(request.constFirst(), (QVariantList{QStringLiteral("4.0.8"), QStringLiteral("linux"),
                                                 QStringLiteral("quovi"), QString()}));
}

// The dialog is shown in two of the six rows. The last row repeats the first but for the error
// flag, so that flag alone keeps the dialog hidden. "4.0" shows that a shorter version is not
// taken as higher than 4.0.8.
void TestAutoUpdate::newerVersionShowsWhenTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<bool>("shown");
    QTest::newRow("newer, ticked") << true << QStringLiteral("4.1") << false << true;
    QTest::newRow("newer, not ticked") << false << QStringLiteral("4.1") << false << false;
    QTest::newRow("same version") << true << QStringLiteral("4.0.8") << false << false;
    QTest::newRow("4.0.9") << true << QStringLiteral("4.0.9") << false << true;
    QTest::newRow("4.0") << true << QStringLiteral("4.0") << false << false;
    QTest::newRow("error reply not read") << true << QStringLiteral("4.1") << true << false;
}

void TestAutoUpdate::newerVersionShowsWhenTicked()
{
    QFETCH(bool, ticked);
    QFETCH(QString, version);
    QFETCH(bool, isError);
    QFETCH(bool, shown);
    AutoUpdate dialog;
    // Sets the box before the reply arrives, because its state decides whether a newer version is
    // shown.
    dialog.updateCheckBoxHandler(ticked);
    dialog.checkForUpdatesHandler();
    dialog.updateReqResultReadyHandler(reply(version), isError);
    QCOMPARE(dialog.isVisible(), shown);
}

// On a first start the check ticks the box by itself and reports that once through the signal. The
// reply carries the version already installed, so the dialog stays hidden.
void TestAutoUpdate::firstStartTicksTheBox()
{
    m_settings->setIsFirstStart(true);
    AutoUpdate dialog;
    QSignalSpy ticked(&dialog, &AutoUpdate::updateLookForUpdateCB);
    dialog.checkForUpdatesHandler();
    dialog.updateReqResultReadyHandler(reply(QStringLiteral("4.0.8")), false);
    // Reset before the comparisons: a failed QCOMPARE leaves the function at once, and the flag
    // would stay set for the tests that follow.
    m_settings->setIsFirstStart(false);
    QCOMPARE(ticked.count(), 1);
    QVERIFY(dialog.isAutoUpdateChecked());
    QVERIFY(!dialog.isVisible());
}

void TestAutoUpdate::form()
{
    AutoUpdate dialog;
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);

    dialog.updateCheckBoxHandler(true);
    dialog.checkForUpdatesHandler();
    dialog.updateReqResultReadyHandler(reply(QStringLiteral("5")), false);
    QVERIFY(dialog.isVisible());
    // When the dialog opens because of a found update, its check box is hidden.
    QVERIFY(formPart<QCheckBox>(dialog, "checkBox")->isHidden());
    // Equal minimum, maximum and current sizes mean that the user cannot resize the window.
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QCOMPARE(dialog.size(), dialog.maximumSize());
}

void TestAutoUpdate::buttons_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<QUrl>>("opened");
    const QString address = QStringLiteral("https://127.0.0.1/download");
    QTest::newRow("download") << reply(QStringLiteral("4.1"), address) << "updateButton"
                              << QList<QUrl>{QUrl(address)};
    QTest::newRow("cancel") << reply(QStringLiteral("4.1"), address) << "cancelButton" << QList<QUrl>{};
    // Elements are found by name at whatever depth and in either order, and without a namespace
    // prefix.
    QTest::newRow("address before version, deeper")
        << QStringLiteral("<Envelope><Body><R><Info><Url>%1</Url></Info><Version>4.1</Version></R></Body></Envelope>")
               .arg(address)
        << "updateButton" << QList<QUrl>{QUrl(address)};
    // With two <Url> elements the later one replaces the earlier, so /old is not opened.
    QTest::newRow("the last address counts")
        << QStringLiteral("<R><Url>https://127.0.0.1/old</Url><Version>4.1</Version><Url>%1</Url></R>").arg(address)
        << "updateButton" << QList<QUrl>{QUrl(address)};
    // An address with the file scheme is not passed to the opener, yet the click still closes the
    // dialog, as buttons() checks for each row.
    QTest::newRow("no local file from a reply")
        << reply(QStringLiteral("4.1"), QStringLiteral("file:///usr/bin/xterm")) << "updateButton" << QList<QUrl>{};
    // An error message inside the reply does not stop the update from being offered, unlike the
    // isError flag.
    QTest::newRow("error message only logged")
        << QStringLiteral("<R><ErrorMessage>busy</ErrorMessage><Version>4.1</Version><Url>%1</Url></R>").arg(address)
        << "updateButton" << QList<QUrl>{QUrl(address)};
}

void TestAutoUpdate::buttons()
{
    QFETCH(QString, response);
    QFETCH(QString, button);
    QFETCH(QList<QUrl>, opened);
    RecordingLinkOpener opener;
    // From here on opened addresses are recorded instead of reaching the desktop. Opener and
    // installation are declared before the dialog, so they outlive it.
    const ScopedPlatformObject<LinkOpener> installed(opener);
    AutoUpdate dialog;
    dialog.updateCheckBoxHandler(true);
    dialog.checkForUpdatesHandler();
    dialog.updateReqResultReadyHandler(response, false);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(formPart<QPushButton>(dialog, qPrintable(button)), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(opener.opened(), opened);
}

void TestAutoUpdate::checkBoxReportsTheSetting()
{
    AutoUpdate dialog;
    QSignalSpy reported(&dialog, &AutoUpdate::updateLookForUpdateCB);
    // click() works on a dialog that is not shown. The first click ticks the box and the second
    // unticks it, and both are expected as signals, in that order.
    formPart<QCheckBox>(dialog, "checkBox")->click();
    formPart<QCheckBox>(dialog, "checkBox")->click();
    QCOMPARE(reported, (QList<QVariantList>{{true}, {false}}));
    QVERIFY(!dialog.isAutoUpdateChecked());
}

void TestAutoUpdate::languageChangeRetranslates()
{
    AutoUpdate dialog;
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing the translator only posts the event to the dialog. This delivers it at once,
    // without running an event loop.
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    // Removed before the comparisons, so that a failing one cannot leave it installed. The removal
    // posts another language change, which is not delivered before the texts are read.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(formPart<QLabel>(dialog, "label")->text(), QStringLiteral("~A new version of Lintervale is available....~"));
    QCOMPARE(formPart<QCheckBox>(dialog, "checkBox")->text(), QStringLiteral("~Check for updates automatically~"));
    QCOMPARE(formPart<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("~Cancel~"));
    QCOMPARE(formPart<QPushButton>(dialog, "updateButton")->text(), QStringLiteral("~Download Update~"));
}

QTEST_MAIN(TestAutoUpdate)
#include "tst_autoupdate.moc"

#include "app/QApp.h"
#include "services/AutoUpdate.h"
#include "settings/GlobalSettings.h"
#include "support/ScopedProgramObject.h"

#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {
QString reply(const QString &version)
{
    return QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                          "<GetReleaseVersionInfoResponse><Version>%1</Version><Url>http://127.0.0.1/p</Url>"
                          "</GetReleaseVersionInfoResponse></soap:Body></soap:Envelope>")
        .arg(version);
}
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

private:
    GlobalSettings *m_settings = nullptr;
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
    m_installedSettings.reset();
    delete m_settings;
}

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

void TestAutoUpdate::requestNamesTheProgram()
{
    AutoUpdate dialog;
    QSignalSpy request(&dialog, &AutoUpdate::sendUpdateRequest);
    dialog.checkForUpdatesHandler();
    QCOMPARE(request.count(), 1);
    QCOMPARE(request.constFirst(), (QVariantList{QStringLiteral("4.0.8"), QStringLiteral("mac"),
                                                 QStringLiteral("quovi"), QString()}));
}

void TestAutoUpdate::newerVersionShowsWhenTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<bool>("shown");
    QTest::newRow("newer, ticked") << true << QStringLiteral("4.1") << false << true;
    QTest::newRow("newer, not ticked") << false << QStringLiteral("4.1") << false << false;
    QTest::newRow("same version") << true << QStringLiteral("4.0.8") << false << false;
    QTest::newRow("error reply not read") << true << QStringLiteral("4.1") << true << false;
}

void TestAutoUpdate::newerVersionShowsWhenTicked()
{
    QFETCH(bool, ticked);
    QFETCH(QString, version);
    QFETCH(bool, isError);
    QFETCH(bool, shown);
    AutoUpdate dialog;
    dialog.updateCheckBoxHandler(ticked);
    dialog.checkForUpdatesHandler();
    dialog.updateReqResultReadyHandler(reply(version), isError);
    QCOMPARE(dialog.isVisible(), shown);
}

void TestAutoUpdate::firstStartTicksTheBox()
{
    m_settings->setIsFirstStart(true);
    AutoUpdate dialog;
    QSignalSpy ticked(&dialog, &AutoUpdate::updateLookForUpdateCB);
    dialog.checkForUpdatesHandler();
    dialog.updateReqResultReadyHandler(reply(QStringLiteral("4.0.8")), false);
    m_settings->setIsFirstStart(false);
    QCOMPARE(ticked.count(), 1);
    QVERIFY(dialog.isAutoUpdateChecked());
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestAutoUpdate)
#include "tst_autoupdate.moc"

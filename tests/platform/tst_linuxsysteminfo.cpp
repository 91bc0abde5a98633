/*
 * Checks how the system's name, version and build are read from os-release files, and how the
 * locale is chosen from the environment. The product rows pass a list of candidate files from the
 * test data directory, which QUOVI_TEST_DATA has to name. The locale rows change this process's
 * own environment and then ask a newly made object.
 */
#include "platform/linux/LinuxSystemInfo.h"

#include <QtTest>

class TestLinuxSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void product_data();
    void product();
    void locale_data();
    void locale();
};

void TestLinuxSystemInfo::product_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("build");
    const QString data = qEnvironmentVariable("QUOVI_TEST_DATA") + QStringLiteral("/os-release/");
    QTest::newRow("debian") << QStringList{data + QStringLiteral("debian-12")}
                            << QStringLiteral("Debian GNU/Linux") << QStringLiteral("12") << QString();
    // The expected build holds plain double quotes and a literal $HOME: quoting is resolved, but
    // no variable is expanded.
    QTest::newRow("quoting and build") << QStringList{data + QStringLiteral("image-build")}
                                       << QStringLiteral("Quovi Test OS") << QStringLiteral("2024.1")
                                       << QStringLiteral("build \"7\" $HOME");
    // A missing file is passed over and the next one in the list answers.
    QTest::newRow("first file missing")
        << QStringList{data + QStringLiteral("missing"), data + QStringLiteral("debian-12")}
        << QStringLiteral("Debian GNU/Linux") << QStringLiteral("12") << QString();
    // With no file at all, the three values are empty and nothing is made up.
    QTest::newRow("no file") << QStringList{data + QStringLiteral("missing")} << QString() << QString() << QString();
}

void TestLinuxSystemInfo::product()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, build);
    const LinuxSystemInfo info(files);
    QCOMPARE(info.productName(), name);
    QCOMPARE(info.productVersion(), version);
    QCOMPARE(info.buildVersion(), build);
}

void TestLinuxSystemInfo::locale_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LANG with codeset") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
                                       << QStringLiteral("de_DE");
    // LC_MESSAGES beats LANG, and LC_ALL in the next row beats both. The codeset after the dot is
    // cut off, so fr_CA.UTF-8 gives fr_CA.
    QTest::newRow("LC_MESSAGES before LANG") << QByteArray() << QByteArray("fr_CA.UTF-8") << QByteArray("de_DE")
                                             << QStringLiteral("fr_CA");
    QTest::newRow("LC_ALL first") << QByteArray("he_IL.UTF-8") << QByteArray("fr_CA") << QByteArray("de_DE")
                                  << QStringLiteral("he_IL");
    QTest::newRow("modifier") << QByteArray() << QByteArray() << QByteArray("sr_RS@latin") << QStringLiteral("sr_RS");
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << QStringLiteral("C");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QStringLiteral("C");
}

void TestLinuxSystemInfo::locale()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    // All three variables are written for each row, so nothing from the caller's environment or an
    // earlier row shows through. An empty array leaves the variable set but empty, which has to
    // count as not set.
    qputenv("LC_ALL", lcAll);
    qputenv("LC_MESSAGES", lcMessages);
    qputenv("LANG", lang);
    QCOMPARE(LinuxSystemInfo().localeName(), expected);
}

QTEST_GUILESS_MAIN(TestLinuxSystemInfo)
#include "tst_linuxsysteminfo.moc"

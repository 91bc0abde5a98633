/*
 * Checks that the processor's model name is picked out of cpuinfo text, and that a usable name
 * comes back even when no such text can be read. The static modelName() gets literal text, so
 * those rows give the same result on every machine, while the last test reads the computer it runs
 * on.
 */
#include "platform/linux/LinuxHostHardware.h"

#include <QSysInfo>
#include <QtTest>

class TestLinuxHostHardware : public QObject
{
    Q_OBJECT
private slots:
    void modelName_data();
    void modelName();
    void unreadableListNamesTheArchitecture();
    void thisComputerHasProcessors();
};

void TestLinuxHostHardware::modelName_data()
{
    QTest::addColumn<QByteArray>("cpuInfo");
    QTest::addColumn<QString>("model");
    // The first processor's name wins over the second one's "other", and the earlier "model" line
    // with 142 must not be mistaken for "model name".
    QTest::newRow("x86") << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel\t\t: 142\n"
                                       "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n\n"
                                       "processor\t: 1\nmodel name\t: other\n")
                         << QStringLiteral("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    // The name stands under "Processor" with a capital P; the lower-case "processor" line holds
    // just an index.
    QTest::newRow("older ARM") << QByteArray("Processor\t: ARMv7 Processor rev 4 (v7l)\nprocessor\t: 0\n")
                               << QStringLiteral("ARMv7 Processor rev 4 (v7l)");
    QTest::newRow("MIPS") << QByteArray("system type\t: MT7621\nprocessor\t: 0\ncpu model\t: MIPS 1004Kc V2.15\n")
                          << QStringLiteral("MIPS 1004Kc V2.15");
    QTest::newRow("no model") << QByteArray("processor\t: 0\nBogoMIPS\t: 48.00\nCPU part\t: 0xd08\n") << QString();
}

void TestLinuxHostHardware::modelName()
{
    QFETCH(QByteArray, cpuInfo);
    QFETCH(QString, model);
    QCOMPARE(LinuxHostHardware::modelName(cpuInfo), model);
}

void TestLinuxHostHardware::unreadableListNamesTheArchitecture()
{
    // With no file to read, the name falls back to Qt's architecture string.
    const LinuxHostHardware hardware(QStringLiteral("/nonexistent/cpuinfo"));
    QCOMPARE(hardware.processorName(), QSysInfo::currentCpuArchitecture());
}

void TestLinuxHostHardware::thisComputerHasProcessors()
{
    const LinuxHostHardware hardware;
    QVERIFY(hardware.processorCount() >= 1);
    QVERIFY(!hardware.processorName().isEmpty());
}

QTEST_GUILESS_MAIN(TestLinuxHostHardware)
#include "tst_linuxhosthardware.moc"

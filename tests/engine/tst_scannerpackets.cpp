/*
 * Feeds hand-built byte packets to two scanner records, ScannerData for the name and
 * ScannerSerialNumber for the serial number, and checks what they report. Both are driven the same
 * way: setStructData() takes bytes, in one call or several, and returns how many are still wanted,
 * and the getter gives the text once the packet is whole. The cases cover wrong signatures, short
 * input, leftover bytes, copying and reset.
 */
#include "engine/ScannerData.h"
#include "engine/ScannerSerialNumber.h"
#include "tools/EngineWire.h"

#include <QtTest>

class TestScannerPackets : public QObject
{
    Q_OBJECT
private slots:
    void namePacket_data();
    void namePacket();
    void serialPacket_data();
    void serialPacket();
    void olderBytesInFrontAreDiscarded();
    void serialInTwoParts();
    void copyIsIndependent();
    void resetEmptiesName();
};

void TestScannerPackets::namePacket_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << EngineWire::namePacket("Quovi Pen") << 0 << true << QStringLiteral("Quovi Pen");
    QTest::newRow("20 characters whole")
        << EngineWire::namePacket("ABCDEFGHIJKLMNOPQRST") << 0 << true << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("spaces trimmed") << EngineWire::namePacket("  Pen 3  ") << 0 << true << QStringLiteral("Pen 3");
    // The signature "SCAN_DEFAULT Ver1" fills bytes 0 to 16, so byte 17 is the zero right behind
    // it. With another value there the record refuses the packet and wants 39 bytes again.
    QByteArray noZeroAfterSignature = EngineWire::namePacket("Pen");
    noZeroAfterSignature[17] = 'x';
    QTest::newRow("non-zero byte 17") << noZeroAfterSignature << 39 << false << QString();
    QTest::newRow("serial signature") << EngineWire::serialPacket("1").left(39) << 39 << false << QString();
    QTest::newRow("lower case") << EngineWire::packet("scan_default Ver1", "Pen", 39) << 39 << false << QString();
    // 25 of 39 bytes leave 14. The signature has arrived, so the pattern is already valid, but the
    // name stays empty until the packet is whole.
    QTest::newRow("short") << EngineWire::namePacket("Pen").left(25) << 14 << true << QString();
}

void TestScannerPackets::namePacket()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, left);
    QFETCH(bool, valid);
    QFETCH(QString, name);

    ScannerData record;
    QCOMPARE(record.setStructData(bytes.constData(), bytes.size()), left);
    QCOMPARE(record.isControlPatternValid(), valid);
    QCOMPARE(record.getScannerName(), name);
    QCOMPARE(record.getPackageSize(), 39);
}

void TestScannerPackets::serialPacket_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("serial");

    const QByteArray sixtyFour(64, '7');
    QTest::newRow("plain") << EngineWire::serialPacket("QP-123") << true << QStringLiteral("QP-123");
    QTest::newRow("64 characters whole") << EngineWire::serialPacket(sixtyFour) << true << QString::fromLatin1(sixtyFour);
    // The length of 83 is right and only the signature is wrong, so this row fails if the record
    // goes by size alone.
    QTest::newRow("name signature") << EngineWire::packet("SCAN_DEFAULT Ver1", "QP", 83) << false << QString();
}

void TestScannerPackets::serialPacket()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QString, serial);

    ScannerSerialNumber record;
    const int left = record.setStructData(bytes.constData(), bytes.size());
    // A refused packet leaves bytes to read, so "nothing left" and "valid" must agree in each row.
    QCOMPARE(left == 0, valid);
    QCOMPARE(record.isControlPatternValid(), valid);
    QCOMPARE(record.getScannerSerialNumber(), serial);
}

void TestScannerPackets::olderBytesInFrontAreDiscarded()
{
    ScannerData record;
    const QByteArray older = EngineWire::namePacket("Old").left(10);
    QCOMPARE(record.setStructData(older.constData(), older.size()), 29);
    const QByteArray packet = EngineWire::namePacket("New");
    // The record now has been given 10 + 39 = 49 bytes. It must keep the last 39, or the name
    // would be cut from a mix of both packets.
    QCOMPARE(record.setStructData(packet.constData(), packet.size()), 0);
    QVERIFY(record.isControlPatternValid());
    QCOMPARE(record.getScannerName(), QStringLiteral("New"));
}

void TestScannerPackets::serialInTwoParts()
{
    ScannerSerialNumber record;
    const QByteArray packet = EngineWire::serialPacket("QP-77");
    // The 83 bytes come as 39 and 44, the first part being as long as a whole name packet.
    QCOMPARE(record.setStructData(packet.constData(), 39), 44);
    QCOMPARE(record.bytesLeftToRead(), 44);
    QCOMPARE(record.setStructData(packet.constData() + 39, 44), 0);
    QCOMPARE(record.getScannerSerialNumber(), QStringLiteral("QP-77"));
}

void TestScannerPackets::copyIsIndependent()
{
    ScannerData record;
    const QByteArray packet = EngineWire::namePacket("Pen A");
    record.setStructData(packet.constData(), packet.size());
    // The original is reset after copying, so the copy passes only if it holds its own data. It
    // also starts without a parent, which leaves its lifetime to its holder.
    const ScannerData copy(record);
    record.reset();
    QCOMPARE(copy.getScannerName(), QStringLiteral("Pen A"));
    QVERIFY(copy.parent() == nullptr);
    ScannerData assigned;
    assigned = copy;
    QCOMPARE(assigned.getScannerName(), QStringLiteral("Pen A"));
}

void TestScannerPackets::resetEmptiesName()
{
    ScannerData record;
    const QByteArray packet = EngineWire::namePacket("Pen");
    record.setStructData(packet.constData(), packet.size());
    record.reset();
    QCOMPARE(record.getScannerName(), QString());
    QVERIFY(!record.isControlPatternValid());
    QCOMPARE(record.bytesLeftToRead(), 39);
}

QTEST_GUILESS_MAIN(TestScannerPackets)
#include "tst_scannerpackets.moc"

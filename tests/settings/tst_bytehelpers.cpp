/*
 * Checks the base64 and byte-to-integer helpers against tables of inputs and expected results, and
 * encodes and decodes a text to see that it comes back unchanged.
 */
#include "settings/ByteHelpers.h"

#include <QtTest>

class TestByteHelpers : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encodeRoundTrip();
    void getInt_data();
    void getInt();
};

void TestByteHelpers::decode_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The blanks in front and the newline at the end must not disturb the decoding.
    QTest::newRow("package version") << QStringLiteral("  NC4wLjg=\n") << QStringLiteral("4.0.8");
    QTest::newRow("empty") << QString() << QString();
    // "ab\0cd" encoded: the text ends at the zero byte
    QTest::newRow("zero byte") << QStringLiteral("YWIAY2Q=") << QStringLiteral("ab");
    QTest::newRow("non-ascii") << QStringLiteral("w7Z3w7Zy") << QStringLiteral("\u00f6w\u00f6r");
}

void TestByteHelpers::decode()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(base64_decode(input), expected);
}

void TestByteHelpers::encodeRoundTrip()
{
    QCOMPARE(base64_encode(QStringLiteral("4.0.8")), QStringLiteral("NC4wLjg="));
    QCOMPARE(base64_encode(QString()), QString());
    const QString text = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u00e9\u20ac");
    QCOMPARE(base64_decode(base64_encode(text)), text);
}

void TestByteHelpers::getInt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("n");
    QTest::addColumn<quint32>("expected");
    const QByteArray b1234("\x01\x02\x03\x04", 4);
    // The lowest byte comes first, so 01 02 03 04 reads as 0x04030201.
    QTest::newRow("n=4") << b1234 << 4 << quint32(0x04030201);
    // Only the first two bytes count: 1 + 2 * 256 = 513.
    QTest::newRow("n=2") << b1234 << 2 << quint32(513);
    QTest::newRow("n=0") << b1234 << 0 << quint32(0);
    // A negative count is treated like zero: no byte is read and the result is 0.
    QTest::newRow("n=-1") << b1234 << -1 << quint32(0);
    // All bits set, which is 4294967295 unsigned and -1 after the signed cast in getInt().
    QTest::newRow("all ones") << QByteArray(4, '\xff') << 4 << quint32(0xffffffff);
}

void TestByteHelpers::getInt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, n);
    QFETCH(quint32, expected);
    // The leading :: is needed because inside the class getInt names the test function, not the
    // helper.
    QCOMPARE(::getInt(bytes, n), expected);
    if (n == 4)
        QCOMPARE(qint32(::getInt(bytes, n)), qint32(expected));
}

QTEST_GUILESS_MAIN(TestByteHelpers)
#include "tst_bytehelpers.moc"

/*
 * Checks how the user at the other end of a local TCP connection is found in the kernel's
 * connection tables. ownerOf() is tested with fixture tables, whose rows are looked up by address
 * and port. isSameUser() is tested with a real loopback connection made by Pair: it gets the
 * accepted socket's descriptor and has to find the row of the client's end. Whatever cannot be
 * tied to this user is refused.
 */
#include "platform/linux/ProcNetPeerCheck.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

namespace {

// QUOVI_TEST_DATA has to name the test data directory.
QString fixture(const char *name)
{
    return qEnvironmentVariable("QUOVI_TEST_DATA") + QStringLiteral("/platform/") + QLatin1String(name);
}

// A connected loopback pair: the accepted end and the client end.
struct Pair {
    QTcpServer server;
    QTcpSocket client;
    // Belongs to the server, which deletes it, so it is valid as long as the Pair lives.
    QTcpSocket *accepted = nullptr;

    // Listens on a port the system picks, then uses blocking waits because no event loop runs
    // here. Returns false if any step fails or takes longer than 5 seconds.
    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!client.waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        accepted = server.nextPendingConnection();
        return accepted != nullptr;
    }
};

} // namespace

class TestProcNetPeerCheck : public QObject
{
    Q_OBJECT
private slots:
    void ownerOfTableRow_data();
    void ownerOfTableRow();
    void peerOfThisUserIsAccepted();
    void peerOfAnotherUserIsRefused();
    void peerMissingFromTablesIsRefused();
    void closedPeerIsRefused();
};

void TestProcNetPeerCheck::ownerOfTableRow_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("localPort");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<int>("remotePort");
    QTest::addColumn<int>("status");
    // Signed and 64 bits wide, so that -1 for "no owner" cannot collide with a real user id.
    QTest::addColumn<qint64>("uid");

    using Owner = ProcNetPeerCheck::Owner;
    const QString v4 = fixture("proc_net_tcp");
    const QString v6 = fixture("proc_net_tcp6");
    const QString loopback = QStringLiteral("127.0.0.1");
    // The local end is the peer's own: port 40000 talks to 8000, and that row belongs to user
    // 1234.
    QTest::newRow("tcp row") << v4 << loopback << 40000 << loopback << 8000 << int(Owner::Owned) << qint64(1234);
    // The same connection seen from the other side is a different socket and must not match.
    QTest::newRow("ends swapped") << v4 << loopback << 8000 << loopback << 40000 << int(Owner::Missing) << qint64(-1);
    QTest::newRow("listening socket is no peer")
        << v4 << loopback << 8000 << QStringLiteral("0.0.0.0") << 1 << int(Owner::Missing) << qint64(-1);
    // The row exists, but its uid must not be believed, so the result is Orphaned with -1.
    QTest::newRow("closed socket without inode has no owner")
        << v4 << loopback << 40002 << loopback << 8000 << int(Owner::Orphaned) << qint64(-1);
    // Uid 0 on a socket that is still open is a real owner, unlike the orphaned row above.
    QTest::newRow("root's open socket") << v4 << loopback << 40003 << loopback << 8000 << int(Owner::Owned) << qint64(0);
    // The table holds the address in its IPv6 form, yet a plain IPv4 address has to find it.
    QTest::newRow("IPv4-mapped tcp6 row") << v6 << loopback << 40001 << loopback << 8000 << int(Owner::Owned) << qint64(4321);
    QTest::newRow("other port") << v6 << loopback << 40002 << loopback << 8000 << int(Owner::Missing) << qint64(-1);
    // Kept apart from Missing: here nothing is known about the connection.
    QTest::newRow("no table readable")
        << QStringLiteral("/nonexistent/tcp") << loopback << 40000 << loopback << 8000 << int(Owner::Unreadable) << qint64(-1);
}

void TestProcNetPeerCheck::ownerOfTableRow()
{
    QFETCH(QString, table);
    QFETCH(QString, local);
    QFETCH(int, localPort);
    QFETCH(QString, remote);
    QFETCH(int, remotePort);
    QFETCH(int, status);
    QFETCH(qint64, uid);

    const ProcNetPeerCheck check({table});
    const auto owner = check.ownerOf(QHostAddress(local), quint16(localPort), QHostAddress(remote), quint16(remotePort));
    QCOMPARE(int(owner.status), status);
    QCOMPARE(owner.uid, uid);
}

void TestProcNetPeerCheck::peerOfThisUserIsAccepted()
{
    Pair pair;
    QVERIFY(pair.open());
    const ProcNetPeerCheck check;
    QVERIFY(check.isSameUser(pair.accepted->socketDescriptor()));
    // Asked from the client's side, so its own address and port come first.
    QCOMPARE(check.ownerOf(pair.client.localAddress(), pair.client.localPort(), pair.client.peerAddress(),
                           pair.client.peerPort())
                 .uid,
             qint64(::getuid()));
}

// The kernel's own rows for this connection, with every owner changed to
// another user.
void TestProcNetPeerCheck::peerOfAnotherUserIsRefused()
{
    Pair pair;
    QVERIFY(pair.open());
    QFile real(QStringLiteral("/proc/net/tcp"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QTemporaryFile table;
    QVERIFY(table.open());
    // The first line is the table's heading and is copied unchanged.
    table.write(real.readLine());
    const QByteArray otherUser = QByteArray::number(qint64(::getuid()) + 1);
    while (!real.atEnd()) {
        // simplified() shrinks the padding to single spaces, so that splitting gives fixed
        // positions. Counted from 0, the uid is column 7.
        QList<QByteArray> columns = real.readLine().simplified().split(' ');
        columns[7] = otherUser;
        table.write(columns.join(' ') + '\n');
    }
    // Closing writes out what is still buffered; the file itself stays until the object is
    // destroyed.
    table.close();
    QVERIFY(!ProcNetPeerCheck({table.fileName()}).isSameUser(pair.accepted->socketDescriptor()));
    // The unchanged table accepts the same connection, which shows that the uid alone caused the
    // refusal.
    QVERIFY(ProcNetPeerCheck({real.fileName()}).isSameUser(pair.accepted->socketDescriptor()));
}

void TestProcNetPeerCheck::peerMissingFromTablesIsRefused()
{
    Pair pair;
    QVERIFY(pair.open());
    // A readable table without this connection and a table that cannot be read are both refused.
    QVERIFY(!ProcNetPeerCheck({fixture("proc_net_tcp")}).isSameUser(pair.accepted->socketDescriptor()));
    QVERIFY(!ProcNetPeerCheck({QStringLiteral("/nonexistent/tcp")}).isSameUser(pair.accepted->socketDescriptor()));
}

// Once its program has closed it, the peer's socket has no owner any more
// (the kernel shows uid 0): refused even for a program that runs as root.
void TestProcNetPeerCheck::closedPeerIsRefused()
{
    Pair pair;
    QVERIFY(pair.open());
    pair.client.disconnectFromHost();
    // The socket may already be unconnected here, and waitForDisconnected() would then return
    // false, so the state is tested first.
    QVERIFY(pair.client.state() == QAbstractSocket::UnconnectedState || pair.client.waitForDisconnected(5000));
    QString why;
    QVERIFY(!ProcNetPeerCheck().isSameUser(pair.accepted->socketDescriptor(), &why));
    // The reason shows that the refusal came from the closed socket and not from another failure.
    QVERIFY2(why.contains(QLatin1String("closed it before it could be checked")), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestProcNetPeerCheck)
#include "tst_procnetpeercheck.moc"

// The data connection's reading side against a peer process that writes
// the wire format on its own (tests/engine/enginepeer.cpp).

#include "engine/Connection.h"
#include "engine/ImageDataBase.h"
#include "engine/SessionBase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The usual desktop limit of open descriptors, which 1,100 connections
// would exhaust.
const rlim_t DesktopDescriptorLimit = 1024;

// A connection server on a free loopback port that lists every scanned
// text with the first bytes of its two images.
class Receiver : public QObject
{
public:
    Receiver()
    {
        connect(&server, &Connection::sessionCreated, this, [this](SessionBase *session) {
            connect(session, &SessionBase::rawImageReady, this, [this](SessionBase *, ImageDataBase *data) {
                m_Raw = QString::fromLatin1(data->get_RawImageBytes());
            });
            connect(session, &SessionBase::processedImageReady, this, [this](SessionBase *, ImageDataBase *data) {
                items.append(QStringLiteral("%1 %2 %3").arg(data->get_Text(), m_Raw,
                                                            QString::fromLatin1(data->get_ProcessedImageBytes())));
            });
        });
    }

    QStringList peerArguments(const QStringList &rest) const
    {
        return QStringList{QString::number(server.serverPort())} + rest;
    }

    Connection server;
    QStringList items;

private:
    QString m_Raw;
};

QString item(const QString &text)
{
    return text + QStringLiteral(" abcdefghijkl ABCDEFGHIJ");
}

} // namespace

class TestEnginePeer : public QObject
{
    Q_OBJECT
private slots:
    void refusedHeaderThenTwoScans();
    void quickClosingPeerWhileStopped_data();
    void quickClosingPeerWhileStopped();
    void quickClosingPeerWhileBusy();
    void idleConnectionsThenScan();
};

void TestEnginePeer::refusedHeaderThenTwoScans()
{
    Receiver receiver;
    QVERIFY(receiver.server.init(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announcing 13 bytes for 4 x 3 pixels; skipping")));
    QProcess peer;
    peer.start(QStringLiteral(ENGINEPEER_PATH), receiver.peerArguments({QStringLiteral("scans"), QStringLiteral("one"), QStringLiteral("two")}));
    QVERIFY(peer.waitForStarted());
    QTRY_COMPARE(receiver.items, QStringList({item(QStringLiteral("one")), item(QStringLiteral("two"))}));
    peer.kill();
    peer.waitForFinished();
}

void TestEnginePeer::quickClosingPeerWhileStopped_data()
{
    QTest::addColumn<QString>("runAs");
    QTest::newRow("another user") << QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups ");
    QTest::newRow("this user") << QString();
}

// The peer connects, writes a scan and closes while this program is
// stopped, so its socket has no owner by the time it is accepted: refused
// for any user, and for a program that runs as root too.
void TestEnginePeer::quickClosingPeerWhileStopped()
{
    QFETCH(QString, runAs);
    if (!runAs.isEmpty() && ::getuid() != 0)
        QSKIP("running the peer as another user needs root");
    Receiver receiver;
    QVERIFY(receiver.server.init(0));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString done = dir.filePath(QStringLiteral("done"));
    const QString script = QStringLiteral("trap 'kill -CONT %1; touch %2' EXIT; kill -STOP %1; %3%4 %5 quick stolen")
                               .arg(QCoreApplication::applicationPid())
                               .arg(done, runAs, QStringLiteral(ENGINEPEER_PATH))
                               .arg(receiver.server.serverPort());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a data connection from port \\d+: ")));
    QVERIFY(QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), script}));
    QTRY_VERIFY(QFile::exists(done));
    // Measures that time passes: a scan taken by mistake would have arrived
    // by now; the peer has ended, so nothing else can mark the end of its data.
    QTest::qWait(500);
    QVERIFY(receiver.items.isEmpty());
}

// The peer writes a scan and closes soon after, while this thread is busy
// (it waits for the peer to end): its connection was taken and its owner
// known as it arrived, not when this thread got round to it, so the scan
// is not lost.
void TestEnginePeer::quickClosingPeerWhileBusy()
{
    Receiver receiver;
    QVERIFY(receiver.server.init(0));
    QProcess peer;
    peer.start(QStringLiteral(ENGINEPEER_PATH), receiver.peerArguments({QStringLiteral("brief"), QStringLiteral("mine")}));
    QVERIFY(peer.waitForFinished());
    QCOMPARE(peer.exitCode(), 0);
    QTRY_COMPARE(receiver.items, QStringList{item(QStringLiteral("mine"))});
}

// The peer holds 1,100 connections; this program keeps the usual limit of
// open descriptors and still takes the scan that comes after them.
void TestEnginePeer::idleConnectionsThenScan()
{
    rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = qMin(limit.rlim_max, DesktopDescriptorLimit);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    Receiver receiver;
    QVERIFY(receiver.server.init(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("closed the data connection idle for")));
    QProcess peer;
    peer.start(QStringLiteral(ENGINEPEER_PATH),
               receiver.peerArguments({QStringLiteral("idle"), QStringLiteral("1100"), QStringLiteral("late")}));
    QVERIFY(peer.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.items, QStringList{item(QStringLiteral("late"))}, 120000);
    peer.closeWriteChannel();
    QVERIFY(peer.waitForFinished());
    QCOMPARE(peer.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEnginePeer)
#include "tst_enginepeer.moc"

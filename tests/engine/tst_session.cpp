/*
 * Runs a real connection server on a loopback port and checks what its sessions announce for the
 * bytes that clients write. Loopback owns the server and the client sockets; on a new session it
 * hooks up listeners that log signal names in one list and the data carried in another, and the
 * tests compare these lists while the event loop runs. The cases cover how a stream is cut into
 * units, how reading resumes after bad input, and when connections are closed or refused. Settings
 * such as the stall timeout and the peer check are made before listening starts.
 */
#include "engine/Connection.h"
#include "engine/ImageDataBase.h"
#include "engine/Session.h"
#include "support/FakeLoopbackPeerCheck.h"
#include "support/SignalRecorder.h"
#include "tools/EngineWire.h"

#include <QPointer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace {

// The signals of one full scan in the order they must come: the first two belong to the raw image
// message, the last three to the processed one. stream_data() cuts the list at that point, so the
// order here matters.
const QStringList ScanSignals = {
    QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"), QStringLiteral("textReady"),
    QStringLiteral("processedImageReady"), QStringLiteral("imageCorrectionReady"),
};

// Gives readable bytes that count up from the seed, so a lost or shifted byte shows in a
// comparison: pixels(12, 'a') is "abcdefghijkl".
QByteArray pixels(int count, char seed)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(seed + i);
    return bytes;
}

// One complete scan: a raw image of 4 x 3 = 12 bytes, then a processed image of 5 x 2 = 10 bytes
// with its text. itemContents() and splitAtUnits() rely on these sizes.
QByteArray scan(const QString &text)
{
    return EngineWire::rawImageMessage(4, 3, pixels(12, 'a'), "slow_bad b c")
        + EngineWire::processedImageMessage(5, 2, pixels(10, 'A'), text);
}

QByteArray header(quint32 state, quint32 width, quint32 height, quint32 length, bool click = false)
{
    EngineWire::ImageHeader h;
    h.state = state;
    h.click = click;
    if (state == EngineWire::RawImageState) {
        h.rawWidth = width;
        h.rawHeight = height;
        h.rawLength = length;
    } else {
        // States other than the raw one also land here, so a header with IMAGE_STATE_WAIT_FOR_OCR
        // carries its sizes in the processed fields.
        h.processedWidth = width;
        h.processedHeight = height;
        h.processedLength = length;
    }
    return EngineWire::imageHeader(h);
}

// A connection server on a free loopback port with clients that write to it;
// records every signal of every session and what the readers hold while a
// stage is announced.
class Loopback : public QObject
{
public:
    Loopback()
    {
        // Connected before listen() is called, so no session can start unobserved. The class needs
        // no Q_OBJECT, as it declares no signals and connects by function pointers and lambdas.
        connect(&server, &Connection::sessionCreated, this, &Loopback::watch);
        connect(&server, &Connection::sessionDeleted, this,
                [this](SessionBase *session) { ended.append(session); });
    }

    // Port 0 lets the system pick a free port, so test runs don't collide; connectClient() asks
    // the server which one it got.
    bool listen() { return server.init(0); }

    QTcpSocket *connectClient()
    {
        auto *client = new QTcpSocket(this);
        client->connectToHost(QHostAddress::LocalHost, server.serverPort());
        // Null tells the caller that no connection came about within 5 seconds. The socket stays a
        // child of this object either way, so tests never delete it.
        return client->waitForConnected(5000) ? client : nullptr;
    }

    // True when every byte the clients wrote has reached a session: each
    // client has one, and the system holds none of their bytes unsent or
    // unread (a session takes in what arrives at once).
    bool allArrived(const QList<QTcpSocket *> &clients) const
    {
        // A connected client may not have its session yet; its bytes could then wait in a socket
        // that isn't in the list below.
        if (sessionSockets.size() < clients.size())
            return false;
        const auto holds = [](const QTcpSocket *socket, unsigned long request) {
            int bytes = 0;
            // A socket that is closed or already deleted counts as holding nothing, so a
            // connection dropped by the server doesn't block the wait.
            return socket && socket->socketDescriptor() >= 0
                && ::ioctl(int(socket->socketDescriptor()), request, &bytes) == 0 && bytes > 0;
        };
        // The send queues are asked first. Once they are empty, the bytes are on the receiving
        // side, where the second check finds them; asked the other way round, bytes moving across
        // between the two checks could be overlooked.
        return std::none_of(clients.cbegin(), clients.cend(), [&](const QTcpSocket *c) { return holds(c, SIOCOUTQ); })
            && std::none_of(sessionSockets.cbegin(), sessionSockets.cend(),
                            [&](const QPointer<QTcpSocket> &s) { return holds(s.data(), FIONREAD); });
    }

    void watch(SessionBase *session)
    {
        sessions.append(session);
        // The session's socket is found as its child object. QPointer turns null when that socket
        // is deleted, which allArrived() allows for.
        sessionSockets.append(session->findChild<QTcpSocket *>());
        recorder.watchAll(session);
        // The data is turned into text inside the slot, so the log shows what a listener could
        // read at that very moment, not what the object holds later.
        connect(session, &SessionBase::rawImageReady, this, [this](SessionBase *, ImageDataBase *data) {
            contents.append(QStringLiteral("raw %1x%2 %3 verdict %4")
                                .arg(data->getRawImageWidth())
                                .arg(data->getRawImageHeight())
                                .arg(QString::fromLatin1(data->get_RawImageBytes()))
                                .arg(int(data->getValidationResultsStatus())));
        });
        connect(session, &SessionBase::textReady, this, [this](SessionBase *, ImageDataBase *data) {
            contents.append(QStringLiteral("text ") + data->get_Text());
        });
        connect(session, &SessionBase::processedImageReady, this, [this](SessionBase *, ImageDataBase *data) {
            contents.append(QStringLiteral("processed %1x%2 %3")
                                .arg(data->getProcessedWidth())
                                .arg(data->getProcessedHeight())
                                .arg(QString::fromLatin1(data->get_ProcessedImageBytes())));
        });
        // The two scanner signals are declared by Session and not by SessionBase, hence the cast.
        auto *full = qobject_cast<Session *>(session);
        connect(full, &Session::ScannerConnectedNameRecived, this, [this](SessionBase *, const ScannerData &data) {
            contents.append(QStringLiteral("name ") + data.getScannerName());
        });
        connect(full, &Session::ScannerConnectedSerialNumberRecived, this,
                [this](SessionBase *, const ScannerSerialNumber &data) {
                    contents.append(QStringLiteral("serial ") + data.getScannerSerialNumber());
                });
    }

    Connection server;
    SignalRecorder recorder;
    QList<SessionBase *> sessions;
    // Sessions are deleted after they end, so pointers in here may be stale. They are only
    // compared and counted, never followed.
    QList<SessionBase *> ended;
    QList<QPointer<QTcpSocket>> sessionSockets;
    QStringList contents;
};

// Writes on numbered connections, in order; a connection opens at its first
// write.
using Writes = QList<QPair<int, QByteArray>>;

QByteArray headerWithSignature(const QByteArray &signature, quint32 width, quint32 height, quint32 length)
{
    EngineWire::ImageHeader h;
    h.signature = signature;
    h.rawWidth = width;
    h.rawHeight = height;
    h.rawLength = length;
    return EngineWire::imageHeader(h);
}

// The bytes cut where one unit (a packet, a header's first block, the rest
// of a header, a payload) ends and the next begins.
Writes splitAtUnits(const QString &text)
{
    const QByteArray bytes = scan(text);
    // The 12 is the raw payload length used by scan(). Seven cut points give six writes, and the
    // processed message is cut at the same offsets as the raw one, counted from its own start.
    const int raw = EngineWire::HeaderSize + 12;
    const QList<int> cuts = {0, 39, EngineWire::HeaderSize, raw, raw + 39, raw + EngineWire::HeaderSize, bytes.size()};
    Writes writes;
    for (int i = 1; i < cuts.size(); ++i)
        writes.append({0, bytes.mid(cuts.at(i - 1), cuts.at(i) - cuts.at(i - 1))});
    return writes;
}

// What Loopback::contents holds after one scan: three entries, as the click and correction signals
// are not logged there. The verdict is 1 for the raw message built by scan(); a raw header built
// by header() gives 0.
QStringList itemContents(const QString &text, int verdict = 1)
{
    return {QStringLiteral("raw 4x3 abcdefghijkl verdict %1").arg(verdict), QStringLiteral("text ") + text,
            QStringLiteral("processed 5x2 ABCDEFGHIJ")};
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void stream_data();
    void stream();
    void scanContents();
    void scanByteByByte();
    void splitSerialWaitsForItsTail();
    void recoversForNextScan_data();
    void recoversForNextScan();
    void silentMidUnitIsClosed();
    void newestConnectionGetsThrough();
    void engineOutlastsIdleConnections();
    void newcomerRefusedWhenAllHaveBroughtData();
    void stateBelongsToEachSession();
    void endedSessionIsAnnounced();
    void otherUserIsRefused();
    void initFailsOnTakenPort();
};

void TestSession::stream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QString name = QStringLiteral("ScannerConnectedNameRecived");
    const QString serial = QStringLiteral("ScannerConnectedSerialNumberRecived");
    const QString click = QStringLiteral("clickImageReady");
    const QStringList rawStage = ScanSignals.mid(0, 2);
    const QStringList processedStage = ScanSignals.mid(2);

    QTest::newRow("one scan in one write") << scan(QStringLiteral("Hello")) << ScanSignals;
    QTest::newRow("two scans") << scan(QStringLiteral("a")) + scan(QStringLiteral("b")) << ScanSignals + ScanSignals;
    // The click header announces 500 bytes but none follow. If the session waited for them, it
    // would swallow the name packet as payload and the second signal would never come.
    QTest::newRow("click with processed length, then name")
        << header(EngineWire::ProcessedImageState, 0, 0, 500, true) + EngineWire::namePacket("Pen")
        << QStringList{click, name};
    QTest::newRow("click messages") << EngineWire::clickMessages() << rawStage + QStringList{click};
    QTest::newRow("two name packets") << EngineWire::namePacket("A") + EngineWire::namePacket("B")
                                      << QStringList{name, name};
    QTest::newRow("serial packet") << EngineWire::serialPacket("QP-1") << QStringList{serial};
    QTest::newRow("search result consumed whole, then name")
        << EngineWire::searchPacket(QByteArray(34, 'S')) + EngineWire::namePacket("Pen") << QStringList{name};
    QTest::newRow("unknown block dropped") << QByteArray(39, 'x') + EngineWire::namePacket("Pen") << QStringList{name};
    // With length 0 no payload will arrive to complete the image, so the stage has to be announced
    // from the header alone.
    QTest::newRow("raw length 0") << header(EngineWire::RawImageState, 0, 0, 0) << rawStage;
    QTest::newRow("processed length 0") << header(EngineWire::ProcessedImageState, 0, 0, 0) << processedStage;
    // The click marker has no effect on a raw header: the 2 x 2 = 4 bytes "wxyz" are read as its
    // payload, and no click is announced.
    QTest::newRow("raw header with click marker reads its payload")
        << header(EngineWire::RawImageState, 2, 2, 4, true) + "wxyz" + EngineWire::namePacket("Pen")
        << rawStage + QStringList{name};
    QTest::newRow("other state dropped")
        << header(IMAGE_STATE_WAIT_FOR_OCR, 0, 0, 0) + EngineWire::namePacket("Pen") << QStringList{name};
}

void TestSession::stream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *client = loopback.connectClient();
    QVERIFY(client);
    client->write(bytes);
    // The sockets work through the event loop, which this macro keeps running until the lists
    // match or its time limit is reached.
    QTRY_COMPARE(loopback.recorder.names(), expected);
}

void TestSession::scanContents()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *client = loopback.connectClient();
    QVERIFY(client);
    // The three units go out in a single write, so the session has to find their borders itself.
    // The text ends in a character outside Latin-1, which would be lost if the text were handled
    // as Latin-1 on the way.
    client->write(EngineWire::namePacket(" Quovi Pen ") + EngineWire::serialPacket("QP-0042")
                  + scan(QStringLiteral("Hello \u05e9")));
    const QStringList expected = {
        QStringLiteral("name Quovi Pen"),
        QStringLiteral("serial QP-0042"),
        QStringLiteral("raw 4x3 abcdefghijkl verdict 1"),
        QStringLiteral("text Hello \u05e9"),
        QStringLiteral("processed 5x2 ABCDEFGHIJ"),
    };
    QTRY_COMPARE(loopback.contents, expected);
}

void TestSession::scanByteByByte()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *client = loopback.connectClient();
    QVERIFY(client);
    const QByteArray bytes = scan(QStringLiteral("Hello"));
    for (int i = 0; i < bytes.size(); ++i) {
        client->write(bytes.constData() + i, 1);
        QVERIFY(client->waitForBytesWritten(5000));
        // Lets the session read between two writes, so it gets the scan in tiny pieces instead of
        // as one collected block.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(loopback.recorder.names(), ScanSignals);
    QCOMPARE(loopback.contents.at(1), QStringLiteral("text Hello"));
}

void TestSession::splitSerialWaitsForItsTail()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *client = loopback.connectClient();
    QVERIFY(client);
    const QByteArray packet = EngineWire::serialPacket("QP-split");
    // 50 bytes is more than a 39-byte block but less than the 83 of a serial packet, so the
    // session must recognise the packet and still hold it back.
    client->write(packet.left(50));
    QVERIFY(client->waitForBytesWritten(5000));
    bool eventLoopRan = false;
    // Checking that nothing happened only means something after the event loop has had time to
    // deliver the first part; the timer gives it 20 ms.
    QTimer::singleShot(20, this, [&eventLoopRan] { eventLoopRan = true; });
    QTRY_VERIFY(eventLoopRan);
    QVERIFY(loopback.contents.isEmpty());

    client->write(packet.mid(50));
    QTRY_COMPARE(loopback.contents, QStringList{QStringLiteral("serial QP-split")});
}

void TestSession::recoversForNextScan_data()
{
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("firstClosed");

    const QByteArray next = scan(QStringLiteral("next"));
    // Two outcomes for a refused image: if the announced length can be skipped, the connection
    // lives on; otherwise it is closed, because the start of the next unit can't be known.
    const QString skipped = QStringLiteral("refused an image message announcing .*; skipping its payload");
    const QString closing = QStringLiteral("refused an image message announcing .*; closing its data connection");
    const QString stray = QStringLiteral("skipped \\d+ bytes .* no known unit");

    // 4 x 3 needs 12 bytes but 13 are announced. All 13 have to be skipped, or the last one would
    // stand as a stray byte before the next scan.
    QTest::newRow("raw length beyond width x height, its payload, a scan")
        << Writes{{0, header(EngineWire::RawImageState, 4, 3, 13) + pixels(13, 'z') + next}} << QStringList{skipped}
        << itemContents(QStringLiteral("next")) << false;
    QTest::newRow("processed payload one byte too long, a scan")
        << Writes{{0, header(EngineWire::ProcessedImageState, 5, 2, 11) + pixels(11, 'z') + next}}
        << QStringList{skipped} << itemContents(QStringLiteral("next")) << false;
    // Read as signed numbers both sides are -1, and their product is 1, the same as the length.
    // Comparing the product with the length is therefore not enough; the sign of each side counts
    // too.
    QTest::newRow("negative width, its payload, a scan")
        << Writes{{0, header(EngineWire::RawImageState, 0xffffffffu, 0xffffffffu, 1) + "z" + next}}
        << QStringList{skipped} << itemContents(QStringLiteral("next")) << false;
    // The length of 100,000,000 agrees with 100000 x 1000, so only the cap refuses it. The scan
    // behind it on the same connection is not read; the one on connection 1 is.
    QTest::newRow("payload beyond the cap closes; the next connection reads")
        << Writes{{0, header(EngineWire::ProcessedImageState, 100000, 1000, 100000 * 1000) + next}, {1, next}}
        << QStringList{closing} << itemContents(QStringLiteral("next")) << true;
    // As a signed number the length is -16, which gives no distance to skip, so this connection
    // has to be closed too.
    QTest::newRow("negative length closes; the next connection reads")
        << Writes{{0, header(EngineWire::RawImageState, 100, 128, 0xfffffff0u) + next}, {1, next}}
        << QStringList{closing} << itemContents(QStringLiteral("next")) << true;
    QTest::newRow("bad signature, its payload, a scan")
        << Writes{{0, headerWithSignature("Brevane Lintervalx", 4, 3, 12) + pixels(12, 'a') + next}}
        << QStringList{stray} << itemContents(QStringLiteral("next")) << false;
    QTest::newRow("other state with a payload, a scan")
        << Writes{{0, header(IMAGE_STATE_WAIT_FOR_OCR, 4, 3, 12) + pixels(12, 'a') + next}} << QStringList{stray}
        << itemContents(QStringLiteral("next")) << false;
    // A single extra byte shifts all that follows. Dropping fixed blocks of 39 bytes would step
    // over the start of the scan, so the search has to move on byte by byte.
    QTest::newRow("one stray byte before a scan") << Writes{{0, "\x01" + next}} << QStringList{stray}
                                                  << itemContents(QStringLiteral("next")) << false;
    QTest::newRow("stray bytes beyond the look-ahead, a scan")
        << Writes{{0, QByteArray(200000, 'x') + next}} << QStringList{stray} << itemContents(QStringLiteral("next"))
        << false;
    QTest::newRow("scan split at every unit boundary")
        << splitAtUnits(QStringLiteral("split")) << QStringList() << itemContents(QStringLiteral("split")) << false;
    // Connection 0 stops after 5 of its 12 raw bytes, connection 1 sends a whole scan, then
    // connection 0 sends the other 7. Both must come out whole, with the second scan logged first.
    QTest::newRow("second connection while the first is mid-message")
        << Writes{{0, header(EngineWire::RawImageState, 4, 3, 12) + "abcde"},
                  {1, scan(QStringLiteral("second"))},
                  {0, "fghijkl" + EngineWire::processedImageMessage(5, 2, pixels(10, 'A'), QStringLiteral("first"))}}
        << QStringList() << itemContents(QStringLiteral("second")) + itemContents(QStringLiteral("first"), 0) << false;
}

// After every bad case the next valid scan yields its own text and images.
void TestSession::recoversForNextScan()
{
    QFETCH(Writes, writes);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, expected);
    QFETCH(bool, firstClosed);

    Loopback loopback;
    QVERIFY(loopback.listen());
    // Registered before anything is written: each call swallows one matching warning, and the test
    // fails if that warning never comes.
    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QList<QTcpSocket *> clients;
    for (const auto &write : writes) {
        // A number equal to the count of clients opens the next connection, so the rows must
        // introduce connections in the order 0, 1 and so on.
        if (write.first == clients.size())
            clients.append(loopback.connectClient());
        QTcpSocket *client = clients.at(write.first);
        QVERIFY(client);
        client->write(write.second);
        // Moves the bytes out of Qt's own buffer into the system. allArrived() asks only the
        // system and would not see bytes still waiting in the client object.
        QVERIFY(client->waitForBytesWritten(5000));
        // Writes of different clients have no common order: each reaches its
        // session before the next one is written.
        QTRY_VERIFY(loopback.allArrived(clients));
    }
    QTRY_COMPARE(loopback.contents, expected);
    // A close may reach the client after the contents are complete, so it is waited for; a
    // connection that must stay open is checked at once.
    if (firstClosed)
        QTRY_COMPARE(clients.constFirst()->state(), QAbstractSocket::UnconnectedState);
    else
        QCOMPARE(clients.constFirst()->state(), QAbstractSocket::ConnectedState);
}

void TestSession::silentMidUnitIsClosed()
{
    Loopback loopback;
    // A short limit keeps the test quick. It has to count only for a session in the middle of a
    // unit, as the idle client below is silent for even longer and must stay.
    loopback.server.setStallTimeout(200);
    QVERIFY(loopback.listen());
    QTcpSocket *idle = loopback.connectClient();
    QTcpSocket *stalled = loopback.connectClient();
    QVERIFY(idle && stalled);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stayed silent for .* in the middle of a unit")));
    // The first 2000 bytes end before the raw image is complete, so nothing of this scan may show
    // up in the contents.
    stalled->write(scan(QStringLiteral("cut")).left(2000));
    QTRY_COMPARE(stalled->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(loopback.ended.size(), 1);
    QCOMPARE(idle->state(), QAbstractSocket::ConnectedState);
    idle->write(scan(QStringLiteral("later")));
    QTRY_COMPARE(loopback.contents, itemContents(QStringLiteral("later")));
}

void TestSession::newestConnectionGetsThrough()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    const int idleCount = Connection::MaxSessions + 8;
    // Counts one warning for each connection that gets pushed out. With 32 places and 40 idle
    // clients the loop runs from 32 to 40, which is 9 times: 8 for the surplus idle ones and 1 for
    // the engine connection made afterwards.
    for (int i = Connection::MaxSessions; i <= idleCount; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("closed the data connection idle for")));
    for (int i = 0; i < idleCount; ++i) {
        QVERIFY(loopback.connectClient());
        // Waits for each session before the next client connects, so the server takes them in one
        // at a time.
        QTRY_COMPARE(loopback.sessions.size(), i + 1);
    }
    QTRY_COMPARE(loopback.ended.size(), idleCount - Connection::MaxSessions);
    QTcpSocket *engine = loopback.connectClient();
    QVERIFY(engine);
    engine->write(scan(QStringLiteral("through")));
    QTRY_COMPARE(loopback.contents, itemContents(QStringLiteral("through")));
    // 41 sessions were created and 9 have ended, which leaves exactly the 32 allowed.
    QCOMPARE(loopback.sessions.size() - loopback.ended.size(), Connection::MaxSessions);
}

// The engine's connection has brought its scanner's name and is idle
// longest: idle newcomers push out each other, never it.
void TestSession::engineOutlastsIdleConnections()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *engine = loopback.connectClient();
    QVERIFY(engine);
    engine->write(EngineWire::namePacket("Quovi Pen"));
    // The name has to be read before the newcomers arrive, since having brought data is what
    // protects this connection. It also makes the engine's session the first in the list.
    QTRY_COMPARE(loopback.contents, QStringList{QStringLiteral("name Quovi Pen")});
    const int idleCount = Connection::MaxSessions + 8;
    // This stricter pattern and the 8 from the loop make 9 warnings: 41 connections for 32 places.
    // It also checks that the reason given is that nothing was brought.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("closed the data connection idle for \\d+ s that has brought nothing")));
    for (int i = Connection::MaxSessions; i < idleCount; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("closed the data connection idle for")));
    for (int i = 0; i < idleCount; ++i)
        QVERIFY(loopback.connectClient());
    QTRY_COMPARE(loopback.sessions.size(), idleCount + 1);
    QTRY_COMPARE(loopback.ended.size(), idleCount + 1 - Connection::MaxSessions);
    // The engine's session is still alive, so no later session can share its address and the
    // pointer comparison is reliable.
    QVERIFY(!loopback.ended.contains(loopback.sessions.constFirst()));
    engine->write(scan(QStringLiteral("kept")));
    QTRY_COMPARE(loopback.contents, QStringList{QStringLiteral("name Quovi Pen")} + itemContents(QStringLiteral("kept")));
}

// Every place is held by a connection that has brought data: the newcomer
// is refused, and they all stay.
void TestSession::newcomerRefusedWhenAllHaveBroughtData()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    for (int i = 0; i < Connection::MaxSessions; ++i) {
        QTcpSocket *client = loopback.connectClient();
        QVERIFY(client);
        client->write(EngineWire::namePacket("Pen"));
    }
    // Waits until all 32 names have been read. A session whose data was still on its way would
    // count as idle and could be pushed out for the newcomer.
    QTRY_COMPARE(loopback.contents.size(), Connection::MaxSessions);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a data connection: all 32 open ones have brought data")));
    QTcpSocket *late = loopback.connectClient();
    QVERIFY(late);
    // Connecting succeeds because the system completes it before the server decides; the refusal
    // shows only as a close. The checks below confirm that the newcomer got no session and no
    // other was ended.
    QTRY_COMPARE(late->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(loopback.sessions.size(), Connection::MaxSessions);
    QVERIFY(loopback.ended.isEmpty());
}

void TestSession::stateBelongsToEachSession()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *first = loopback.connectClient();
    QVERIFY(first);
    QTRY_COMPARE(loopback.sessions.size(), 1);
    // Leaves the first session waiting for 7 more payload bytes while the second one is used.
    first->write(header(EngineWire::RawImageState, 4, 3, 12) + "abcde");
    QVERIFY(first->waitForBytesWritten(5000));

    QTcpSocket *second = loopback.connectClient();
    QVERIFY(second);
    second->write(EngineWire::namePacket("Second"));
    QTRY_COMPARE(loopback.contents, QStringList{QStringLiteral("name Second")});

    first->disconnectFromHost();
    QTRY_COMPARE(loopback.ended.size(), 1);
    second->write(scan(QStringLiteral("whole")));
    // The recorder merges the signals of both sessions. There is no raw image signal before
    // sessionEnded, so the 5 bytes of the first session were neither announced nor passed on to
    // the second.
    QTRY_COMPARE(loopback.recorder.names(),
                 QStringList({QStringLiteral("ScannerConnectedNameRecived"), QStringLiteral("sessionEnded")}) + ScanSignals);
    QCOMPARE(loopback.contents.at(2), QStringLiteral("text whole"));
}

void TestSession::endedSessionIsAnnounced()
{
    Loopback loopback;
    QVERIFY(loopback.listen());
    QTcpSocket *client = loopback.connectClient();
    QVERIFY(client);
    QTRY_COMPARE(loopback.sessions.size(), 1);
    QPointer<SessionBase> session = loopback.sessions.constFirst();
    client->disconnectFromHost();
    // The same pointer must be announced at the start and at the end, and only once.
    QTRY_COMPARE(loopback.ended, loopback.sessions);
    QCOMPARE(loopback.recorder.names(), QStringList{QStringLiteral("sessionEnded")});
    // Deletion may come later than the signal, so it is waited for; listeners should not keep the
    // pointer beyond that.
    QTRY_VERIFY(session.isNull());
}

void TestSession::otherUserIsRefused()
{
    Loopback loopback;
    std::atomic<int> checks {0};
    // The fake check answers false for the peer and counts how often it is asked. It is put in
    // place before the server listens, so the first connection already meets it.
    loopback.server.setPeerCheck(std::make_unique<FakeLoopbackPeerCheck>(false, &checks));
    QVERIFY(loopback.listen());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("refused a data connection from port \\d+: it belongs to another user")));
    QTcpSocket *client = loopback.connectClient();
    QVERIFY(client);
    client->write(EngineWire::namePacket("Intruder"));
    QTRY_COMPARE(client->state(), QAbstractSocket::UnconnectedState);
    // One connection leads to one check. The empty lists below show that the refusal comes before
    // a session exists, so the name packet is never read.
    QCOMPARE(checks.load(), 1);
    QVERIFY(loopback.sessions.isEmpty());
    QVERIFY(loopback.contents.isEmpty());
}

void TestSession::initFailsOnTakenPort()
{
    Connection first;
    QVERIFY(first.init(0));
    Connection second;
    // The first server still holds the port, so the second must report failure from init() and
    // must not be left listening.
    QVERIFY(!second.init(first.serverPort()));
    QVERIFY(!second.isListening());
}

// Starts the tests with a QCoreApplication, which gives the sockets their event loop without
// needing a display. The moc include must stay below, as the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"

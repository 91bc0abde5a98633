/*
 * Plays the engine's part over a local TCP socket and checks how a ScannerEngine turns the
 * messages it receives into ProcessedImageData items. init() gives each test a listening engine,
 * connectEngine() opens a link to it, and send() writes messages built with EngineWire. A
 * raw-image message queues an item and a later processed-image message completes it, which the
 * engine announces with dataObjectCreated; m_created records those announcements and created()
 * reads the items back. The engine's answers arrive through the event loop, so spies are attached
 * before the bytes go out and the tests then wait with a timeout.
 */
#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "engine/SessionBase.h"
#include "settings/GlobalSettings.h"
#include "support/LogCapture.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"
#include "support/TestTimeouts.h"
#include "tools/EngineWire.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <optional>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

// The length is given because the bytes start with a null: taken as a C string, the literal would
// yield an empty array.
const QByteArray kFlagged("\0\0\0\1", 4);
const QByteArray kNotFlagged(4, '\0');

// A small strip whose bytes tell one image from another.
QByteArray pixels(int width, int height, char seed)
{
    // One byte per pixel and no padding between rows, so the size is exactly width * height.
    QByteArray bytes(width * height, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(seed + i);
    return bytes;
}

// Copies the image's whole buffer, sizeInBytes() being bytesPerLine times height. It equals the
// bytes sent as long as the lines carry no padding, so comparing a 7 pixel wide image with its 28
// source bytes also checks the line length.
QByteArray imageBytes(const QImage *image)
{
    return QByteArray(reinterpret_cast<const char *>(image->constBits()), int(image->sizeInBytes()));
}

// A complete scan in one block: a 6x4 raw-image message followed at once by its 5x3
// processed-image message. sendRawHalf() cuts the block between the two and counts on the 6x4
// size, so change both together.
QByteArray scan(const QString &text, const QByteArray &verdict = QByteArray(), const QByteArray &flag = kNotFlagged)
{
    return EngineWire::rawImageMessage(6, 4, pixels(6, 4, 'r'), verdict)
        + EngineWire::processedImageMessage(5, 3, pixels(5, 3, 'p'), text, flag);
}

} // namespace

// The engine's side is a TCP client of the engine link, on a free port.
class TestItemAssembly : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rawMessagesQueueUntilTheirProcessedMessages();
    void click();
    void pageBreak_data();
    void pageBreak();
    void pageBreakBetweenTheMessagesOfAScan();
    void newSessionDropsQueuedItems();
    void stagesWithoutQueuedItemsAreIgnored();
    void checkSettingsGate_data();
    void checkSettingsGate();
    void scannerName();
    void serialNumber();
    void portTakenIsRetried();

private:
    QTcpSocket *connectEngine();
    void send(QTcpSocket *socket, const QByteArray &bytes);
    QByteArray sendRawHalf(QTcpSocket *socket, const QString &text);
    QList<Item> created() const;

    // Made in init() and deleted in cleanup(); m_installedSettings refers to it and has to be
    // reset first.
    GlobalSettings *m_settings = nullptr;
    std::optional<ScopedSettings> m_installedSettings;
    ScannerEngine *m_engine = nullptr;
    // Spies on dataObjectCreated of m_engine from the start of each test, so its count covers all
    // items made in that test.
    QSignalSpy *m_created = nullptr;
    QList<QTcpSocket *> m_sockets;
    // The engine link's session of each socket, in the same order.
    QList<SessionBase *> m_sessions;
};

void TestItemAssembly::initTestCase()
{
    QApp::initTypes();
    // The spies store signal arguments as QVariant, and value<>() gets them back by type, so
    // pointer types that Qt does not know by itself are registered before a spy is made.
    qRegisterMetaType<SessionBase *>();
    qRegisterMetaType<const QImage *>("const QImage*");
}

void TestItemAssembly::init()
{
    m_settings = new GlobalSettings;
    m_installedSettings.emplace(m_settings);
    m_engine = new ScannerEngine;
    // Port 0 lets the system choose a free port, so connectEngine() has to ask the connection for
    // the number.
    m_engine->init(0);
    QVERIFY(m_engine->getConnection()->isListening());
    m_created = new QSignalSpy(m_engine, &ScannerEngine::dataObjectCreated);
}

void TestItemAssembly::cleanup()
{
    // The sockets go first, while the engine they talk to still exists, and the settings go last,
    // after the engine and after being uninstalled. The sessions are just forgotten here, since
    // this class did not create them.
    qDeleteAll(m_sockets);
    m_sockets.clear();
    m_sessions.clear();
    delete m_created;
    delete m_engine;
    m_installedSettings.reset();
    delete m_settings;
}

// Opens one more connection to m_engine and returns when its session exists, so a test can send at
// once. The socket stays owned by m_sockets. A second call adds a second session, which
// newSessionDropsQueuedItems() relies on.
QTcpSocket *TestItemAssembly::connectEngine()
{
    // The spy is made before the connection is opened, as the signal could otherwise be missed.
    QSignalSpy sessions(m_engine->getConnection(), &Connection::sessionCreated);
    auto *socket = new QTcpSocket;
    m_sockets.append(socket);
    socket->connectToHost(QHostAddress::LocalHost, m_engine->getConnection()->serverPort());
    // The QTRY macros contain a plain return for the failing case, which does not compile in a
    // function that returns a value. The lambda gives them a void function to return from.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(sessions.count(), 1, kAnswerTimeoutMs); }();
    m_sessions.append(sessions.at(0).at(0).value<SessionBase *>());
    return socket;
}

// Returns once the bytes are handed to the system; what the engine link
// makes of them shows in its signals.
void TestItemAssembly::send(QTcpSocket *socket, const QByteArray &bytes)
{
    socket->write(bytes);
    QVERIFY(socket->waitForBytesWritten());
}

// Sends the raw-image message of a scan of `text` and waits until its item
// is queued; returns the scan's processed-image message.
QByteArray TestItemAssembly::sendRawHalf(QTcpSocket *socket, const QString &text)
{
    // The wait below counts from zero for this call, since the spy is new each time.
    QSignalSpy raw(m_engine, &ScannerEngine::rawImageReady);
    const QByteArray bytes = scan(text);
    // The raw message is the header plus one byte for each of the 6 * 4 pixels that scan() puts in
    // it. left() takes exactly that much, and mid() returns the remaining bytes, which are the
    // processed-image message.
    const int rawSize = EngineWire::HeaderSize + 6 * 4;
    send(socket, bytes.left(rawSize));
    [&] { QTRY_COMPARE_WITH_TIMEOUT(raw.count(), 1, kAnswerTimeoutMs); }();
    return bytes.mid(rawSize);
}

// Each entry of the spy is one emission with the item as its first argument. The returned shared
// pointers keep the items alive, in the order in which they were completed.
QList<Item> TestItemAssembly::created() const
{
    QList<Item> items;
    for (const QList<QVariant> &emission : qAsConst(*m_created))
        items.append(emission.at(0).value<Item>());
    return items;
}

// Two raw messages arrive before either processed one, so two items wait at the same time. The
// first processed message has to complete the first queued item and the second the next. Sizes,
// byte seeds, verdicts and texts differ between the two scans, so a mix-up shows in the
// comparisons.
void TestItemAssembly::rawMessagesQueueUntilTheirProcessedMessages()
{
    QTcpSocket *engine = connectEngine();
    SignalRecorder recorder;
    recorder.watchAll(m_engine);
    const QByteArray raw1 = pixels(6, 4, 'a');
    const QByteArray raw2 = pixels(7, 4, 'b');
    const QByteArray processed1 = pixels(5, 3, 'c');
    const QByteArray processed2 = pixels(4, 2, 'd');

    // Both messages go out in one write, so the engine link also has to find the border between
    // them by itself.
    send(engine, EngineWire::rawImageMessage(6, 4, raw1, "slow_bad x x")
                     + EngineWire::rawImageMessage(7, 4, raw2, "x jerky_bad x"));
    QCOMPARE(m_created->count(), 0);
    send(engine, EngineWire::processedImageMessage(5, 3, processed1, QStringLiteral("first line"), kNotFlagged)
                     + EngineWire::processedImageMessage(4, 2, processed2, QStringLiteral("second line"), kNotFlagged));
    QTRY_COMPARE_WITH_TIMEOUT(m_created->count(), 2, kAnswerTimeoutMs);

    // The correction is announced right after its raw image, before any processed data is there.
    // On completion the text comes first, then the processed image, and the finished item last.
    QCOMPARE(recorder.names(), (QStringList{
        QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"),
        QStringLiteral("rawImageReady"), QStringLiteral("scanCorrectionReady"),
        QStringLiteral("textReady"), QStringLiteral("processedImageReady"), QStringLiteral("dataObjectCreated"),
        QStringLiteral("textReady"), QStringLiteral("processedImageReady"), QStringLiteral("dataObjectCreated")}));
    const QList<Item> items = created();
    QCOMPARE(items.at(0)->get_ScanCorrection(), enumValidationResultStatus::SLOW_BAD);
    QCOMPARE(items.at(1)->get_ScanCorrection(), enumValidationResultStatus::JERKY_BAD);
    QCOMPARE(items.at(0)->get_PlainText(), QStringLiteral("first line"));
    QCOMPARE(items.at(1)->get_PlainText(), QStringLiteral("second line"));
    QCOMPARE(items.at(0)->get_RawImage()->size(), QSize(6, 4));
    QCOMPARE(items.at(1)->get_RawImage()->size(), QSize(7, 4));
    QCOMPARE(imageBytes(items.at(0)->get_RawImage()), raw1);
    QCOMPARE(imageBytes(items.at(1)->get_RawImage()), raw2);
    QCOMPARE(items.at(0)->get_ProcessedImage()->size(), QSize(5, 3));
    QCOMPARE(imageBytes(items.at(0)->get_ProcessedImage()), processed1);
    QCOMPARE(imageBytes(items.at(1)->get_ProcessedImage()), processed2);
    // The test set neither type nor language, so these are the values a new engine gives its
    // items.
    QCOMPARE(items.at(0)->getScanType(), SCAN_TEXT);
    QCOMPARE(items.at(0)->getScanLanguage().value, EngineLanguage(220));

    // Both went into the history.
    QSet<ProcessedImageData *> inHistory;
    // Compares addresses, so the history must hold the very objects that were announced. They are
    // gathered in a set because the order in the history is not the subject here.
    for (int i = 0; i < 2; ++i) {
        Item item;
        m_engine->getOcrEngineIterator()->getOcrTextAT(i, &item);
        inHistory.insert(item.data());
    }
    QCOMPARE(inHistory, (QSet<ProcessedImageData *>{items.at(0).data(), items.at(1).data()}));
}

// A click is sent as two headers without pixels. It gives an item with null images and a fixed raw
// text, and no rawImageReady. The bad verdict in the header is still announced through
// scanCorrectionReady, while the item itself keeps OK.
void TestItemAssembly::click()
{
    QTcpSocket *engine = connectEngine();
    QSignalSpy raw(m_engine, &ScannerEngine::rawImageReady);
    QSignalSpy correction(m_engine, &ScannerEngine::scanCorrectionReady);
    EngineWire::ImageHeader header;
    header.click = true;
    header.validationText = "slow_bad x x";
    const QByteArray rawClick = EngineWire::imageHeader(header);
    // The first header has already been turned into bytes, so changing the state affects the
    // second one alone.
    header.state = EngineWire::ProcessedImageState;
    send(engine, rawClick + EngineWire::imageHeader(header));

    QTRY_COMPARE_WITH_TIMEOUT(m_created->count(), 1, kAnswerTimeoutMs);
    QCOMPARE(raw.count(), 0);
    QCOMPARE(correction.count(), 1);
    QCOMPARE(correction.at(0).at(0).value<enumValidationResultStatus>(), enumValidationResultStatus::SLOW_BAD);
    const Item item = created().constFirst();
    QCOMPARE(item->getScanType(), SCAN_CLICK);
    QCOMPARE(item->get_RawText(), QStringLiteral("[Mouse Click!]"));
    QCOMPARE(item->get_PlainText(), QString());
    QCOMPARE(item->get_ScanCorrection(), enumValidationResultStatus::OK);
    QVERIFY(item->get_RawImage()->isNull());
    QVERIFY(item->get_ProcessedImage()->isNull());
}

// Under numbers and barcode the page break gets no language, although one is selected; under text
// and table it gets the selected one, 240.
void TestItemAssembly::pageBreak_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("language");
    QTest::newRow("numbers") << int(SCAN_NUMBERS) << int(EngineLanguageMeta::NONE_VALUE);
    QTest::newRow("barcode") << int(SCAN_BARCODE) << int(EngineLanguageMeta::NONE_VALUE);
    QTest::newRow("text") << int(SCAN_TEXT) << 240;
    QTest::newRow("table") << int(SCAN_TABLE) << 240;
}

// The page break takes its language according to the scan type that is set, but its own type is
// SCAN_PAGE_BREAK in each row. No socket is opened: the engine makes this item by itself.
void TestItemAssembly::pageBreak()
{
    QFETCH(int, scanType);
    QFETCH(int, language);
    EngineLanguageMeta german;
    german.value = 240;
    german.id = QStringLiteral("de");
    m_engine->changeLanguage(german);
    m_engine->setScanType(static_cast<ScanType>(scanType));
    m_engine->CreateCustomScan();
    // No wait is needed, because CreateCustomScan() announces the item before it returns.
    QCOMPARE(m_created->count(), 1);
    const Item item = created().constFirst();
    QCOMPARE(item->getScanLanguage().value, language);
    QCOMPARE(item->getScanType(), SCAN_PAGE_BREAK);
    QCOMPARE(item->get_RawText(), QStringLiteral("[New Page]"));
    QCOMPARE(item->get_PlainText(), QStringLiteral("[New Page]"));
    QCOMPARE(item->get_ScanCorrection(), enumValidationResultStatus::OK);
    Item inHistory;
    m_engine->getOcrEngineIterator()->getOcrTextAT(0, &inHistory);
    QCOMPARE(inHistory, item);
}

// A page break made while a scan waits for its second message must not use up the queued item. It
// is announced first, and the text that arrives afterwards still lands in the waiting scan.
void TestItemAssembly::pageBreakBetweenTheMessagesOfAScan()
{
    QTcpSocket *engine = connectEngine();
    const QByteArray processed = sendRawHalf(engine, QStringLiteral("words"));
    m_engine->CreateCustomScan();
    send(engine, processed);
    QTRY_COMPARE_WITH_TIMEOUT(m_created->count(), 2, kAnswerTimeoutMs);
    QCOMPARE(created().at(0)->getScanType(), SCAN_PAGE_BREAK);
    QCOMPARE(created().at(1)->get_PlainText(), QStringLiteral("words"));
}

// The first session leaves an item queued, then a second session starts. The processed message
// that arrives late on the first link must not complete anything, and a whole scan on the second
// link must work as usual.
void TestItemAssembly::newSessionDropsQueuedItems()
{
    QTcpSocket *first = connectEngine();
    const QByteArray processed = sendRawHalf(first, QStringLiteral("lost"));
    QTcpSocket *second = connectEngine();
    // Watches the session rather than the engine: the engine stays silent about this message, so
    // the session's signal is what proves that it was received before the count is compared with
    // zero.
    QSignalSpy firstProcessed(m_sessions.at(0), &SessionBase::processedImageReady);
    send(first, processed);
    QTRY_COMPARE_WITH_TIMEOUT(firstProcessed.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(m_created->count(), 0);

    send(second, scan(QStringLiteral("kept")));
    QTRY_COMPARE_WITH_TIMEOUT(m_created->count(), 1, kAnswerTimeoutMs);
    QCOMPARE(created().constFirst()->get_PlainText(), QStringLiteral("kept"));
}

// A processed message and a click in the processed state arrive with no raw stage before them. The
// engine must emit nothing for either and must still handle the next full scan.
void TestItemAssembly::stagesWithoutQueuedItemsAreIgnored()
{
    QTcpSocket *engine = connectEngine();
    SignalRecorder recorder;
    recorder.watchAll(m_engine);
    QSignalSpy clicked(m_sessions.at(0), &SessionBase::clickImageReady);
    send(engine, EngineWire::processedImageMessage(5, 3, pixels(5, 3, 'p'), QStringLiteral("orphan"), kNotFlagged));
    EngineWire::ImageHeader click;
    click.click = true;
    click.state = EngineWire::ProcessedImageState;
    send(engine, EngineWire::imageHeader(click));
    // The click was sent last on the same link, so once it has arrived the processed message
    // before it has been received too, and an empty recorder means something.
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(recorder.lines(), QStringList());

    send(engine, scan(QStringLiteral("after")));
    QTRY_COMPARE_WITH_TIMEOUT(m_created->count(), 1, kAnswerTimeoutMs);
}

// Each row is a series of scans, with type, verdict and flag at the same place in three lists. A
// text scan with a bad verdict closes the gate and a well moved one opens it; a barcode scan
// leaves it as it was. A flagged scan asks for the settings check while the gate is open. In the
// row that starts with slow_bad text, the flagged barcode finds the gate closed, hence 0 requests.
void TestItemAssembly::checkSettingsGate_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<QByteArray>>("verdicts");
    QTest::addColumn<QList<QByteArray>>("flags");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("lastCorrection");
    QTest::newRow("well moved, flagged") << QList<int>{SCAN_TEXT} << QList<QByteArray>{""}
                                         << QList<QByteArray>{kFlagged} << 1 << 0;
    QTest::newRow("jerky, flagged") << QList<int>{SCAN_TEXT} << QList<QByteArray>{"x jerky_bad x"}
                                    << QList<QByteArray>{kFlagged} << 0 << 2;
    QTest::newRow("well moved, not flagged") << QList<int>{SCAN_TEXT} << QList<QByteArray>{""}
                                             << QList<QByteArray>{kNotFlagged} << 0 << 0;
    QTest::newRow("jerky, then well moved and flagged")
        << QList<int>{SCAN_TEXT, SCAN_TEXT} << QList<QByteArray>{"x jerky_bad x", ""}
        << QList<QByteArray>{kNotFlagged, kFlagged} << 1 << 0;
    QTest::newRow("barcode keeps a closed gate closed")
        << QList<int>{SCAN_TEXT, SCAN_BARCODE} << QList<QByteArray>{"slow_bad x x", ""}
        << QList<QByteArray>{kNotFlagged, kFlagged} << 0 << 0;
    QTest::newRow("barcode keeps an open gate open, and is always ok")
        << QList<int>{SCAN_BARCODE} << QList<QByteArray>{"slow_bad jerky_bad textout_bad"}
        << QList<QByteArray>{kFlagged} << 1 << 0;
}

void TestItemAssembly::checkSettingsGate()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<QByteArray>, verdicts);
    QFETCH(QList<QByteArray>, flags);
    QFETCH(int, shown);
    QFETCH(int, lastCorrection);
    QTcpSocket *engine = connectEngine();
    QSignalSpy checkSettings(m_engine, &ScannerEngine::checkSettingsRequested);
    // Waits for item i + 1 before going on, so the type set for the next scan cannot affect one
    // that is still on its way.
    for (int i = 0; i < types.size(); ++i) {
        m_engine->setScanType(static_cast<ScanType>(types.at(i)));
        send(engine, scan(QStringLiteral("line"), verdicts.at(i), flags.at(i)));
        QTRY_COMPARE_WITH_TIMEOUT(m_created->count(), i + 1, kAnswerTimeoutMs);
    }
    QCOMPARE(checkSettings.count(), shown);
    QCOMPARE(int(created().constLast()->get_ScanCorrection()), lastCorrection);
}

// The name arrives padded with spaces and has to be trimmed both in the signal and in the
// settings.
void TestItemAssembly::scannerName()
{
    QTcpSocket *engine = connectEngine();
    QSignalSpy named(m_engine, &ScannerEngine::onScannerConnected);
    send(engine, EngineWire::namePacket("  Quovi Pen  "));
    QTRY_COMPARE_WITH_TIMEOUT(named.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(named.at(0).at(0).value<ScannerData>().getScannerName(), QStringLiteral("Quovi Pen"));
    QCOMPARE(m_settings->getStatisticsScannerName(), QStringLiteral("Quovi Pen"));

    // The name outlives the connection.
    QSignalSpy ended(m_engine->getConnection(), &Connection::sessionDeleted);
    engine->disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kAnswerTimeoutMs);
    ScannerData asked;
    m_engine->getScannerConnectedName(asked);
    QCOMPARE(asked.getScannerName(), QStringLiteral("Quovi Pen"));
}

// The log line is what this test can observe of the number, so the capture starts before the
// packet is sent.
void TestItemAssembly::serialNumber()
{
    LogCapture log;
    QTcpSocket *engine = connectEngine();
    send(engine, EngineWire::serialPacket("QP-0000007"));
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("finally, serial number is: QP-0000007")), 1, kAnswerTimeoutMs);
}

// Uses an engine of its own, because the one from init() is already listening. Another server
// holds the port at first, so init() fails and the engine keeps trying until the port is released.
void TestItemAssembly::portTakenIsRetried()
{
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost));
    const quint16 port = squatter.serverPort();
    ScannerEngine engine;
    QSignalSpy taken(&engine, &ScannerEngine::dataPortTaken);
    // A short interval, set before init() starts the first attempt, lets several retries fit into
    // the timeout.
    engine.setListenRetryInterval(100);
    // The expected warning has to be declared before the call that prints it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot listen on 127.0.0.1 port %1").arg(port)));
    engine.init(port);
    QVERIFY(!engine.getConnection()->isListening());
    QCOMPARE(taken.count(), 1);
    QCOMPARE(taken.at(0).at(0).value<quint16>(), port);
    // The user is told once, not at every retry.
    {
        // The retries are logged at debug level, so that category is switched on while they are
        // counted. Two lines prove that the retry repeats.
        QLoggingCategory::setFilterRules(QStringLiteral("quovi.engine.data.debug=true"));
        LogCapture tries;
        const bool retried = QTest::qWaitFor(
            [&] { return tries.count(QStringLiteral("cannot listen for the engine on port")) >= 2; }, kAnswerTimeoutMs);
        // The rules are put back before the check, because a failing QVERIFY returns at once and
        // would leave them set for later tests.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(retried);
    }
    QCOMPARE(taken.count(), 1);
    // Releases the port; one of the next retries then succeeds without another call to init().
    squatter.close();
    QTRY_VERIFY_WITH_TIMEOUT(engine.getConnection()->isListening(), kAnswerTimeoutMs);
    QCOMPARE(engine.getConnection()->serverPort(), port);

    // Sessions are wired once the port is open.
    QSignalSpy created(&engine, &ScannerEngine::dataObjectCreated);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(socket.waitForConnected());
    socket.write(scan(QStringLiteral("late")));
    QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, kAnswerTimeoutMs);
}

// An application without a GUI is enough here: sockets and spies need an event loop, and QImage
// works without a window system.
QTEST_GUILESS_MAIN(TestItemAssembly)
#include "tst_itemassembly.moc"

// A flood of engine status notifications, then a scan, through the whole
// program: the program started as a returning user starts it, the engine
// simulator beside it, the flood posted on the bus they share as the engine
// posts its status codes. Every code of the flood is handled, in order; the
// scan's item still arrives with its text; the mini window ends showing the
// flood's last state and still answers a click. How fast the item comes is
// measured by bench_mainroad, not here.

#include "platform/linux/DBusNotifications.h"
#include "resources/QuoviResources.h"
#include "support/MiniWindowReport.h"
#include "support/PreseededSettings.h"
#include "support/PrivateBus.h"
#include "support/QuoviProcess.h"

#include <QDBusConnection>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kFloodSize = 10000;
// A command the program does not send while it scans text, used as the
// test's cue to the simulator's "await".
constexpr int kCue = 370;

const QString kPanelSwitch = QStringLiteral("pbOpenHideOcrAndTrans");

// The flood: the cycle repeated to kFloodSize codes.
QList<qint64> flood(const QList<qint64> &cycle)
{
    QList<qint64> codes;
    while (codes.size() < kFloodSize)
        codes.append(cycle.at(codes.size() % cycle.size()));
    return codes;
}

} // namespace

class TestStatusFlood : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scanAfterFlood_data();
    void scanAfterFlood();

public slots:
    // A status the simulator posted: it listens for cues from then on.
    void engineStatusPosted() { ++m_statuses; }

private:
    bool start();
    // The status codes the program logged as handled, in order.
    QList<qint64> handledCodes() const;
    QString capture() const { return m_quovi->root() + QStringLiteral("/capture"); }
    QString log() const { return m_quovi->root() + QStringLiteral("/quovi.log"); }

    PrivateBus m_bus;
    int m_statuses = 0;
    std::unique_ptr<QuoviProcess> m_quovi;
};

void TestStatusFlood::initTestCase()
{
    initQuoviResources();
    QVERIFY2(QFile::exists(qEnvironmentVariable("QUOVI_EXECUTABLE")), "QUOVI_EXECUTABLE names no program");
    QVERIFY2(m_bus.start(), "no private D-Bus daemon");
    QVERIFY(m_bus.connection(QStringLiteral("watch"))
                .connect(QString(), QLatin1String(DBusNotifications::kObjectPath),
                         QLatin1String(DBusNotifications::kInterface), QStringLiteral("Lintevale"), this,
                         SLOT(engineStatusPosted())));
}

void TestStatusFlood::init()
{
    m_quovi = std::make_unique<QuoviProcess>();
}

void TestStatusFlood::cleanup()
{
    if (QTest::currentTestFailed()) {
        QFile file(log());
        if (file.open(QIODevice::ReadOnly))
            qWarning().noquote() << "the program's log:\n" << file.readAll().right(20000);
    }
    m_quovi.reset();
}

bool TestStatusFlood::start()
{
    // A returning user's: the tour done, so the mini window shows, and the
    // engine's self-test done, so no self-test status comes among the flood.
    if (!PreseededSettings().write(m_quovi->userSettingsFolder(), m_quovi->allUsersSettingsFolder()))
        return false;
    m_quovi->useBus(m_bus.address());
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_SCENARIO"),
                                 QStringLiteral("status 1 1000080\nconnect\nname Quovi Pen\nawait %1\nscan Hello flood\n")
                                     .arg(kCue));
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_MINIWINDOW_CAPTURE_DIR"), capture());
    // Into a file: a pipe nobody empties would stop the program.
    m_quovi->process().setStandardErrorFile(log());
    m_statuses = 0;
    m_quovi->start({QStringLiteral("-l")});
    const MiniWindowReport shown = MiniWindowReport::waitFor(
        capture(),
        [](const MiniWindowReport &r) {
            return r.value(QStringLiteral("shown")) == QLatin1String("1")
                && r.value(QStringLiteral("battery")) == QLatin1String("2");
        },
        kWaitMs);
    return shown.value(QStringLiteral("battery")) == QLatin1String("2")
        && QTest::qWaitFor([this] { return m_statuses > 0; }, kWaitMs);
}

QList<qint64> TestStatusFlood::handledCodes() const
{
    QFile file(log());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression handled(QStringLiteral("\\|EngineStatus: (\\d+) , value: 0$"));
    QList<qint64> codes;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = handled.match(QString::fromUtf8(line));
        if (match.hasMatch())
            codes.append(match.captured(1).toLongLong());
    }
    return codes;
}

void TestStatusFlood::scanAfterFlood_data()
{
    QTest::addColumn<QList<qint64>>("cycle");
    QTest::addColumn<bool>("oneNotification");
    // The battery picture shown at the end ("none" when hidden), and the
    // header's text.
    QTest::addColumn<QString>("battery");
    QTest::addColumn<QString>("header");
    const QString scan = QStringLiteral("Scan text");
    QTest::newRow("battery, same picture") << QList<qint64>{1000080, 1000070} << false << QStringLiteral("2") << scan;
    QTest::newRow("battery, two pictures") << QList<qint64>{1000010, 1000090} << false << QStringLiteral("1") << scan;
    QTest::newRow("battery, charging and not") << QList<qint64>{1000010, 1001040} << false << QStringLiteral("4") << scan;
    QTest::newRow("battery, one notification") << QList<qint64>{1000090, 1000010} << true << QStringLiteral("6") << scan;
    QTest::newRow("scan started and ended") << QList<qint64>{4, 3} << false << QStringLiteral("2")
                                            << QStringLiteral("Scanning...");
    QTest::newRow("disconnected and connected") << QList<qint64>{1, 2} << false << QStringLiteral("none")
                                                << QStringLiteral("Disconnected");
}

void TestStatusFlood::scanAfterFlood()
{
    QFETCH(QList<qint64>, cycle);
    QFETCH(bool, oneNotification);
    QFETCH(QString, battery);
    QFETCH(QString, header);
    QVERIFY(start());

    // The flood and the cue on one connection: the bus passes them on in
    // the order they were sent, so the scan comes after the whole flood.
    DBusNotifications engine(m_bus.connection(QStringLiteral("engine")));
    const QList<qint64> codes = flood(cycle);
    if (oneNotification) {
        SystemNotifications::Entries entries;
        for (qint64 code : codes)
            entries.append({QStringLiteral("status"), code});
        QVERIFY(engine.post(QStringLiteral("Lintevale"), entries));
    } else {
        for (qint64 code : codes)
            QVERIFY(engine.post(QStringLiteral("Lintevale"), {{QStringLiteral("status"), code}}));
    }
    QVERIFY(engine.post(QStringLiteral("EngineHost"), {{QStringLiteral("EngineHost"), kCue}}));

    const MiniWindowReport scanned = MiniWindowReport::waitFor(
        capture(), [](const MiniWindowReport &r) { return r.value(QStringLiteral("counter")) == QLatin1String("1/1"); },
        kWaitMs);
    QCOMPARE(scanned.value(QStringLiteral("counter")), QStringLiteral("1/1"));
    QCOMPARE(scanned.value(QStringLiteral("text")).trimmed(), QStringLiteral("Hello flood"));

    QTRY_VERIFY_WITH_TIMEOUT(handledCodes().size() >= kFloodSize, kWaitMs);
    QCOMPARE(handledCodes().mid(handledCodes().size() - kFloodSize), codes);
    // The report is rewritten a few times a second: it may still show an
    // earlier state.
    const MiniWindowReport last = MiniWindowReport::waitFor(
        capture(),
        [&](const MiniWindowReport &r) {
            return r.value(QStringLiteral("battery")) == battery && r.value(QStringLiteral("header")) == header;
        },
        kWaitMs);
    QCOMPARE(last.value(QStringLiteral("battery")), battery);
    QCOMPARE(last.value(QStringLiteral("header")), header);

    // Still answering the user.
    const QString panel = last.value(QStringLiteral("panel"));
    QVERIFY(last.click(kPanelSwitch));
    const MiniWindowReport clicked = MiniWindowReport::waitFor(
        capture(), [&](const MiniWindowReport &r) { return r.value(QStringLiteral("panel")) != panel; }, kWaitMs);
    QVERIFY(clicked.value(QStringLiteral("panel")) != panel);
}

QTEST_GUILESS_MAIN(TestStatusFlood)
#include "tst_statusflood.moc"

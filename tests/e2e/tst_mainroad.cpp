// The main road end to end, with every piece real but the scanner: the
// program started as a returning user starts it, the engine simulator
// beside it, another application's window with the keyboard focus, and
// the translation gateway played by a local HTTPS server. Runs on the X
// display of scripts/with-display, on a D-Bus daemon of its own.

#include "resources/QuoviResources.h"
#include "support/FakeWebServer.h"
#include "support/MiniWindowReport.h"
#include "support/PreseededSettings.h"
#include "support/PrivateBus.h"
#include "support/QuoviProcess.h"
#include "support/TargetWindow.h"
#include "support/TestCertificates.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

constexpr int kWaitMs = 60000;
// Long enough for a typing that would still come to have come.
constexpr int kQuietMs = 3000;
// A command the program does not send while it scans text, used as the
// test's cue to the simulator's "await".
constexpr int kCue = 370;

const QString kPanelSwitch = QStringLiteral("pbOpenHideOcrAndTrans");
const QString kTranslate = QStringLiteral("pbShowTranslation");
// The title of the scan-to-apps hint's window.
const QString kHintRole = QStringLiteral("scan-to-apps-hint");

// Sends the cue as the program sends its commands: on the bus the program
// and its simulator share.
bool cueSimulator(QDBusConnection bus)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/quovi/Notifications"),
                                                     QStringLiteral("org.quovi.Notifications"),
                                                     QStringLiteral("EngineHost"));
    signal << QVariantMap{{QStringLiteral("EngineHost"), kCue}};
    return bus.send(signal);
}

// Counts the key presses the X server delivers to anyone (XInput2 raw
// events of the root window), synthetic ones included.
class KeyPressCounter
{
public:
    KeyPressCounter()
        : m_display(XOpenDisplay(nullptr))
    {
        int event = 0;
        int error = 0;
        if (!m_display || !XQueryExtension(m_display, "XInputExtension", &m_opcode, &event, &error))
            return;
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XIEventMask mask{XIAllMasterDevices, int(sizeof(bits)), bits};
        m_listening = XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1) == Success;
        XSync(m_display, False);
    }
    ~KeyPressCounter()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isListening() const { return m_listening; }
    // The presses since the last call.
    int take()
    {
        XSync(m_display, False);
        int presses = 0;
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.xcookie.type == GenericEvent && event.xcookie.extension == m_opcode
                && event.xcookie.evtype == XI_RawKeyPress)
                ++presses;
        }
        return presses;
    }

private:
    Display *m_display;
    int m_opcode = 0;
    bool m_listening = false;
};

} // namespace

class TestMainRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scansAreShownAndTyped();
    void translationIsShown();

public slots:
    // A status the simulator posted: it listens for cues from then on.
    void engineStatusPosted() { ++m_statuses; }

private:
    // Starts the program with the settings and the scenario; true once its
    // mini window is shown.
    bool start(const PreseededSettings &settings, const QString &scenario);
    MiniWindowReport waitForReport(const std::function<bool(const MiniWindowReport &)> &condition);
    // Clicks a button of the mini window and waits for its effect.
    bool click(const QString &button, const std::function<bool(const MiniWindowReport &)> &effect);
    QString capture() const { return m_quovi->root() + QStringLiteral("/capture"); }
    QString log() const { return m_quovi->root() + QStringLiteral("/quovi.log"); }

    // Notifications are broadcasts: the program, its simulator and the cue
    // stay apart from the other tests' programs and simulators.
    PrivateBus m_bus;
    int m_statuses = 0;
    std::unique_ptr<QuoviProcess> m_quovi;
};

void TestMainRoad::initTestCase()
{
    initQuoviResources();
    QVERIFY2(QFile::exists(qEnvironmentVariable("QUOVI_EXECUTABLE")), "QUOVI_EXECUTABLE names no program");
    QVERIFY2(m_bus.start(), "no private D-Bus daemon");
    QVERIFY(m_bus.connection(QStringLiteral("cue"))
                .connect(QString(), QStringLiteral("/org/quovi/Notifications"), QStringLiteral("org.quovi.Notifications"),
                         QStringLiteral("Lintevale"), this, SLOT(engineStatusPosted())));
}

void TestMainRoad::init()
{
    m_quovi = std::make_unique<QuoviProcess>();
}

void TestMainRoad::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    QFile file(log());
    if (file.open(QIODevice::ReadOnly))
        qWarning().noquote() << "the program's log:\n" << file.readAll().right(20000);
}

bool TestMainRoad::start(const PreseededSettings &settings, const QString &scenario)
{
    // A returning user's: the tour done, so the mini window shows, and no
    // first start's scanning-settings check at the third scan.
    if (!settings.write(m_quovi->userSettingsFolder(), m_quovi->allUsersSettingsFolder()))
        return false;
    m_quovi->useBus(m_bus.address());
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_ENGINE_SCENARIO"), scenario);
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_MINIWINDOW_CAPTURE_DIR"), capture());
    // The log goes to a file: a pipe that nobody empties while the test
    // waits would stop the program.
    m_quovi->process().setStandardErrorFile(log());
    m_statuses = 0;
    m_quovi->start({QStringLiteral("-l")});
    const MiniWindowReport shown = waitForReport([](const MiniWindowReport &report) {
        return report.value(QStringLiteral("shown")) == QLatin1String("1")
            && !report.button(kPanelSwitch).isNull();
    });
    // A cue sent before the simulator listens would be lost.
    return shown.value(QStringLiteral("shown")) == QLatin1String("1")
        && QTest::qWaitFor([this] { return m_statuses > 0; }, kWaitMs);
}

MiniWindowReport TestMainRoad::waitForReport(const std::function<bool(const MiniWindowReport &)> &condition)
{
    return MiniWindowReport::waitFor(capture(), condition, kWaitMs);
}

bool TestMainRoad::click(const QString &button, const std::function<bool(const MiniWindowReport &)> &effect)
{
    if (!MiniWindowReport::read(capture()).click(button))
        return false;
    return effect(waitForReport(effect));
}

void TestMainRoad::scansAreShownAndTyped()
{
    PreseededSettings settings;
    settings.setUserValue(QStringLiteral("SelectedScanSeparator"), QStringLiteral("selectedValue"), QStringLiteral("Space"));
    const QString scenario = QStringLiteral("status 1 1000080\nconnect\nname Quovi Pen\n"
                                            "await %1\nstatus 3\nscan Hello wor-\nstatus 4\n"
                                            "status 3\nscan ld\nstatus 4\n"
                                            "await %1\nstatus 3\nscan again\nstatus 4\n")
                                 .arg(kCue);
    QVERIFY(start(settings, scenario));
    // As on every start, the mini window offers its scan-to-apps hint; both
    // stay up in front of the application that is typed into.
    QStringList windows = m_quovi->waitForWindows(2, kWaitMs);
    QCOMPARE(windows.size(), 2);
    QVERIFY(QuoviProcess::windowRole(windows.at(0)) == kHintRole || QuoviProcess::windowRole(windows.at(1)) == kHintRole);

    TargetWindow target;
    QVERIFY(target.start());
    QTRY_COMPARE_WITH_TIMEOUT(QuoviProcess::activeWindow().toULongLong(), target.windowId(), kWaitMs);
    // With the text panel open scans are only shown; closed, they are typed.
    QVERIFY(click(kPanelSwitch, [](const MiniWindowReport &r) { return r.value(QStringLiteral("panel")) == QLatin1String("closed"); }));
    QCOMPARE(QuoviProcess::activeWindow().toULongLong(), target.windowId());

    QVERIFY(cueSimulator(m_bus.connection(QStringLiteral("cue"))));
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), QStringLiteral("Hello world "), kWaitMs);
    // Measures that time passes: text typed twice would have arrived by now.
    QTest::qWait(kQuietMs);
    QCOMPARE(target.text(), QStringLiteral("Hello world "));
    QCOMPARE(m_quovi->waitForWindows(2, kWaitMs).size(), 2);

    QVERIFY(click(kPanelSwitch, [](const MiniWindowReport &r) { return r.value(QStringLiteral("panel")) == QLatin1String("open"); }));
    const MiniWindowReport both = MiniWindowReport::read(capture());
    QCOMPARE(both.value(QStringLiteral("counter")), QStringLiteral("2/2"));
    QVERIFY2(both.value(QStringLiteral("text")).contains(QRegularExpression(QStringLiteral("^Hello wor-\\s+ld\\s*$"))),
             qPrintable(both.value(QStringLiteral("text"))));

    // No application to type into: the scan is shown, nothing is typed and
    // the program goes on.
    QVERIFY(click(kPanelSwitch, [](const MiniWindowReport &r) { return r.value(QStringLiteral("panel")) == QLatin1String("closed"); }));
    target.close();
    KeyPressCounter keys;
    QVERIFY(keys.isListening());
    QVERIFY(cueSimulator(m_bus.connection(QStringLiteral("cue"))));
    const MiniWindowReport third = waitForReport([](const MiniWindowReport &r) { return r.value(QStringLiteral("counter")) == QLatin1String("3/3"); });
    QCOMPARE(third.value(QStringLiteral("counter")), QStringLiteral("3/3"));
    // Measures that time passes: keys typed by mistake would have arrived by now.
    QTest::qWait(kQuietMs);
    QCOMPARE(keys.take(), 0);
    QCOMPARE(m_quovi->process().state(), QProcess::Running);
    QFile logFile(log());
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    QVERIFY(logFile.readAll().contains("scanned text not typed: no window of another application is in front"));

    // Quitting: closing the mini window ends the program with 0, the scan
    // counters saved.
    windows = m_quovi->windowsExcept(kHintRole, kWaitMs);
    QCOMPARE(windows.size(), 1);
    QVERIFY(QuoviProcess::closeWindow(windows.constFirst()));
    QCOMPARE(m_quovi->waitForExit(kWaitMs), 0);
    QFile saved(m_quovi->userSettingsFolder() + QStringLiteral("/UserSettings.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("<Statistic type=\"[^\"]+\"[^>]* count=\"3\"/>"))),
             qPrintable(text));

    // Even with every debug line on, the scanned and typed text stays out
    // of the log.
    QFile finalLog(log());
    QVERIFY(finalLog.open(QIODevice::ReadOnly));
    const QByteArray logText = finalLog.readAll();
    QVERIFY(logText.contains("|debug|"));
    QVERIFY(!logText.contains("Hello"));
}

void TestMainRoad::translationIsShown()
{
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    FakeWebServer gateway(FakeWebServer::Scheme::Https);
    QVERIFY(gateway.isListening());
    gateway.setResponse(QStringLiteral("/probe"), 200, "ok");
    const QJsonObject answer{{QStringLiteral("data"),
                              QJsonObject{{QStringLiteral("translations"),
                                           QJsonArray{QJsonObject{{QStringLiteral("translatedText"),
                                                                   QStringLiteral("Hallo Welt")}}}}}}};
    gateway.setResponse(QStringLiteral("/prod/translate"), 200, QJsonDocument(answer).toJson(QJsonDocument::Compact),
                        {{"Content-Type", "application/json"}});
    const QString authority = m_quovi->root() + QStringLiteral("/ca.pem");
    QFile pem(authority);
    QVERIFY(pem.open(QIODevice::WriteOnly));
    pem.write(TestCertificates::instance().caCertificate().toPem());
    pem.close();
    m_quovi->setEnvironmentValue(QStringLiteral("QUOVI_TRUSTED_CA_FILE"), authority);

    PreseededSettings settings;
    settings.setService(ServiceSetting::TranslationGatewayAddress, QStringLiteral("127.0.0.1:%1").arg(gateway.port()));
    settings.setService(ServiceSetting::TranslationGatewayToken, QStringLiteral("test-token"));
    settings.setInternetProbe(gateway.url(QStringLiteral("/probe")).toString());
    const QString scenario =
        QStringLiteral("status 1 1000080\nconnect\nname Quovi Pen\nawait %1\nstatus 3\nscan Hello world\nstatus 4\n").arg(kCue);
    QVERIFY(start(settings, scenario));
    QVERIFY(cueSimulator(m_bus.connection(QStringLiteral("cue"))));
    const MiniWindowReport scanned = waitForReport([](const MiniWindowReport &r) {
        return r.value(QStringLiteral("counter")) == QLatin1String("1/1") && !r.button(kTranslate).isNull();
    });
    QCOMPARE(scanned.value(QStringLiteral("counter")), QStringLiteral("1/1"));

    QVERIFY(scanned.click(kTranslate));
    const MiniWindowReport translated = waitForReport([](const MiniWindowReport &r) {
        return r.value(QStringLiteral("translation")).contains(QLatin1String("Hallo Welt"));
    });
    QVERIFY2(translated.value(QStringLiteral("translation")).contains(QLatin1String("Hallo Welt")),
             qPrintable(translated.value(QStringLiteral("translation"))));
    bool asked = false;
    for (const FakeWebServer::Request &request : gateway.requests()) {
        if (request.path == "/prod/translate")
            asked = asked
                || request.queryItems().contains({QStringLiteral("ocr_text"), QStringLiteral("Hello world")});
    }
    QVERIFY(asked);

    const QStringList windows = m_quovi->windowsExcept(kHintRole, kWaitMs);
    QCOMPARE(windows.size(), 1);
    QVERIFY(QuoviProcess::closeWindow(windows.constFirst()));
    QCOMPARE(m_quovi->waitForExit(kWaitMs), 0);
}

QTEST_GUILESS_MAIN(TestMainRoad)
#include "tst_mainroad.moc"

#include "platform/linux/LogindPower.h"
#include "support/PrivateBus.h"
#include "support/TestTimeouts.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");

// python3-dbusmock's logind template, owning logind's name on the bus.
class MockLogind
{
public:
    ~MockLogind()
    {
        m_mock.terminate();
        m_mock.waitForFinished();
    }

    bool start(PrivateBus &bus)
    {
        m_mock.setProcessEnvironment(bus.environment());
        m_mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_mock.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                      QStringLiteral("--template"), QStringLiteral("logind")});
        const QDBusConnection connection = bus.connection(QStringLiteral("watch"));
        QDeadlineTimer deadline(kAnswerTimeoutMs);
        while (!deadline.hasExpired()) {
            if (connection.interface()->isServiceRegistered(kLogind))
                return true;
            if (m_mock.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(50);
        }
        return false;
    }

private:
    QProcess m_mock;
};

} // namespace

class TestLogindPower : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsSleepUntilAllowed();
    void withoutLogindRunsWithoutPowerHandling();
    void withoutBusRunsWithoutPowerHandling();

private:
    void prepareForSleep(bool goingToSleep);
    // The inhibitors logind holds, as "what/mode" texts.
    QStringList inhibitors();

    PrivateBus m_system;
    MockLogind m_logind;
};

void TestLogindPower::initTestCase()
{
    QVERIFY2(m_system.start(), "dbus-daemon did not start");
    QVERIFY2(m_logind.start(m_system), "python3-dbusmock's logind template did not start");
}

void TestLogindPower::holdsSleepUntilAllowed()
{
    LogindPower power(m_system.connection(QStringLiteral("system")));
    QSignalSpy sleeping(&power, &SystemPower::aboutToSleep);
    QSignalSpy resumed(&power, &SystemPower::resumed);
    QVERIFY(power.start());
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});

    prepareForSleep(true);
    QTRY_COMPARE_WITH_TIMEOUT(sleeping.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});
    power.allowSleep();
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kAnswerTimeoutMs);

    prepareForSleep(false);
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});
    QCOMPARE(sleeping.count(), 1);

    // A second round works the same way.
    prepareForSleep(true);
    QTRY_COMPARE_WITH_TIMEOUT(sleeping.count(), 2, kAnswerTimeoutMs);
    power.allowSleep();
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kAnswerTimeoutMs);
    prepareForSleep(false);
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 2, kAnswerTimeoutMs);
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});
}

void TestLogindPower::withoutLogindRunsWithoutPowerHandling()
{
    PrivateBus bare;
    QVERIFY(bare.start());
    LogindPower power(bare.connection(QStringLiteral("bare")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^logind is not available")));
    QVERIFY(!power.start());
}

void TestLogindPower::withoutBusRunsWithoutPowerHandling()
{
    LogindPower power(QDBusConnection(QStringLiteral("no such connection")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no system bus")));
    QVERIFY(!power.start());
}

void TestLogindPower::prepareForSleep(bool goingToSleep)
{
    QDBusMessage emitSignal = QDBusMessage::createMethodCall(kLogind, kPath, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                             QStringLiteral("EmitSignal"));
    emitSignal << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
               << QStringLiteral("b") << QVariantList{goingToSleep};
    const QDBusMessage reply = m_system.connection(QStringLiteral("system")).call(emitSignal);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

QStringList TestLogindPower::inhibitors()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = m_system.connection(QStringLiteral("system")).call(call);
    QStringList found;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {reply.errorMessage()};
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        found.append(what + QLatin1Char('/') + mode);
    }
    list.endArray();
    return found;
}

QTEST_GUILESS_MAIN(TestLogindPower)
#include "tst_logindpower.moc"

#include "platform/linux/LogindPower.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");

// A bus daemon of the test's own, standing in for the system bus.
class PrivateBus
{
public:
    ~PrivateBus()
    {
        for (QProcess *process : {&m_mock, &m_daemon}) {
            process->terminate();
            process->waitForFinished();
        }
        QDBusConnection::disconnectFromBus(m_name);
    }

    bool start(const QString &name)
    {
        m_name = name;
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForReadyRead(10000))
            return false;
        m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
        return connection().isConnected();
    }

    // python3-dbusmock's logind template, owning logind's name on this bus.
    bool startLogind()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        m_mock.setProcessEnvironment(env);
        m_mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_mock.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"), QStringLiteral("--template"), QStringLiteral("logind")});
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (connection().interface()->isServiceRegistered(kLogind))
                return true;
            if (m_mock.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(50);
        }
        return false;
    }

    QDBusConnection connection() { return QDBusConnection::connectToBus(m_address, m_name); }

private:
    QString m_name;
    QString m_address;
    QProcess m_daemon;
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
};

void TestLogindPower::initTestCase()
{
    QVERIFY2(m_system.start(QStringLiteral("system")), "dbus-daemon did not start");
    QVERIFY2(m_system.startLogind(), "python3-dbusmock's logind template did not start");
}

void TestLogindPower::holdsSleepUntilAllowed()
{
    LogindPower power(m_system.connection());
    QSignalSpy sleeping(&power, &SystemPower::aboutToSleep);
    QSignalSpy resumed(&power, &SystemPower::resumed);
    QVERIFY(power.start());
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});

    prepareForSleep(true);
    QTRY_COMPARE(sleeping.count(), 1);
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});
    power.allowSleep();
    QTRY_COMPARE(inhibitors(), QStringList());

    prepareForSleep(false);
    QTRY_COMPARE(resumed.count(), 1);
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});
    QCOMPARE(sleeping.count(), 1);

    // A second round works the same way.
    prepareForSleep(true);
    QTRY_COMPARE(sleeping.count(), 2);
    power.allowSleep();
    QTRY_COMPARE(inhibitors(), QStringList());
    prepareForSleep(false);
    QTRY_COMPARE(resumed.count(), 2);
    QCOMPARE(inhibitors(), QStringList{QStringLiteral("sleep/delay")});
}

void TestLogindPower::withoutLogindRunsWithoutPowerHandling()
{
    PrivateBus bare;
    QVERIFY(bare.start(QStringLiteral("bare")));
    LogindPower power(bare.connection());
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
    const QDBusMessage reply = m_system.connection().call(emitSignal);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

QStringList TestLogindPower::inhibitors()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = m_system.connection().call(call);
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

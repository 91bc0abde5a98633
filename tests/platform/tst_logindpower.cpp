/*
 * Runs LogindPower against a mock logind on a private bus and watches which delay inhibitors are
 * held. start() takes one for shutdown and one for sleep; the mock's signals announce an event,
 * and allowSleep() or allowShutdown() lets go of the matching one. The tests share the mock, so
 * locks left by one test have to be gone before the next can count them.
 */
#include "platform/linux/LogindPower.h"
#include "support/MockLogind.h"
#include "support/PrivateBus.h"
#include "support/TestTimeouts.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Lists compare in order, so inhibitors() has to report shutdown before sleep.
const QStringList kBothHeld{QStringLiteral("shutdown/delay"), QStringLiteral("sleep/delay")};
const QStringList kShutdownHeld{QStringLiteral("shutdown/delay")};

} // namespace

class TestLogindPower : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsSleepUntilAllowed();
    void holdsShutdownUntilAllowed();
    void withoutLogindRunsWithoutPowerHandling();
    void withoutBusRunsWithoutPowerHandling();

private:
    void prepareForSleep(bool goingToSleep);
    QStringList inhibitors() { return m_logind.inhibitors(); }

    // Declared before the mock, so that the bus is destroyed after it.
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
    QCOMPARE(inhibitors(), kBothHeld);

    prepareForSleep(true);
    QTRY_COMPARE_WITH_TIMEOUT(sleeping.count(), 1, kAnswerTimeoutMs);
    // The signal alone must not release the lock; the system waits until allowSleep() is called.
    QCOMPARE(inhibitors(), kBothHeld);
    power.allowSleep();
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), kShutdownHeld, kAnswerTimeoutMs);

    prepareForSleep(false);
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, kAnswerTimeoutMs);
    // No waiting here: by the time resumed is emitted, the sleep lock has to be held again, ready
    // for the next round.
    QCOMPARE(inhibitors(), kBothHeld);
    QCOMPARE(sleeping.count(), 1);

    // A second round works the same way.
    prepareForSleep(true);
    QTRY_COMPARE_WITH_TIMEOUT(sleeping.count(), 2, kAnswerTimeoutMs);
    power.allowSleep();
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), kShutdownHeld, kAnswerTimeoutMs);
    prepareForSleep(false);
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 2, kAnswerTimeoutMs);
    QCOMPARE(inhibitors(), kBothHeld);
}

void TestLogindPower::holdsShutdownUntilAllowed()
{
    // The previous test's locks vanish from the mock with some delay after its LogindPower is
    // destroyed.
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kAnswerTimeoutMs);
    {
        // The inner block destroys the object while it still holds the sleep lock, which has to be
        // released then.
        LogindPower power(m_system.connection(QStringLiteral("system")));
        QSignalSpy shuttingDown(&power, &SystemPower::aboutToShutDown);
        QVERIFY(power.start());
        QVERIFY(m_logind.emitSignal(QStringLiteral("PrepareForShutdown"), true));
        QTRY_COMPARE_WITH_TIMEOUT(shuttingDown.count(), 1, kAnswerTimeoutMs);
        QCOMPARE(inhibitors(), kBothHeld);
        power.allowShutdown();
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList{QStringLiteral("sleep/delay")}, kAnswerTimeoutMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList(), kAnswerTimeoutMs);
}

void TestLogindPower::withoutLogindRunsWithoutPowerHandling()
{
    PrivateBus bare;
    QVERIFY(bare.start());
    LogindPower power(bare.connection(QStringLiteral("bare")));
    // Has to be set before start() logs the warning; the test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^logind is not available")));
    QVERIFY(!power.start());
}

void TestLogindPower::withoutBusRunsWithoutPowerHandling()
{
    // A name that was never connected gives a QDBusConnection that is not connected.
    LogindPower power(QDBusConnection(QStringLiteral("no such connection")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no system bus")));
    QVERIFY(!power.start());
}

void TestLogindPower::prepareForSleep(bool goingToSleep)
{
    QVERIFY(m_logind.emitSignal(QStringLiteral("PrepareForSleep"), goingToSleep));
}

QTEST_GUILESS_MAIN(TestLogindPower)
#include "tst_logindpower.moc"

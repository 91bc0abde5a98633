/*
 * Sends notifications between two DBusNotifications objects over a private bus and checks what
 * arrives, in which order, and what is refused. initTestCase() starts the bus and makes the two
 * subscriptions that most tests share. Because these live through the whole run, a test creates
 * its spy before sending and waits for its own signals, or a late one would be counted by the next
 * test.
 */
#include "platform/linux/DBusNotifications.h"
#include "support/PrivateBus.h"
#include "support/TestTimeouts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Entries = SystemNotifications::Entries;

// Flattens entries to text such as "k=3 k=4", so a comparison covers order and repeated keys and a
// failure prints readably.
QString show(const Entries &entries)
{
    QStringList shown;
    for (const auto &entry : entries)
        shown.append(entry.key + QLatin1Char('=') + QString::number(entry.value));
    return shown.join(QLatin1Char(' '));
}

// A "Lintevale" signal written by hand, as a foreign sender might.
QDBusMessage handWritten(const QList<QPair<QString, QVariant>> &entries)
{
    // Built entry by entry because a QVariantMap would sort the keys and merge equal ones. The
    // result is a D-Bus dictionary of strings to variants.
    QDBusArgument dictionary;
    dictionary.beginMap(QMetaType::QString, qMetaTypeId<QDBusVariant>());
    for (const auto &entry : entries) {
        dictionary.beginMapEntry();
        dictionary << entry.first << QDBusVariant(entry.second);
        dictionary.endMapEntry();
    }
    dictionary.endMap();
    // The notification name travels as the signal's member name, under the same path and interface
    // that the class uses.
    QDBusMessage message = QDBusMessage::createSignal(QLatin1String(DBusNotifications::kObjectPath),
                                                      QLatin1String(DBusNotifications::kInterface),
                                                      QStringLiteral("Lintevale"));
    message << QVariant::fromValue(dictionary);
    return message;
}

} // namespace

// Two programs of one session: each side has a connection of its own, as
// the application and the engine have, to a bus of the test's own.
class TestDBusNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deliversEntriesInSentOrder_data();
    void deliversEntriesInSentOrder();
    void deliversOnlyObservedNames();
    void deliversWhatIsPostedRightAfterObserving();
    void leavesOutValuesThatAreNotNumbers();
    void readsEveryIntegerType();
    void refusesNamesTheBusCannotCarry();
    void withoutBusReportsFailure();

private:
    PrivateBus m_bus;
    DBusNotifications *m_app = nullptr;
    DBusNotifications *m_engine = nullptr;
};

void TestDBusNotifications::initTestCase()
{
    // QSignalSpy can record the entries argument only if its type is registered.
    qRegisterMetaType<Entries>();
    QVERIFY2(m_bus.start(), "dbus-daemon did not start");
    const QDBusConnection app = m_bus.connection(QStringLiteral("app"));
    // The name "engine" matters later: two tests look this connection up by it to send messages
    // past post().
    const QDBusConnection engine = m_bus.connection(QStringLiteral("engine"));
    QVERIFY(app.isConnected());
    QVERIFY(engine.isConnected());
    m_app = new DBusNotifications(app, this);
    m_engine = new DBusNotifications(engine, this);
    // Each side observes the name that the other one posts.
    QVERIFY(m_app->observe(QStringLiteral("Lintevale")));
    QVERIFY(m_engine->observe(QStringLiteral("EngineHost")));
}

void TestDBusNotifications::deliversEntriesInSentOrder_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::newRow("one command") << Entries{{QStringLiteral("EngineHost"), 102}};
    // Keys out of alphabetical order: a sorted map would swap them.
    QTest::newRow("three statuses, unsorted keys")
        << Entries{{QStringLiteral("z"), 1}, {QStringLiteral("b"), 1000080}, {QStringLiteral("m"), 2001005}};
    // Entries form a list, not a map, so both values must survive.
    QTest::newRow("same key twice") << Entries{{QStringLiteral("k"), 3}, {QStringLiteral("k"), 4}};
    // 0x1234567890 is 78187493520; cut to 32 bits it would arrive as 878082192.
    QTest::newRow("beyond 32 bits") << Entries{{QStringLiteral("big"), Q_INT64_C(0x1234567890)},
                                               {QStringLiteral("negative"), -5}};
    // An empty notification must still be delivered; the count of one proves it, since the text is
    // empty on both sides.
    QTest::newRow("empty") << Entries{};
}

void TestDBusNotifications::deliversEntriesInSentOrder()
{
    QFETCH(Entries, entries);
    QSignalSpy received(m_app, &SystemNotifications::received);
    QVERIFY(m_engine->post(QStringLiteral("Lintevale"), entries));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("Lintevale"));
    QCOMPARE(show(received.at(0).at(1).value<Entries>()), show(entries));
}

void TestDBusNotifications::deliversOnlyObservedNames()
{
    QSignalSpy atApp(m_app, &SystemNotifications::received);
    QSignalSpy atEngine(m_engine, &SystemNotifications::received);
    // Neither side observes this name, so it must reach no spy.
    QVERIFY(m_engine->post(QStringLiteral("Unrelated"), {{QStringLiteral("x"), 1}}));
    QVERIFY(m_app->post(QStringLiteral("EngineHost"), {{QStringLiteral("EngineHost"), 170}}));
    QVERIFY(m_engine->post(QStringLiteral("Lintevale"), {{QStringLiteral("s"), 3}}));
    QTRY_COMPARE_WITH_TIMEOUT(atApp.count(), 1, kAnswerTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(atEngine.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(show(atApp.at(0).at(1).value<Entries>()), QStringLiteral("s=3"));
    QCOMPARE(show(atEngine.at(0).at(1).value<Entries>()), QStringLiteral("EngineHost=170"));
    // The bus keeps each sender's order towards each receiver, its own
    // connection included: a marker from both senders under both observed
    // names comes after any name delivered by mistake.
    for (DBusNotifications *sender : {m_engine, m_app}) {
        QVERIFY(sender->post(QStringLiteral("Lintevale"), {{QStringLiteral("marker"), 1}}));
        QVERIFY(sender->post(QStringLiteral("EngineHost"), {{QStringLiteral("marker"), 1}}));
    }
    // Three is the first notification plus one marker from each sender, a side's own post
    // included.
    QTRY_COMPARE_WITH_TIMEOUT(atApp.count(), 3, kAnswerTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(atEngine.count(), 3, kAnswerTimeoutMs);
    // Index 0 was checked above. A stray notification would push itself into one of these places.
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(show(atApp.at(i).at(1).value<Entries>()), QStringLiteral("marker=1"));
        QCOMPARE(show(atEngine.at(i).at(1).value<Entries>()), QStringLiteral("marker=1"));
    }
}

// The engine may post the moment the app's observe() has returned; each
// round subscribes a fresh connection, as a program starting up does.
void TestDBusNotifications::deliversWhatIsPostedRightAfterObserving()
{
    for (int round = 0; round < 20; ++round) {
        // Serves as both connection name and notification name, so each round has a subscription
        // of its own.
        const QString name = QStringLiteral("Round%1").arg(round);
        DBusNotifications starting(m_bus.connection(name));
        QSignalSpy received(&starting, &SystemNotifications::received);
        QVERIFY(starting.observe(name));
        // The bus does not keep signals for later subscribers, so this one is lost unless
        // observe() has its subscription in place before returning.
        QVERIFY(m_engine->post(name, {{QStringLiteral("round"), round}}));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kAnswerTimeoutMs);
    }
}

void TestDBusNotifications::leavesOutValuesThatAreNotNumbers()
{
    // "2" and true could both be converted to numbers, yet they must be dropped because of their
    // type while their neighbours stay.
    const QDBusMessage message = handWritten({{QStringLiteral("a"), 1}, {QStringLiteral("text"), QStringLiteral("2")},
                                              {QStringLiteral("flag"), true}, {QStringLiteral("b"), 4}});
    QSignalSpy received(m_app, &SystemNotifications::received);
    // An expected warning that never comes fails the test, so this also checks that each dropped
    // entry is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"text\" is not a number")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"flag\" is not a number")));
    QVERIFY(QDBusConnection(QStringLiteral("engine")).send(message));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(show(received.at(0).at(1).value<Entries>()), QStringLiteral("a=1 b=4"));
}

void TestDBusNotifications::readsEveryIntegerType()
{
    // Plain int is covered by the test above. 4000000000 is past the signed 32-bit limit and would
    // turn into -294967296 if read as signed.
    const QVariantList values = {QVariant::fromValue(uchar(7)), QVariant::fromValue(short(-8)),
                                 QVariant::fromValue(ushort(9)), QVariant::fromValue(uint(4000000000u)),
                                 QVariant::fromValue(qlonglong(-3)), QVariant::fromValue(qulonglong(11))};
    QList<QPair<QString, QVariant>> entries;
    for (const QVariant &value : values)
        entries.append({QStringLiteral("k"), value});
    QSignalSpy received(m_app, &SystemNotifications::received);
    QVERIFY(QDBusConnection(QStringLiteral("engine")).send(handWritten(entries)));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kAnswerTimeoutMs);
    QCOMPARE(show(received.at(0).at(1).value<Entries>()), QStringLiteral("k=7 k=-8 k=9 k=4000000000 k=-3 k=11"));
}

void TestDBusNotifications::refusesNamesTheBusCannotCarry()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot post")));
    // A D-Bus member name allows only ASCII letters, digits and underscores, so the space rules
    // this one out.
    QVERIFY(!m_engine->post(QStringLiteral("Engine Host"), {}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot observe")));
    // Digits are allowed in a member name, but not as its first character.
    QVERIFY(!m_app->observe(QStringLiteral("9lives")));
}

void TestDBusNotifications::withoutBusReportsFailure()
{
    // No connection was opened under this name, so the object starts out disconnected and both
    // calls must return false.
    DBusNotifications offline(QDBusConnection(QStringLiteral("no such connection")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no session bus")));
    QVERIFY(!offline.observe(QStringLiteral("Lintevale")));
    QVERIFY(!offline.post(QStringLiteral("EngineHost"), {{QStringLiteral("EngineHost"), 100}}));
}

// Needs no display, but still provides the event loop through which the signals arrive.
QTEST_GUILESS_MAIN(TestDBusNotifications)
#include "tst_dbusnotifications.moc"

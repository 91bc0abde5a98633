/*
 * Joins two flows that run at their own pace: commands coming in from the app and scenario lines
 * that wait for them. Each incoming command is recorded and answered first; only then is the
 * record compared with a pending await. An await that starts later searches the same record, so
 * the order of the two does not matter. Scenario lines end with the player's next(), or with
 * fail() on a bad argument.
 */
#include "tools/enginehost/EngineStatusLink.h"

#include "tools/enginehost/ScenarioPlayer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QString kStatusNotification = QStringLiteral("Lintevale");
const QString kCommandNotification = QStringLiteral("EngineHost");

enum : qint64 {
    SelfTestStarted = 21,
    SelfTestFinished = 19,
    ScannerDisconnected = 2,
    CommandShutdown = 100,
    CommandDisconnectScanner = 101,
    CommandSelfTest = 113,
    CommandSerialNumber = 170,
};

} // namespace

EngineStatusLink::EngineStatusLink(SystemNotifications &notifications, ScenarioPlayer &player, QObject *parent)
    : QObject(parent)
    , m_Notifications(notifications)
    , m_Player(player)
{
    connect(&m_Notifications, &SystemNotifications::received, this, &EngineStatusLink::handleCommands);
    m_Notifications.observe(kCommandNotification);
    m_Player.addCommand(QStringLiteral("status"), [this](const QString &argument) { status(argument); });
    m_Player.addCommand(QStringLiteral("await"), [this](const QString &argument) { await(argument); });
}

void EngineStatusLink::handleCommands(const QString &name, const SystemNotifications::Entries &entries)
{
    if (name != kCommandNotification)
        return;
    for (const SystemNotifications::Entry &entry : entries) {
        std::printf("EngineHost: command %lld\n", static_cast<long long>(entry.value));
        // Output to a pipe or file is buffered in blocks; without the flush a reader would see the
        // line late.
        std::fflush(stdout);
        m_Arrived.append(entry.value);
        answer(entry.value);
    }
    // Runs after the whole batch, so every entry in it is answered before the scenario moves on.
    checkAwaited();
}

void EngineStatusLink::answer(qint64 command)
{
    switch (command) {
    case CommandSelfTest:
        // Two calls make two notifications; one call with both codes would put them into one.
        post({SelfTestStarted});
        post({SelfTestFinished});
        break;
    case CommandDisconnectScanner:
        post({ScannerDisconnected});
        break;
    case CommandShutdown:
        // Only tells the event loop to end: the rest of the batch is still handled.
        QCoreApplication::exit(0);
        break;
    case CommandSerialNumber:
        emit serialNumberRequested();
        break;
    default:
        break;
    }
}

void EngineStatusLink::post(const QList<qint64> &codes)
{
    SystemNotifications::Entries entries;
    for (qint64 code : codes)
        entries.append({QStringLiteral("status"), code});
    m_Notifications.post(kStatusNotification, entries);
}

void EngineStatusLink::status(const QString &argument)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<qint64> codes;
    bool ok = true;
    for (const QString &word : argument.split(blanks, Qt::SkipEmptyParts)) {
        bool number = false;
        codes.append(word.toLongLong(&number));
        // One bad word spoils the line: "21 x" collects 21 and 0 but leaves ok false, so nothing
        // is posted.
        ok = ok && number;
    }
    if (codes.isEmpty() || !ok) {
        m_Player.fail(QStringLiteral("status needs status codes"));
        return;
    }
    post(codes);
    m_Player.next();
}

void EngineStatusLink::await(const QString &argument)
{
    bool ok = false;
    m_Awaited = argument.toLongLong(&ok);
    if (!ok) {
        m_Player.fail(QStringLiteral("await needs a command code"));
        return;
    }
    m_Awaiting = true;
    checkAwaited();
}

void EngineStatusLink::checkAwaited()
{
    // With no await pending the record stays untouched. removeOne() takes a single match, so 113
    // arriving twice serves two awaits.
    if (!m_Awaiting || !m_Arrived.removeOne(m_Awaited))
        return;
    m_Awaiting = false;
    m_Player.next();
}

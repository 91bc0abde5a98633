// EngineHost: a stand-in for the scanner engine program, for tests and
// demonstrations. Started with the app's process id as its one argument, it
// plays a scenario (see README.md) against the app's data port and its
// system notifications, and ends when the app's process is gone.

#include "tools/enginehost/AppWatch.h"
#include "platform/SystemNotifications.h"
#include "tools/enginehost/EngineDataLink.h"
#include "tools/enginehost/EngineStatusLink.h"
#include "tools/enginehost/ScenarioPlayer.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr quint16 DefaultPort = 8000;

const char DefaultScenario[] = "connect\nname Quovi Pen\nserial QP-0000001\n";

QString scenarioText(QString *error)
{
    if (qEnvironmentVariableIsSet("QUOVI_ENGINE_SCENARIO"))
        return qEnvironmentVariable("QUOVI_ENGINE_SCENARIO");
    const QString path = qEnvironmentVariable("QUOVI_ENGINE_SCENARIO_FILE");
    if (path.isEmpty())
        return QString::fromLatin1(DefaultScenario);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

int fail(const QString &message)
{
    std::fprintf(stderr, "EngineHost: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // No windows: the platform is needed only to draw text into strips.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments().mid(1);
    bool ok = false;
    const qint64 appPid = arguments.size() == 1 ? arguments.constFirst().toLongLong(&ok) : 0;
    if (!ok || appPid <= 0)
        return fail(QStringLiteral("usage: EngineHost APP_PID"));
    const quint16 port = qEnvironmentVariableIsSet("QUOVI_ENGINE_PORT")
        ? quint16(qEnvironmentVariableIntValue("QUOVI_ENGINE_PORT"))
        : DefaultPort;

    ScenarioPlayer player;
    EngineDataLink dataLink(port, player);
    EngineStatusLink statusLink(*SystemNotifications::create(&app), player);
    QObject::connect(&statusLink, &EngineStatusLink::serialNumberRequested, &dataLink,
                     &EngineDataLink::writeSerialNumber);
    QString error;
    const QString script = scenarioText(&error);
    if (!error.isEmpty() || !player.load(script, &error))
        return fail(error);

    AppWatch watch(appPid);
    QObject::connect(&watch, &AppWatch::gone, &app, [] { QCoreApplication::exit(0); });
    player.start();
    return app.exec();
}

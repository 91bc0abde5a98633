#include "app/LogRules.h"
#include "app/QApp.h"
#include "app/StartupTrace.h"
#include "app/TestEnvironment.h"
#include "platform/SessionEnd.h"
#include "QuoviCommit.h"
#include "resources/QuoviResources.h"
#include "services/Statistics.h"
#include "services/UsageEvents.h"
#include "settings/GlobalSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <cstring>

Q_LOGGING_CATEGORY(lcMain, "quovi.app.main")

namespace {

const char kInstanceId[] = "Quovi 7";
const char kInstanceProbe[] = "Do I exist?";
constexpr int kInstanceProbeTimeoutMs = 5000;

void myMessageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    if (type == QtFatalMsg)
        std::abort();
}

// The executable's folder up one level holds the library folders (in an
// application bundle: its Contents folder).
void addLibraryFolders(const char *programPath)
{
    QDir up(QFileInfo(QString::fromLocal8Bit(programPath)).absolutePath());
    up.cdUp();
    const QString frameworksDir = up.absolutePath() + QStringLiteral("/Frameworks/");
    const QString plugInsDir = up.absolutePath() + QStringLiteral("/PlugIns/");
    qCDebug(lcMain).noquote() << "frameworksDir:" << frameworksDir;
    qCDebug(lcMain).noquote() << "PlugInsDir:" << plugInsDir;
    QCoreApplication::addLibraryPath(frameworksDir);
    QCoreApplication::addLibraryPath(plugInsDir);
}

// Without TZ the C library looks at /etc/localtime again at every local
// time it works out, and Qt works one out for each picture it loads (its
// picture cache keys on the file's time): thousands of file lookups while
// the windows are styled. Naming the same file in TZ has it read once; a
// time zone changed while the program runs shows in its log lines from the
// next start on.
void readTimeZoneOnce()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

void sendStatisticsExitEvent()
{
    UsageEvents::sendSettingsEvent(QApp::getSettings(), QStringLiteral("exit"));
}

// Debug lines are wanted from the very start, before the parser below
// runs: -l is looked for among the raw arguments.
bool debugAsked(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-l") == 0)
            return true;
    }
    return false;
}

// False (the parser's error written to standard error) for an option the
// parser does not know. The caller ends the program through main's return,
// so the application object stops its threads; ending the process from
// inside the parser would leave them waiting on objects that static
// destruction takes away.
bool applyOptions(QApp &app)
{
    QCommandLineParser parser;
    const QCommandLineOption logToConsole(QStringLiteral("l"), QStringLiteral("log output to console"));
    const QCommandLineOption qaMode(QStringLiteral("q"), QStringLiteral("send statistics - QA mode"));
    parser.addOption(logToConsole);
    parser.addOption(qaMode);
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        return false;
    }
    if (parser.isSet(qaMode))
        Statistics::getInstance()->setIsQaMode(true);
    if (parser.isSet(logToConsole)) {
        qInstallMessageHandler(myMessageOutput);
        SessionEnd::watchDisplayEarly();
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    readTimeZoneOnce();
    // A logout while the application object is still being built quits in
    // order once the start-up is over, instead of ending the program on
    // the spot.
    SessionEnd::catchSignalsEarly();
    // A display lost before the application object has its watch (a logout
    // right after the login) ends the program at once, never through the
    // exit() of Qt's X connection, whose static destructors run under the
    // threads the start-up has begun.
    SessionEnd::watchDisplayEarly();
    LogRules::apply(debugAsked(argc, argv));
    QApp::setLogPattern();
    initQuoviResources();
    addLibraryFolders(argv[0]);
    QApp::initTypes();

    QString command;
    QString allUsersFolder;
    QString userFolder;
    if (argc == 4) {
        command = QString::fromLocal8Bit(argv[1]);
        allUsersFolder = QString::fromLocal8Bit(argv[2]);
        userFolder = QString::fromLocal8Bit(argv[3]);
    }

    StartupTrace::mark("entry");
    // Before the windows are made: the window manager shows an untitled
    // window by this name, a titled one as "title — Quovi".
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quovi"));
    QApp app(QLatin1String(kInstanceId), argc, argv);
    StartupTrace::mark("constructor");
    GlobalSettings::setDirectories(allUsersFolder, userFolder);
    GlobalSettings::s_ApplicationPath = QCoreApplication::applicationDirPath();
    if (!applyOptions(app))
        return 1;
    TestEnvironment::apply(app.getMiniMasterForm(), &app);
    QDir bundle(QCoreApplication::applicationDirPath());
    bundle.cdUp();
    bundle.cdUp();
    QApp::setAppPath(bundle.absolutePath());
    qCDebug(lcMain).noquote() << "Initializing app. Version Hash:" << QStringLiteral(QUOVI_COMMIT);

    app.isRunning();
    QApp::getSettings()->initPackage();
    if (command.compare(QLatin1String("/Fix"), Qt::CaseInsensitive) == 0)
        return 0;
    if (app.sendMessage(QLatin1String(kInstanceProbe), kInstanceProbeTimeoutMs)) {
        // The running instance has brought its window forward; without this
        // line a start from a terminal would seem to have done nothing.
        std::fputs("Quovi is already running for this user.\n", stdout);
        return 0;
    }

    app.showSplash();
    app.loadPhaseChanged(QCoreApplication::translate("QApp", "UI"));
    StartupTrace::mark("splash");
    app.init();
    app.hideSplash();
    app.start();

    const int result = app.exec();
    sendStatisticsExitEvent();
    return result;
}

// quovi_gallery: pictures of every window and page, for a person to review
// in one pass. scripts/gallery runs it once per interface language and
// docking side under the virtual display of scripts/with-display.
//
//   quovi_gallery --language de_DE --side right --out DIR [--sources TS]... [--live] [--strict]
//                 [--compositor PROGRAM]
//
// Beside the pictures it checks what it shows (ScreenChecks) and writes the
// findings to <language>-<side>-problems.txt; --sources names a language's
// translation source, for the checks of untranslated texts and of texts in
// another language than the interface's (given once per language); --live
// takes only the pictures of live language switches (Gallery::
// shootLiveSwitch), starting from --language; --strict makes any finding
// end the program with status 2; --compositor starts a compositing manager
// (such as xcompmgr) on the display for the run.

#include "Gallery.h"
#include "ScreenChecks.h"

#include "app/QApp.h"
#include "platform/Compositing.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"
#include "support/PreseededSettings.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

bool writeLanguage(const QString &userFolder, const QString &locale)
{
    QFile file(userFolder + QStringLiteral("/LanguageSetting.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings ver=\"14\">\n"
                              " <Locale selectedValue=\"%1\"/>\n</Settings>\n")
                   .arg(locale)
                   .toUtf8());
    return true;
}

// Starts the compositing manager and waits until the X server names it the
// owner of the compositing selection.
bool startCompositor(QProcess &manager, const QString &program)
{
    manager.start(program, QStringList());
    if (!manager.waitForStarted())
        return false;
    Compositing &compositing = Compositing::instance();
    if (!compositing.isRunning()) {
        QEventLoop loop;
        QObject::connect(&compositing, &Compositing::runningChanged, &loop, &QEventLoop::quit);
        QObject::connect(&manager, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return compositing.isRunning();
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures need no sound. Without a sound server GStreamer's
    // automatic output tries one sink after another for every video, JACK's
    // among them, whose client library frees a thread it started when that
    // thread does not run within a second, as on a loaded machine, and the
    // thread then runs on freed memory.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    initQuoviResources();
    QApp::initTypes();
    QApp app(QStringLiteral("Quovi gallery %1").arg(QCoreApplication::applicationPid()), argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("interface locale"),
                                      QStringLiteral("locale"), QStringLiteral("en_US"));
    const QCommandLineOption side(QStringLiteral("side"), QStringLiteral("left or right"), QStringLiteral("side"),
                                  QStringLiteral("left"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("picture folder"), QStringLiteral("dir"),
                                 QStringLiteral("gallery"));
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("translation source (.ts)"),
                                     QStringLiteral("file"));
    const QCommandLineOption strict(QStringLiteral("strict"), QStringLiteral("fail on any finding"));
    const QCommandLineOption live(QStringLiteral("live"), QStringLiteral("live language switches only"));
    const QCommandLineOption compositor(QStringLiteral("compositor"),
                                        QStringLiteral("compositing manager to run on the display"),
                                        QStringLiteral("program"));
    parser.addOptions({language, side, out, sources, live, strict, compositor});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir settings;
    const QString user = settings.path() + QStringLiteral("/user");
    const QString allUsers = settings.path() + QStringLiteral("/all");
    PreseededSettings seed;
    const bool right = parser.value(side) == QLatin1String("right");
    seed.setUserValue(QStringLiteral("MiniFormSide"), QStringLiteral("value"), right ? QStringLiteral("1")
                                                                                     : QStringLiteral("0"));
    if (!settings.isValid() || !seed.write(user, allUsers) || !writeLanguage(user, parser.value(language))) {
        std::fprintf(stderr, "quovi_gallery: could not write the settings\n");
        return 1;
    }
    GlobalSettings::setDirectories(allUsers, user);
    GlobalSettings::s_ApplicationPath = QCoreApplication::applicationDirPath();
    QDir folder(parser.value(out));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "quovi_gallery: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }

    ScreenChecks checks;
    for (const QString &source : parser.values(sources)) {
        if (!checks.loadSources(source)) {
            std::fprintf(stderr, "quovi_gallery: cannot read %s\n", qPrintable(source));
            return 1;
        }
    }

    QProcess manager;
    if (parser.isSet(compositor) && !startCompositor(manager, parser.value(compositor))) {
        std::fprintf(stderr, "quovi_gallery: %s did not start compositing\n", qPrintable(parser.value(compositor)));
        return 1;
    }

    app.init();
    const QString prefix = (parser.isSet(live) ? QStringLiteral("live-") : QString())
        + parser.value(language).left(2) + QLatin1Char('-') + parser.value(side);
    Gallery gallery(app, folder, prefix, &checks);
    const int count = parser.isSet(live) ? gallery.shootLiveSwitch() : gallery.shootAll();
    const QStringList problems = gallery.problems();
    QFile report(folder.filePath(prefix + QStringLiteral("-problems.txt")));
    if (report.open(QIODevice::WriteOnly | QIODevice::Text))
        report.write(problems.join(QLatin1Char('\n')).toUtf8() + '\n');
    for (const QString &problem : problems)
        std::printf("%s\n", qPrintable(problem));
    manager.terminate();
    manager.waitForFinished();
    std::printf("%d pictures, %d findings in %s\n", count, int(problems.size()), qPrintable(folder.absolutePath()));
    if (count == 0)
        return 1;
    return parser.isSet(strict) && !problems.isEmpty() ? 2 : 0;
}

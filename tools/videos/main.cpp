// Renders the program's videos into a folder, the one beside the program.
//
//   quovi_videos <gst-launch-1.0> <folder>
//
// Frames are drawn with QPainter and encoded by GStreamer as motion JPEG in
// a QuickTime file, which the program's player (GStreamer's qtdemux and
// jpegdec, both in the good plugins) plays back without further codecs.

#include "Clip.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool fail(const QString &message)
{
    std::fprintf(stderr, "quovi_videos: %s\n", qPrintable(message));
    return false;
}

bool writeFrames(const Clip &clip, const QTemporaryDir &frames)
{
    for (int i = 0; i < clip.frames; ++i) {
        QImage image(clip.size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            clip.paint(painter, clip.size, i);
        }
        const QString path = frames.filePath(QStringLiteral("frame%1.png").arg(i, 4, 10, QLatin1Char('0')));
        if (!image.save(path, "PNG"))
            return fail(QStringLiteral("cannot write ") + path);
    }
    return true;
}

// Encodes the frames into the temporary folder first: gst-launch takes a
// pipeline description, in which a file name's blanks would need quoting.
bool encode(const QString &gstLaunch, const Clip &clip, const QTemporaryDir &frames, const QString &target)
{
    const QString encoded = frames.filePath(QStringLiteral("clip.mov"));
    const QStringList pipeline{
        QStringLiteral("-q"),
        QStringLiteral("multifilesrc"),
        QStringLiteral("location=") + frames.filePath(QStringLiteral("frame%04d.png")),
        QStringLiteral("index=0"),
        QStringLiteral("stop-index=%1").arg(clip.frames - 1),
        QStringLiteral("caps=image/png,framerate=%1/1").arg(kFramesPerSecond),
        QStringLiteral("!"), QStringLiteral("pngdec"),
        QStringLiteral("!"), QStringLiteral("videoconvert"),
        QStringLiteral("!"), QStringLiteral("video/x-raw,format=I420,colorimetry=1:4:0:0"),
        QStringLiteral("!"), QStringLiteral("jpegenc"), QStringLiteral("quality=60"),
        QStringLiteral("!"), QStringLiteral("qtmux"),
        QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + encoded,
    };
    QProcess launch;
    launch.setProcessChannelMode(QProcess::ForwardedChannels);
    launch.start(gstLaunch, pipeline);
    if (!launch.waitForFinished(120000) || launch.exitStatus() != QProcess::NormalExit || launch.exitCode() != 0)
        return fail(QStringLiteral("encoding failed for ") + clip.file);
    QFile::remove(target);
    return QFile::rename(encoded, target) || fail(QStringLiteral("cannot write ") + target);
}

bool writeClip(const QString &gstLaunch, const QString &folder, const Clip &clip)
{
    QTemporaryDir frames;
    if (!frames.isValid())
        return fail(QStringLiteral("no temporary folder"));
    return writeFrames(clip, frames) && encode(gstLaunch, clip, frames, QDir(folder).filePath(clip.file));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: quovi_videos <gst-launch-1.0> <folder>\n");
        return 2;
    }
    const QString folder = arguments.at(2);
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create ") + folder);
        return 1;
    }
    bool ok = true;
    for (const Clip &clip : tourClips() + tipClips())
        ok = writeClip(arguments.at(1), folder, clip) && ok;
    return ok ? 0 : 1;
}

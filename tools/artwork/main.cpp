// Renders the program's pictures into the resources folder and writes the
// resource collection file that lists them.
//
//   quovi_artwork <resources folder>
//
// GIF animations are assembled from PNG frames by ImageMagick's `convert`.

#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// The result is always false, so callers can report and give up in one expression, as in "return
// fail(...)" or "step || fail(...)".
bool fail(const QString &message)
{
    std::fprintf(stderr, "quovi_artwork: %s\n", qPrintable(message));
    return false;
}

bool makeFolderFor(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) || fail(QStringLiteral("cannot create folder for ") + path);
}

bool writePicture(const QString &root, const Picture &picture)
{
    // A new QImage holds undefined pixels. The fill makes whatever the paint function leaves
    // untouched transparent.
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved, so all drawing has reached
        // the image by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        picture.paint(painter, picture.size);
    }
    const QString path = root + QLatin1Char('/') + picture.file;
    // The format follows the file's suffix: PNG, or ICO for window icons.
    return makeFolderFor(path) && (image.save(path) || fail(QStringLiteral("cannot write ") + path));
}

bool writeAnimation(const QString &root, const Animation &animation)
{
    // The folder and its frames are deleted when this function returns, so convert has to finish
    // before that.
    QTemporaryDir frames;
    if (!frames.isValid())
        return fail(QStringLiteral("no temporary folder"));
    // ImageMagick applies a delay to the images read after it, so it has to come before the frame
    // files. A loop count of 0 repeats the animation without end.
    QStringList arguments{QStringLiteral("-delay"), QString::number(animation.delayCentiseconds),
                          QStringLiteral("-loop"), QStringLiteral("0")};
    for (int i = 0; i < animation.frames; ++i) {
        // This format has no transparency and the image is not cleared, so an animation's paint
        // function must cover every pixel itself.
        QImage image(animation.size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            animation.paint(painter, animation.size, i);
        }
        const QString framePath = frames.filePath(QStringLiteral("frame%1.png").arg(i, 3, 10, QLatin1Char('0')));
        if (!image.save(framePath, "PNG"))
            return fail(QStringLiteral("cannot write ") + framePath);
        // The order of the arguments sets the order of the frames.
        arguments << framePath;
    }
    const QString path = root + QLatin1Char('/') + animation.file;
    if (!makeFolderFor(path))
        return false;
    // -strip keeps the output free of time stamps, so unchanged art gives
    // unchanged files.
    arguments << QStringLiteral("-strip") << QStringLiteral("-layers") << QStringLiteral("OptimizeTransparency")
              << path;
    QProcess convert;
    convert.setProcessChannelMode(QProcess::ForwardedChannels);
    convert.start(QStringLiteral("convert"), arguments);
    // The wait also fails if convert could not be started or runs longer than 60 seconds, so a
    // missing ImageMagick ends up here too.
    if (!convert.waitForFinished(60000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return fail(QStringLiteral("convert failed for ") + path);
    return true;
}

bool writeCollection(const QString &root, const ArtworkSet &set)
{
    // Each prefix's entries as their qrc lines, sorted by file name.
    QMap<QString, QMap<QString, QString>> entriesByPrefix;
    // The maps sort by prefix and then by file, so the order in which artwork was added does not
    // affect the output. If a file occurs twice under one prefix, the later entry replaces the
    // earlier one.
    for (const Picture &picture : set.pictures) {
        const QString alias =
            picture.alias.isEmpty() ? QString() : QStringLiteral(" alias=\"%1\"").arg(picture.alias);
        // Passing both values in one arg call fills the places together, so a percent sign in the
        // alias is not taken for a place marker.
        entriesByPrefix[picture.prefix].insert(picture.file, QStringLiteral("<file%1>%2</file>").arg(alias, picture.file));
    }
    for (const Animation &animation : set.animations)
        entriesByPrefix[animation.prefix].insert(animation.file, QStringLiteral("<file>%1</file>").arg(animation.file));

    const QString path = root + QStringLiteral("/images.qrc");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return fail(QStringLiteral("cannot write ") + path);
    QTextStream out(&file);
    out << "<!-- Written by tools/make-artwork; edit the generator, not this file. -->\n<RCC>\n";
    for (auto it = entriesByPrefix.constBegin(); it != entriesByPrefix.constEnd(); ++it) {
        out << "    <qresource prefix=\"" << it.key() << "\">\n";
        for (const QString &entry : it.value())
            out << "        " << entry << "\n";
        out << "    </qresource>\n";
    }
    out << "</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs the application object even though no window opens. It also removes Qt's
    // own options from the arguments before they are counted.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quovi_artwork <resources folder>\n");
        return 2;
    }
    const QString root = QDir(arguments.at(1)).absolutePath();

    ArtworkSet set;
    set += balloonArtwork();
    set += guideArtwork();
    set += installArtwork();
    set += menuArtwork();
    set += miniWindowArtwork();
    set += popupArtwork();
    set += settingsArtwork();
    set += splashArtwork();
    set += tourArtwork();

    bool ok = true;
    for (const Picture &picture : qAsConst(set.pictures))
        ok = writePicture(root, picture) && ok;
    for (const Animation &animation : qAsConst(set.animations))
        ok = writeAnimation(root, animation) && ok;
    // Comes last because it does not create the root folder itself; writing the artwork does. The
    // exit code is 0 for success, 1 if any write failed and 2 for wrong usage.
    ok = writeCollection(root, set) && ok;
    return ok ? 0 : 1;
}

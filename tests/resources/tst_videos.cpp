// The videos beside the program: every file the tour, the barcode dialog
// and, in each interface language, the scanning tips play is there and
// decodes into pictures.
#include "onboarding/GuideKeys.h"

#include <QAbstractVideoSurface>
#include <QDir>
#include <QMediaPlayer>
#include <QSet>
#include <QTranslator>
#include <QVideoSurfaceFormat>
#include <QtTest>

namespace {

// Counts the frames the player hands over.
class FrameCounter : public QAbstractVideoSurface
{
public:
    // Offering formats just for NoHandle makes the player deliver frames in ordinary memory, with
    // no graphics context needed.
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override
    {
        if (type != QAbstractVideoBuffer::NoHandle)
            return {};
        return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_YUV420P,
                QVideoFrame::Format_YV12, QVideoFrame::Format_UYVY, QVideoFrame::Format_YUYV};
    }
    // Accepts invalid frames too, so playback goes on, but leaves them out of the count and the
    // size.
    bool present(const QVideoFrame &frame) override
    {
        if (frame.isValid()) {
            ++frames;
            size = frame.size();
        }
        return true;
    }
    int frames = 0;
    QSize size;
};

// The names of the scanning-tip videos in every interface language.
QSet<QString> tipVideos(const QDir &programDir)
{
    // A set, so a video that several languages share is played once.
    QSet<QString> names;
    const QStringList languages = programDir.entryList({QStringLiteral("kavri_*.qm")});
    for (const QString &language : languages) {
        QTranslator translator;
        if (!translator.load(programDir.filePath(language)))
            continue;
        // Each verdict gives a key ending in "_FILE", and the language's text for that key is the
        // video's file name.
        for (int verdict = 1; verdict <= 7; ++verdict) {
            const QString key = guideKeyName(enumValidationResultStatus(verdict)) + QStringLiteral("_FILE");
            names.insert(translator.translate("GuideForm", key.toLatin1().constData()));
        }
    }
    return names;
}

} // namespace

class TestVideos : public QObject
{
    Q_OBJECT
private slots:
    void plays_data();
    void plays();
};

// Builds one row per distinct file name, labelled with that name. The rows come from a set, so
// their order is not fixed.
void TestVideos::plays_data()
{
    QTest::addColumn<QString>("file");
    const QDir programDir(QStringLiteral(QUOVI_PROGRAM_DIR));
    QSet<QString> names = tipVideos(programDir);
    // One language with seven different names is enough to reach this minimum. A failure here ends
    // the data function before it adds a row.
    QVERIFY2(names.size() >= 7, "no interface translation names the scanning-tip videos");
    names << QStringLiteral("Quovi 7 tutorial.mov") << QStringLiteral("barcode.mov");
    for (const QString &name : qAsConst(names))
        QTest::newRow(qPrintable(name)) << programDir.filePath(name);
}

// Plays the file into a FrameCounter and waits in the event loop, because the player loads and
// decodes asynchronously.
void TestVideos::plays()
{
    QFETCH(QString, file);
    QVERIFY2(QFile::exists(file), qPrintable(file));
    // Declared before the player so that it is destroyed after it; the player holds a pointer to
    // this surface.
    FrameCounter surface;
    QMediaPlayer player(nullptr, QMediaPlayer::VideoSurface);
    player.setVideoOutput(&surface);
    player.setMedia(QUrl::fromLocalFile(file));
    player.play();
    // An error ends the wait as well, so a broken file fails at once with the player's own message
    // in the next check instead of after 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(surface.frames > 0 || player.error() != QMediaPlayer::NoError, 30000);
    QVERIFY2(player.error() == QMediaPlayer::NoError, qPrintable(player.errorString()));
    QVERIFY(!surface.size.isEmpty());
    // The duration is in milliseconds and may become known later than the first picture, hence a
    // second wait. A clip of exactly 1000 ms would fail.
    QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 1000, 30000);
    player.stop();
}

QTEST_MAIN(TestVideos)
#include "tst_videos.moc"

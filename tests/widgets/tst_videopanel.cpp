#include "widgets/VideoPanel.h"

#include <QMediaPlayer>
#include <QVideoWidget>
#include <QtTest>

namespace {

// Whether the image holds more than one colour: a picture, not an empty area.
bool showsAPicture(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestVideoPanel : public QObject
{
    Q_OBJECT
private slots:
    void endedVideoWaitsOnItsFirstPicture();
};

// A stopped player leaves its area empty; at its end the video stays paused
// on its first picture, and the next play starts it from there.
void TestVideoPanel::endedVideoWaitsOnItsFirstPicture()
{
    const QString file = QStringLiteral(QUOVI_PROGRAM_DIR "/scanning-tip-slow.mov");
    QVERIFY2(QFile::exists(file), qPrintable(file));
    VideoPanel panel(VideoPanel::Controls);
    panel.resize(320, 240);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.open(file);
    QMediaPlayer *player = panel.player();
    QSignalSpy ended(player, &QMediaPlayer::mediaStatusChanged);
    panel.togglePlay();
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 1000, 30000);
    player->setPosition(player->duration() - 300);

    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(ended.cbegin(), ended.cend(),
                                         [](const QList<QVariant> &arguments) {
                                             return arguments.at(0).value<QMediaPlayer::MediaStatus>()
                                                 == QMediaPlayer::EndOfMedia;
                                         }),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), QMediaPlayer::PausedState, 30000);
    QCOMPARE(player->position(), qint64(0));
    QTRY_VERIFY_WITH_TIMEOUT(showsAPicture(panel.videoWidget()->grab().toImage()), 30000);

    panel.togglePlay();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), QMediaPlayer::PlayingState, 30000);
}

QTEST_MAIN(TestVideoPanel)
#include "tst_videopanel.moc"

/*
 * Wraps a media player and its video widget, with optional controls whose signals are wired to the
 * player once it exists. open() only remembers the path while there is no player; player() makes
 * one on demand, connects it and loads that path. From then on the player's signals drive the
 * icon, the slider and the error line. At the end of the media a queued call reloads the file and
 * pauses it.
 */
#include "widgets/VideoPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

VideoPanel::VideoPanel(Parts parts, QWidget *parent)
    : QWidget(parent)
    , m_videoWidget(new QVideoWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_videoWidget);
    if (parts & Controls)
        buildControls(layout);
    if (parts & ErrorLine) {
        m_errorLabel = new QLabel;
        m_errorLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        layout->addWidget(m_errorLabel);
    }
}

VideoPanel::~VideoPanel()
{
    // Left to QObject, the children would go in the order they were added, the video widget before
    // the player that draws on it.
    if (m_player)
        m_player->stop();
    delete m_player;
}

void VideoPanel::buildControls(QBoxLayout *layout)
{
    m_playButton = new QPushButton;
    m_playButton->setEnabled(false);
    m_playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    connect(m_playButton, &QPushButton::clicked, this, &VideoPanel::togglePlay);
    m_positionSlider = new QSlider(Qt::Horizontal);
    // The slider cannot move until durationChanged brings the real length.
    m_positionSlider->setRange(0, 0);
    // sliderMoved comes only from the user's dragging, so the setValue() calls that follow
    // playback do not come back as seeks.
    connect(m_positionSlider, &QSlider::sliderMoved, this, &VideoPanel::setPosition);

    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_playButton);
    controls->addWidget(m_positionSlider);
    layout->addLayout(controls);
}

QMediaPlayer *VideoPanel::player()
{
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this, QMediaPlayer::VideoSurface);
    m_player->setVideoOutput(m_videoWidget);
    // Button and slider are made together, so this test covers both.
    if (m_playButton) {
        connect(m_player, &QMediaPlayer::stateChanged, this, &VideoPanel::showState);
        // Positions are in milliseconds; an int holds about 24 days of them.
        connect(m_player, &QMediaPlayer::positionChanged, m_positionSlider,
                [this](qint64 position) { m_positionSlider->setValue(static_cast<int>(position)); });
        connect(m_player, &QMediaPlayer::durationChanged, m_positionSlider,
                [this](qint64 duration) { m_positionSlider->setRange(0, static_cast<int>(duration)); });
    }
    if (m_errorLabel)
        connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                &VideoPanel::showPlayerError);
    // Not while the player is still reporting its end.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            QMetaObject::invokeMethod(this, &VideoPanel::waitOnFirstPicture, Qt::QueuedConnection);
    });
    // Catches up with an open() that came before the player was made.
    if (!m_path.isEmpty())
        m_player->setMedia(QUrl::fromLocalFile(m_path));
    return m_player;
}

void VideoPanel::open(const QString &path)
{
    if (m_errorLabel)
        m_errorLabel->clear();
    // The earlier video, if any, stays loaded and the button keeps its state.
    if (path.isEmpty())
        return;
    m_path = path;
    // Loading does not start playback; that takes togglePlay().
    if (m_player)
        m_player->setMedia(QUrl::fromLocalFile(path));
    if (m_playButton)
        m_playButton->setEnabled(true);
}

void VideoPanel::togglePlay()
{
    // The first click is usually what creates the player.
    QMediaPlayer *video = player();
    if (video->state() == QMediaPlayer::PlayingState)
        video->pause();
    else
        video->play();
}

void VideoPanel::pause()
{
    // Tests m_player directly, because player() would create one just to pause it.
    if (m_player && m_player->state() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void VideoPanel::setPosition(int position)
{
    player()->setPosition(position);
}

void VideoPanel::showPlayerError()
{
    if (m_errorLabel && m_player)
        m_errorLabel->setText(QStringLiteral("Error: ") + m_player->errorString());
}

// A stopped player shows nothing: at its end the video waits, paused, on its
// first picture, from where the next play starts it again. The video is
// loaded anew: GStreamer's pipeline, once at its end, fails a pause or a
// seek with "Internal data stream error".
void VideoPanel::waitOnFirstPicture()
{
    // Runs from the event loop after the end was reported, and loads whatever m_path names by
    // then.
    m_player->setMedia(QUrl::fromLocalFile(m_path));
    m_player->pause();
}

void VideoPanel::showState()
{
    // The icon shows what the next click does, not the current state. Only connected when the
    // controls exist, so the button needs no null test.
    m_playButton->setIcon(style()->standardIcon(m_player->state() == QMediaPlayer::PlayingState
                                                    ? QStyle::SP_MediaPause
                                                    : QStyle::SP_MediaPlay));
}

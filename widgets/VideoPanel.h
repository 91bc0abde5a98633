#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QSlider;
class QVideoWidget;

// A video area with, as asked, a play button and a position slider under it
// and a line for the player's error. The picture stands in the middle of the
// area; a video that has played to its end waits, paused, on its first
// picture. The player is made on first use, so an idle program holds no
// media pipeline; it belongs to the panel and moves with it.
class VideoPanel : public QWidget
{
    Q_OBJECT
public:
    enum Part {
        Controls = 0x1,  // play/pause button and position slider
        ErrorLine = 0x2, // "Error: " and the player's error text
    };
    Q_DECLARE_FLAGS(Parts, Part)

    explicit VideoPanel(Parts parts, QWidget *parent = nullptr);
    // The player stops and goes before the video widget it draws on.
    ~VideoPanel() override;

    // The player, made on first use with the video opened so far.
    QMediaPlayer *player();
    QVideoWidget *videoWidget() const { return m_videoWidget; }

    // Shows the local file at path from now on and enables the play button;
    // an empty path changes nothing. The error line is cleared either way.
    // A missing file shows as the player's error.
    void open(const QString &path);
    // Pauses a playing video, plays any other.
    void togglePlay();
    // Pauses a playing video; without a player nothing plays.
    void pause();
    void setPosition(int position);
    // "Error: " and the player's error text on the error line.
    void showPlayerError();

private:
    void buildControls(QBoxLayout *layout);
    void showState();
    void waitOnFirstPicture();

    QVideoWidget *m_videoWidget;
    QPushButton *m_playButton = nullptr;
    QSlider *m_positionSlider = nullptr;
    QLabel *m_errorLabel = nullptr;
    QMediaPlayer *m_player = nullptr;
    // The video the player shows, or will show once it is made.
    QString m_path;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VideoPanel::Parts)

#pragma once

#include "widgets/QCloseableWidget.h"

#include <QSharedPointer>

class ProcessedImageData;
class QLabel;
class QMediaPlayer;
class QPushButton;

// The scanning-tip dialog: for one scanned item its processed image, why
// the scan came out poorly and how to scan better, with a short video for
// that kind of problem from the program's folder.
class GuideForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit GuideForm(QWidget *parent = nullptr);
    ~GuideForm() override;

public slots:
    // Fills the dialog for the item's scan-quality verdict, shows it and
    // starts (or pauses) the video. A verdict without a tip keeps the
    // previous texts and video.
    void showGuide(QSharedPointer<ProcessedImageData> item);
    // The video file of that name in the program's folder; an empty name
    // keeps the previous one.
    void openFile(QString videoFilePath);
    void play();
    void pause();
    void setPosition(int position);
    // "Error: " and the player's error text under the video.
    void handleError();

private:
    QMediaPlayer *m_Player;
    QLabel *m_Header;
    QLabel *m_Picture;
    QLabel *m_Problem;
    QLabel *m_Solution;
    QLabel *m_Error;
    QPushButton *m_Ok;
};

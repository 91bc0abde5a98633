#pragma once

#include "widgets/QCloseableWidget.h"

#include <QSharedPointer>

#include <memory>

class ParagraphDirection;
class ProcessedImageData;
class VideoPanel;

namespace Ui {
class GuideForm;
}

// The scanning-tip dialog: for one scanned item its processed image, why
// the scan came out poorly and how to scan better, with a short video for
// that kind of problem from the program's folder. Frameless, stays on top,
// dragged by its header strip.
class GuideForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit GuideForm(QWidget *parent = nullptr);
    ~GuideForm() override;

    // Drags the window by its header strip; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Fills the dialog for the item's scan-quality result, shows it and
    // starts the video, or pauses it when it is playing. A result without a
    // tip keeps the previous texts and video.
    void showGuide(QSharedPointer<ProcessedImageData> item);
    void on_pbShowCorrections_clicked();
    void setPosition(int position);
    // The video file of that name in the program's folder; an empty name
    // keeps the previous one. A missing file shows as the player's error.
    void openFile(QString videoFilePath);
    // Pauses a playing video, plays any other.
    void play();
    void pause();
    // "Error: " and the player's error text under the video.
    void handleError();
    // Hides the window; the video goes on as it was.
    void on_pbOk_clicked();

private:
    std::unique_ptr<Ui::GuideForm> ui;
    // The player is made on first use: an idle program holds no media
    // pipeline.
    VideoPanel *m_video;
    ParagraphDirection *m_Paragraphs = nullptr;
};

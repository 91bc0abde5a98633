#include "onboarding/GuideForm.h"

#include "engine/ProcessedImageData.h"
#include "onboarding/GuideKeys.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

GuideForm::GuideForm(QWidget *parent)
    : QCloseableWidget(parent)
    , m_Player(new QMediaPlayer(this, QMediaPlayer::VideoSurface))
    , m_Header(new QLabel(this))
    , m_Picture(new QLabel(this))
    , m_Problem(new QLabel(tr("Your scan is out of line"), this))
    , m_Solution(new QLabel(
          tr("For better results, keep the scanned line between the two sharp ends of the clear tip as shown above."),
          this))
    , m_Error(new QLabel(this))
    , m_Ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("GuideForm"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_NoSystemBackground);
    m_Picture->setObjectName(QStringLiteral("lblScanHolder"));
    m_Problem->setObjectName(QStringLiteral("labelScanProblem"));
    m_Solution->setObjectName(QStringLiteral("labelScanSolution"));
    m_Solution->setWordWrap(true);
    auto *video = new QVideoWidget(this);
    video->setAspectRatioMode(Qt::IgnoreAspectRatio);
    m_Player->setVideoOutput(video);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *widget : QList<QWidget *>{m_Header, video, m_Error, m_Problem, m_Solution, m_Picture, m_Ok})
        layout->addWidget(widget);
    connect(m_Player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &GuideForm::handleError);
    connect(m_Ok, &QPushButton::clicked, this, &QWidget::hide);
}

GuideForm::~GuideForm()
{
    m_Player->stop();
}

void GuideForm::showGuide(QSharedPointer<ProcessedImageData> item)
{
    if (item && !item->get_ProcessedImage()->isNull()) {
        m_Picture->setPixmap(QPixmap::fromImage(*item->get_ProcessedImage())
                                 .scaled(m_Picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        m_Picture->setPixmap(QPixmap());
    }
    m_Header->setText(tr("SCANNING TIP"));
    m_Ok->setText(tr("Ok, Got it!"));
    const QString key = item ? guideKeyName(item->get_ScanCorrection()) : QString();
    if (!key.isEmpty()) {
        m_Problem->setText(tr((QStringLiteral("GUIDE_PROBLEM_") + key).toUtf8().constData()));
        m_Solution->setText(tr((QStringLiteral("GUIDE_SOLUTION_") + key).toUtf8().constData()));
        openFile(tr((key + QStringLiteral("_FILE")).toUtf8().constData()));
    }
    show();
    play();
}

void GuideForm::openFile(QString videoFilePath)
{
    m_Error->clear();
    if (videoFilePath.isEmpty())
        return;
    m_Player->setMedia(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + videoFilePath));
}

void GuideForm::play()
{
    if (m_Player->state() == QMediaPlayer::PlayingState)
        m_Player->pause();
    else
        m_Player->play();
}

void GuideForm::pause()
{
    m_Player->pause();
}

void GuideForm::setPosition(int position)
{
    m_Player->setPosition(position);
}

void GuideForm::handleError()
{
    m_Error->setText(QStringLiteral("Error: ") + m_Player->errorString());
}

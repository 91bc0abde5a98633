#include "onboarding/GuideForm.h"

#include "ui_GuideForm.h"

#include "engine/ProcessedImageData.h"
#include "widgets/HeaderDrag.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// The translation keys of one scan-quality result, context "GuideForm".
// The translation of the video key is the video's file name.
struct GuideTip {
    enumValidationResultStatus status;
    const char *problem;
    const char *solution;
    const char *video;
};

const GuideTip kTips[] = {
    {enumValidationResultStatus::SLOW_BAD, QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_SLOW_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_SLOW_BAD"), QT_TRANSLATE_NOOP("GuideForm", "SLOW_BAD_FILE")},
    {enumValidationResultStatus::JERKY_BAD, QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_JERKY_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_JERKY_BAD"), QT_TRANSLATE_NOOP("GuideForm", "JERKY_BAD_FILE")},
    {enumValidationResultStatus::TEXTOUT_BAD, QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "TEXTOUT_BAD_FILE")},
    {enumValidationResultStatus::SLOW_JERKY_BAD, QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_SLOW_JERKY_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_SLOW_JERKY_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "SLOW_JERKY_BAD_FILE")},
    {enumValidationResultStatus::SLOW_TEXTOUT_BAD, QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_SLOW_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_SLOW_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "SLOW_TEXTOUT_BAD_FILE")},
    {enumValidationResultStatus::JERKY_TEXTOUT_BAD, QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_JERKY_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_JERKY_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "JERKY_TEXTOUT_BAD_FILE")},
    {enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD,
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "GUIDE_SOLUTION_SLOW_JERKY_TEXTOUT_BAD"),
     QT_TRANSLATE_NOOP("GuideForm", "SLOW_JERKY_TEXTOUT_BAD_FILE")},
};

const GuideTip *tipFor(enumValidationResultStatus status)
{
    for (const GuideTip &tip : kTips) {
        if (tip.status == status)
            return &tip;
    }
    return nullptr;
}

QString trGuide(const char *key)
{
    return QCoreApplication::translate("GuideForm", key);
}

} // namespace

GuideForm::GuideForm(QWidget *parent)
    : QCloseableWidget(parent)
    , ui(std::make_unique<Ui::GuideForm>())
    , m_errorLabel(new QLabel)
    , m_videoWidget(new QVideoWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);

    m_errorLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(ui->frameAnimationHolder);
    layout->addWidget(m_videoWidget);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(m_errorLabel);
    m_videoWidget->setAspectRatioMode(Qt::IgnoreAspectRatio);
    ui->lbGuideHeader->installEventFilter(this);
}

// The player goes before the video widget it draws on.
GuideForm::~GuideForm()
{
    if (m_player)
        m_player->stop();
    delete m_player;
}

QMediaPlayer *GuideForm::player()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this, QMediaPlayer::VideoSurface);
        m_player->setVideoOutput(m_videoWidget);
        connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &GuideForm::handleError);
    }
    return m_player;
}

void GuideForm::showGuide(QSharedPointer<ProcessedImageData> item)
{
    // Every sender shows an item's result; a signal without one has no tip.
    if (!item)
        return;
    const QPixmap picture = QPixmap::fromImage(*item->get_ProcessedImage());
    ui->lblScanHolder->setPixmap(picture.isNull() ? picture
                                                  : picture.scaled(ui->lblScanHolder->size(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
    ui->lbGuideHeader->setText(tr("SCANNING TIP"));
    ui->label_3->setText(tr("Your actual scan:"));
    ui->pbOk->setText(tr("Ok, Got it!"));
    if (const GuideTip *tip = tipFor(item->get_ScanCorrection())) {
        ui->labelScanProblem->setText(trGuide(tip->problem));
        ui->labelScanSolution->setText(trGuide(tip->solution));
        openFile(trGuide(tip->video));
    }
    show();
    play();
}

void GuideForm::on_pbShowCorrections_clicked()
{
    hide();
}

void GuideForm::setPosition(int position)
{
    player()->setPosition(position);
}

void GuideForm::openFile(QString videoFilePath)
{
    m_errorLabel->clear();
    if (videoFilePath.isEmpty())
        return;
    player()->setMedia(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + videoFilePath));
}

void GuideForm::play()
{
    QMediaPlayer *video = player();
    if (video->state() == QMediaPlayer::PlayingState)
        video->pause();
    else
        video->play();
}

void GuideForm::pause()
{
    if (m_player)
        m_player->pause();
}

void GuideForm::handleError()
{
    m_errorLabel->setText(QStringLiteral("Error: ") + m_player->errorString());
}

void GuideForm::on_pbOk_clicked()
{
    hide();
}

bool GuideForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lbGuideHeader)
        HeaderDrag::follow(this, event, HeaderDrag::Top::Free);
    return false;
}

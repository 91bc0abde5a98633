/*
 * Shows a scanning tip for one scanned item: its picture, the problem, the solution and a matching
 * video. showGuide looks the item's status up in a constant table of translation keys, translates
 * them, fills the labels, opens the video and then shows the window and toggles playback. The
 * video work is passed on to the video panel, while the form itself handles texts, hiding and
 * dragging by the header.
 */
#include "onboarding/GuideForm.h"

#include "ui_GuideForm.h"

#include "engine/ProcessedImageData.h"
#include "widgets/DirectionalPlacement.h"
#include "widgets/HeaderDrag.h"
#include "widgets/ParagraphDirection.h"
#include "widgets/VideoPanel.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// The translation keys of one scan-quality result, context "GuideForm".
// The translation of the video key is the video's file name.
struct GuideTip {
    // The lookup key; the search stops at the first match, so a status belongs in the table once.
    enumValidationResultStatus status;
    const char *problem;
    const char *solution;
    const char *video;
};

// QT_TRANSLATE_NOOP marks a key for the translation tools and leaves it untranslated. The real
// translation happens at each showing, so the table stays valid when the language changes.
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

// Returns nullptr for a status without an entry, which the caller has to check. The pointer leads
// into the constant table and stays valid.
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
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
    // nothing and returns the key itself.
    return QCoreApplication::translate("GuideForm", key);
}

} // namespace

GuideForm::GuideForm(QWidget *parent)
    : QCloseableWidget(parent)
    , ui(std::make_unique<Ui::GuideForm>())
    , m_video(new VideoPanel(VideoPanel::ErrorLine))
{
    // Flags before widgets: a window that has its widgets goes through all
    // of them again when its flags change.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    setAttribute(Qt::WA_NoSystemBackground);
    // The form places its widgets by position; right to left the close
    // button goes to the header's left end, clear of its right-aligned title.
    // The video's own parts are laid out by the video panel.
    new DirectionalPlacement(this);

    auto *layout = new QVBoxLayout(ui->frameAnimationHolder);
    // The panel was made without a parent; adding it to the layout makes the holder its parent,
    // which then also deletes it.
    layout->addWidget(m_video);
    // Fills the panel even when that distorts the video's proportions.
    m_video->videoWidget()->setAspectRatioMode(Qt::IgnoreAspectRatio);
    ui->lbGuideHeader->installEventFilter(this);
    m_Paragraphs = new ParagraphDirection(this);
}

GuideForm::~GuideForm() = default;

void GuideForm::showGuide(QSharedPointer<ProcessedImageData> item)
{
    // Every sender shows an item's result; a signal without one has no tip.
    if (!item)
        return;
    const QPixmap picture = QPixmap::fromImage(*item->get_ProcessedImage());
    // A null picture is set unscaled and so clears the one of the previous item. Any other is
    // stretched to the label's size without keeping its proportions.
    ui->lblScanHolder->setPixmap(picture.isNull() ? picture
                                                  : picture.scaled(ui->lblScanHolder->size(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
    // These texts are set at each showing, so they follow the language in use at that time.
    ui->lbGuideHeader->setText(tr("SCANNING TIP"));
    ui->label_3->setText(tr("Your actual scan:"));
    ui->pbOk->setText(tr("Ok, Got it!"));
    if (const GuideTip *tip = tipFor(item->get_ScanCorrection())) {
        ui->labelScanProblem->setText(trGuide(tip->problem));
        ui->labelScanSolution->setText(trGuide(tip->solution));
        // The file name comes from the translation, so a language can bring its own video.
        openFile(trGuide(tip->video));
    }
    // Runs after the labels have their new texts, so that it works on what is about to be shown.
    m_Paragraphs->apply();
    show();
    play();
}

void GuideForm::on_pbShowCorrections_clicked()
{
    hide();
}

void GuideForm::setPosition(int position)
{
    m_video->setPosition(position);
}

void GuideForm::openFile(QString videoFilePath)
{
    // An empty name is passed on empty, since with the prefix it would name the folder itself.
    // With the program in /opt/app, "tip.mov" becomes "/opt/app/tip.mov".
    m_video->open(videoFilePath.isEmpty() ? QString()
                                          : QCoreApplication::applicationDirPath() + QLatin1Char('/') + videoFilePath);
}

void GuideForm::play()
{
    m_video->togglePlay();
}

void GuideForm::pause()
{
    m_video->pause();
}

void GuideForm::handleError()
{
    m_video->showPlayerError();
}

void GuideForm::on_pbOk_clicked()
{
    hide();
}

// Returning false lets the header label still receive the events that drag the window.
bool GuideForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lbGuideHeader)
        HeaderDrag::follow(this, event, HeaderDrag::Top::Free);
    return false;
}

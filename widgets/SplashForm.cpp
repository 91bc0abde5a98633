#include "widgets/SplashForm.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include "ui_SplashForm.h"

#include <QFile>

namespace {

const char *const kApplicationVersion = "4.0.8";
const char *const kLoadingAnimation = ":/Images/Splash/Images/Splash/loading-animation-qv.gif";

} // namespace

SplashForm::SplashForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::SplashForm>())
{
    ui->setupUi(this);
    // Its title is the program's name, as every window's: the role tells
    // it from the program's other windows to scripts that wait for them.
    setWindowRole(QStringLiteral("splash"));
}

SplashForm::~SplashForm() = default;

void SplashForm::showMe()
{
    setLoadingText(QString());
    ui->versionValueLabel->setText(QLatin1String(kApplicationVersion));
    ui->packageVersionValueLabel->setText(ProgramObjects::getSettings()->getPackageVersion());
    ui->frame->setGeometry(100, 160, 241, 80);

    // Without the animation the label keeps its style background.
    const QString animation = QLatin1String(kLoadingAnimation);
    QFile file(animation);
    if (file.open(QIODevice::ReadOnly)) {
        m_Movie.setFileName(animation);
        ui->lblBarAnimation->setMovie(&m_Movie);
        m_Movie.start();
        file.close();
    }
    show();
}

void SplashForm::setLoadingText(const QString &phase)
{
    m_Phase = phase;
    showLoadingText();
}

void SplashForm::showLoadingText()
{
    QString prefix = tr("Loading");
    if (!m_Phase.isEmpty())
        prefix += QLatin1Char(' ');
    // The settings name their phases in their own translation context.
    const QString phase = QCoreApplication::translate("GlobalSettings", m_Phase.toUtf8().constData());
    ui->loadingLabel->setText(tr("%1%2, please wait...").arg(prefix, phase));
}

void SplashForm::changeEvent(QEvent *event)
{
    handleFormChangeEvent(event, [this]() {
        ui->retranslateUi(this);
        showLoadingText();
    });
}

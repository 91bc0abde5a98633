/*
 * Checks the installation at start and, when the check fails, offers a repair through a modal
 * form. run() tries the check first and returns at once if it passes; otherwise the start button
 * runs the repair script with raised rights and repeats the check. The steps share m_argv, which
 * run() must set first, and leave their outcome in m_success and the two error texts. If either
 * text is filled, a report goes out before run() returns.
 */
#include "onboarding/InstallationForm.h"

#include "app/QApp.h"
#include "app/SimpleWorker.h"
#include "services/PcInfoManager.h"
#include "settings/GlobalSettings.h"
#include "widgets/DirectionalPlacement.h"
#include "widgets/ErrorMessageForm.h"

#include "ui_InstallationForm.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStyle>
#include <QThreadPool>

namespace {
Q_LOGGING_CATEGORY(lcInstallation, "quovi.onboarding.installation")

const char kSpinner[] = ":/Images/Icons/Images/icon/loader.gif";
const char kRepairScript[] = "InstallFix.sh";
// Asks for the administrator's approval, then runs the script as root.
const char kPrivilegedRunner[] = "pkexec";

// The values are page indexes of the form's stacked widget and must follow the order of its pages.
enum Page { StartPage = 0, InstallingPage = 1, CompletedPage = 2, FailedPage = 3 };
} // namespace

InstallationForm::InstallationForm(QWidget *parent)
    : BorderlessWindow(parent)
    , ui(std::make_unique<Ui::InstallationForm>())
{
    ui->setupUi(this);
    setHeader(ui->lblInstallationHeader);
    setButtons({ui->pbInstallationClose, ui->pbStartInstallation, ui->pbInstallCompleted, ui->pbInstallFailed});
    new DirectionalPlacement(this);
    placeHeaderLogo();
}

InstallationForm::~InstallationForm() = default;

bool InstallationForm::run(char **argv)
{
    // Kept for runStep, which passes it to whichever step it runs.
    m_argv = argv;
    if (runStep(&InstallationForm::installationStep))
        return true;
    qCWarning(lcInstallation) << "InstallationForm not valid result";
    // Taken before the form opens, because the same checker is asked for its errors again after
    // the repair.
    m_firstCheckErrors = m_installChk.getErrors().join(QLatin1Char('\n'));
    QApp::getInstance()->hideSplash();
    showModal(nullptr, nullptr);
    if (!m_firstCheckErrors.isEmpty() || !m_secondCheckErrors.isEmpty())
        sendInstallationReport();
    return m_success;
}

// 0 keeps the form open, as after the start button; 1 reports completion and 2 a failure or a
// closed form.
int InstallationForm::onButtonClick(QWidget *button)
{
    if (button == ui->pbStartInstallation) {
        startInstallation();
        return 0;
    }
    if (button == ui->pbInstallCompleted)
        return 1;
    if (button == ui->pbInstallFailed || button == ui->pbInstallationClose)
        return 2;
    return 0;
}

void InstallationForm::onHide() {}

void InstallationForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        placeHeaderLogo();
    handleFormChangeEvent(event, [this]() { ui->retranslateUi(this); });
}

// The logo leads the header's title, so it moves to the right end in a
// right-to-left language (the form's style sheet places it by the header's
// "mirrored" property).
void InstallationForm::placeHeaderLogo()
{
    QLabel *header = ui->lblInstallationHeader;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // An unset property reads as false, so a left-to-right form needs no new polish at the start.
    if (header->property("mirrored").toBool() == mirrored)
        return;
    header->setProperty("mirrored", mirrored);
    // Style rules that select by a property are matched again when the widget is polished, so a
    // new value would not show without these two calls.
    header->style()->unpolish(header);
    header->style()->polish(header);
}

// Hands the step to the global thread pool and waits in exec() before it reads the result, so
// callers can use a step like a plain call. Keep widget work out of the steps.
bool InstallationForm::runStep(Step step)
{
    SimpleWorker<InstallationForm, char **, bool> worker(this, step, m_argv);
    worker.start(QThreadPool::globalInstance());
    worker.exec();
    return worker.result();
}

// The installation needs nothing done.
bool InstallationForm::installationStep(char **)
{
    return true;
}

// Succeeds when the runner started, whatever the script's own exit status.
bool InstallationForm::runAppCheckInPrivilageMode(char **argv)
{
    qCDebug(lcInstallation) << "runAppCheckInPrivilageMode";
    if (!argv || !argv[0])
        return false;
    // A relative argv[0] is resolved against the current working directory. "/opt/app/bin/prog"
    // makes the script "/opt/app/bin/InstallFix.sh".
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    // The script gets the settings path for all users first, then the user's own. Both are made
    // absolute from the root, so they do not depend on the runner's working directory; a path that
    // is absolute already stays as it is.
    const QStringList arguments{QDir(folder).filePath(QLatin1String(kRepairScript)),
                                QDir::root().absoluteFilePath(GlobalSettings::s_AllUsersSettingsPath),
                                QDir::root().absoluteFilePath(GlobalSettings::s_UserSettingsPath)};
    qCDebug(lcInstallation).noquote() << QLatin1String(kPrivilegedRunner) << arguments.join(QLatin1Char(' '));
    // execute() waits for the process to end and returns -2 if it could not be started. An exit
    // status of 1 therefore counts as success here, and the second check decides about the repair.
    return QProcess::execute(QLatin1String(kPrivilegedRunner), arguments) != -2;
}

void InstallationForm::startInstallation()
{
    qCDebug(lcInstallation) << "startInstallation";
    ui->stackedWidget->setCurrentIndex(InstallingPage);
    m_spinner.setFileName(QLatin1String(kSpinner));
    // An unreadable animation leaves the page without a spinner and does not stop the repair.
    if (m_spinner.isValid()) {
        ui->lblSpinner->setMovie(&m_spinner);
        m_spinner.start();
    }
    // If the runner does not start, the check is not repeated: m_success stays false and the
    // second error text empty.
    if (runStep(&InstallationForm::runAppCheckInPrivilageMode)) {
        m_success = runStep(&InstallationForm::installationStep);
        if (!m_success)
            m_secondCheckErrors = m_installChk.getErrors().join(QLatin1Char('\n'));
    }
    showSummary();
}

void InstallationForm::showSummary()
{
    m_spinner.stop();
    if (m_success) {
        ui->stackedWidget->setCurrentIndex(CompletedPage);
        return;
    }
    hide();
    QApp::getInstance()->getErrorMsgForm()->ShowMessage(this, m_installChk.getErrors().join(QLatin1Char('\n')),
                                                        tr("INSTALL_PROBLEM_TYPE"), tr("INSTALL_PROBLEM_EXPLAINATION"));
    ui->stackedWidget->setCurrentIndex(FailedPage);
}

void InstallationForm::sendInstallationReport()
{
    PcInfoManager *info = QApp::getPcInfoManager();
    QEventLoop sent;
    // The unique connection keeps a second report from being sent twice over the same signal.
    connect(this, &InstallationForm::sendCrashReport, info, &PcInfoManager::sendCrashReport, Qt::UniqueConnection);
    connect(info, &PcInfoManager::crashReportSent, &sent, &QEventLoop::quit);
    // A check without errors leaves its element empty, as in "<SecondCheck></SecondCheck>".
    emit sendCrashReport(QLatin1String("<FirstCheck>") + m_firstCheckErrors + QLatin1String("</FirstCheck><SecondCheck>")
                         + m_secondCheckErrors + QLatin1String("</SecondCheck>"));
    // Holds run() back until crashReportSent arrives, so the report is not cut off by what the
    // caller does next.
    sent.exec();
}

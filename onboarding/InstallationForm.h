#pragma once

#include "services/InstallChk.h"
#include "widgets/BorderlessWindow.h"

#include <QMovie>
#include <QString>

#include <memory>

namespace Ui {
class InstallationForm;
}

// The installation-repair form. The application object creates it and
// nothing shows it: run's installation step always succeeds. Driven, the
// repair runs the repair script "InstallFix.sh" beside the executable with
// administrator rights (pkexec) and reports problems to the registrar as a
// crash report.
class InstallationForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit InstallationForm(QWidget *parent = nullptr);
    ~InstallationForm() override;

    // Keeps argv (whose first entry names the executable) and runs the
    // installation step; on failure shows the form modally and sends the
    // report of both checks. True when the installation is in order.
    bool run(char **argv);

    // "Complete Installation" repairs and keeps the form open; "Start
    // Scanning" ends it with 1, "Close" and the close picture with 2.
    int onButtonClick(QWidget *button) override;
    void onHide() override;

signals:
    void sendCrashReport(QString description);

protected:
    void changeEvent(QEvent *event) override;

private:
    using Step = bool (InstallationForm::*)(char **);

    // Runs a step on the global thread pool while this thread serves its
    // events.
    bool runStep(Step step);
    void placeHeaderLogo();
    bool installationStep(char **argv);
    bool runAppCheckInPrivilageMode(char **argv);
    void startInstallation();
    void showSummary();
    void sendInstallationReport();

    std::unique_ptr<Ui::InstallationForm> ui;
    InstallChk m_installChk;
    QMovie m_spinner;
    char **m_argv = nullptr;
    bool m_success = false;
    QString m_firstCheckErrors;
    QString m_secondCheckErrors;
};

/*
 * Forwards a requested update check to a replaceable function, and answers a downloaded package
 * with a question and a notice.
 */
#include "services/UpdateHelper.h"

#include <QLoggingCategory>
#include <QMessageBox>

namespace {
Q_LOGGING_CATEGORY(lcUpdateHelper, "quovi.services.updateinstall")

// A plain pointer: set before any code runs, installed during static
// initialisation.
void (*s_updateCheck)() = nullptr;
} // namespace

UpdateHelper::UpdateHelper(QObject *parent)
    : QObject(parent)
{
}

void UpdateHelper::run()
{
    // Without an installed check, run() does nothing at all.
    if (s_updateCheck)
        s_updateCheck();
}

void UpdateHelper::setUpdateCheck(void (*check)())
{
    s_updateCheck = check;
}

void UpdateHelper::askToInstall(const QString &filePath)
{
    // The box is modal, so the caller waits here for the answer; anything but Yes leaves without a
    // log entry or a notice.
    if (QMessageBox::question(nullptr, tr("Update Available"), tr("Do you want to update?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    qCWarning(lcUpdateHelper).noquote() << "update package not started, its origin cannot be verified:" << filePath;
    QMessageBox::warning(nullptr, tr("Update Available"),
                         tr("The update was not started: its origin cannot be verified on this system."));
}

void UpdateHelper::updateDownloaded(QString filePath)
{
    // The prompt blocks until the user has closed it, so the loop is told to quit only after that.
    askToInstall(filePath);
    m_loop.quit();
}

void UpdateHelper::error(QString msg)
{
    qCWarning(lcUpdateHelper).noquote() << "update failed:" << msg;
    m_loop.quit();
}

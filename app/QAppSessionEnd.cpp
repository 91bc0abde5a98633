// How the program ends when the desktop session around it ends, and what
// the user is told when the settings cannot be kept.
#include "app/QApp.h"

#include "engine/EngineHostController.h"
#include "engine/ScannerEngine.h"
#include "platform/SessionEnd.h"
#include "platform/SystemPower.h"
#include "settings/GlobalSettings.h"
#include "widgets/ErrorMessageForm.h"

#include <QThread>

void QApp::watchSessionEnd()
{
    // A session manager's commit only saves (see the wiring); the program
    // ends when the session tells it to, not by having its windows closed.
    setFallbackSessionManagementEnabled(false);
    m_SessionEnd = SessionEnd::create(this);
    connect(m_SessionEnd, &SessionEnd::quitRequested, this, &QApp::quitForSession);
    connect(m_SessionEnd, &SessionEnd::displayLost, this, &QApp::saveWithoutDisplay, Qt::DirectConnection);
    m_SessionEnd->start();
}

// The start-up's own local event loops must run to their end, so a quit
// asked for before start() has finished waits for it.
void QApp::exitApp()
{
    if (!m_Started) {
        m_QuitRequested = true;
        return;
    }
    exit(0);
}

void QApp::quitForSession()
{
    m_SessionEnding = true;
    exitApp();
}

// No event may run any more: the X connection is broken, and Qt ends the
// process on its next look at it.
void QApp::saveWithoutDisplay()
{
    m_SessionEnding = true;
    s_engineHostController->stop();
    getScannerEngine()->applicationSystemClosing();
    // Until the start-up's job has loaded them the settings hold nothing of
    // the user's, and the job may be writing them.
    if (m_SettingsLoaded)
        getSettings()->writeSettingsFiles();
    releaseSession();
}

void QApp::releaseSession()
{
    releaseInstance();
    if (m_Power)
        m_Power->allowShutdown();
}

// At quit (no event loop left) the popup shows at once, before the program
// goes; while it runs, from the event loop.
void QApp::showSettingsNotSaved(QString path, QString reason, bool choicesLost)
{
    const auto show = [this, path, reason, choicesLost] {
        if (m_SessionEnding)
            return;
        // The files and the system's reason are in the details: a user's
        // folder path can be of any length, the text's box is not.
        const QString bottom = choicesLost
            ? tr("Quovi cannot write its settings. The choices you make are not kept once Quovi ends.")
            : tr("Quovi cannot write some of its settings files; the earlier copies stay in place. Your choices "
                 "are kept.");
        getErrorMsgForm()->ShowMessage(nullptr, path + QStringLiteral(": ") + reason,
                                       tr("Your settings cannot be saved."), bottom);
    };
    if (QThread::currentThread()->loopLevel() == 0)
        show();
    else
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
}

void QApp::showSettingsDamaged(const QString &paths)
{
    if (m_SessionEnding)
        return;
    // The files are named in the details: their paths do not fit the text.
    getErrorMsgForm()->ShowMessage(nullptr, paths, tr("Some settings could not be read."),
                                    tr("Quovi keeps the values it could read before the damage; the others are back "
                                       "to their defaults. Each damaged file is kept beside it as NAME.xml.damaged."));
}

#pragma once

#include <QEventLoop>
#include <QObject>
#include <QString>

// The install prompt for a downloaded update package and the hand-over to
// the platform's automatic update service. Nothing in the program creates
// one.
class UpdateHelper : public QObject
{
    Q_OBJECT
public:
    explicit UpdateHelper(QObject *parent = nullptr);

    // Hands the update check to the platform: to the check installed with
    // setUpdateCheck (app/ installs MacUtils::checkUpdates); nothing without.
    void run();
    static void setUpdateCheck(void (*check)());

    // Asks "Do you want to update?". No package is ever started: nothing on
    // this system can prove that a package comes from the maker, so on Yes
    // the user is told that it was not started. Shared with
    // QApp::updateReady.
    static void askToInstall(const QString &filePath);

public slots:
    // Asks to install the package, then ends the helper's wait.
    void updateDownloaded(QString filePath);
    // Ends the helper's wait.
    void error(QString msg);

private:
    QEventLoop m_loop;
};

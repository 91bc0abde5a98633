#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AutoUpdate;
}

// The update-available dialog. Stays on top and is application-modal; its
// automatic-update check box is never shown but holds the user's choice.
// It asks the registrar for release information once per run and shows
// itself when the server names a higher version and the box is ticked.
class AutoUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit AutoUpdate(QWidget *parent = nullptr);
    ~AutoUpdate() override;

    bool isAutoUpdateChecked() const;
    void setUpdateCheckbox(bool checked);

    // True when the server's version parses and is above the current one
    // (segments compare as numbers).
    static bool isServerVersionHigher(const QString &current, const QString &server);

signals:
    void updateLookForUpdateCB(bool status);
    void sendUpdateRequest(QString productVersion, QString os, QString product, QString token);

public slots:
    // Asks the registrar for release information.
    void checkForUpdatesHandler();
    void updateCheckBoxHandler(bool status);
    // The registrar's whole reply envelope: its "ErrorMessage", "Version"
    // and "Url" elements are read, then the dialog shows when due.
    void updateReqResultReadyHandler(QString response, bool isError);

private:
    void parseResponse(const QString &response);
    void showUpdateWindow();

    std::unique_ptr<Ui::AutoUpdate> ui;
    QString m_currentVersion;
    QString m_serverVersion;
    QString m_url;
};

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

    // Emits sendUpdateRequest for this program's version.
    void makeUpdateReq();
    // Takes "Version" and "Url" from the registrar's reply (last one wins,
    // at any depth); "ErrorMessage" is only logged.
    void parseResponse(const QString &response);
    // Ticks the box on the first start; shows the dialog when the box is
    // ticked and an update is available.
    void showUpdateWindow();
    bool isUpdateAvialabe() const;
    // True when the server's version parses and is above the current one
    // (segments compare as numbers).
    static bool isServerVersionHigher(const QString &current, const QString &server);

signals:
    void updateLookForUpdateCB(bool status);
    void sendUpdateRequest(QString productVersion, QString os, QString product, QString token);

public slots:
    // Asks the registrar for release information.
    void checkForUpdatesHandler();
    // Opens the download address in the browser (web addresses only) and
    // closes the dialog.
    void on_updateButton_clicked();
    void on_cancelButton_clicked();
    void on_checkBox_clicked();
    void updateCheckBoxHandler(bool status);
    // The registrar's whole reply envelope; parsed unless isError, then the
    // dialog shows when due.
    void updateReqResultReadyHandler(QString response, bool isError);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_url;
    QString m_serverVersion;
    QString m_currentVersion;
    std::unique_ptr<Ui::AutoUpdate> ui;
};

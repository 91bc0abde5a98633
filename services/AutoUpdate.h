#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AutoUpdate;
}

// The update-available dialog. Stays on top and is application-modal; its
// automatic-update check box is never shown but holds the user's choice.
class AutoUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit AutoUpdate(QWidget *parent = nullptr);
    ~AutoUpdate() override;

    bool isAutoUpdateChecked() const;
    void setUpdateCheckbox(bool checked);

signals:
    void updateLookForUpdateCB(bool status);
    void sendUpdateRequest(QString productVersion, QString os, QString product, QString token);

private:
    std::unique_ptr<Ui::AutoUpdate> ui;
};

#pragma once

#include <QDialog>

#include <memory>

class QMediaPlayer;

namespace Ui {
class BarcodeDialog;
}

// The barcode how-to dialog: a video and a "Don't show again" box. Nothing
// shows it; only its don't-show-again choice lives on in the settings.
class BarcodeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BarcodeDialog(QWidget *parent = nullptr);
    ~BarcodeDialog() override;

    bool getDontShowAgainStatus() const { return m_dontShowAgain; }
    // Also ticks or clears the box, so the dialog shows the choice it holds.
    void setDontShowAgainStatus(bool dontShowAgain);

    // Shows the dialog and plays "barcode.mov" from the executable's folder
    // in it.
    void showDialog();

public slots:
    void on_okButton_clicked();
    void on_dontShowAgainCB_clicked();

protected:
    // The application makes the dialog before it loads the interface
    // language: a language change puts the form's texts into it.
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::BarcodeDialog> ui;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_dontShowAgain = false;
};

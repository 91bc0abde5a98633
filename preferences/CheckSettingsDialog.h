#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class CheckSettingsDialog;
}

// The "Having trouble scanning?" dialog: the current scanning hand,
// scanning language and scan type, with the ways into the settings window.
// Stays on top, application-modal; owned by the application object, and a
// close only hides it.
class CheckSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CheckSettingsDialog(QWidget *parent = nullptr);
    ~CheckSettingsDialog() override;

    // The user's "Don't show again" choice; while set the dialog never shows.
    bool getDontShowAgainCBStatus() const { return m_dontShowAgain; }
    // Stores the choice only; the check box is not touched.
    void setDontShowAgainCBStatus(bool dontShowAgain) { m_dontShowAgain = dontShowAgain; }
    // How the mini window is hidden before the settings window opens; the
    // application object sets it.
    void setMiniWindowHider(const std::function<void()> &hide) { m_hideMiniWindow = hide; }

public slots:
    // Unless "Don't show again" is set: refreshes the three value labels
    // from the settings and shows the dialog without blocking.
    void showCheckSettingsDialog();

protected:
    // A language change puts the form's own texts back, the value labels'
    // included, until the next showing.
    void changeEvent(QEvent *event) override;

private slots:
    void on_okButton_clicked();
    void on_scanningTipsButton_clicked();
    void on_settingsButton_clicked();
    // Takes the box's new state at once, whichever button closes the
    // dialog afterwards.
    void on_dontShowAgainCB_clicked();

private:
    void fillValues();
    // Closes the dialog, hides the mini window and opens the settings
    // window, on its Scanning Tips page or its SCANNING page.
    void openPreferences(bool scanningTips);

    bool m_dontShowAgain = false;
    std::function<void()> m_hideMiniWindow;
    std::unique_ptr<Ui::CheckSettingsDialog> ui;
};

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The "Having trouble scanning?" dialog: the current scanning hand,
// scanning language and scan type, with the ways into the settings window.
// Stays on top, application-modal; owned by the application object.
class CheckSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CheckSettingsDialog(QWidget *parent = nullptr);

    // The user's "Don't show again" choice; while set the dialog never shows.
    bool getDontShowAgainCBStatus() const { return m_dontShowAgain; }
    // Stores the choice only; the check box is not touched.
    void setDontShowAgainCBStatus(bool dontShowAgain) { m_dontShowAgain = dontShowAgain; }

public slots:
    // Unless "Don't show again" is set: refreshes the three value labels
    // from the settings and shows the dialog without blocking.
    void showCheckSettingsDialog();

private:
    // Closes the dialog, hides the mini window and opens the settings
    // window, on its Scanning Tips page or its first page.
    void openPreferences(bool scanningTips);

    bool m_dontShowAgain = false;
    QLabel *m_Hand;
    QLabel *m_Language;
    QLabel *m_ScanType;
    QCheckBox *m_DontShowAgain;
};

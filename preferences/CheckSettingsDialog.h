#pragma once

#include <QDialog>

// The "Having trouble scanning?" dialog. Stays on top, application-modal;
// owned by the application object.
class CheckSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CheckSettingsDialog(QWidget *parent = nullptr);

    // The user's "Don't show again" choice; while set the dialog never shows.
    bool getDontShowAgainCBStatus() const { return m_dontShowAgain; }
    void setDontShowAgainCBStatus(bool dontShowAgain) { m_dontShowAgain = dontShowAgain; }

private:
    bool m_dontShowAgain = false;
};

#pragma once

#include <QDialog>

// The barcode dialog; of it only the "Don't show again" choice is used.
class BarcodeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BarcodeDialog(QWidget *parent = nullptr);

    bool getDontShowAgainStatus() const { return m_dontShowAgain; }
    void setDontShowAgainStatus(bool dontShowAgain) { m_dontShowAgain = dontShowAgain; }

private:
    bool m_dontShowAgain = false;
};

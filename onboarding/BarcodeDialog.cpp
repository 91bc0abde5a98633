/*
 * Runs an application-modal dialog that plays a local video and holds a don't-show-again choice.
 * The setter writes the choice to both the member and the box, and a click on the box writes it
 * back to the member; nothing in the class saves it.
 */
#include "onboarding/BarcodeDialog.h"

#include "settings/GlobalSettings.h"

#include "ui_BarcodeDialog.h"

#include <QDir>
#include <QEvent>
#include <QMediaPlayer>
#include <QUrl>

namespace {
const char kVideoName[] = "barcode.mov";
}

BarcodeDialog::BarcodeDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BarcodeDialog>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
}

BarcodeDialog::~BarcodeDialog() = default;

void BarcodeDialog::setDontShowAgainStatus(bool dontShowAgain)
{
    m_dontShowAgain = dontShowAgain;
    ui->dontShowAgainCB->setChecked(dontShowAgain);
}

void BarcodeDialog::showDialog()
{
    show();
    // Made on first use: an idle program holds no media pipeline.
    if (!m_player)
        m_player = std::make_unique<QMediaPlayer>();
    m_player->setVideoOutput(ui->videoContainer);
    // The path starts at the application's folder, so the working directory has no influence on
    // it.
    m_player->setMedia(QUrl::fromLocalFile(QDir(GlobalSettings::s_ApplicationPath).filePath(QLatin1String(kVideoName))));
    m_player->play();
}

void BarcodeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void BarcodeDialog::on_okButton_clicked()
{
    close();
}

// clicked() comes from the user and not from setChecked(), so the setter does not lead back here.
void BarcodeDialog::on_dontShowAgainCB_clicked()
{
    m_dontShowAgain = ui->dontShowAgainCB->isChecked();
}

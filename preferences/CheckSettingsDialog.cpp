#include "preferences/CheckSettingsDialog.h"

#include "app/QApp.h"
#include "miniwindow/MiniMasterForm.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CheckSettingsDialog::CheckSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , m_Hand(new QLabel(tr("Right handed"), this))
    , m_Language(new QLabel(tr("English"), this))
    , m_ScanType(new QLabel(tr("Text"), this))
    , m_DontShowAgain(new QCheckBox(tr("Don't show again"), this))
{
    setObjectName(QStringLiteral("CheckSettingsDialog"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    m_Hand->setObjectName(QStringLiteral("scanningHandLabel"));
    m_Language->setObjectName(QStringLiteral("scanninLanguageLabel"));
    m_ScanType->setObjectName(QStringLiteral("scanTypeLabel"));
    m_DontShowAgain->setObjectName(QStringLiteral("dontShowAgainCB"));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Having trouble scanning? Please make sure the settings are correct. "), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    form->addRow(tr("Scanning hand:"), m_Hand);
    form->addRow(tr("Scanning language:"), m_Language);
    form->addRow(tr("Scan type:"), m_ScanType);
    layout->addLayout(form);
    layout->addWidget(m_DontShowAgain);
    connect(m_DontShowAgain, &QCheckBox::clicked, this, [this](bool checked) { m_dontShowAgain = checked; });

    auto *buttons = new QHBoxLayout;
    auto *settings = new QPushButton(tr("Settings"), this);
    auto *tips = new QPushButton(tr("Scanning Tips"), this);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    for (QPushButton *button : {settings, tips, ok})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(settings, &QPushButton::clicked, this, [this] { openPreferences(false); });
    connect(tips, &QPushButton::clicked, this, [this] { openPreferences(true); });
}

void CheckSettingsDialog::showCheckSettingsDialog()
{
    if (m_dontShowAgain)
        return;
    GlobalSettings *settings = QApp::getSettings();
    HandSide hand = HAND_RIGHT;
    m_Hand->setText(settings->getScanningHand(hand) == HAND_LEFT ? tr("Left handed") : tr("Right handed"));
    EngineLanguageMeta language;
    settings->getCurrentEngineLanguage(language);
    m_Language->setText(language.getTr(QApp::getCurrentLanguage()).name);
    switch (settings->scanType()) {
    case SCAN_BARCODE: m_ScanType->setText(tr("Barcode")); break;
    case SCAN_NUMBERS: m_ScanType->setText(tr("Numbers")); break;
    case SCAN_IMAGE: m_ScanType->setText(tr("Image")); break;
    default: m_ScanType->setText(tr("Text")); break;
    }
    show();
}

void CheckSettingsDialog::openPreferences(bool scanningTips)
{
    close();
    QApp *app = QApp::getInstance();
    if (!app)
        return;
    app->getMiniMasterForm()->hide();
    if (scanningTips)
        app->getPreferencesForm()->showSanningTips();
    else
        app->getPreferencesForm()->showSettings();
}

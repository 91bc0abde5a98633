// The scanner's indicators (connection, battery, charging, scanning) and the
// header line of the mini window.

#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniUiRef.h"
#include "miniwindow/MiniWindowLog.h"
#include "settings/GlobalSettings.h"
#include "widgets/QMouseFrame.h"
#include "widgets/QResizePB.h"
#include "widgets/Repolish.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// The picture of a battery level above 0.
QString batteryPicture(int percentage)
{
    int level = 6;
    if (percentage >= 84)
        level = 1;
    else if (percentage >= 67)
        level = 2;
    else if (percentage >= 50)
        level = 3;
    else if (percentage >= 33)
        level = 4;
    else if (percentage >= 16)
        level = 5;
    return QStringLiteral(":/Images/widget/Images/widget/battery-%1.png").arg(level);
}

const QString kIconFolder = QStringLiteral(":/Images/Icons/Images/icon/");

struct ScanTypeLook
{
    const char *action;     // the action word of the header, translated in "QObject"
    bool allowsTranslation; // the translation switch stays usable
    QString stripIcon;      // the strip button's icon; empty: unchanged
};

ScanTypeLook lookOf(ScanType type, bool translationOn)
{
    switch (type) {
    case SCAN_TEXT:
        return {QT_TRANSLATE_NOOP("QObject", "text"), true,
                kIconFolder
                    + (translationOn ? QStringLiteral("Translate_Mid_white.png")
                                     : QStringLiteral("Text_Small_White.png"))};
    case SCAN_IMAGE:
        return {QT_TRANSLATE_NOOP("QObject", "image"), false, kIconFolder + QStringLiteral("Image_Small_White.png")};
    case SCAN_NUMBERS:
        return {QT_TRANSLATE_NOOP("QObject", "numbers"), false,
                kIconFolder + QStringLiteral("Numbers_Small_White.png")};
    case SCAN_TABLE:
        return {QT_TRANSLATE_NOOP("QObject", "table"), true, kIconFolder + QStringLiteral("Tables_Small_White.png")};
    case SCAN_BARCODE:
        return {QT_TRANSLATE_NOOP("QObject", "barcode"), false,
                kIconFolder + QStringLiteral("Barcode_Small_White.png")};
    case SCAN_CLICK:
        return {QT_TRANSLATE_NOOP("QObject", "click"), true, QString()};
    default:
        return {"", true, QString()};
    }
}

} // namespace

void MiniMasterForm::setScannerConnected(bool value)
{
    MiniUiRef &ui = *m_uiRef;
    m_scannerConnected = value;
    if (!value) {
        m_isCharging = false;
        ui.pbCharger->hide();
        m_batteryPercentage = 0;
        ui.pbBattery->hide();
        QApp::HandleStyleChange(ui.pbBattery);
        ui.spacerBattery->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        ui.horizontalLayout->invalidate();
    }
    for (QWidget *marked : {static_cast<QWidget *>(ui.frameMain), static_cast<QWidget *>(ui.pbShowInfo),
                            static_cast<QWidget *>(ui.frameSmall), static_cast<QWidget *>(ui.lblLogo),
                            static_cast<QWidget *>(ui.pbOpenHideOcrAndTrans)}) {
        marked->setProperty("error", !value);
        repolish(marked);
    }
    m_trList[ui.lblScanningText].setIndex(value ? 1 : 0);
    repaintMini();
    setActionText();
}

void MiniMasterForm::setBatteryPercentage(int percentage)
{
    QPushButton *battery = m_uiRef->pbBattery;
    m_batteryPercentage = percentage;
    battery->setVisible(percentage > 0);
    if (percentage > 0) {
        const QString sheet = QStringLiteral("background-image:url(%1);background-position: center center;")
                                  .arg(batteryPicture(percentage));
        // Restyling is the costly part, and most levels share a picture.
        if (battery->styleSheet() == sheet)
            return;
        battery->setStyleSheet(sheet);
    }
    QApp::HandleStyleChange(battery);
}

// The engine repeats the battery state; a repeat changes nothing on screen
// and costs no restyling.
void MiniMasterForm::handleBattaryPrecentageChanged(int batteryPrecentage, bool isCharging)
{
    if (batteryPrecentage == m_batteryPercentage && isCharging == m_isCharging)
        return;
    setBatteryPercentage(batteryPrecentage);
    setIsCharging(isCharging);
}

void MiniMasterForm::setIsCharging(bool isCharging)
{
    m_isCharging = isCharging;
    m_uiRef->pbCharger->setVisible(isCharging);
    if (m_batteryPercentage > 0) {
        if (isCharging)
            hideToolTips();
        setChargerGap(isCharging);
    }
}

// While charging the charger's picture takes the place of the gap.
void MiniMasterForm::setChargerGap(bool charging)
{
    const int size = charging ? 0 : 10;
    m_uiRef->spacerBattery->changeSize(size, size, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_uiRef->horizontalLayout->invalidate();
}

void MiniMasterForm::reportScannerConnected(bool connected)
{
    m_reports.connected = connected;
    if (!connected) {
        // A disconnect hides the battery: only a later report shows it.
        m_reports.disconnected = true;
        m_reports.battery.reset();
    }
    scheduleReports();
}

void MiniMasterForm::reportBattery(int batteryPrecentage, bool isCharging)
{
    m_reports.battery = std::make_pair(batteryPrecentage, isCharging);
    scheduleReports();
}

void MiniMasterForm::scannerStartScan()
{
    m_reports.scanning = true;
    scheduleReports();
}

void MiniMasterForm::scannerEndScan()
{
    m_reports.scanning = false;
    scheduleReports();
}

void MiniMasterForm::scheduleReports()
{
    if (!m_reportsTimer.isActive())
        m_reportsTimer.start();
}

// Shown in the order that gives what the reports one by one would have
// left: a disconnect (which hides the battery) before a reconnect, the
// battery reported after them last.
void MiniMasterForm::showReports()
{
    const ScannerReport reports = std::exchange(m_reports, ScannerReport());
    if (reports.disconnected)
        setScannerConnected(false);
    if (reports.connected.value_or(false) && !m_scannerConnected)
        setScannerConnected(true);
    if (reports.battery)
        handleBattaryPrecentageChanged(reports.battery->first, reports.battery->second);
    if (reports.scanning && *reports.scanning != m_isScanning)
        setIsScanning(*reports.scanning);
}

void MiniMasterForm::setIsScanning(bool isScanning)
{
    m_isScanning = isScanning;
    setActionText();
}

void MiniMasterForm::setConnectionType(QString type)
{
    m_connectionType = type;
}

void MiniMasterForm::scanTypeChanged(ScanType)
{
    setActionText();
}

void MiniMasterForm::setScanMode(ScanType)
{
    setActionText();
}

void MiniMasterForm::setActionText()
{
    MiniUiRef &ui = *m_uiRef;
    GlobalSettings *settings = QApp::getSettings();
    ui.pbShowTranslation->setEnabled(true);
    const ScanType type = settings->scanType();
    const EngineLanguageMeta from = settings->getSelectedEngineLanguage();
    const LanguageMeta to = settings->getTranslateTo();

    // The OCR language without translation keeps the switch off as well.
    if (!lookOf(type, m_isTranslationActive).allowsTranslation || from.id == QLatin1String("CMC7")) {
        ui.pbShowTranslation->setEnabled(false);
        if (m_isTranslationActive)
            setIsTranslationActive(false);
    }
    const ScanTypeLook look = lookOf(type, m_isTranslationActive);
    if (!look.stripIcon.isEmpty())
        ui.pbMaximize->setIcon(QIcon(look.stripIcon));
    ui.pbShowTranslation->setProperty("urgent", !ui.pbShowTranslation->isEnabled());
    repolish(ui.pbShowTranslation);

    const QString style = QStringLiteral("color:rgb(245, 245, 245); font: 8pt 'Open Sans'; font-size:13px; %1");
    const QString action = trObject(look.action);
    const QString interfaceLanguage = QApp::getCurrentLanguage();
    QString decoration;
    if (m_isScanning) {
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Scanning...")));
        ui.lblFromToLang_2->setText(QString());
    } else if (!m_scannerConnected) {
        decoration = QStringLiteral("text-decoration: underline;");
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Disconnected")));
    } else if (m_isTranslationActive) {
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Translate %1")).arg(action));
        const QString languages = trObject(QT_TRANSLATE_NOOP("QObject", "LANGUAGE_FROM_TO_STR"))
                                      .arg(from.getTr(interfaceLanguage).shortName, to.getTr(interfaceLanguage).shortName);
        qCDebug(lcMiniWindow) << "LANGUAGE_FROM_TO_STR: " << languages;
        ui.lblFromToLang_2->setText(languages);
    } else {
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Scan %1")).arg(action));
        ui.lblFromToLang_2->setText(trObject(QT_TRANSLATE_NOOP("QObject", "In %1")).arg(from.getTr(interfaceLanguage).name));
    }
    ui.lblActionHeader->setStyleSheet(style.arg(decoration));
    ui.lblFromToLang_2->setVisible(m_scannerConnected);
}

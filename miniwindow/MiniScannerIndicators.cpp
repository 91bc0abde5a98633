/*
 * Keeps the scanner's state and draws it on the widgets of the attached side form. Engine reports
 * are gathered in one pending record, and a timer hands them over together to the setters, which
 * store a value, change the widgets and emit signals for the controller. The header is drawn
 * separately, on the controller's call, from the stored state and the scan mode and languages in
 * the settings. A form must be attached before anything is shown, because the setters that draw
 * use its widget record without a null check.
 */
#include "miniwindow/MiniScannerIndicators.h"

#include "app/QApp.h"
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

// The context must match the "QObject" given to QT_TRANSLATE_NOOP, which only marks a text for
// extraction; the lookup happens here, at run time, in the language then installed.
QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// The picture of a battery level above 0.
QString batteryPicture(int percentage)
{
    // The limits are tested from the top down and each belongs to the higher level: 50 gives
    // battery-3.png, 49 gives battery-4.png, and 1 to 15 keep the 6 set here.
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

// translationOn matters for SCAN_TEXT alone, where it picks the icon; whether translation is
// allowed depends on the type only.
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

MiniScannerIndicators::MiniScannerIndicators(QObject *parent)
    : QObject(parent)
{
    // No interval is set, so it stays at 0 and the timer fires once the event loop runs again. A
    // single-shot timer is already inactive when its slot runs, so reports arriving during
    // showReports can start it anew.
    m_reportsTimer.setSingleShot(true);
    connect(&m_reportsTimer, &QTimer::timeout, this, &MiniScannerIndicators::showReports);
}

void MiniScannerIndicators::attach(MiniUiRef *ui)
{
    m_ui = ui;
    m_ui->spacerBattery->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A spacer's new size takes effect only after its layout is invalidated, hence this pair of
    // calls wherever the gap changes.
    m_ui->horizontalLayout->invalidate();
}

void MiniScannerIndicators::showCharging()
{
    setCharging(m_isCharging);
}

void MiniScannerIndicators::applyState()
{
    // The battery goes first: without a scanner, setConnected then hides it again and resets the
    // level. In the other order a stored level would stay visible beside the disconnected look.
    setBatteryPercentage(m_batteryPercentage);
    setConnected(m_scannerConnected);
}

void MiniScannerIndicators::setConnected(bool connected)
{
    MiniUiRef &ui = *m_ui;
    m_scannerConnected = connected;
    if (!connected) {
        m_isCharging = false;
        ui.pbCharger->hide();
        // With the level at 0 and charging off, the first real level after a reconnect differs
        // from the stored pair, so setBattery does not drop it as a repeat.
        m_batteryPercentage = 0;
        ui.pbBattery->hide();
        QApp::HandleStyleChange(ui.pbBattery);
        ui.spacerBattery->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        ui.horizontalLayout->invalidate();
    }
    // The casts give the list one element type, since the widgets are of different classes. Style
    // sheets can select on the "error" property.
    for (QWidget *marked : {static_cast<QWidget *>(ui.frameMain), static_cast<QWidget *>(ui.pbShowInfo),
                            static_cast<QWidget *>(ui.frameSmall), static_cast<QWidget *>(ui.lblLogo),
                            static_cast<QWidget *>(ui.pbOpenHideOcrAndTrans)}) {
        setStyleProperty(marked, "error", !connected);
    }
    emit connectionShown(connected);
}

void MiniScannerIndicators::setBatteryPercentage(int percentage)
{
    QPushButton *battery = m_ui->pbBattery;
    m_batteryPercentage = percentage;
    battery->setVisible(percentage > 0);
    if (percentage > 0) {
        // The sheet text doubles as the key for the comparison: going from 90 to 85 yields the
        // same picture, so the function returns before any restyling.
        const QString sheet = QStringLiteral("background-image:url(%1);background-position: center center;")
                                  .arg(batteryPicture(percentage));
        // Restyling is the costly part, and most levels share a picture.
        if (battery->styleSheet() == sheet)
            return;
        battery->setStyleSheet(sheet);
    }
    QApp::HandleStyleChange(battery);
}

// The engine repeats the battery state; a repeat costs no restyling.
void MiniScannerIndicators::setBattery(int percentage, bool charging)
{
    if (percentage == m_batteryPercentage && charging == m_isCharging)
        return;
    // The level must be stored first, because setCharging reads it. On a first report of 60 while
    // charging, the other order would still see 0 and skip both the signal and the gap.
    setBatteryPercentage(percentage);
    setCharging(charging);
}

void MiniScannerIndicators::setCharging(bool charging)
{
    m_isCharging = charging;
    m_ui->pbCharger->setVisible(charging);
    // Without a known level only the charger picture follows the state; the gap and help mode are
    // left alone.
    if (m_batteryPercentage > 0) {
        if (charging)
            emit chargingShown();
        setChargerGap(charging);
    }
}

// While charging the charger's picture takes the place of the gap.
void MiniScannerIndicators::setChargerGap(bool charging)
{
    const int size = charging ? 0 : 10;
    m_ui->spacerBattery->changeSize(size, size, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->horizontalLayout->invalidate();
}

void MiniScannerIndicators::setScanning(bool scanning)
{
    m_isScanning = scanning;
    emit scanningChanged();
}

void MiniScannerIndicators::setConnectionType(const QString &type)
{
    m_connectionType = type;
}

void MiniScannerIndicators::reportConnected(bool connected)
{
    m_reports.connected = connected;
    if (!connected) {
        // A disconnect hides the battery: only a later report shows it.
        m_reports.disconnected = true;
        m_reports.battery.reset();
    }
    scheduleReports();
}

void MiniScannerIndicators::reportBattery(int percentage, bool charging)
{
    m_reports.battery = std::make_pair(percentage, charging);
    scheduleReports();
}

void MiniScannerIndicators::reportScanning(bool scanning)
{
    m_reports.scanning = scanning;
    scheduleReports();
}

void MiniScannerIndicators::scheduleReports()
{
    // A running timer is not restarted, so a stream of reports cannot keep pushing the display
    // back.
    if (!m_reportsTimer.isActive())
        m_reportsTimer.start();
}

// Shown in the order that gives what the reports one by one would have
// left: a disconnect (which hides the battery) before a reconnect, the
// battery reported after them last.
void MiniScannerIndicators::showReports()
{
    // The pending record is emptied before any signal goes out: a report made by a receiver lands
    // in the fresh record and is shown in a later turn, not lost.
    const ScannerReport reports = std::exchange(m_reports, ScannerReport());
    if (reports.disconnected)
        setConnected(false);
    // For "disconnected, connected" in one batch, the line above has just cleared
    // m_scannerConnected, so the connection is shown anew. A lone "connected" while already
    // connected does nothing.
    if (reports.connected.value_or(false) && !m_scannerConnected)
        setConnected(true);
    if (reports.battery)
        setBattery(reports.battery->first, reports.battery->second);
    if (reports.scanning && *reports.scanning != m_isScanning)
        setScanning(*reports.scanning);
}

void MiniScannerIndicators::showHeader(bool translationActive)
{
    MiniUiRef &ui = *m_ui;
    GlobalSettings *settings = QApp::getSettings();
    // Enabled first, then taken back below if needed, so the switch recovers once the mode or
    // language allows translation again.
    ui.pbShowTranslation->setEnabled(true);
    const ScanType type = settings->scanType();
    const EngineLanguageMeta from = settings->getSelectedEngineLanguage();
    const LanguageMeta to = settings->getTranslateTo();

    // The OCR language without translation keeps the switch off as well.
    if (!lookOf(type, translationActive).allowsTranslation || from.id == QLatin1String("CMC7")) {
        ui.pbShowTranslation->setEnabled(false);
        if (translationActive) {
            emit translationRefused();
            translationActive = false;
        }
    }
    // Looked up a second time because translation may just have been refused: a text scan in CMC7
    // then gets the text icon, not the translation one.
    const ScanTypeLook look = lookOf(type, translationActive);
    if (!look.stripIcon.isEmpty())
        ui.pbMaximize->setIcon(QIcon(look.stripIcon));
    setStyleProperty(ui.pbShowTranslation, "urgent", !ui.pbShowTranslation->isEnabled());

    const QString style = QStringLiteral("color:rgb(245, 245, 245); font: 8pt 'Open Sans'; font-size:13px; %1");
    const QString action = trObject(look.action);
    const QString interfaceLanguage = QApp::getCurrentLanguage();
    QString decoration;
    // The order sets the priority: a running scan hides the disconnected wording, and that hides
    // the mode.
    if (m_isScanning) {
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Scanning...")));
        ui.lblFromToLang_2->setText(QString());
    } else if (!m_scannerConnected) {
        decoration = QStringLiteral("text-decoration: underline;");
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Disconnected")));
    } else if (translationActive) {
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Translate %1")).arg(action));
        // The key itself has no place markers, so the translation has to supply %1 and %2 for the
        // two short names.
        const QString languages = trObject(QT_TRANSLATE_NOOP("QObject", "LANGUAGE_FROM_TO_STR"))
                                      .arg(from.getTr(interfaceLanguage).shortName, to.getTr(interfaceLanguage).shortName);
        qCDebug(lcMiniWindow) << "LANGUAGE_FROM_TO_STR: " << languages;
        ui.lblFromToLang_2->setText(languages);
    } else {
        ui.lblActionHeader->setText(trObject(QT_TRANSLATE_NOOP("QObject", "Scan %1")).arg(action));
        ui.lblFromToLang_2->setText(trObject(QT_TRANSLATE_NOOP("QObject", "In %1")).arg(from.getTr(interfaceLanguage).name));
    }
    setStyleSheetIfChanged(ui.lblActionHeader, style.arg(decoration));
    // The disconnected branch leaves the old language text in place; hiding the label keeps it off
    // the screen.
    ui.lblFromToLang_2->setVisible(m_scannerConnected);
}

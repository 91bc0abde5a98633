// The scanner's indicators and the header line of the mini window, kept by
// MiniScannerIndicators; the controller's slots of their names forward to it.

#include "miniwindow/MiniMasterForm.h"

#include "miniwindow/MiniUiRef.h"

#include <QLabel>

// The engine's reports and the header's requests reach the controller's own
// slots, so the window's texts, size and switches follow the indicators.
void MiniMasterForm::connectIndicators()
{
    connect(&m_indicators, &MiniScannerIndicators::connectionShown, this, [this](bool connected) {
        m_trList[m_uiRef->lblScanningText].setIndex(connected ? 1 : 0);
        repaintMini();
        setActionText();
    });
    connect(&m_indicators, &MiniScannerIndicators::scanningChanged, this, &MiniMasterForm::setActionText);
    connect(&m_indicators, &MiniScannerIndicators::chargingShown, this, &MiniMasterForm::hideToolTips);
    connect(&m_indicators, &MiniScannerIndicators::translationRefused, this,
            [this]() { setIsTranslationActive(false); });
}

void MiniMasterForm::setScannerConnected(bool value)
{
    m_indicators.setConnected(value);
}

void MiniMasterForm::setBatteryPercentage(int percentage)
{
    m_indicators.setBatteryPercentage(percentage);
}

void MiniMasterForm::handleBattaryPrecentageChanged(int batteryPrecentage, bool isCharging)
{
    m_indicators.setBattery(batteryPrecentage, isCharging);
}

void MiniMasterForm::setIsCharging(bool isCharging)
{
    m_indicators.setCharging(isCharging);
}

void MiniMasterForm::reportScannerConnected(bool connected)
{
    m_indicators.reportConnected(connected);
}

void MiniMasterForm::reportBattery(int batteryPrecentage, bool isCharging)
{
    m_indicators.reportBattery(batteryPrecentage, isCharging);
}

void MiniMasterForm::scannerStartScan()
{
    m_indicators.reportScanning(true);
}

void MiniMasterForm::scannerEndScan()
{
    m_indicators.reportScanning(false);
}

void MiniMasterForm::setIsScanning(bool isScanning)
{
    m_indicators.setScanning(isScanning);
}

void MiniMasterForm::setConnectionType(QString type)
{
    m_indicators.setConnectionType(type);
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
    m_indicators.showHeader(m_isTranslationActive);
}

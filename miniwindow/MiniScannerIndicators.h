#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <utility>

struct MiniUiRef;

// What the mini window shows of the scanner: whether one is connected (the
// disconnected look of the header, the strip and the text-panel switch),
// its battery level and charging, whether a scan runs, and the header line
// that names that state or, with a scanner ready, the scan mode and its
// languages. It keeps the state the engine last reported, so every side
// form attached shows the same, and tells the mini window's controller what
// it must do beside the indicators through its signals, which are connected
// directly.
//
// GUI thread only. The widgets belong to the attached side form; the header
// reads the scan mode and languages from the program's settings object.
class MiniScannerIndicators : public QObject
{
    Q_OBJECT

public:
    explicit MiniScannerIndicators(QObject *parent = nullptr);

    // The widget record it drives from now on (borrowed), starting without
    // the gap beside the charger; showCharging and applyState show the
    // stored state on it.
    void attach(MiniUiRef *ui);
    void showCharging();
    void applyState();

    bool connected() const { return m_scannerConnected; }
    // 0 when no level was reported since the scanner connected.
    int batteryPercentage() const { return m_batteryPercentage; }
    bool charging() const { return m_isCharging; }
    bool scanning() const { return m_isScanning; }
    // "usb" or "ble" as the engine names the connection; empty before.
    QString connectionType() const { return m_connectionType; }

    // A disconnect also forgets the battery level and charging.
    void setConnected(bool connected);
    // A level of 0 or less hides the battery.
    void setBatteryPercentage(int percentage);
    // A repeat of the shown state changes nothing on screen.
    void setBattery(int percentage, bool charging);
    void setCharging(bool charging);
    void setScanning(bool scanning);
    void setConnectionType(const QString &type);

    // The engine's reports, which may come in floods: they are shown at the
    // next turn of the event loop, the latest of a kind only, so a flood
    // costs one restyle and ends showing what the reports one by one would
    // have left.
    void reportConnected(bool connected);
    void reportBattery(int percentage, bool charging);
    void reportScanning(bool scanning);

    // Rewrites the header line and the translation switch's offer for the
    // scan mode in the settings; translationActive: the switch is on.
    void showHeader(bool translationActive);

signals:
    // The connection look was shown anew: the window's own texts and size
    // follow it, and the header wants a refresh.
    void connectionShown(bool connected);
    void scanningChanged();
    // Charging is shown beside a known level: help mode ends.
    void chargingShown();
    // The scan mode or the OCR language has no translation: the switch
    // must go off.
    void translationRefused();

private:
    void setChargerGap(bool charging);
    void scheduleReports();
    void showReports();

    // What the engine reported since the reports were last shown.
    struct ScannerReport
    {
        bool disconnected = false; // reported disconnected at least once
        std::optional<bool> connected;
        std::optional<std::pair<int, bool>> battery; // percentage, charging
        std::optional<bool> scanning;
    };

    MiniUiRef *m_ui = nullptr;
    bool m_scannerConnected = false;
    int m_batteryPercentage = 0;
    bool m_isCharging = false;
    bool m_isScanning = false;
    QString m_connectionType;
    ScannerReport m_reports;
    QTimer m_reportsTimer;
};

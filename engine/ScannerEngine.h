#pragma once

#include "engine/Connection.h"
#include "engine/EngineCodes.h"
#include "engine/ImageDataBase.h"
#include "engine/OcrEngineIterator.h"
#include "engine/ScannerData.h"
#include "engine/ScannerSearchResult.h"
#include "engine/ScannerSerialNumber.h"
#include "engine/ScannerStatistics.h"
#include "platform/SystemNotifications.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSharedPointer>
#include <QTimer>

class ProcessedImageData;
class SessionBase;
class SystemPower;

// The program's link to the scanner engine program: exchanges command and
// status codes with it through system notifications, pushes the scan
// settings, reacts to sleep and wake, and turns the stages of the engine's
// data connections into scanned items. One instance, on the GUI thread.
class ScannerEngine : public QObject
{
    Q_OBJECT
public:
    // The name of the engine's status notification, and of the command
    // notification (also the key of its one entry).
    static const QString kStatusNotification;
    static const QString kCommandNotification;

    explicit ScannerEngine(QObject *parent = nullptr);
    ~ScannerEngine() override;

    // Subscribes to the engine's status notifications and to sleep and wake,
    // and sends commands through `notifications` from now on. Called once,
    // right after the application object exists. Neither is owned.
    void attachSystem(SystemNotifications *notifications, SystemPower *power);
    // Where the scanner's connections and serial number are reported (not
    // owned); without one they are not reported.
    void setStatistics(ScannerStatistics *statistics) { m_Statistics = statistics; }

    // Opens the data connection on 127.0.0.1 at `port` (retried every few
    // seconds while the port is taken; dataPortTaken the first time) and
    // routes new items to the history.
    void init(quint16 port = Connection::enginePort());
    // How long a taken port is left before it is tried again (five seconds
    // unless set); takes effect from the next try.
    void setListenRetryInterval(int ms) { m_ListenRetry.setInterval(ms); }

    // Posts one command to the engine. The command packet carries the code
    // alone, so `value` (0 at every caller) is not sent. Does nothing before
    // attachSystem().
    static void sendEngineHostMessage(ApplicationToEngineMSG code, long value = 0);
    // Acts on one status code, then emits engineMessageRecived.
    void handleEngineHostMessage(EngineStatus code, long value);
    // The engine process has ended: the scanner and the dongle are gone.
    void handleEngineHostExit();

    bool get_isScannerConnected() const { return m_isScannerConnected; }
    bool get_isBLEDongleConnected() const { return m_isBLEDongleConnected; }
    // The last values announced by scannerVersionStateChanged,
    // connectionTypeChanged and dataObjectCreated, for windows made after
    // them; empty or null before the first.
    QString getFirmwareVersion() const { return m_FirmwareVersion; }
    QString getConnectionType() const { return m_ConnectionType; }
    QSharedPointer<ProcessedImageData> getLastItem() const { return m_LastItem; }
    // Whether a scanner's name has arrived since the start.
    bool hasScannerData() const { return m_HasScannerData; }
    OcrEngineIterator *getOcrEngineIterator() { return &m_OcrEngineIterator; }
    // The data connection's server, for the port it listens on.
    const Connection *getConnection() const { return m_Connection; }
    // True from a failed listen of init() until the port is ours: an engine
    // started meanwhile would hand its scans to whoever holds the port.
    bool isDataPortTaken() const { return m_DataPortTaken; }

    void sendConnectionStatistics(const QString &type, const QString &event);

public slots:
    void setScanningHand(HandSide hand);
    void setWirelessState(bool isOn);
    void setScanType(ScanType type);
    void setChaJapVertiacal(bool isVertical);
    void changeLanguage(EngineLanguageMeta value);
    // Pushes the settings to a freshly started engine.
    void initEnginehost();
    void setEngineHostPid(XPID pid);
    void applicationSystemClosing();
    void HandleUserScannerSearchReq();

    void registerSession(SessionBase *session);
    void unregisterSession(SessionBase *session);
    void handleRawImage(SessionBase *session, ImageDataBase *data);
    void handleScanCorrection(SessionBase *session, ImageDataBase *data);
    void handleImageCorrection(SessionBase *session, ImageDataBase *data);
    void handleTextReady(SessionBase *session, ImageDataBase *data);
    void handleProcessedImage(SessionBase *session, ImageDataBase *data);
    void handleClickImage(SessionBase *session, ImageDataBase *data);
    void handleScannerConnectedNameReceived(SessionBase *session, ScannerData data);
    void handleScannerConnectedSerialNumberReceived(SessionBase *session, ScannerSerialNumber number);
    void handleScannerDiscovered(SessionBase *session, ScannerSearchResult result);
    // Makes a page-break item and announces it.
    void CreateCustomScan();
    void getScannerConnectedName(ScannerData &data);

signals:
    void scannerConnected(bool isConnected);
    void BLEDongleConnected(bool isConnected);
    void scannerStartScan();
    void scannerEndScan();
    void scannerError(bool isError);
    void scaningHandChanged(HandSide value);
    void scanTypeChanged(ScanType type);
    void settingChaJapVertiacalChanged(bool isVertical);
    void ocrLanguageChanged(EngineLanguageMeta value);
    void battaryPrecentageChanged(int batteryPrecentage, bool isCharging);
    void scannerVersionStateChanged(QString firmwareNumber);
    void connectionTypeChanged(QString connectionType);
    void engineMessageRecived(EngineStatus status, long value);
    void OnSystemHibernate();
    void OnSystemResume();
    void systemShotDown();

    // A scan whose movement was fine still has an image the engine flags:
    // the user should check the scanning settings.
    void checkSettingsRequested();
    // The data port cannot be listened on (another program holds it): no
    // scan can arrive until it is free. Emitted once; listening is retried.
    void dataPortTaken(quint16 port, const QString &reason);
    // The data port is ours at last after it was taken.
    void dataPortOpened();

    void rawImageReady(const QImage *pData);
    void scanCorrectionReady(enumValidationResultStatus status);
    void textReady(const QString &text);
    void processedImageReady(const QImage *pData);
    void dataObjectCreated(QSharedPointer<ProcessedImageData> result);
    void onScannerConnected(ScannerData data);
    void onScannerDiscovered(ScannerSearchResult result);

private slots:
    void handleNotification(const QString &name, const SystemNotifications::Entries &entries);
    void handleSystemSleep();
    void handleSystemWake();
    void handleSystemShutdown();
    void listen();

private:
    void handleScannerConnected();
    void handleScannerDisconnected();
    void handleBatteryState(quint32 code);
    void handleFirmwareVersion(quint32 code);
    void handleConnectionType(const QString &type);
    void sendScanningHand();
    // The OCR language an item made now gets.
    EngineLanguageMeta itemLanguage() const;
    QSharedPointer<ProcessedImageData> newItem() const;

    static QPointer<SystemNotifications> s_notifications;

    OcrEngineIterator m_OcrEngineIterator;
    Connection *m_Connection;
    bool m_ShowCheckSettings = true;
    QQueue<QSharedPointer<ProcessedImageData>> m_PendingItems;
    EngineLanguageMeta m_OcrLanguage;
    bool m_isScannerConnected = false;
    bool m_isScanStarted = false;
    bool m_isScanError = false;
    HandSide m_ScaningHand = HAND_RIGHT;
    ScanType m_ScanType = SCAN_TEXT;
    bool m_ChaJapVertiacal = false;
    XPID m_EngineHostPid = 0;
    ScannerData m_ScannerData;
    bool m_HasScannerData = false;
    QString m_FirmwareVersion;
    QString m_ConnectionType;
    QSharedPointer<ProcessedImageData> m_LastItem;
    ScannerSerialNumber m_ScannerSerialNumber;
    bool m_isBLEDongleConnected = false;

    QPointer<SystemPower> m_Power;
    ScannerStatistics *m_Statistics = nullptr;
    QTimer m_ListenRetry;
    quint16 m_Port = Connection::EnginePort;
    bool m_ListenFailureLogged = false;
    bool m_DataPortTaken = false;
};

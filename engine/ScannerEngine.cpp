/*
 * Links the application to the engine process over two paths. Commands and status codes travel as
 * system notifications, while scan data arrives through sessions of a local connection. Each
 * stroke becomes an item in m_PendingItems when its raw image arrives; later messages fill it in,
 * and the processed image or click message takes it out and publishes it through
 * dataObjectCreated, which feeds the history. Status codes update the connection flags and are
 * passed on as signals. attachSystem must run before commands can be posted, and init opens the
 * data connection.
 */
#include "engine/ScannerEngine.h"

#include "engine/EngineLinkLog.h"
#include "engine/ProcessedImageData.h"
#include "engine/Session.h"
#include "platform/SystemPower.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QTime>

namespace {

// The catalogue's alphanumeric language; the engine knows it as 220.
const qint32 kAlphanumericLanguage = 11001100;
const qint32 kAlphanumericEngineValue = 220;

// Battery and firmware reports carry their value inside the status code, as an offset from a base
// code; these are the sizes of the two code ranges.
const quint32 kBatteryRange = 1000000;
const quint32 kFirmwareRange = 1000000;

const int kListenRetryMs = 5000;

QString now()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

// The name logged for a command; codes without one log their number.
QString commandLogText(qint32 code)
{
    switch (code) {
    case APP_ENGINE_SHUTDOWN: return QStringLiteral("APP_ENGINE_SHUTDOWN");
    case APP_ENGINE_DISCONNECT_SCANNER: return QStringLiteral("APP_ENGINE_DISCONNECT_SCANNER");
    case APP_ENGINE_SCAN_FROM_LEFT: return QStringLiteral("APP_ENGINE_SCAN_FROM_LEFT");
    case APP_ENGINE_SCAN_FROM_RIGHT: return QStringLiteral("APP_ENGINE_SCAN_FROM_RIGHT");
    case APP_ENGINE_RESUME_SCANNER: return QStringLiteral("APP_ENGINE_RESUME_SCANNER");
    case APP_ENGINE_WIRELESS_CONNECT_ON: return QStringLiteral("APP_ENGINE_WIRELESS_CONNECT_ON");
    case APP_ENGINE_WIRELESS_CONNECT_OFF: return QStringLiteral("APP_ENGINE_WIRELESS_CONNECT_OFF");
    case APP_ENGINE_EXECUTE_TEST_SCAN: return QStringLiteral("APP_ENGINE_EXECUTE_TEST_SCAN");
    case APP_ENGINE_SEARCH_SCANNERS_START: return QStringLiteral("APP_ENGINE_SEARCH_SCANNERS_START");
    case APP_ENGINE_SEARCH_SCANNERS_SET: return QStringLiteral("APP_ENGINE_SEARCH_SCANNERS_SET");
    case APP_ENGINE_GET_SCANNER_STATUS: return QStringLiteral("APP_ENGINE_GET_SCANNER_STATUS");
    case APP_ENGINE_GET_SCANNER_TYPE: return QStringLiteral("APP_ENGINE_GET_SCANNER_TYPE");
    case APP_ENGINE_SEND_SCANNER_SERIAL_NUMBER_VER1_ACTIVE:
        return QStringLiteral("APP_ENGINE_SEND_SCANNER_SERIAL_NUMBER_VER1_ACTIVE");
    default: return QString();
    }
}

bool isVerticalScript(EngineLanguage value)
{
    // Chinese traditional, Chinese simplified, Japanese
    return value == 221 || value == 222 || value == 278;
}

// Unsigned, so a code below `start` wraps to a large number and fails.
bool inRange(quint32 code, quint32 start, quint32 size)
{
    // With start 5000 and size 1000, code 5999 passes and 6000 fails, while 4999 wraps to
    // 4294967295 and fails as well.
    return code - start < size;
}

} // namespace

const QString ScannerEngine::kStatusNotification = QStringLiteral("Lintevale");
const QString ScannerEngine::kCommandNotification = QStringLiteral("EngineHost");

// The pointer turns null when the notifications object is destroyed; commands are then logged but
// no longer posted.
QPointer<SystemNotifications> ScannerEngine::s_notifications;

ScannerEngine::ScannerEngine(QObject *parent)
    : QObject(parent)
    , m_OcrEngineIterator(this)
    , m_Connection(new Connection(this))
{
    // The timer fires once per failed attempt, and listen starts it again if the port is still not
    // available.
    m_ListenRetry.setSingleShot(true);
    m_ListenRetry.setInterval(kListenRetryMs);
    connect(&m_ListenRetry, &QTimer::timeout, this, &ScannerEngine::listen);
    // Connected here, before init connects the history, so m_LastItem is already the new item when
    // the history announces it.
    connect(this, &ScannerEngine::dataObjectCreated, this,
            [this](QSharedPointer<ProcessedImageData> item) { m_LastItem = item; });
}

ScannerEngine::~ScannerEngine() = default;

void ScannerEngine::attachSystem(SystemNotifications *notifications, SystemPower *power)
{
    s_notifications = notifications;
    connect(notifications, &SystemNotifications::received, this, &ScannerEngine::handleNotification);
    notifications->observe(kStatusNotification);
    m_Power = power;
    connect(power, &SystemPower::aboutToSleep, this, &ScannerEngine::handleSystemSleep);
    connect(power, &SystemPower::resumed, this, &ScannerEngine::handleSystemWake);
    connect(power, &SystemPower::aboutToShutDown, this, &ScannerEngine::handleSystemShutdown);
    // Started last, when the handlers for sleep, wake and shut-down are already connected.
    power->start();
}

// ---- commands ------------------------------------------------------------

void ScannerEngine::sendEngineHostMessage(ApplicationToEngineMSG code, long value)
{
    Q_UNUSED(value)
    qint32 sent = code;
    // The translation to the engine's number is made here, so callers can pass the catalogue value
    // of any language as the command code.
    if (sent == kAlphanumericLanguage)
        sent = kAlphanumericEngineValue;
    const QString name = commandLogText(sent);
    if (name.isEmpty())
        qCDebug(lcEngineLink).noquote() << "scanner APP_ENGINE" << sent;
    else
        qCDebug(lcEngineLink).noquote() << QStringLiteral("scanner %1!").arg(name);
    // The command code is the value of a single entry whose key is the notification's own name.
    if (s_notifications)
        s_notifications->post(kCommandNotification, {{kCommandNotification, sent}});
}

void ScannerEngine::setScanningHand(HandSide hand)
{
    m_ScaningHand = hand;
    sendScanningHand();
}

void ScannerEngine::setWirelessState(bool isOn)
{
    sendEngineHostMessage(isOn ? APP_ENGINE_WIRELESS_CONNECT_ON : APP_ENGINE_WIRELESS_CONNECT_OFF);
}

void ScannerEngine::setScanType(ScanType type)
{
    const ScanType old = m_ScanType;
    m_ScanType = type;
    const auto language = static_cast<ApplicationToEngineMSG>(m_OcrLanguage.value);
    // Table mode has its own off command, sent before the command of the new mode. Setting the
    // table type again does not send it.
    if (type != SCAN_TABLE && old == SCAN_TABLE)
        sendEngineHostMessage(APP_ENGINE_TABLE_OFF);
    switch (type) {
    case SCAN_NUMBERS:
        sendEngineHostMessage(APP_ENGINE_NUMBERS);
        break;
    case SCAN_BARCODE:
        sendEngineHostMessage(APP_ENGINE_BARCODE);
        break;
    // Table mode is switched on in addition to a language, so both commands are needed.
    case SCAN_TABLE:
        sendEngineHostMessage(APP_ENGINE_TABLE_ON);
        sendEngineHostMessage(language);
        break;
    case SCAN_TEXT:
    case SCAN_SINGLE_WORD:
    case SCAN_IMAGE:
        sendEngineHostMessage(language);
        break;
    // Types without a mode of their own, such as a click or a page break, send no mode command,
    // but the vertical setting and the signals below still go out.
    default:
        break;
    }
    // Numbers and barcodes are read without a language, so vertical reading is switched off for
    // them. With the vertical setting on and language 221, text sends 221 and then
    // APP_ENGINE_VERTICAL_ON, while numbers send APP_ENGINE_NUMBERS and then
    // APP_ENGINE_VERTICAL_OFF.
    const bool withoutLanguage = type == SCAN_NUMBERS || type == SCAN_BARCODE;
    const EngineLanguage considered = withoutLanguage ? EngineLanguageMeta::NONE_VALUE : m_OcrLanguage.value;
    sendEngineHostMessage(m_ChaJapVertiacal && isVerticalScript(considered) ? APP_ENGINE_VERTICAL_ON
                                                                            : APP_ENGINE_VERTICAL_OFF);
    emit settingChaJapVertiacalChanged(m_ChaJapVertiacal);
    emit scanTypeChanged(m_ScanType);
}

void ScannerEngine::setChaJapVertiacal(bool isVertical)
{
    // The vertical command depends on type and language together, so the whole scan type is sent
    // again instead of one command.
    m_ChaJapVertiacal = isVertical;
    setScanType(m_ScanType);
}

void ScannerEngine::changeLanguage(EngineLanguageMeta value)
{
    m_OcrLanguage = value;
    // A language's value doubles as its command code; sendEngineHostMessage replaces the one value
    // the engine knows by another number.
    sendEngineHostMessage(static_cast<ApplicationToEngineMSG>(value.value));
    emit ocrLanguageChanged(m_OcrLanguage);
}

void ScannerEngine::initEnginehost()
{
    sendScanningHand();
    setWirelessState(ProgramObjects::getSettings()->getWirelessState());
    // setScanType does not skip an unchanged type, so both calls send the full set of commands and
    // emit scanTypeChanged.
    setScanType(m_ScanType);
    setScanType(m_ScanType);
}

void ScannerEngine::setEngineHostPid(XPID pid)
{
    m_EngineHostPid = pid;
}

void ScannerEngine::applicationSystemClosing()
{
    sendEngineHostMessage(APP_ENGINE_SHUTDOWN);
}

void ScannerEngine::HandleUserScannerSearchReq()
{
    sendEngineHostMessage(APP_ENGINE_SEARCH_SCANNERS_START);
}

void ScannerEngine::sendScanningHand()
{
    // The values of HandSide serve directly as command codes, so they must stay equal to the
    // engine's codes for the two hands.
    sendEngineHostMessage(static_cast<ApplicationToEngineMSG>(m_ScaningHand));
    emit scaningHandChanged(m_ScaningHand);
}

// ---- status --------------------------------------------------------------

void ScannerEngine::handleNotification(const QString &name, const SystemNotifications::Entries &entries)
{
    if (name != kStatusNotification)
        return;
    for (const SystemNotifications::Entry &entry : entries) {
        // Only the low 32 bits hold the status code, so a value of 0x100000005 is read as 5. The
        // result is then taken as a signed number to match EngineStatus.
        const auto low32 = static_cast<quint32>(entry.value & 0xffffffff);
        handleEngineHostMessage(static_cast<EngineStatus>(static_cast<qint32>(low32)), 0);
    }
}

void ScannerEngine::handleEngineHostMessage(EngineStatus code, long value)
{
    switch (code) {
    case ENGINE_APP_SCANNER_CONNECTED:
        handleScannerConnected();
        break;
    case ENGINE_APP_SCANNER_DISCONNECTED:
        handleScannerDisconnected();
        break;
    case ENGINE_APP_SCAN_STARTED:
        qCDebug(lcEngineLink).noquote() << "ENGINE_APP_SCAN_STARTED:" << now();
        m_isScanStarted = true;
        emit scannerStartScan();
        break;
    case ENGINE_APP_SCAN_ENDED:
        qCDebug(lcEngineLink).noquote() << "ENGINE_APP_SCAN_ENDED:" << now();
        m_isScanStarted = false;
        emit scannerEndScan();
        break;
    case ENGINE_APP_SCAN_ERROR:
        m_isScanError = true;
        emit scannerError(true);
        break;
    // Both codes share this branch; the flag is simply whether the code is the connected one.
    case ENGINE_APP_BLE_DONGLE_CONNECTED:
    case ENGINE_APP_BLE_DONGLE_DISCONNECTED:
        m_isBLEDongleConnected = code == ENGINE_APP_BLE_DONGLE_CONNECTED;
        emit BLEDongleConnected(m_isBLEDongleConnected);
        break;
    case ENGINE_APP_CONNECTED_USB:
    case ENGINE_APP_CONNECTED_USB_OTHER:
        handleConnectionType(QStringLiteral("usb"));
        break;
    case ENGINE_APP_CONNECTED_BLE:
        handleConnectionType(QStringLiteral("ble"));
        break;
    default:
        // Codes carrying a value cannot be listed as cases, so they are recognised by range once
        // no exact code has matched.
        if (inRange(static_cast<quint32>(code), ENGINE_APP_BATTERY_STATE, kBatteryRange))
            handleBatteryState(static_cast<quint32>(code));
        else if (inRange(static_cast<quint32>(code), ENGINE_APP_FIRMWARE_VERSION, kFirmwareRange))
            handleFirmwareVersion(static_cast<quint32>(code));
        break;
    }
    // Reached for every code, known or not, and after the flags above have changed, so receivers
    // see the new state.
    emit engineMessageRecived(code, value);
}

void ScannerEngine::handleScannerConnected()
{
    // The engine may report a connection that is already known; the signal goes out only on a real
    // change.
    if (!m_isScannerConnected) {
        m_isScannerConnected = true;
        emit scannerConnected(true);
    }
    // Hand and scan type are sent on each connected report, even a repeated one, so that the
    // engine's settings match the application's.
    sendScanningHand();
    setScanType(m_ScanType);
    setScanType(m_ScanType);
    sendEngineHostMessage(APP_ENGINE_SEND_SCANNER_SERIAL_NUMBER_VER1_ACTIVE);
}

void ScannerEngine::handleScannerDisconnected()
{
    // Makes repeated calls harmless, for example when the engine process exits after it has
    // already reported the disconnection.
    if (!m_isScannerConnected)
        return;
    m_isScannerConnected = false;
    m_isScanStarted = false;
    // Sent whether or not a scan was running, and before scannerConnected(false), so receivers
    // close an open scan first.
    emit scannerEndScan();
    emit scannerConnected(false);
}

void ScannerEngine::handleEngineHostExit()
{
    // An exited process can report nothing more, so its last state is undone here. The dongle
    // signal is sent even if no dongle was connected.
    handleScannerDisconnected();
    m_isBLEDongleConnected = false;
    emit BLEDongleConnected(false);
}

void ScannerEngine::handleBatteryState(quint32 code)
{
    // The remainder equals the offset from ENGINE_APP_BATTERY_STATE as long as that base is a
    // multiple of kBatteryRange. An offset of 85 means 85 percent on battery, and 1085 means 85
    // percent while charging.
    const quint32 state = code % kBatteryRange;
    const bool charging = state > 999;
    const int percentage = static_cast<int>(charging ? state % 1000 : state);
    emit battaryPrecentageChanged(percentage, charging);
}

// The minor number is a zero-padded integer: "1.05", "2.30", "3.100".
void ScannerEngine::handleFirmwareVersion(quint32 code)
{
    // The remainder equals the offset from the base as long as the base is no smaller than
    // kFirmwareRange. An offset of 1005 splits into 1 and 5, and the padding to two digits makes
    // it "1.05".
    const quint32 version = code % ENGINE_APP_FIRMWARE_VERSION;
    m_FirmwareVersion = QStringLiteral("%1.%2").arg(version / 1000).arg(version % 1000, 2, 10, QLatin1Char('0'));
    emit scannerVersionStateChanged(m_FirmwareVersion);
}

void ScannerEngine::handleConnectionType(const QString &type)
{
    // Only connections are reported here, each time a connection type arrives, even if it is the
    // same as before.
    sendConnectionStatistics(type, QStringLiteral("connect"));
    m_ConnectionType = type;
    emit connectionTypeChanged(type);
}

void ScannerEngine::sendConnectionStatistics(const QString &type, const QString &event)
{
    if (m_Statistics)
        m_Statistics->scannerConnectionChanged(type, event);
}

// ---- sleep and wake --------------------------------------------------------

void ScannerEngine::handleSystemSleep()
{
    qCDebug(lcEngineLink) << "system will sleep";
    // Receivers are told first, while the scanner has not yet been sent the disconnect command.
    // The order is the reverse of handleSystemWake, where the command precedes the signal.
    emit OnSystemHibernate();
    sendEngineHostMessage(APP_ENGINE_DISCONNECT_SCANNER);
    sendEngineHostMessage(APP_ENGINE_SHUTDOWN);
    // The system is let go only after both commands have been posted; releasing it earlier could
    // suspend the program before they are sent.
    if (m_Power)
        m_Power->allowSleep();
}

// The receivers of systemShotDown quit the program in order; the hold on
// the shut-down is released once the settings are saved.
void ScannerEngine::handleSystemShutdown()
{
    qCInfo(lcEngineLink) << "the system is shutting down";
    emit systemShotDown();
}

void ScannerEngine::handleSystemWake()
{
    qCDebug(lcEngineLink) << "system has woken up";
    sendEngineHostMessage(APP_ENGINE_RESUME_SCANNER);
    emit OnSystemResume();
}

// ---- data connection and scanned items ---------------------------------------

void ScannerEngine::init(quint16 port)
{
    m_Port = port;
    listen();
    // Connected even when the first attempt to listen fails, since items can also come from
    // CreateCustomScan. init must run only once, because a second connection would insert each
    // item twice.
    connect(this, &ScannerEngine::dataObjectCreated, &m_OcrEngineIterator, &OcrEngineIterator::registerDataObject);
}

void ScannerEngine::listen()
{
    if (!m_Connection->init(m_Port)) {
        m_DataPortTaken = true;
        // The warning and dataPortTaken are given for the first failure only; later attempts fail
        // silently so that the log does not fill up.
        if (!m_ListenFailureLogged) {
            qCWarning(lcEngineLink).noquote() << QStringLiteral("cannot listen on 127.0.0.1 port %1 for the engine (%2); "
                                                               "trying again every %3 s")
                                                     .arg(m_Port)
                                                     .arg(m_Connection->errorString())
                                                     .arg(m_ListenRetry.interval() / 1000.0);
            m_ListenFailureLogged = true;
            emit dataPortTaken(m_Port, m_Connection->errorString());
        }
        m_ListenRetry.start();
        return;
    }
    // Success is logged only if a failure was logged before it.
    if (m_ListenFailureLogged)
        qCInfo(lcEngineLink) << "listening on 127.0.0.1 port" << m_Connection->serverPort() << "for the engine";
    // Connected only on success, so failed attempts do not pile up duplicate connections that
    // would register a session several times.
    connect(m_Connection, &Connection::sessionCreated, this, &ScannerEngine::registerSession);
    connect(m_Connection, &Connection::sessionDeleted, this, &ScannerEngine::unregisterSession);
    if (m_DataPortTaken) {
        m_DataPortTaken = false;
        emit dataPortOpened();
    }
}

void ScannerEngine::registerSession(SessionBase *session)
{
    // Items left unfinished by an earlier session are dropped; otherwise the new session's text
    // and images would be put into them.
    m_PendingItems.clear();
    connect(session, &SessionBase::rawImageReady, this, &ScannerEngine::handleRawImage);
    connect(session, &SessionBase::scanCorrectionReady, this, &ScannerEngine::handleScanCorrection);
    connect(session, &SessionBase::imageCorrectionReady, this, &ScannerEngine::handleImageCorrection);
    connect(session, &SessionBase::textReady, this, &ScannerEngine::handleTextReady);
    connect(session, &SessionBase::processedImageReady, this, &ScannerEngine::handleProcessedImage);
    connect(session, &SessionBase::clickImageReady, this, &ScannerEngine::handleClickImage);
    // The scanner name, serial number and search results are signals of Session alone, so other
    // kinds of session deliver only image data.
    auto *packets = qobject_cast<Session *>(session);
    if (!packets)
        return;
    connect(packets, &Session::ScannerConnectedNameRecived, this, &ScannerEngine::handleScannerConnectedNameReceived);
    connect(packets, &Session::ScannerConnectedSerialNumberRecived, this,
            &ScannerEngine::handleScannerConnectedSerialNumberReceived);
    connect(packets, &Session::ScannerDiscovered, this, &ScannerEngine::handleScannerDiscovered);
}

void ScannerEngine::unregisterSession(SessionBase *session)
{
    // Removes all connections from the session to this object at once. Pending items stay in the
    // queue until the next session is registered.
    disconnect(session, nullptr, this, nullptr);
}

EngineLanguageMeta ScannerEngine::itemLanguage() const
{
    // Numbers and barcodes get the empty language, which makes OcrEngineIterator::translate report
    // them as not translatable.
    if (m_ScanType == SCAN_NUMBERS || m_ScanType == SCAN_BARCODE)
        return EngineLanguageMeta::getNone();
    return m_OcrLanguage;
}

QSharedPointer<ProcessedImageData> ScannerEngine::newItem() const
{
    // Created without a parent, because the shared pointer alone must delete the item.
    QSharedPointer<ProcessedImageData> item(new ProcessedImageData(nullptr));
    item->setScanLanguage(itemLanguage());
    return item;
}

void ScannerEngine::handleRawImage(SessionBase *, ImageDataBase *data)
{
    const QSharedPointer<ProcessedImageData> item = newItem();
    qCDebug(lcEngineLink).noquote() << "RawImage:" << now();
    if (data->isClickImage()) {
        // A click is queued without pixels and without rawImageReady; handleClickImage publishes
        // it later.
        item->setScanType(SCAN_CLICK);
        m_PendingItems.enqueue(item);
        return;
    }
    // The current type is stored in the item now, so a change of type before the text arrives does
    // not affect how that text is processed.
    item->setScanType(m_ScanType);
    item->set_RawImage(&data->get_RawImageBytes(), data->getRawImageHeight(), data->getRawImageWidth());
    m_PendingItems.enqueue(item);
    emit rawImageReady(item->get_RawImage());
}

void ScannerEngine::handleScanCorrection(SessionBase *, ImageDataBase *data)
{
    if (m_PendingItems.isEmpty())
        return;
    qCDebug(lcEngineLink).noquote() << "ScanCorrection:" << now();
    // The scan check belongs to the newest stroke, whereas text goes to the oldest. With strokes A
    // and B pending, a correction goes to B and the next text to A.
    const QSharedPointer<ProcessedImageData> item = m_PendingItems.last();
    // A barcode's result is ignored and counts as OK, and m_ShowCheckSettings keeps the value from
    // the last other scan.
    if (item->getScanType() == SCAN_BARCODE) {
        item->set_ScanCorrection(enumValidationResultStatus::OK);
    } else {
        item->set_ScanCorrection(data->getValidationResultsStatus());
        m_ShowCheckSettings = item->get_ScanCorrection() == enumValidationResultStatus::OK;
    }
    emit scanCorrectionReady(item->get_ScanCorrection());
}

void ScannerEngine::handleImageCorrection(SessionBase *, ImageDataBase *data)
{
    // The user is asked to check the settings only if the last recorded scan check was OK, so a
    // stroke already reported as badly made does not also raise this request.
    if (data->getImageValidationResultsStatus() && m_ShowCheckSettings)
        emit checkSettingsRequested();
}

void ScannerEngine::handleTextReady(SessionBase *, ImageDataBase *data)
{
    if (m_PendingItems.isEmpty())
        return;
    qCDebug(lcEngineLink).noquote() << "TextReady:" << now();
    // The item stays in the queue, because its processed image is still to come and
    // handleProcessedImage removes it.
    const QSharedPointer<ProcessedImageData> item = m_PendingItems.head();
    item->set_Text(&data->get_Text());
    emit textReady(item->get_Text());
}

void ScannerEngine::handleProcessedImage(SessionBase *, ImageDataBase *data)
{
    if (m_PendingItems.isEmpty())
        return;
    // This message completes the oldest item. Dequeuing it here keeps later texts and images
    // matched with their own strokes, provided they arrive in stroke order.
    const QSharedPointer<ProcessedImageData> item = m_PendingItems.dequeue();
    item->set_ProcessedImage(&data->get_ProcessedImageBytes(), data->getProcessedWidth(), data->getProcessedHeight());
    emit processedImageReady(item->get_ProcessedImage());
    // Emitted last, when the item has its text and both images, because the history announces it
    // to its listeners during this call.
    emit dataObjectCreated(item);
    qCDebug(lcEngineLink).noquote() << "dataObjectCreated:" << now();
}

void ScannerEngine::handleClickImage(SessionBase *, ImageDataBase *)
{
    if (m_PendingItems.isEmpty())
        return;
    const QSharedPointer<ProcessedImageData> item = m_PendingItems.dequeue();
    // The type is set again because the item at the head may have been queued with another type;
    // this also gives it the click's raw text.
    item->setScanType(SCAN_CLICK);
    item->set_ScanCorrection(enumValidationResultStatus::OK);
    emit dataObjectCreated(item);
}

void ScannerEngine::CreateCustomScan()
{
    // A page break bypasses the queue and is published at once, so it can enter the history before
    // a stroke that is still pending.
    const QSharedPointer<ProcessedImageData> item = newItem();
    item->setScanType(SCAN_PAGE_BREAK);
    item->set_ScanCorrection(enumValidationResultStatus::OK);
    const QString text = QStringLiteral("[New Page]");
    // Set after the scan type, which decides how the text is processed; the brackets and the space
    // survive because a page break is only trimmed.
    item->set_Text(&text);
    emit dataObjectCreated(item);
}

void ScannerEngine::getScannerConnectedName(ScannerData &data)
{
    data = m_ScannerData;
}

void ScannerEngine::handleScannerConnectedNameReceived(SessionBase *, ScannerData data)
{
    // Stored before the signal, so a receiver that calls getScannerConnectedName gets the new
    // scanner.
    m_ScannerData = data;
    m_HasScannerData = true;
    ProgramObjects::getSettings()->setStatisticsScannerName(m_ScannerData.getScannerName());
    emit onScannerConnected(m_ScannerData);
}

void ScannerEngine::handleScannerConnectedSerialNumberReceived(SessionBase *, ScannerSerialNumber number)
{
    m_ScannerSerialNumber = number;
    const QString serial = m_ScannerSerialNumber.getScannerSerialNumber();
    qCDebug(lcEngineLink).noquote() << "finally, serial number is:" << serial;
    // The statistics receiver is optional; without one the number is still stored and logged.
    if (m_Statistics)
        m_Statistics->scannerSerialNumberReceived(serial);
}

void ScannerEngine::handleScannerDiscovered(SessionBase *, ScannerSearchResult result)
{
    emit onScannerDiscovered(result);
}

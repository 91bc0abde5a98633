/*
 * Builds the JSON payloads of the usage events and decides which of them leave the program. An
 * event goes to sendStatistics(), which shows it to the observer, drops it unless its type is the
 * serial-number one, wraps it with the common header and hands it to the sender. The header reads
 * members that initMandatoryFields() and setSerialNumber() fill, so these calls belong before the
 * event. The first version has to be set before initMandatoryFields(), which compares it with the
 * program's.
 */
#include "services/Statistics.h"

#include "services/ScanEventParameters.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QSysInfo>
#include <QVersionNumber>

const QString Statistics::kAppVersion = QStringLiteral("4.0.8");

namespace {

// The one type the filter in sendStatistics() lets through. scannerSerialNumberReceived() writes
// the same text out itself, so a change has to be made in both places.
const QString kSerialNumberType = QStringLiteral("serial_number");

// The personal members that every payload with a person in it carries empty.
void addEmptyPersonalData(QJsonObject &payload)
{
    for (const char *member : {"first_name", "last_name", "email", "phone"})
        payload.insert(QLatin1String(member), QString());
}

QJsonObject widthHeight(double width, double height)
{
    return QJsonObject{{QStringLiteral("width"), width}, {QStringLiteral("height"), height}};
}

QJsonArray screensDescription()
{
    QJsonArray screens;
    // Screens can be asked for only under a GUI application. With a plain core application, or
    // none, the cast gives null and the list stays empty.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return screens;
    const QList<QScreen *> all = QGuiApplication::screens();
    for (const QScreen *screen : all) {
        screens.append(QJsonObject{
            {QStringLiteral("resolution"), widthHeight(screen->size().width(), screen->size().height())},
            {QStringLiteral("size"), widthHeight(screen->physicalSize().width(), screen->physicalSize().height())},
            {QStringLiteral("logical_dpi"), screen->logicalDotsPerInch()},
        });
    }
    return screens;
}

} // namespace

Statistics *Statistics::getInstance()
{
    // The language initialises a function's static once, even when two threads arrive together.
    // Nothing deletes the object, so it stays usable during shutdown.
    static Statistics *instance = new Statistics();
    return instance;
}

void Statistics::initMandatoryFields(const QString &activationCode, const QString &machineId, const QString &os)
{
    // Replaces a serial number stored earlier, since both share this member.
    m_ActivationCode = activationCode;
    m_MachineId = machineId;
    m_Os = os;
    if (m_FirstVersion.isEmpty())
        return;
    const GlobalSettings *settings = ProgramObjects::getSettings();
    if (!settings || !settings->getIsFirstStart())
        return;
    // Compared number by number, not as text: 4.0.8 is above 3.9 and 4.0.7, but below a first
    // version of 4.0.10. The event has the type "update", so the filter drops it after the
    // observer has seen it.
    if (QVersionNumber::fromString(kAppVersion) > QVersionNumber::fromString(m_FirstVersion))
        sendStatistics(createUpdateEvent(kAppVersion), QStringLiteral("update"), QString());
}

bool Statistics::sendStatistics(const QJsonObject &payload, const QString &type, const QString &subtype)
{
    if (m_Observer)
        m_Observer(payload, type, subtype);
    if (type != kSerialNumberType)
        return false;
    // The header is put together at this moment, so the envelope carries the activation code as it
    // stands now.
    const QJsonObject data{{QStringLiteral("header"), header(type, subtype)}, {QStringLiteral("payload"), payload}};
    const QJsonDocument envelope(QJsonObject{{QStringLiteral("data"), data}});
    // True says that the type passed the filter, not that anything went out: the result is the
    // same with sending switched off or without a sender.
    if (!m_SendAllowed)
        return true;
    // Calling an empty std::function would throw.
    if (m_Sender)
        m_Sender(m_IsQaMode, envelope);
    return true;
}

void Statistics::scannerConnectionChanged(const QString &type, const QString &event)
{
    sendStatistics(createConnectEvent(type), QStringLiteral("connect"), event);
}

void Statistics::scannerSerialNumberReceived(const QString &serial)
{
    // Stored first, because the header made in the next call reads it: a serial A12 then appears
    // both as serial_number in the payload and as activation_code in the header.
    setSerialNumber(serial);
    sendStatistics(createSerialNumberEvent(serial), QStringLiteral("serial_number"), QStringLiteral("online"));
}

QJsonObject Statistics::header(const QString &type, const QString &subtype) const
{
    // scanner_sn comes from the settings, not from setSerialNumber(), and is empty while there is
    // no settings object.
    const GlobalSettings *settings = ProgramObjects::getSettings();
    return QJsonObject{
        {QStringLiteral("type"), type},
        {QStringLiteral("subtype"), subtype},
        {QStringLiteral("app_type"), QStringLiteral("Quovi 7")},
        {QStringLiteral("app_version"), kAppVersion},
        {QStringLiteral("scanner_sn"), settings ? settings->getStatisticsScannerName() : QString()},
        {QStringLiteral("activation_code"), m_ActivationCode},
        {QStringLiteral("machine_id"), m_MachineId},
        {QStringLiteral("os"), m_Os},
        {QStringLiteral("os_version"), QSysInfo::productVersion()},
    };
}

QJsonObject Statistics::createSerialNumberEvent(const QString &serial) const
{
    return QJsonObject{{QStringLiteral("serial_number"), serial}};
}

QJsonObject Statistics::createConnectEvent(const QString &connectionType) const
{
    return QJsonObject{{QStringLiteral("connection_type"), connectionType}};
}

QJsonObject Statistics::createFormVisitEvent(const QString &form) const
{
    return QJsonObject{{QStringLiteral("form"), form}};
}

QJsonObject Statistics::createUpdateEvent(const QString &version) const
{
    return QJsonObject{{QStringLiteral("update_to"), version}};
}

QJsonObject Statistics::createContactSupportEvent(bool isLastScanIncluded) const
{
    QJsonObject payload;
    addEmptyPersonalData(payload);
    payload.insert(QStringLiteral("is_last_scan_included"), isLastScanIncluded);
    return payload;
}

QJsonObject Statistics::createSettingsEvent(const QString &interfaceLanguage, const QString &scanningHand) const
{
    QJsonObject payload;
    addEmptyPersonalData(payload);
    payload.insert(QStringLiteral("interface_language"), interfaceLanguage);
    payload.insert(QStringLiteral("scanning_hand"), scanningHand);
    payload.insert(QStringLiteral("screens"), screensDescription());
    return payload;
}

QJsonObject Statistics::createScanEvent(const ScanEventParameters &parameters) const
{
    // The tts object is part of every scan event; its type is "line" when a voice is given and
    // empty when not.
    const QJsonObject tts{
        {QStringLiteral("voice"), parameters.voice},
        {QStringLiteral("speed"), parameters.speed},
        {QStringLiteral("lang"), parameters.ttsLang},
        {QStringLiteral("type"), parameters.voice.isEmpty() ? QString() : QStringLiteral("line")},
    };
    return QJsonObject{
        {QStringLiteral("ocr_lang_code"), parameters.ocrLangCode},
        {QStringLiteral("ocr_text"), parameters.ocrText},
        {QStringLiteral("trans_lang"), parameters.transLang},
        {QStringLiteral("trans_text"), parameters.transText},
        {QStringLiteral("scan_error"), parameters.scanError},
        {QStringLiteral("target"), parameters.target},
        {QStringLiteral("scanning_hand"), parameters.scanningHand},
        {QStringLiteral("current_form"), parameters.currentForm},
        {QStringLiteral("connection_type"), parameters.connectionType},
        {QStringLiteral("raw_image"), parameters.rawImage},
        {QStringLiteral("engine"), QStringLiteral("local")},
        {QStringLiteral("tts"), tts},
    };
}

QString Statistics::ScanTypeEnumToString(ScanType type)
{
    switch (type) {
    case SCAN_TEXT: return QStringLiteral("text");
    case SCAN_IMAGE: return QStringLiteral("image");
    case SCAN_NUMBERS: return QStringLiteral("numbers");
    case SCAN_BARCODE: return QStringLiteral("barcode");
    default: return QString();
    }
}

QString Statistics::handSideEnumToString(HandSide hand)
{
    switch (hand) {
    case HAND_LEFT: return QStringLiteral("left");
    case HAND_RIGHT: return QStringLiteral("right");
    default: return QString();
    }
}

QString Statistics::scanErrorsEnumToString(enumValidationResultStatus status)
{
    switch (status) {
    case enumValidationResultStatus::OK: return QStringLiteral("ok");
    case enumValidationResultStatus::SLOW_BAD: return QStringLiteral("slow_bad");
    case enumValidationResultStatus::JERKY_BAD: return QStringLiteral("jerky_bad");
    case enumValidationResultStatus::TEXTOUT_BAD: return QStringLiteral("textout_bad");
    case enumValidationResultStatus::SLOW_JERKY_BAD: return QStringLiteral("slow_jerky_bad");
    case enumValidationResultStatus::SLOW_TEXTOUT_BAD: return QStringLiteral("slow_textout_bad");
    case enumValidationResultStatus::JERKY_TEXTOUT_BAD: return QStringLiteral("jerky_textout_bad");
    case enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD: return QStringLiteral("slow_jerky_textout_bad");
    }
    // The switch has no default, so the compiler can warn when a new status is left out; a value
    // outside the enumeration ends here with the empty text.
    return QString();
}

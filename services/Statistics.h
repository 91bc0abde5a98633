#pragma once

#include "engine/ImageDataBase.h"
#include "engine/ScannerStatistics.h"
#include "settings/SettingsTypes.h"

#include <QJsonObject>
#include <QString>

#include <functional>

class QJsonDocument;
struct ScanEventParameters;

// The program's usage-statistics events: builders of the event payloads, the
// common header, and the filter that lets only the scanner's serial-number
// event leave the program. One instance, made on first use and never
// destroyed; no lock: used on the GUI thread, and by the settings loading
// job while the GUI thread waits for it.
class Statistics : public ScannerStatistics
{
public:
    static Statistics *getInstance();

    // Receives every envelope that is sent, with the QA-mode flag.
    using Sender = std::function<void(bool isQaMode, const QJsonDocument &envelope)>;
    // Installs the receiver of the envelopes: the application object's
    // statistics sender, or a test's. Without one (or after an empty one)
    // an envelope goes nowhere.
    void setSender(const Sender &sender) { m_Sender = sender; }
    // Sees every event handed to sendStatistics, sent or dropped, before the
    // filter; none unless installed. For tests.
    using Observer = std::function<void(const QJsonObject &payload, const QString &type, const QString &subtype)>;
    void setObserver(const Observer &observer) { m_Observer = observer; }

    // Fills the header's activation code, machine id and OS (the
    // platform's word for the maker's services, such as "linux"). On a
    // first start after an update from an older first version it builds the
    // update event.
    void initMandatoryFields(const QString &activationCode, const QString &machineId, const QString &os);
    // Wraps and hands over an event of type "serial_number" (when sending is
    // allowed) and returns true; drops any other event and returns false.
    bool sendStatistics(const QJsonObject &payload, const QString &type, const QString &subtype);
    // The connect event of that connection type, handed over with event as
    // its subtype.
    void scannerConnectionChanged(const QString &type, const QString &event) override;
    // Keeps the serial number and hands over its "online" event.
    void scannerSerialNumberReceived(const QString &serial) override;

    // The scanner's serial number; later envelopes carry it as
    // "activation_code".
    void setSerialNumber(const QString &serialNumber) { m_ActivationCode = serialNumber; }
    void setFirstVersion(const QString &version) { m_FirstVersion = version; }
    QString getFirstVersion() const { return m_FirstVersion; }
    void setShouldSendStat(bool send) { m_SendAllowed = send; }
    void setIsQaMode(bool isQaMode) { m_IsQaMode = isQaMode; }

    QJsonObject createSerialNumberEvent(const QString &serial) const;
    QJsonObject createConnectEvent(const QString &connectionType) const;
    QJsonObject createFormVisitEvent(const QString &form) const;
    QJsonObject createUpdateEvent(const QString &version) const;
    QJsonObject createContactSupportEvent(bool isLastScanIncluded) const;
    // Also lists every screen: size in pixels, physical size, logical dpi.
    QJsonObject createSettingsEvent(const QString &interfaceLanguage, const QString &scanningHand) const;
    QJsonObject createScanEvent(const ScanEventParameters &parameters) const;

    // "text", "image", "numbers", "barcode"; the empty text for any other.
    static QString ScanTypeEnumToString(ScanType type);
    // 103 "left", 102 "right"; the empty text for any other value.
    static QString handSideEnumToString(HandSide hand);
    // "ok", "slow_bad", "jerky_bad" … "slow_jerky_textout_bad".
    static QString scanErrorsEnumToString(enumValidationResultStatus status);

    // The program's version as the statistics report it.
    static const QString kAppVersion;

private:
    Statistics() = default;
    QJsonObject header(const QString &type, const QString &subtype) const;

    QString m_ActivationCode;
    QString m_MachineId;
    QString m_Os;
    QString m_FirstVersion;
    bool m_SendAllowed = true;
    bool m_IsQaMode = false;
    Sender m_Sender;
    Observer m_Observer;
};

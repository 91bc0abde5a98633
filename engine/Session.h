#pragma once

#include "engine/SessionBase.h"

// The engine data connection's reader of packets and image messages; see
// SessionBase. A scan reads as a raw-image message and then a
// processed-image message; a click as a header alone.
class Session : public SessionBase
{
    Q_OBJECT
public:
    // Payloads above this size are refused whatever the header says.
    static constexpr qint64 MaxPayloadSize = 64 * 1024 * 1024;

    Session(QObject *parent, QTcpSocket *socket);

    int processScannerInfo(const char *data, int length) override;
    int processScannerSerialNumberInfo(const char *data, int length) override;
    int processData(const char *data, int length) override;
    // Announces a completed stage with the reader still holding the message.
    void handleState(enumRequestState state);

signals:
    void ScannerConnectedNameRecived(SessionBase *session, ScannerData data);
    void ScannerConnectedSerialNumberRecived(SessionBase *session, ScannerSerialNumber data);
    // Search-result packets are skipped, so this is never emitted.
    void ScannerDiscovered(SessionBase *session, ScannerSearchResult data);

private:
    int readHeader(const char *data, int length);
    int startPayload(enumRequestState stage, int width, int height, int length);
    int readPayload(bool complete, enumRequestState stage);
    void finishMessage();
};

#pragma once

#include "platform/SpeechSynthesisClient.h"

#include <QMutex>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// SynthesizeSpeech over the service's REST interface: a JSON body posted to
// "/v1/speech", signed with Signature Version 4 for the service "polly".
class PollyHttpClient : public SpeechSynthesisClient
{
public:
    PollyHttpClient();
    ~PollyHttpClient() override;

    void init() override;
    void shutdown() override;
    Outcome synthesizeSpeech(const Credentials &credentials, const ClientConfiguration &configuration,
                             const SynthesizeSpeechRequest &request) override;
    void abort() override;

private:
    static QString missingSetting(const Credentials &credentials, const ClientConfiguration &configuration);
    Outcome outcomeOf(QNetworkReply *reply, bool aborted) const;

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QMutex m_mutex;
    // The reply in progress, guarded by m_mutex.
    QNetworkReply *m_reply = nullptr;
    bool m_aborted = false;
};

#pragma once

#include "platform/net/AwsSignatureV4.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

// The cloud speech synthesis service's SynthesizeSpeech call, signed with
// the account's credentials. One client serves one thread at a time.
class SpeechSynthesisClient
{
public:
    using Credentials = AwsSignatureV4::Credentials;

    struct ClientConfiguration {
        // The service's region, such as "eu-west-1"; part of every signature.
        QString region;
        // The service's base address (scheme, host, port); empty means the
        // region's public endpoint.
        QUrl endpoint;
        // Bounds the wait for the connection and every later silence of the
        // transfer.
        int connectTimeoutMs = 10000;
    };

    struct SynthesizeSpeechRequest {
        // The service's names: "mp3"; "ssml" or "text".
        QString outputFormat;
        QString textType;
        // An SSML text is the content of the document: the client puts it
        // into the <speak> element the service requires.
        QString text;
        // The service's voice identifier; empty leaves the voice unset.
        QString voiceId;
    };

    enum class ErrorType {
        None,
        // The service could not be reached (refused, unknown host, time-out).
        NetworkConnection,
        // The call was not sent: the credentials or the region are not
        // configured.
        NotConfigured,
        // The call was not sent: the client is not initialised, or the
        // secure connection was refused.
        Client,
        // The service answered with an error status.
        Service,
        // abort() ended the call.
        Aborted,
    };

    struct Outcome {
        ErrorType error = ErrorType::None;
        // The audio stream on success.
        QByteArray audio;
        // The service's error message, or why the call failed; never holds
        // a credential.
        QString message;

        bool isSuccess() const { return error == ErrorType::None; }
    };

    virtual ~SpeechSynthesisClient() = default;

    // The platform's implementation.
    static std::unique_ptr<SpeechSynthesisClient> create();

    // Prepares the calling thread for calls; pairs with shutdown() on the
    // same thread.
    virtual void init() = 0;
    // Releases what init() prepared.
    virtual void shutdown() = 0;

    // Sends the request and blocks the calling thread, which runs its own
    // events meanwhile, until the service has answered or the call failed.
    // Needs init() on the calling thread.
    virtual Outcome synthesizeSpeech(const Credentials &credentials, const ClientConfiguration &configuration,
                                     const SynthesizeSpeechRequest &request) = 0;

    // Any thread: ends the call in progress, if any, with ErrorType::Aborted.
    // Later calls are not affected.
    virtual void abort() = 0;
};

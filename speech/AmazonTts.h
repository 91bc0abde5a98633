#pragma once

#include "platform/SpeechSynthesisClient.h"
#include "speech/TtsBase.h"

#include <memory>

// The speech engine that reads aloud through the cloud speech synthesis
// service: one SynthesizeSpeech call per chunk, MP3 audio, the voice chosen
// by language and voice name, the speed as an SSML prosody rate. The
// credentials, region and endpoint come from the service settings.
class AmazonTts : public TtsBase
{
public:
    explicit AmazonTts(std::unique_ptr<SpeechSynthesisClient> client = SpeechSynthesisClient::create(),
                       QObject *parent = nullptr);
    ~AmazonTts() override;

    // Blocks the calling thread until the service has answered or failed.
    bool bufferFile(const QString &text, const LanguageMeta &language, int speed, const QString &voice) override;

    // The service's voice for a language code (exact, letter case counts):
    // the female one for the voice name "female", the male one for any
    // other; empty when the language has no voice.
    static QString GetVoiceId(const QString &language, const QString &voice);
    static QString GetFemaleVoiceId(const QString &language);
    static QString GetMaleVoiceId(const QString &language);
    // The SSML prosody rate of a voice speed setting (-5 to 5).
    static QString GetSpeedString(int speed);
    // The speech error the user sees for a failed call.
    static TtsErrors PollyErrorsToTtsErrors(SpeechSynthesisClient::ErrorType error);
    // The SSML text of a chunk: the chunk, escaped, in a prosody element.
    static QString ssmlText(const QString &chunk, int speed);

protected:
    void abortSynthesis() override;

private:
    SpeechSynthesisClient::Outcome synthesize(const QString &text, const QString &voiceId, int speed);

    std::unique_ptr<SpeechSynthesisClient> m_client;
};

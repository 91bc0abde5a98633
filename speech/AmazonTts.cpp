/*
 * Turns a chunk of text into MP3 audio through a speech synthesis client. bufferFile() picks the
 * voice for the language, runs one synthesize() call between the client's init() and shutdown(),
 * then either appends the audio to m_audio or returns false, with an error event unless the
 * request was aborted. synthesize() reads the credentials, region and endpoint from the settings
 * at each call and sends the text as SSML, whose prosody element carries the speed.
 */
#include "speech/AmazonTts.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"
#include "speech/VoiceSpeed.h"

namespace {

const int kConnectTimeoutMs = 10000;

struct LanguageVoices {
    const char *language;
    const char *male;
    const char *female;
};

// Codes are compared exactly, so "en" finds Joey and Joanna while "en-US" finds nothing. Where one
// name fills both columns, as Liv does for "no", asking for male or female makes no difference.
const LanguageVoices kVoices[] = {
    {"en", "Joey", "Joanna"},      {"es", "Miguel", "Penelope"}, {"da", "Mads", "Naja"},
    {"nl", "Ruben", "Lotte"},      {"fr", "Mathieu", "Celine"},  {"de", "Hans", "Marlene"},
    {"is", "Karl", "Dora"},        {"it", "Giorgio", "Carla"},   {"ja", "Takumi", "Mizuki"},
    {"no", "Liv", "Liv"},          {"pl", "Jan", "Ewa"},         {"pt", "Cristiano", "Ines"},
    {"ro", "Carmen", "Carmen"},    {"ru", "Maxim", "Tatyana"},   {"sv", "Astrid", "Astrid"},
    {"tr", "Filiz", "Filiz"},      {"cy", "Gwyneth", "Gwyneth"}, {"ko", "Seoyeon", "Seoyeon"},
};

// Null when the language is not in the table; otherwise a pointer into static data, which the
// caller must not free.
const LanguageVoices *voicesOf(const QString &language)
{
    for (const LanguageVoices &voices : kVoices) {
        if (language == QLatin1String(voices.language))
            return &voices;
    }
    return nullptr;
}

// The five characters XML predefines as entities, so a chunk can neither
// end the prosody element nor add markup.
QString escapedForXml(const QString &text)
{
    QString result;
    // A lower bound only: an escaped character grows, '&' to five characters, so the string may
    // still reallocate.
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '\'': result += QLatin1String("&apos;"); break;
        case '"': result += QLatin1String("&quot;"); break;
        default: result += c; break;
        }
    }
    return result;
}

} // namespace

AmazonTts::AmazonTts(std::unique_ptr<SpeechSynthesisClient> client, QObject *parent)
    : TtsBase(parent)
    , m_client(std::move(client))
{
}

AmazonTts::~AmazonTts() = default;

QString AmazonTts::GetFemaleVoiceId(const QString &language)
{
    const LanguageVoices *voices = voicesOf(language);
    return voices ? QLatin1String(voices->female) : QString();
}

QString AmazonTts::GetMaleVoiceId(const QString &language)
{
    const LanguageVoices *voices = voicesOf(language);
    return voices ? QLatin1String(voices->male) : QString();
}

// Any voice other than exactly "female", the empty text included, gets the male one. The result is
// empty for a language without voices, which bufferFile() relies on to stop early.
QString AmazonTts::GetVoiceId(const QString &language, const QString &voice)
{
    return voice == QLatin1String("female") ? GetFemaleVoiceId(language) : GetMaleVoiceId(language);
}

QString AmazonTts::GetSpeedString(int speed)
{
    static const char *const rates[] = {"x-slow", "slow", "medium", "fast", "x-fast"};
    // The level, counted from Slowest, is the index: Slowest gives "x-slow" and Slowest + 2 gives
    // "medium". A level beyond Slowest + 4 would read past the array, so a new level needs a rate
    // here too.
    return QString::fromLatin1(rates[VoiceSpeed::level(speed) - VoiceSpeed::Slowest]);
}

TtsBase::TtsErrors AmazonTts::PollyErrorsToTtsErrors(SpeechSynthesisClient::ErrorType error)
{
    switch (error) {
    case SpeechSynthesisClient::ErrorType::NetworkConnection:
        return NO_INTERNET_CONNECTION;
    case SpeechSynthesisClient::ErrorType::NotConfigured:
        return NOT_SET_UP;
    // Aborted would also end up here, but bufferFile() filters it out before calling.
    default:
        return GENERAL_ERROR;
    }
}

QString AmazonTts::ssmlText(const QString &chunk, int speed)
{
    // Only the chunk needs escaping, as the rate comes from a fixed list. An unescaped chunk such
    // as "R&D" would make the SSML malformed.
    return QStringLiteral("<prosody rate = '") + GetSpeedString(speed) + QStringLiteral("'>") + escapedForXml(chunk)
        + QStringLiteral("</prosody>");
}

bool AmazonTts::bufferFile(const QString &text, const LanguageMeta &language, int speed, const QString &voice)
{
    const QString voiceId = GetVoiceId(language.id, voice);
    if (voiceId.isEmpty()) {
        // The service cannot speak without a voice; asking it would only
        // add a second report.
        qCDebug(lcSpeech) << "no voice for the language" << language.id;
        emit ttsErrorEvent(LANGUAGE_NOT_SUPPORTED);
        return false;
    }

    m_client->init();
    const SpeechSynthesisClient::Outcome outcome = synthesize(text, voiceId, speed);
    // Runs before the outcome is looked at, so success and failure both shut the client down.
    m_client->shutdown();

    if (outcome.isSuccess()) {
        qCDebug(lcSpeech) << "success";
        // Appended rather than assigned, so audio already buffered stays in front of this chunk's.
        m_audio.append(outcome.audio);
        return true;
    }
    qCDebug(lcSpeech).noquote() << outcome.message;
    qCDebug(lcSpeech) << "AmazonTts error occurred";
    // An aborted request raises no error event, yet the caller still gets false.
    if (outcome.error != SpeechSynthesisClient::ErrorType::Aborted)
        emit ttsErrorEvent(PollyErrorsToTtsErrors(outcome.error));
    return false;
}

SpeechSynthesisClient::Outcome AmazonTts::synthesize(const QString &text, const QString &voiceId, int speed)
{
    const GlobalSettings *settings = ProgramObjects::getSettings();
    const SpeechSynthesisClient::Credentials credentials{
        settings->getServiceSetting(ServiceSetting::SpeechAccessKeyId),
        settings->getServiceSetting(ServiceSetting::SpeechSecretKey),
        QString(),
    };
    SpeechSynthesisClient::ClientConfiguration configuration;
    configuration.region = settings->getServiceSetting(ServiceSetting::SpeechRegion);
    configuration.endpoint = QUrl(settings->getServiceSetting(ServiceSetting::SpeechEndpoint));
    configuration.connectTimeoutMs = kConnectTimeoutMs;

    SpeechSynthesisClient::SynthesizeSpeechRequest request;
    request.outputFormat = QStringLiteral("mp3");
    // Has to match what ssmlText() builds: the prosody markup sets the speed only when the text is
    // declared as SSML.
    request.textType = QStringLiteral("ssml");
    request.text = ssmlText(text, speed);
    request.voiceId = voiceId;
    return m_client->synthesizeSpeech(credentials, configuration, request);
}

void AmazonTts::abortSynthesis()
{
    m_client->abort();
}

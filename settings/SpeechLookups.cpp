#include "settings/SpeechLookups.h"

namespace {

// Plain pointers are initialised before any code runs, so they can be
// installed during static initialisation in any order.
SpeechLookups::VoiceFromId s_voiceFromId = nullptr;
SpeechLookups::LanguageInstalled s_languageInstalled = nullptr;

} // namespace

void SpeechLookups::install(VoiceFromId voiceFromId, LanguageInstalled languageInstalled)
{
    s_voiceFromId = voiceFromId;
    s_languageInstalled = languageInstalled;
}

bool SpeechLookups::getVoiceFromId(const QString &id, QtSpeech::VoiceName &voice)
{
    return s_voiceFromId && s_voiceFromId(id, voice);
}

bool SpeechLookups::isLanguageInstalled(const QString &language)
{
    return s_languageInstalled && s_languageInstalled(language);
}

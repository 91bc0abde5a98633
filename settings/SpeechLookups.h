#pragma once

#include "settings/VoiceName.h"

#include <QString>

// What the settings ask of the read-aloud controller above them (its voice
// catalogue look-up and its list of installed speech languages). app/
// installs the controller's answers while the program's library loads.
class SpeechLookups
{
public:
    using VoiceFromId = bool (*)(const QString &id, QtSpeech::VoiceName &voice);
    using LanguageInstalled = bool (*)(const QString &language);

    SpeechLookups() = delete;

    // Installs both in place of those installed before (nullptr removes
    // them).
    static void install(VoiceFromId voiceFromId, LanguageInstalled languageInstalled);

    // The voice of that id into voice; false, voice left alone, when the id
    // is unknown or nothing is installed.
    static bool getVoiceFromId(const QString &id, QtSpeech::VoiceName &voice);
    // True when the speech language is installed; false when nothing is.
    static bool isLanguageInstalled(const QString &language);
};

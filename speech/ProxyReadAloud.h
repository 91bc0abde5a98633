#pragma once

#include "speech/QtSpeech.h"

#include <QString>

class GlobalSettings;
class HttpRequestWorker;

// Reading a text aloud through the maker's speech proxy in the voice and at
// the speed the user chose.
class ProxyReadAloud
{
public:
    // The proxy's name of a voice: "female" and "male" as they are, "female"
    // for any other voice.
    static QString proxyVoice(const QtSpeech::VoiceName &voice);
    // Queues text in language (a language id) on proxy with the voice and
    // speed of settings, and returns at once. Nothing is read without a
    // proxy or settings.
    static void read(HttpRequestWorker *proxy, const GlobalSettings *settings, const QString &text,
                     const QString &language);
};

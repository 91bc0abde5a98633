/*
 * Combines the stored voice and speed with a text into one request for the proxy worker.
 */
#include "speech/ProxyReadAloud.h"

#include "settings/GlobalSettings.h"
#include "speech/HttpRequestWorker.h"

QString ProxyReadAloud::proxyVoice(const QtSpeech::VoiceName &voice)
{
    // The match is exact, so "Male" with a capital letter is read as "female".
    if (voice.name == QLatin1String("female") || voice.name == QLatin1String("male"))
        return voice.name;
    return QStringLiteral("female");
}

void ProxyReadAloud::read(HttpRequestWorker *proxy, const GlobalSettings *settings, const QString &text,
                          const QString &language)
{
    if (!proxy || !settings)
        return;
    QtSpeech::VoiceName voice;
    settings->getVoice(voice);
    int speed = 0;
    settings->getVoiceSpeed(speed);
    proxy->invokeHttpRequestWorker(text, proxyVoice(voice), language, speed);
}

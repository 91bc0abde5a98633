#pragma once

#include "support/FakeWebServer.h"

#include <QJsonObject>
#include <QStringList>

// The cloud speech service's SynthesizeSpeech call over HTTPS on 127.0.0.1.
// A call is accepted only when the Signature Version 4 recomputed from the
// bytes received, with the service's own copy of the credentials, equals
// the one sent; an accepted call is answered with the audio
// "audio[" + the request's Text + "]", or with the failure set.
class FakeSpeechService
{
public:
    static const QString kAccessKeyId;
    static const QString kSecretKey;
    static const QString kRegion;

    FakeSpeechService();

    bool isListening() const { return m_server.isListening(); }
    // The address to configure as the service's endpoint.
    QUrl endpoint() const { return m_server.url(QString()); }

    // Answers every accepted call with this status and body instead.
    void setFailure(int status, const QByteArray &body);
    // Answers every accepted call with this audio (real MP3 for a player)
    // instead of audioFor().
    void setAudio(const QByteArray &audio);

    // The audio that answers a call for this SSML document.
    static QByteArray audioFor(const QString &text);

    QList<FakeWebServer::Request> requests() const { return m_server.requests(); }
    // The JSON bodies of the calls received, in order.
    QList<QJsonObject> bodies() const;
    // Why calls were refused, in order; empty when every call was accepted.
    QStringList rejections() const;

    // Empty when the request carries a valid signature; otherwise why not.
    static QString checkSignature(const FakeWebServer::Request &request);

private:
    FakeWebServer::Response answer(const FakeWebServer::Request &request);

    mutable QMutex m_mutex;
    FakeWebServer::Response m_failure;
    QByteArray m_audio;
    QStringList m_rejections;
    // Last, so its thread has stopped answering before what answer() uses
    // is gone.
    FakeWebServer m_server{FakeWebServer::Scheme::Https};
};

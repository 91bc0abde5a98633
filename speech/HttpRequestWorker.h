#pragma once

#include "speech/TtsBase.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QMediaPlayer;
class QNetworkAccessManager;
class QNetworkReply;

// The proxy's speed digit, "1" (slowest) to "5", for a voice speed setting.
QString getSpeedString(int speed);

// Writes data to the file at path, replacing its content; false (with a log
// line) when the file cannot be written.
bool writeToFile(const QString &path, const QByteArray &data);

// Reads texts aloud through the maker's speech proxy: one GET per text for
// MP3 audio, played answer after answer. Lives on a thread of its own; its
// player, made for the first answer, belongs to the thread that created the
// worker.
class HttpRequestWorker : public QObject
{
    Q_OBJECT

public:
    explicit HttpRequestWorker(QObject *parent = nullptr);
    ~HttpRequestWorker() override;

    // Any thread: queues one reading onto the worker's thread and returns
    // at once. voice is "female" or "male", language a language id.
    void invokeHttpRequestWorker(const QString &text, const QString &voice, const QString &language, int speed);

    // The query of a reading, encoded, in the proxy's item order: voice,
    // language, speed, token, text. In the text a blank becomes "+" and ";"
    // becomes "."; everything else that is not a plain letter, digit or
    // "-._~" is percent-encoded, "+" included.
    static QByteArray query(const QString &text, const QString &voice, const QString &language, int speed,
                            const QString &token);

public slots:
    void sendTtsRequest(const QString &text, const QString &voice, const QString &language, int speed);
    void finishedSlot(QNetworkReply *reply);

signals:
    void ttsErrorEvent(TtsBase::TtsErrors ttsError);
    void finished();

private:
    void reportError(QNetworkReply *reply);
    void playNext();
    void playbackEnded(quint64 serial);

    QNetworkAccessManager *m_manager;
    // Lives on the thread that created the worker and owns the player;
    // the player is reached there only.
    QObject *m_playerHost;
    QMediaPlayer *m_player = nullptr;
    // Answers waiting for the playback before them to end, oldest first.
    QList<QByteArray> m_waiting;
    // The playback in progress, if any, by serial number.
    bool m_playing = false;
    quint64 m_serial = 0;
};

#pragma once

#include "settings/LangageCommon.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcSpeech)

// Base of the speech engines: cuts a text into chunks, has the subclass
// synthesise each chunk into MP3 audio, writes the audio to the engine's
// temporary file and plays it.
//
// The engine and its player belong to the thread that creates the engine;
// speech() may run on another thread, and every player step it takes is
// carried into the engine's thread in call order. The playing state lives
// on the engine's thread only.
class TtsBase : public QObject
{
    Q_OBJECT

public:
    // Speech errors for the user; the names are the translation keys the
    // mini window shows. GENERAL_ERROR: the service refused or failed.
    enum TtsErrors {
        NO_INTERNET_CONNECTION = 0,
        LANGUAGE_NOT_SUPPORTED = 1,
        GENERAL_ERROR = 2,
        // No speech service address (or credentials) is configured.
        NOT_SET_UP = 3,
    };
    Q_ENUM(TtsErrors)

    // Longest chunk a synthesis call is given, counted with its final blank,
    // unless a single word is longer.
    static constexpr int kChunkLength = 200;

    explicit TtsBase(QObject *parent = nullptr);
    ~TtsBase() override;

    // Makes the player and connects its reports to the engine, on the first
    // call only; nothing else loads the media framework, so an engine that
    // never speaks costs none. Call it on the engine's thread before the
    // first speech(): a speech() without a player is a speech error. From
    // another thread the player is made when the engine's thread gets to it.
    void init();

    // Synthesises text chunk by chunk and hands the audio to the player.
    // Returns when playback has been handed over or the attempt failed
    // (error(), and ttsErrorEvent() when the user must know why). Stops a
    // playback still running first.
    void speech(const QString &text, const LanguageMeta &language, int speed, const QString &voice);

    // Any thread: the speech() call in progress, or else the next one, ends
    // without playing, and a synthesis in progress is abandoned; in force
    // until clearCancel().
    void cancel();
    void clearCancel();

    // The chunks speech() synthesises for text, in order: the trimmed text
    // cut at blanks, each chunk ending with a blank.
    static QStringList chunks(const QString &text);

    // The temporary MP3 file of an audio player: in the user settings folder,
    // "tempAudio_" + the user name + "_" + owner + ".mp3".
    static QString temporaryAudioPath(const QString &owner);
    // This engine's temporary audio file.
    QString audioFilePath() const { return m_audioFilePath; }

    // Produces the audio of one chunk and appends it to m_audio; true on
    // success. A subclass that fails reports why with ttsErrorEvent() first.
    virtual bool bufferFile(const QString &text, const LanguageMeta &language, int speed, const QString &voice);

public slots:
    void errorSlot(QMediaPlayer::Error error);
    void state(QMediaPlayer::State state);
    void mediaStatus(QMediaPlayer::MediaStatus status);

signals:
    void stopped();
    void error();
    void completed();
    void ttsErrorEvent(TtsBase::TtsErrors ttsError);

protected:
    bool isCancelled() const { return m_cancelled; }
    // Called by cancel() on the cancelling thread: ends a synthesis call in
    // progress on the speaking thread.
    virtual void abortSynthesis() {}

    // The audio of the text being spoken; bufferFile appends to it.
    QByteArray m_audio;

private:
    enum PlayingState { Idle = 0, Playing = 1, Preparing = 2 };

    void onOwnThread(const std::function<void()> &step);
    // Engine-thread steps of speech().
    void beginPlayback();
    void startPlayback(const QString &path);
    void abandonPlayback();
    void finishPlayback();
    void setPlayerAvailability(QMultimedia::AvailabilityStatus availability);
    void makePlayer();

    bool synthesise(const QString &text, const LanguageMeta &language, int speed, const QString &voice);
    bool writeAudioFile();

    QString m_audioFilePath;
    QMediaPlayer *m_player = nullptr;
    PlayingState m_state = Idle;
    // False until the player has been given the current text's audio: its
    // reports before that belong to an earlier playback.
    bool m_mediaGiven = false;
    std::atomic<bool> m_playerAvailable{false};
    std::atomic<bool> m_cancelled{false};
};

Q_DECLARE_METATYPE(TtsBase::TtsErrors)

/*
 * Turns a text into one MP3 file and plays it. speech() gathers the audio of all chunks in
 * m_audio, writes the file and sends its player steps through onOwnThread(), while the player's
 * reports drive m_state back to Idle and raise completed(). The two atomics, m_cancelled and
 * m_playerAvailable, are what the speaking thread reads directly. The player has to exist before
 * speech() checks for it.
 */
#include "speech/TtsBase.h"

#include "platform/SafeFileWriter.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QThread>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSpeech, "quovi.speech.tts")

namespace {
const int kVolume = 50;
}

TtsBase::TtsBase(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<TtsBase::TtsErrors>("TtsBase::TtsErrors");
}

TtsBase::~TtsBase() = default;

void TtsBase::init()
{
    onOwnThread([this] { makePlayer(); });
}

void TtsBase::makePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this, QMediaPlayer::StreamPlayback);
    // The signal connected next reports changes only, so the present value is fetched once.
    setPlayerAvailability(m_player->availability());
    connect(m_player, QOverload<QMultimedia::AvailabilityStatus>::of(&QMediaPlayer::availabilityChanged), this,
            &TtsBase::setPlayerAvailability);
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &TtsBase::errorSlot);
    connect(m_player, &QMediaPlayer::stateChanged, this, &TtsBase::state);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &TtsBase::mediaStatus);
}

QString TtsBase::temporaryAudioPath(const QString &owner)
{
    return GlobalSettings::s_UserSettingsPath + QStringLiteral("/tempAudio_") + ProgramObjects::getSettings()->getUserName()
        + QLatin1Char('_') + owner + QStringLiteral(".mp3");
}

QStringList TtsBase::chunks(const QString &text)
{
    QStringList result;
    QString chunk;
    const QStringList words = text.trimmed().split(QLatin1Char(' '));
    for (const QString &word : words) {
        // The sum leaves room for the blank added below. With 195 characters gathered, a word of 4
        // gives 199 and fits, making 200 with its blank; a word of 5 gives 200 and opens a new
        // chunk. An overlong word stays whole.
        if (!chunk.isEmpty() && chunk.length() + word.length() >= kChunkLength) {
            result.append(chunk);
            chunk.clear();
        }
        chunk += word + QLatin1Char(' ');
    }
    // An empty text still yields one chunk, a single blank, as split() returns one empty word for
    // it.
    result.append(chunk);
    return result;
}

void TtsBase::speech(const QString &text, const LanguageMeta &language, int speed, const QString &voice)
{
    onOwnThread([this] { beginPlayback(); });
    m_audio.clear();
    m_audioFilePath = temporaryAudioPath(QString());

    if (!m_playerAvailable) {
        qCDebug(lcSpeech) << "no media player is available";
        onOwnThread([this] { abandonPlayback(); });
        emit error();
        emit ttsErrorEvent(GENERAL_ERROR);
        return;
    }
    const bool synthesised = synthesise(text, language, speed, voice);
    // Asked before the result is looked at, because a cancelled synthesis returns false too and
    // must end without error().
    if (isCancelled()) {
        onOwnThread([this] { abandonPlayback(); });
        return;
    }
    if (!synthesised) {
        onOwnThread([this] { abandonPlayback(); });
        emit error();
        return;
    }
    if (!writeAudioFile()) {
        onOwnThread([this] { abandonPlayback(); });
        emit error();
        emit ttsErrorEvent(GENERAL_ERROR);
        return;
    }
    // The step may run later on the engine's thread, so it gets its own copy of the path.
    const QString path = m_audioFilePath;
    onOwnThread([this, path] { startPlayback(path); });
}

bool TtsBase::synthesise(const QString &text, const LanguageMeta &language, int speed, const QString &voice)
{
    const QStringList parts = chunks(text);
    for (const QString &chunk : parts) {
        if (isCancelled() || !bufferFile(chunk, language, speed, voice))
            return false;
    }
    return true;
}

// Written to a new file that then replaces the old one, so a player still
// reading the previous audio keeps it and nothing waits for its release.
bool TtsBase::writeAudioFile()
{
    QString error;
    if (!SafeFileWriter::write(m_audioFilePath, m_audio, {}, &error)) {
        qCWarning(lcSpeech).noquote() << "cannot write the audio file" << m_audioFilePath << "-" << error;
        return false;
    }
    return true;
}

bool TtsBase::bufferFile(const QString &, const LanguageMeta &, int, const QString &)
{
    qCDebug(lcSpeech) << "bufferFile  - Ttsbase";
    return false;
}

void TtsBase::cancel()
{
    // Set before the abort, so that the speaking thread finds the flag when its call breaks off.
    m_cancelled = true;
    abortSynthesis();
}

void TtsBase::clearCancel()
{
    m_cancelled = false;
}

// Queued steps for one receiver run in the order they were posted, so a begin comes before its
// start or abandon.
void TtsBase::onOwnThread(const std::function<void()> &step)
{
    if (QThread::currentThread() == thread())
        step();
    else
        QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
}

void TtsBase::beginPlayback()
{
    // Stopped while the old flags still hold, so that a report raised inside stop() counts for the
    // old playback.
    if (m_player)
        m_player->stop();
    m_state = Preparing;
    m_mediaGiven = false;
}

void TtsBase::startPlayback(const QString &path)
{
    // Set first, since setMedia() and play() may raise reports before they return.
    m_mediaGiven = true;
    m_player->setMedia(QUrl::fromLocalFile(path));
    m_player->setVolume(kVolume);
    m_player->play();
}

void TtsBase::abandonPlayback()
{
    m_state = Idle;
    m_mediaGiven = false;
}

void TtsBase::finishPlayback()
{
    // Idle comes before stop(), which can call state() again at once; that call then finds nothing
    // to finish, and completed() is emitted once.
    m_state = Idle;
    m_player->stop();
    emit completed();
}

void TtsBase::setPlayerAvailability(QMultimedia::AvailabilityStatus availability)
{
    m_playerAvailable = availability == QMultimedia::Available;
}

void TtsBase::errorSlot(QMediaPlayer::Error)
{
    if (!m_mediaGiven)
        return;
    qCDebug(lcSpeech) << "player error:" << m_player->errorString();
    m_state = Idle;
    emit error();
}

void TtsBase::state(QMediaPlayer::State state)
{
    // Nothing may sound while idle: a player that starts after an error or an abandoned attempt is
    // stopped again.
    if (state != QMediaPlayer::StoppedState && m_state == Idle) {
        m_player->stop();
        return;
    }
    if (!m_mediaGiven)
        return;
    if (state == QMediaPlayer::PlayingState) {
        m_state = Playing;
    } else if (state == QMediaPlayer::StoppedState) {
        if (m_state != Idle)
            finishPlayback();
        emit stopped();
    }
}

void TtsBase::mediaStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::EndOfMedia:
    case QMediaPlayer::InvalidMedia:
        // The end of a file can show as a status or as a stopped state, in either order. The first
        // report finishes the playback and the other finds Idle.
        if (m_mediaGiven && m_state != Idle)
            finishPlayback();
        break;
    default:
        break;
    }
}

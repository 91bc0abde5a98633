/*
 * Fetches spoken audio over HTTP and plays the answers one after another, with the work split
 * between two threads. A reading is queued onto the worker's thread and becomes a GET there; a
 * successful answer joins m_waiting, and playNext() writes the oldest one to the temporary file
 * and posts its playback to the thread of m_playerHost. The player's reports return as queued
 * calls of playbackEnded(), which lets the next answer go. The waiting list, the playing flag and
 * the serial are used on the worker's thread, the player on the host's, so neither side takes a
 * lock.
 */
#include "speech/HttpRequestWorker.h"

#include "platform/SafeFileWriter.h"
#include "platform/net/NetworkHelpers.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"
#include "speech/VoiceSpeed.h"

#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

const QString kPath = QStringLiteral("/Prod/synthesize");
const QString kAudioOwner = QStringLiteral("proxy");
const QByteArray kLanguageNotSupported = QByteArrayLiteral("LANGUAGE_NOT_SUPPORTED");
const int kVolume = 50;

QByteArray queryItem(const char *name, const QString &value)
{
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

// The order of the replacements matters: a "+" in the text is already "%2B" when encoded blanks
// turn into "+", so the two stay distinct. "a b;c+d" becomes "a+b.c%2Bd", and a typed "%20"
// becomes "%2520", which the last step leaves alone.
QByteArray textValue(QString text)
{
    text.replace(QLatin1Char(';'), QLatin1Char('.'));
    return QUrl::toPercentEncoding(text).replace("%20", "+");
}

QList<QByteArray> queryItems(const QString &text, const QString &voice, const QString &language, int speed,
                             const QString &token)
{
    // The text item is put together by hand because textValue() has encoded it already;
    // queryItem() would turn its "+" into "%2B".
    return {queryItem("voice", voice), queryItem("language", language), queryItem("speed", getSpeedString(speed)),
            queryItem("token", token), "text=" + textValue(text)};
}

} // namespace

QString getSpeedString(int speed)
{
    return QString::number(VoiceSpeed::level(speed));
}

bool writeToFile(const QString &path, const QByteArray &data)
{
    QString error;
    if (!SafeFileWriter::write(path, data, {}, &error)) {
        qCWarning(lcSpeech).noquote() << "cannot write the audio file" << path << "-" << error;
        return false;
    }
    return true;
}

// The manager is a child and moves with the worker to another thread. The player host has no
// parent, so it stays on the thread that runs this constructor.
HttpRequestWorker::HttpRequestWorker(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_playerHost(new QObject)
{
    // Lets ttsErrorEvent carry its argument through a queued connection to a receiver on another
    // thread.
    qRegisterMetaType<TtsBase::TtsErrors>("TtsBase::TtsErrors");
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpRequestWorker::finishedSlot);
}

HttpRequestWorker::~HttpRequestWorker()
{
    // The player belongs to the thread that created the worker.
    m_playerHost->deleteLater();
}

void HttpRequestWorker::invokeHttpRequestWorker(const QString &text, const QString &voice, const QString &language,
                                                int speed)
{
    // The strings are captured by value, since the call runs after the caller has returned.
    QMetaObject::invokeMethod(
        this, [this, text, voice, language, speed] { sendTtsRequest(text, voice, language, speed); },
        Qt::QueuedConnection);
}

QByteArray HttpRequestWorker::query(const QString &text, const QString &voice, const QString &language, int speed,
                                    const QString &token)
{
    return queryItems(text, voice, language, speed, token).join('&');
}

void HttpRequestWorker::sendTtsRequest(const QString &text, const QString &voice, const QString &language, int speed)
{
    const GlobalSettings *settings = ProgramObjects::getSettings();
    const QString address = settings->getServiceSetting(ServiceSetting::SpeechProxyAddress);
    const QString token = settings->getServiceSetting(ServiceSetting::SpeechProxyToken);
    if (address.isEmpty() || token.isEmpty()) {
        qCDebug(lcSpeech) << "the speech proxy is not configured";
        emit ttsErrorEvent(TtsBase::NOT_SET_UP);
        return;
    }

    const QByteArray base = address.toUtf8() + kPath.toUtf8() + '?';
    const QList<QByteArray> items = queryItems(text, voice, language, speed, token);
    // The items are percent-encoded already, so the URL is parsed as encoded bytes.
    QNetworkRequest request(QUrl::fromEncoded(base + items.join('&'), QUrl::StrictMode));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("audio/mpeg"));
    m_manager->get(request);

    qCDebug(lcSpeech) << "speech proxy request for a text of" << text.size() << "characters";
}

void HttpRequestWorker::finishedSlot(QNetworkReply *reply)
{
    // Deletion is deferred because this slot runs inside the manager's signal for the reply, and
    // the body is still to be read.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        reportError(reply);
        return;
    }
    // Answers play in the order they arrive, which need not be the order of the requests.
    m_waiting.append(reply->readAll());
    if (!m_playing)
        playNext();
}

void HttpRequestWorker::reportError(QNetworkReply *reply)
{
    QByteArray body = reply->readAll();
    // The comparison below needs the exact bytes, so anything from the first zero byte on is cut
    // off.
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    qCDebug(lcSpeech).noquote() << reply->errorString();
    qCDebug(lcSpeech).noquote() << QString::fromLatin1(body);
    if (isConnectionFailure(reply->error()))
        emit ttsErrorEvent(TtsBase::NO_INTERNET_CONNECTION);
    else
        emit ttsErrorEvent(body == kLanguageNotSupported ? TtsBase::LANGUAGE_NOT_SUPPORTED : TtsBase::GENERAL_ERROR);
}

// One answer at a time: the next is written and played only when the
// player has ended the one before, so no playback is cut or overwritten.
void HttpRequestWorker::playNext()
{
    // Loops only past answers that could not be written: each is reported and dropped. The first
    // one written starts its playback and leaves the loop.
    while (!m_waiting.isEmpty()) {
        const QString path = TtsBase::temporaryAudioPath(kAudioOwner);
        if (!writeToFile(path, m_waiting.takeFirst())) {
            emit ttsErrorEvent(TtsBase::GENERAL_ERROR);
            continue;
        }
        // Set before the playback is posted, so an answer arriving in between waits instead of
        // overwriting the file.
        m_playing = true;
        const quint64 serial = ++m_serial;
        const QPointer<HttpRequestWorker> self(this);
        QMetaObject::invokeMethod(
            m_playerHost,
            [this, self, path, serial] {
                if (!self)
                    return;
                if (!m_player)
                    m_player = new QMediaPlayer(m_playerHost);
                QMediaPlayer *player = m_player;
                // Reports of this playback reach the worker with its serial.
                auto ended = [self, serial] {
                    if (self)
                        QMetaObject::invokeMethod(self, [self, serial] { self->playbackEnded(serial); },
                                                  Qt::QueuedConnection);
                };
                // Drops the connections of the previous playback; otherwise they would pile up on
                // the reused player and report old serials.
                disconnect(player, nullptr, this, nullptr);
                // Direct because this object lives on the worker's thread: the lambda runs on the
                // player's thread, and ended() alone crosses over.
                connect(player, &QMediaPlayer::stateChanged, this, [ended](QMediaPlayer::State state) {
                    if (state == QMediaPlayer::StoppedState)
                        ended();
                }, Qt::DirectConnection);
                connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, ended,
                        Qt::DirectConnection);
                player->setMedia(QUrl::fromLocalFile(path));
                player->setVolume(kVolume);
                qCDebug(lcSpeech) << "playing file";
                player->play();
                qCDebug(lcSpeech).noquote() << player->errorString();
            },
            Qt::QueuedConnection);
        return;
    }
}

void HttpRequestWorker::playbackEnded(quint64 serial)
{
    // One playback can report twice, by an error and by a stop. If 3 fails, its first report
    // starts 4; the second still carries 3, differs from m_serial and is dropped, so 4 is not
    // taken for ended.
    if (!m_playing || serial != m_serial)
        return;
    m_playing = false;
    playNext();
}

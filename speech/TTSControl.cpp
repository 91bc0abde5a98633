/*
 * Takes reading requests from its callers and passes them through a queue to a worker thread, with
 * a generation number deciding which are still wanted. sayAloud() stamps a request with the
 * current generation and stopSayAloud() raises it, so beginRequest() and isCurrent() refuse
 * whatever was stamped before. The worker brackets an accepted request with beginRequest() and
 * endRequest(); in between, m_requestInProgress tells a stop to cancel the engine.
 */
#include "speech/TTSControl.h"

#include "engine/ProcessedImageData.h"
#include "speech/TTSWorker.h"
#include "speech/TtsBase.h"

#include <QStringList>

TTSControl::TTSControl(QSharedPointer<TtsBase> engine, QObject *parent)
    : QThread(parent)
    , m_engine(engine)
{
}

TTSControl::~TTSControl()
{
    // The worker must be told to end first: after quit() has ended the event loop, run() still
    // waits for it.
    shutDownWorker();
    quit();
    wait();
}

bool TTSControl::getVoiceFromId(const QString &id, QtSpeech::VoiceName &voice)
{
    const QList<QtSpeech::VoiceName> voices = QtSpeech_v1::QtSpeech::voices();
    for (const QtSpeech::VoiceName &candidate : voices) {
        if (candidate.id == id) {
            voice = candidate;
            return true;
        }
    }
    return false;
}

bool TTSControl::isLanguageInstalled(const QString &language)
{
    static const QStringList installed{
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("da"), QStringLiteral("nl"),
        QStringLiteral("de"), QStringLiteral("is"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("no"),
        QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ro"), QStringLiteral("ru"), QStringLiteral("sv"),
        QStringLiteral("tr"), QStringLiteral("cy"),
    };
    for (const QString &code : installed) {
        if (language.contains(code, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void TTSControl::run()
{
    TTSWorker worker;
    worker.init(m_engine, this);
    worker.start(QThread::InheritPriority);
    exec();
    shutDownWorker();
    // The worker is a local of this function and must have ended before it is destroyed.
    worker.wait();
}

void TTSControl::shutDownWorker()
{
    m_queue.close();
    m_engine->cancel();
}

void TTSControl::sayAloud(DataReq data)
{
    m_engine->init();
    // Held across stamp and put, so a stop falls wholly before or wholly after the request.
    QMutexLocker locker(&m_mutex);
    m_queue.put(QSharedPointer<QueuedRequest>::create(QueuedRequest{data, m_generation}));
}

void TTSControl::onSayAloudCompleted()
{
    qCDebug(lcSpeech) << "TTSWorker::onSayAloudCompleted";
    emit sayAloudCompleted();
}

void TTSControl::stopSayAloud()
{
    QMutexLocker locker(&m_mutex);
    // Reaches the request that clear() cannot: one already taken from the queue. Stamped 0, it
    // meets generation 1 and is refused.
    ++m_generation;
    m_queue.clear();
    if (m_requestInProgress)
        m_engine->cancel();
    qCDebug(lcSpeech) << " TTSWorker::stopSayAloud";
}

QList<QtSpeech::VoiceName> TTSControl::getAvailableVoices()
{
    return QtSpeech_v1::QtSpeech::voices();
}

void TTSControl::setDefaultVoice(QtSpeech::VoiceName voice)
{
    QMutexLocker locker(&m_mutex);
    m_defaultVoice = voice;
}

void TTSControl::setDefaultVoiceSpeed(int speed)
{
    QMutexLocker locker(&m_mutex);
    m_defaultSpeed = speed;
}

void TTSControl::testVoice()
{
    stopSayAloud();
    QSharedPointer<ProcessedImageData> item(new ProcessedImageData);
    item->setScanType(SCAN_TEXT);
    const QString sentence = QStringLiteral("testing one two three");
    item->set_Text(&sentence);
    sayAloud(DataReq(item, LanguageMeta(), false));
}

bool TTSControl::beginRequest(const QueuedRequest &queued, QtSpeech::VoiceName *voice, int *speed)
{
    QMutexLocker locker(&m_mutex);
    if (queued.generation != m_generation)
        return false;
    m_requestInProgress = true;
    // Lifts a cancel meant for an earlier request. Under the lock, a later stop finds the request
    // in progress and cancels again.
    m_engine->clearCancel();
    *voice = m_defaultVoice;
    *speed = m_defaultSpeed;
    return true;
}

bool TTSControl::isCurrent(const QueuedRequest &queued)
{
    QMutexLocker locker(&m_mutex);
    return queued.generation == m_generation;
}

void TTSControl::endRequest()
{
    QMutexLocker locker(&m_mutex);
    m_requestInProgress = false;
}

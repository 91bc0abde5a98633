#pragma once

#include "engine/DataReq.h"
#include "settings/BlockingQueue.h"
#include "speech/QtSpeech.h"

#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QThread>

class TtsBase;
class TTSWorker;

// The read-aloud service for scanned items. Requests are queued at once;
// the worker thread resolves each one's text (waiting for a translation
// when one is asked for) and has the speech engine speak it, one request
// after the other in queue order. The object belongs to the GUI thread and
// none of its slots waits for the worker.
class TTSControl : public QThread
{
    Q_OBJECT

public:
    explicit TTSControl(QSharedPointer<TtsBase> engine, QObject *parent = nullptr);
    // Drops the queue, abandons the request in progress and ends the worker
    // and the controller thread before it returns.
    ~TTSControl() override;

    // Copies the first voice of the catalogue whose id equals id exactly
    // into voice and returns true; leaves voice as it was and returns false
    // when none does.
    static bool getVoiceFromId(const QString &id, QtSpeech::VoiceName &voice);

    // True when the speech language name contains, in any letter case, one of
    // the language codes the offline speech voices cover. A plain substring
    // test: "Swedish" matches through "is".
    static bool isLanguageInstalled(const QString &language);

signals:
    // The engine has finished playing a request.
    void sayAloudCompleted();

public slots:
    // Queues one request; a request whose text turns out blank is skipped.
    // The first request makes the engine's player, on the engine's thread
    // (the GUI thread, which this slot runs on).
    void sayAloud(DataReq data);
    void onSayAloudCompleted();
    // Drops the queued requests and abandons the one in progress (its audio
    // is not played); audio already playing plays on. Returns at once.
    void stopSayAloud();
    QList<QtSpeech::VoiceName> getAvailableVoices();
    // Used from the next request on.
    void setDefaultVoice(QtSpeech::VoiceName voice);
    void setDefaultVoiceSpeed(int speed);
    // Stops reading and reads "testing one two three" in English with the
    // current voice and speed.
    void testVoice();

protected:
    // Starts the worker, runs the event loop, and ends the worker.
    void run() override;

private:
    friend class TTSWorker;

    // One queued request and the stop generation it was queued in.
    struct QueuedRequest {
        DataReq request;
        quint64 generation;
    };

    // What the worker needs to speak a request it has taken; false when
    // the request was queued before a stop.
    bool beginRequest(const QueuedRequest &queued, QtSpeech::VoiceName *voice, int *speed);
    // False when a stop came after beginRequest.
    bool isCurrent(const QueuedRequest &queued);
    void endRequest();
    void shutDownWorker();

    QSharedPointer<TtsBase> m_engine;
    BlockingQueue<QueuedRequest> m_queue;
    // Guards the fields below; never held while waiting for anything.
    QMutex m_mutex;
    QtSpeech::VoiceName m_defaultVoice;
    int m_defaultSpeed = 0;
    quint64 m_generation = 0;
    bool m_requestInProgress = false;
};

#pragma once

#include "speech/TtsBase.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

// A speech engine whose synthesis is scripted: it records every chunk it
// is asked for and appends "chunk[" + text + "]" (or the audio set) to the
// engine's audio. Usable from any thread.
class FakeTtsEngine : public TtsBase
{
public:
    struct Call {
        QString text;
        QString language;
        int speed = 0;
        QString voice;
    };

    explicit FakeTtsEngine(QObject *parent = nullptr);

    // The audio of every chunk from now on.
    void setAudio(const QByteArray &audio);
    // The call with this number (0 for the first of the engine's life)
    // fails and reports error.
    void failCall(int number, TtsErrors error);
    // While held, a call waits (recorded already) until release() or a
    // cancel.
    void hold();
    void release();

    QList<Call> calls() const;
    QStringList texts() const;
    // Waits until at least n calls have been recorded; false after timeoutMs.
    bool waitForCalls(int n, int timeoutMs = 5000) const;

    bool bufferFile(const QString &text, const LanguageMeta &language, int speed, const QString &voice) override;

protected:
    void abortSynthesis() override;

private:
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    QList<Call> m_calls;
    QByteArray m_audioOfChunk;
    int m_failingCall = -1;
    TtsErrors m_failure = GENERAL_ERROR;
    bool m_held = false;
    bool m_aborted = false;
};

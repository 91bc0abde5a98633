/*
 * Records each synthesis call, then holds it, fails it or appends its audio. The calling thread
 * waits inside bufferFile() while another one releases or aborts it; one mutex guards the script,
 * and one condition announces new calls as well as the end of a hold.
 */
#include "support/FakeTtsEngine.h"

#include <QDeadlineTimer>

FakeTtsEngine::FakeTtsEngine(QObject *parent)
    : TtsBase(parent)
{
}

void FakeTtsEngine::setAudio(const QByteArray &audio)
{
    QMutexLocker locker(&m_mutex);
    m_audioOfChunk = audio;
}

void FakeTtsEngine::failCall(int number, TtsErrors error)
{
    QMutexLocker locker(&m_mutex);
    m_failingCall = number;
    m_failure = error;
}

void FakeTtsEngine::hold()
{
    QMutexLocker locker(&m_mutex);
    m_held = true;
}

void FakeTtsEngine::release()
{
    QMutexLocker locker(&m_mutex);
    m_held = false;
    m_changed.wakeAll();
}

QList<FakeTtsEngine::Call> FakeTtsEngine::calls() const
{
    QMutexLocker locker(&m_mutex);
    return m_calls;
}

QStringList FakeTtsEngine::texts() const
{
    QStringList result;
    for (const Call &call : calls())
        result.append(call.text);
    return result;
}

bool FakeTtsEngine::waitForCalls(int n, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    while (m_calls.size() < n) {
        if (!m_changed.wait(&m_mutex, deadline))
            return m_calls.size() >= n;
    }
    return true;
}

bool FakeTtsEngine::bufferFile(const QString &text, const LanguageMeta &language, int speed, const QString &voice)
{
    QMutexLocker locker(&m_mutex);
    const int number = m_calls.size();
    m_calls.append({text, language.id, speed, voice});
    // Forgets an abort from before this call; one that arrives during the hold makes it return
    // false.
    m_aborted = false;
    m_changed.wakeAll();
    // The wait gives up the mutex, so release() and abortSynthesis() can get in. New calls wake it
    // too, hence the loop.
    while (m_held && !m_aborted)
        m_changed.wait(&m_mutex);
    if (m_aborted)
        return false;
    if (number == m_failingCall) {
        const TtsErrors failure = m_failure;
        // Unlocked before the signal, since a directly connected slot may call back into this
        // engine and the mutex is not recursive.
        locker.unlock();
        emit ttsErrorEvent(failure);
        return false;
    }
    m_audio.append(m_audioOfChunk.isNull() ? "chunk[" + text.toUtf8() + ']' : m_audioOfChunk);
    return true;
}

void FakeTtsEngine::abortSynthesis()
{
    QMutexLocker locker(&m_mutex);
    m_aborted = true;
    m_changed.wakeAll();
}

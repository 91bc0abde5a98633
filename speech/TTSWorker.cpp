/*
 * Drains the controller's queue on a thread of its own. For each request it asks the controller
 * whether it is still wanted, gets the text, has the engine speak it and reports the end; a null
 * pointer from the queue ends the loop.
 */
#include "speech/TTSWorker.h"

#include "speech/TTSControl.h"
#include "speech/TtsBase.h"
#include "settings/SettingsLog.h"

TTSWorker::TTSWorker() = default;

void TTSWorker::init(QSharedPointer<TtsBase> engine, TTSControl *control)
{
    m_engine = engine;
    m_control = control;
    connect(m_engine.data(), &TtsBase::completed, control, &TTSControl::onSayAloudCompleted);
}

void TTSWorker::run()
{
    while (const QSharedPointer<TTSControl::QueuedRequest> queued = m_control->m_queue.take()) {
        QtSpeech::VoiceName voice;
        int speed = 0;
        if (!m_control->beginRequest(*queued, &voice, &speed))
            continue;
        const QString text = queued->request.getText();
        // Getting the text can take a while, so a stop made meanwhile is checked for here. Text of
        // nothing but white space is skipped.
        if (!text.simplified().isEmpty() && m_control->isCurrent(*queued))
            doSayAloud(text, queued->request.getDestLanguage(), speed, voice.name);
        m_control->endRequest();
    }
}

void TTSWorker::doSayAloud(const QString &text, const LanguageMeta &language, int speed, const QString &voice)
{
    qCDebug(lcSpeech) << "About doSayAloud()";
    qCDebug(lcSpeech) << "About to say a text of" << text.size() << "characters";
    qCDebug(lcContent).noquote() << "about to say:" << text;
    qCDebug(lcSpeech).noquote() << "About to say in: " + language.id;
    m_engine->speech(text, language, speed, voice);
}
